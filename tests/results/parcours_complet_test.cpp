/*
 * Runs the whole chain on one stereo signal: open a WAV, transform it, save the CSV, export, let
 * the window paint, then save the BMP. Each step uses what the previous one left in the shared
 * state and the main window's fields, so the order cannot change and the ASSERTs stop the run when
 * a link is missing. The outputs land beside the WAV, named from its text before the first dot.
 */
#include "rendu/rendu_resultat.h"
#include "support/fabrique_wave.h"
#include "support/programme_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Ouvrir un signal stéréo, transformer, enregistrer le CSV, exporter et enregistrer l'image :
// les commandes de sortie lisent les vrais champs et la vraie transformée.
TEST(ParcoursComplet, OuvrirTransformerEnregistrerExporter) {
    ProgrammeTest p;
    DossierWave dossier;
    DescriptionWave d = DescriptionWave::Canonique(2, 16, 44100);
    d.echantillons = SignalTest(5000, 2);
    const QString wav = dossier.ecrire(QStringLiteral("essai.1.wav"), OctetsWave(d));
    p.dialogues.choisirFichier(wav);
    p.menu(QStringLiteral("Ouvrir1"));
    ASSERT_TRUE(p.etat().SignalValide);
    p.fenetre().findChild<QPushButton*>(QStringLiteral("LanceTFR"))->click();
    ASSERT_FALSE(p.etat().TransformeeSauvee);

    p.menu(QStringLiteral("Enregistrer2"));
    const QString base = dossier.racine() + QStringLiteral("/essai");
    QFile csv(base + QStringLiteral(".csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lignes = csv.readAll().split('\n');
    // Two heading lines, 4096 value lines, and the empty piece that split() returns after the
    // final line break.
    ASSERT_EQ(lignes.size(), 2 + 4096 + 1);
    // Line i holds (i - 2047) x 44100 / 4096. For i = 0 that is -22039.2333984375, which single
    // precision rounds to -22039.234375; i = 2047 gives 0 and i = 4095 gives 22050.
    EXPECT_TRUE(lignes[2].startsWith("-22039,234375;"));
    EXPECT_TRUE(lignes[2 + 2047].startsWith("0;"));
    EXPECT_TRUE(lignes[2 + 4095].startsWith("22050;"));

    p.menu(QStringLiteral("ExporterBMP"));
    TGraphResultat& graphe = p.programme->graphResultat();
    ASSERT_TRUE(graphe.isVisible());
    // La fenêtre montrée se peint d'elle-même, à son exposition.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(p.etat().ImageResultat.size(), QSize(4196, 658));

    const TextesResultat textes{
        p.fenetre().texteChamp(Champ::NomWave),  p.fenetre().texteChamp(Champ::Ana1),
        p.fenetre().texteChamp(Champ::AnaLong),  p.fenetre().texteChamp(Champ::FrEch),
        p.fenetre().texteChamp(Champ::NbCanaux), p.fenetre().texteChamp(Champ::Dyn)};
    const LignesEnTete entete = ConstruireEnTete(textes, QLatin1Char(','));
    // 4096 / 44100 = 0.09288 s, written with the decimal comma passed above.
    EXPECT_EQ(entete.intervalle, QStringLiteral("Intervalle analysé : de t= 0 s à 0,09288 s ; "
                                                "échantillonnage à 44100 Hz"));
    EXPECT_EQ(entete.tfr,
              QStringLiteral("TFR sur 4096 points ; signal stéréo avec 16 bits de dynamique"));
    // Drawing again from the same state and texts must give the same pixels, so neither may change
    // between the paint and this line.
    EXPECT_EQ(p.etat().ImageResultat, DessinerResultat(p.etat(), textes));

    graphe.findChild<QAction*>(QStringLiteral("Enregistrer1"))->trigger();
    // value(0) gives an empty string when there is no warning, so the check fails without reading
    // outside the list.
    EXPECT_EQ(p.dialogues.avertissements().value(0),
              QStringLiteral("Image enregistrée sous le nom ") + base + QStringLiteral(".bmp"));
    QImage relue(base + QStringLiteral(".bmp"));
    EXPECT_EQ(relue.convertToFormat(QImage::Format_RGB32), p.etat().ImageResultat);
    EXPECT_TRUE(p.dialogues.erreurs().isEmpty());
}

} // namespace
