/*
 * Compares two ways of opening the same path: through the menu with a scripted file choice, and
 * through ouvrirChemin. Each way runs in its own ProgrammeTest, and the two PhotoOuverture results
 * must be equal. Since that comparison would also pass if both ways went wrong alike, a second
 * test fixes the expected outcome for an absent file.
 */
#include "support/fabrique_wave.h"
#include "support/photo_ouverture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Le chemin donné en argument suit la commande d'ouverture pas à pas, comme le chemin
// choisi dans la boîte : mêmes lignes, mêmes boîtes, mêmes champs, mêmes valeurs.
TEST(OuvertureParChemin, CommeLeMenuPourChaqueSorteDeFichier) {
    DossierWave dossier;
    DescriptionWave stereo = DescriptionWave::Canonique(2, 16, 8000);
    stereo.echantillons = SignalTest(600, 2);
    DescriptionWave long8 = DescriptionWave::Canonique(1, 8, 11025);
    long8.echantillons = SignalTest(9000, 1, 200);
    DescriptionWave troisCanaux = DescriptionWave::Canonique(3, 16, 8000);
    troisCanaux.echantillons = SignalTest(100, 3);
    // Copied once the samples of stereo are set, so the two descriptions differ only by tronquerA.
    DescriptionWave tronque = stereo;
    tronque.tronquerA = 500;
    // A directory with a .wav name gives a path that exists but is not a regular file, unlike
    // absent.wav, which is never created.
    QDir(dossier.chemin(QString())).mkdir(QStringLiteral("dossier.wav"));
    const QString chemins[] = {
        dossier.ecrire(QStringLiteral("voix.essai.wav"), OctetsWave(stereo)),
        dossier.ecrire(QStringLiteral("long.wav"), OctetsWave(long8)),
        dossier.ecrire(QStringLiteral("trois.wav"), OctetsWave(troisCanaux)),
        dossier.ecrire(QStringLiteral("coupe.wav"), OctetsWave(tronque)),
        dossier.chemin(QStringLiteral("absent.wav")),
        dossier.chemin(QStringLiteral("dossier.wav")),
    };
    for (const QString& chemin : chemins) {
        SCOPED_TRACE(chemin.toStdString());
        // New programs for each path keep one opening from influencing the next.
        ProgrammeTest menu;
        menu.dialogues.choisirFichier(chemin);
        menu.menu(QStringLiteral("Ouvrir1"));
        ProgrammeTest argument;
        argument.fenetre().ouvrirChemin(chemin);

        EXPECT_EQ(PhotoOuverture(argument), PhotoOuverture(menu));
        // The path is already known on this side, so no file choice box may appear.
        for (const DialoguesScript::Boite& b : argument.dialogues.boites) {
            EXPECT_NE(b.genre, DialoguesScript::Genre::Ouverture);
        }
    }
}

TEST(OuvertureParChemin, FichierAbsentDonneLaBoiteDErreurDeLOuverture) {
    DossierWave dossier;
    ProgrammeTest p;
    p.fenetre().ouvrirChemin(dossier.chemin(QStringLiteral("absent.wav")));
    EXPECT_EQ(p.dialogues.erreurs(), QStringList{QStringLiteral("Fichier introuvable.")});
    EXPECT_FALSE(p.etat().SignalValide);
    // The field keeps the requested path even though the opening failed.
    EXPECT_EQ(p.fenetre().texteChamp(Champ::NomWave), dossier.chemin(QStringLiteral("absent.wav")));
}

} // namespace
