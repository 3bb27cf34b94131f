/*
 * Replays stored inputs that must leave a coherent state, whether the reading completes or stops
 * at the end of the file, and checks one extreme frame count in detail.
 */
#include "common/erreur_signalee.h"
#include "state/etat_analyse.h"
#include "support/fabrique_wave.h"
#include "support/fenetre_temoin.h"
#include "support/invariants_lecture.h"
#include "support/programme_test.h"
#include "wave/lire_wave.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Rejoue chaque entrée gardée de fuzz/regressions : elle doit se lire sans plantage (les
// sanitizers voient le reste) et laisser l'état cohérent.
TEST(RegressionsFuzz, ChaqueEntreeLaisseUnEtatCoherent) {
    const QDir dossier(QStringLiteral(SONAGRIX_REGRESSIONS_FUZZ));
    const QStringList fichiers = dossier.entryList(QDir::Files, QDir::Name);
    // An empty or missing folder would otherwise let the test pass without reading anything.
    ASSERT_FALSE(fichiers.isEmpty()) << dossier.path().toStdString();
    for (const QString& nom : fichiers) {
        SCOPED_TRACE(nom.toStdString());
        // A new program for each entry keeps one reading's state from hiding or causing a fault in
        // the next.
        ProgrammeTest programme;
        EtatAnalyse* etat = &programme.etat();
        FenetreTemoin fenetre(programme.fenetre());
        IssueLecture issue;
        SuiviLecture suivi;
        try {
            LireWave(dossier.filePath(nom), *etat, fenetre, suivi);
            issue.terminee = true;
        } catch (const ErreurSignalee& e) {
            EXPECT_EQ(e.texte(), QStringLiteral("Lecture au-delà de la fin de fichier"));
        }
        // Copied after the try block, so that it is also known for an interrupted reading.
        issue.volumeCalcule = suivi.volumeCalcule;
        EXPECT_EQ(InvariantViole(*etat, issue), QString());
    }
}

// Longueur data de −2^31 et alignement de 1 : −2^31 trames, dont la durée se calcule sans
// débordement.
TEST(RegressionsFuzz, MoinsDeuxPuissance31Trames) {
    DescriptionWave d = DescriptionWave::Canonique(1, 8, 8000);
    d.alignBloc = 1;
    d.longueurData = INT32_MIN;
    DossierWave dossier;
    ProgrammeTest programme;
    EtatAnalyse* etat = &programme.etat();
    FenetreTemoin fenetre(programme.fenetre());
    LireWave(dossier.ecrire(QStringLiteral("signal.wav"), OctetsWave(d)), *etat, fenetre);
    EXPECT_FALSE(etat->SignalValide);
    EXPECT_EQ(etat->NbPoints, INT32_MIN);
    EXPECT_EQ(fenetre.texteChamp(Champ::NbEch), QStringLiteral("-2147483648"));
    // Duration is (frames − 1) / rate, and INT32_MIN − 1 does not fit in 32 bits. The quotient,
    // about −268435.456, rounds to the nearest float, −268435.46875, hence the .47 displayed.
    EXPECT_EQ(etat->DureeSec, static_cast<float>(-2147483649.0L / 8000));
    EXPECT_EQ(fenetre.texteChamp(Champ::Duree), QStringLiteral("-268435.47 sec"));
    EXPECT_EQ(fenetre.boites(),
              QStringList{QStringLiteral("avertissement|Fichier vide ou erreur de format !")});
    EXPECT_EQ(fenetre.progressions, 0);
}

} // namespace
