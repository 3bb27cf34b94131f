#include "fourier/commande_tfr.h"
#include "fourier/etat_depart.h"
#include "lot/fenetre_lot.h"
#include "lot/remise_a_neuf.h"
#include "state/etat_analyse.h"
#include "support/fabrique_wave.h"
#include "support/fichiers_test.h"
#include "wave/commande_ouvrir.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Un travailleur du lot remet son état à neuf entre deux signaux : après une ouverture, une
// transformée et tous les drapeaux levés, l'état remis à neuf vaut, champ par champ, un état
// neuf. Un champ ajouté à l'état et oublié par la remise à neuf fait échouer ce test dès que
// l'analyse le touche.
TEST(RemiseANeuf, EtatUtiliseVautUnEtatNeuf) {
    QTemporaryDir dossier;
    const QString wav = dossier.filePath(QStringLiteral("son.wav"));
    DescriptionWave d = DescriptionWave::Canonique(2, 16, 22050);
    d.echantillons = SignalTest(5000, 2);
    EcrireFichier(wav, OctetsWave(d));

    auto etat = std::make_unique<EtatAnalyse>();
    etat->JournalDesactive = true; // comme dans le lot
    PreparerEtatDepart(*etat, ReglagesRegionaux{});
    FenetreLot fenetre(*etat);
    OuvrirChemin(*etat, fenetre, wav);
    ASSERT_TRUE(etat->SignalValide);
    LanceTFRClick(*etat, fenetre);
    ASSERT_GT(etat->MaxModule, 0);
    // Ce que ni l'ouverture ni la transformée ne touchent dans le lot.
    etat->NomBmp = QStringLiteral("image.bmp");
    etat->EcrasementAccepte = true;
    etat->GrapheActive = true;
    etat->ImageResultat = QImage(4, 4, QImage::Format_RGB32);
    etat->DebutVue = 7;
    etat->LargeurVue1 = 342;
    etat->LargeurVue2 = 342;

    RemettreANeuf(*etat);
    const auto neuf = std::make_unique<EtatAnalyse>();
    EXPECT_TRUE(*etat == *neuf);
}
