// Ce que le vrai sonagrix-lot charge : une exécution CSV seule ne charge ni Qt Gui ni les
// polices ni FFTW ; une image charge le module de dessin, qui dessine les mêmes octets que le
// rendu lié aux tests ; un sonagramme charge le module de calcul (FFTW), sans Qt Gui pour son
// CSV ; sans module installé, une image ou un sonagramme est refusé avec un message clair.
#include "lot/execution_lot.h"
#include "support/environnement_lot.h"
#include "support/fabrique_wave.h"
#include "support/fichiers_test.h"
#include "support/lot_test.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <span>

namespace {

struct Execution {
    int code = -1;
    QString erreurs;
    QString carte; // /proc/self/maps à la sortie
};

Execution Lancer(const QString& programme, const QStringList& arguments,
                 const QTemporaryDir& dossier) {
    const QString carte = dossier.filePath(QStringLiteral("carte.txt"));
    QFile::remove(carte);
    QProcessEnvironment environnement = EnvironnementLot();
    environnement.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SONAGRIX_ENREGISTREUR));
    environnement.insert(QStringLiteral("ASAN_OPTIONS"),
                         QStringLiteral("verify_asan_link_order=0"));
    environnement.insert(QStringLiteral("SONAGRIX_CARTE"), carte);
    QProcess lot;
    lot.setProcessEnvironment(environnement);
    lot.start(programme, arguments);
    if (!lot.waitForFinished(60000)) {
        return {};
    }
    return {lot.exitCode(), QString::fromLocal8Bit(lot.readAllStandardError()),
            QString::fromLocal8Bit(LireFichier(carte))};
}

// Les bibliothèques de l'image et des polices, et le module qui les amène.
const char* const BibliothequesDuDessin[] = {
    "libQt6Gui", "libfreetype", "libfontconfig", "libQt6Widgets",
    "libxcb",    "libEGL",      "libharfbuzz",   "sonagrix-dessin.so"};

// FFTW et le module qui l'amène.
const char* const BibliothequesDuCalcul[] = {"libfftw3", "sonagrix-calcul.so"};

} // namespace

TEST(LotBibliotheques, UneExecutionCsvSeuleNeChargeNiQtGuiNiPolices) {
    QTemporaryDir dossier;
    DescriptionWave d = DescriptionWave::Canonique(2, 16, 44100);
    d.echantillons = SignalTest(22050, 2);
    const QString wav = dossier.filePath(QStringLiteral("son.wav"));
    EcrireFichier(wav, OctetsWave(d));
    const QString lot = QStringLiteral(SONAGRIX_LOT);
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--csv"), dossier.filePath(QStringLiteral("a.csv")), wav},
          QStringList{QStringLiteral("--dossier"), dossier.filePath(QStringLiteral("d")), wav}}) {
        const Execution e = Lancer(lot, arguments, dossier);
        EXPECT_EQ(e.code, LotReussi) << e.erreurs.toStdString();
        ASSERT_TRUE(e.carte.contains(QStringLiteral("libQt6Core"))) << e.carte.toStdString();
        for (const auto& liste : {std::span<const char* const>(BibliothequesDuDessin),
                                  std::span<const char* const>(BibliothequesDuCalcul)}) {
            for (const char* bibliotheque : liste) {
                EXPECT_FALSE(e.carte.contains(QLatin1String(bibliotheque)))
                    << bibliotheque << " chargée par " << arguments.join(u' ').toStdString();
            }
        }
    }

    // Une image : le module et Qt Gui sont chargés, et l'image a les octets du rendu.
    const QString bmp = dossier.filePath(QStringLiteral("a.bmp"));
    const Execution image = Lancer(lot, {QStringLiteral("--bmp"), bmp, wav}, dossier);
    EXPECT_EQ(image.code, LotReussi) << image.erreurs.toStdString();
    EXPECT_TRUE(image.carte.contains(QStringLiteral("sonagrix-dessin.so")));
    EXPECT_TRUE(image.carte.contains(QStringLiteral("libQt6Gui")));
    for (const char* bibliotheque : BibliothequesDuCalcul) {
        EXPECT_FALSE(image.carte.contains(QLatin1String(bibliotheque))) << bibliotheque;
    }
    const QString direct = dossier.filePath(QStringLiteral("direct.bmp"));
    ASSERT_EQ(ExecuterLotTest({QStringLiteral("--bmp"), direct, wav}).code, LotReussi);
    EXPECT_EQ(LireFichier(bmp), LireFichier(direct));

    // Le CSV d'un sonagramme : le module de calcul et FFTW, ni Qt Gui ni polices, et les octets
    // du calcul lié aux tests.
    const QString niveaux = dossier.filePath(QStringLiteral("niveaux.csv"));
    const Execution sonagramme =
        Lancer(lot, {QStringLiteral("--sonagramme-csv"), niveaux, wav}, dossier);
    EXPECT_EQ(sonagramme.code, LotReussi) << sonagramme.erreurs.toStdString();
    for (const char* bibliotheque : BibliothequesDuCalcul) {
        EXPECT_TRUE(sonagramme.carte.contains(QLatin1String(bibliotheque))) << bibliotheque;
    }
    for (const char* bibliotheque : BibliothequesDuDessin) {
        EXPECT_FALSE(sonagramme.carte.contains(QLatin1String(bibliotheque))) << bibliotheque;
    }
    const QString niveauxDirects = dossier.filePath(QStringLiteral("niveaux-directs.csv"));
    ASSERT_EQ(ExecuterLotTest({QStringLiteral("--sonagramme-csv"), niveauxDirects, wav}).code,
              LotReussi);
    EXPECT_EQ(LireFichier(niveaux), LireFichier(niveauxDirects));
}

// Un sonagrix-lot copié sans ses modules : le CSV se fait, l'image et le sonagramme sont
// refusés, code 1, sans rien écrire.
TEST(LotBibliotheques, SansModuleLImageEstRefuseeLeCsvSeFait) {
    QTemporaryDir dossier;
    const QString copie = dossier.filePath(QStringLiteral("sonagrix-lot"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SONAGRIX_LOT), copie));
    DescriptionWave d = DescriptionWave::Canonique(1, 16, 8000);
    d.echantillons = SignalTest(600, 1);
    const QString wav = dossier.filePath(QStringLiteral("son.wav"));
    EcrireFichier(wav, OctetsWave(d));
    const Execution image = Lancer(
        copie, {QStringLiteral("--bmp"), dossier.filePath(QStringLiteral("a.bmp")), wav}, dossier);
    EXPECT_EQ(image.code, LotEchecEcriture);
    EXPECT_EQ(image.erreurs, QStringLiteral("sonagrix-lot : Le module de dessin des images "
                                            "(sonagrix-dessin.so) ne peut être chargé : il n'est "
                                            "pas installé.\n"));
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("a.bmp"))));
    const QString niveaux = dossier.filePath(QStringLiteral("niveaux.csv"));
    const Execution sonagramme =
        Lancer(copie, {QStringLiteral("--sonagramme-csv"), niveaux, wav}, dossier);
    EXPECT_EQ(sonagramme.code, LotEchecEcriture);
    EXPECT_EQ(
        sonagramme.erreurs,
        QStringLiteral("sonagrix-lot : Le module de calcul du sonagramme "
                       "(sonagrix-calcul.so) ne peut être chargé : il n'est pas installé.\n"));
    EXPECT_FALSE(QFile::exists(niveaux));
    const Execution csv = Lancer(
        copie, {QStringLiteral("--csv"), dossier.filePath(QStringLiteral("a.csv")), wav}, dossier);
    EXPECT_EQ(csv.code, LotReussi) << csv.erreurs.toStdString();
}
