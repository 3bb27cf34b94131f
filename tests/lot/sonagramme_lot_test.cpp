/*
 * Runs the batch with its sonogram options through ExecuterLotTest and checks the return code, the
 * messages and the files left on disk. The signals come from SonPur, a pure tone whose level and
 * frequency are known in advance, so image sizes and CSV levels can be worked out by hand. The
 * tests go from refused arguments to settings that depend on the signal, then to images, CSV
 * levels and folder output. Tests that write files create their own DossierWave; within a test,
 * later runs may rely on files an earlier run wrote.
 */
#include "common/format_nombre.h"
#include "sonagramme/calcul_sonagramme.h"
#include "sonagramme/trames.h"
#include "support/fabrique_wave.h"
#include "support/fichiers_test.h"
#include "support/lot_test.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Son pur de 1000 Hz, amplitude 8192 (−12,04 dBFS), à 8000 Hz.
QString SonPur(const DossierWave& dossier, const QString& nom, int32_t trames, uint16_t voies = 1) {
    DescriptionWave d = DescriptionWave::Canonique(voies, 16, 8000);
    // Samples are interleaved: each frame pushes the same value once per channel, so every channel
    // carries the same tone. The cosine repeats every 8 frames, which at 8000 Hz gives 1000 Hz.
    for (int32_t i = 0; i < trames; ++i) {
        for (int v = 0; v < voies; ++v) {
            d.echantillons.push_back(
                static_cast<int32_t>(std::lround(8192 * std::cos(3.141592653589793 * i / 4))));
        }
    }
    return dossier.ecrire(nom, OctetsWave(d));
}

// Nothing here writes a.wav, so each expected message has to come from the arguments alone.
TEST(SonagrammeLot, RefusDesReglagesEtDesSorties) {
    // Values sit just outside each rule: 1000 is in range but no power of two, 16384 is a power of
    // two but above 8192, and +256 fails on its sign alone. With frames of 256, the steps 31 and
    // 257 frame the accepted range of 32 to 256.
    const struct {
        QStringList arguments;
        const char* message;
    } cas[] = {
        {Arguments({"--sonagramme", "s.jpg", "a.wav"}),
         "Le sonagramme s'écrit en PNG (.png) ou en BMP (.bmp) : « s.jpg »"},
        {Arguments({"--taille", "1024", "a.wav"}),
         "--taille ne sert qu'avec --sonagramme, --sonagramme-csv ou --sonagrammes"},
        {Arguments({"--csv", "t.csv", "--dynamique", "60", "a.wav"}),
         "--dynamique ne sert qu'avec --sonagramme, --sonagramme-csv ou --sonagrammes"},
        {Arguments({"--sonagramme", "s.png", "--taille", "1000", "a.wav"}),
         "La taille des trames doit être une puissance de deux entre 64 et 8192 (reçu « 1000 »)"},
        {Arguments({"--sonagramme", "s.png", "--taille", "16384", "a.wav"}),
         "La taille des trames doit être une puissance de deux entre 64 et 8192 (reçu « 16384 »)"},
        {Arguments({"--sonagramme", "s.png", "--taille", "+256", "a.wav"}),
         "La taille des trames doit être une puissance de deux entre 64 et 8192 (reçu « +256 »)"},
        {Arguments({"--sonagramme-csv", "s.csv", "--taille", "256", "--pas", "31", "a.wav"}),
         "Avec des trames de 256 échantillons, le pas doit être un nombre entier entre 32 et 256 "
         "(reçu « 31 »)"},
        {Arguments({"--sonagramme-csv", "s.csv", "--taille", "256", "--pas", "257", "a.wav"}),
         "Avec des trames de 256 échantillons, le pas doit être un nombre entier entre 32 et 256 "
         "(reçu « 257 »)"},
        {Arguments({"--sonagramme", "s.png", "--dynamique", "39", "a.wav"}),
         "La dynamique montrée doit être un nombre entier de décibels entre 40 et 150 (reçu « 39 "
         "»)"},
        {Arguments({"--sonagramme", "s.png", "--dynamique", "90,5", "a.wav"}),
         "La dynamique montrée doit être un nombre entier de décibels entre 40 et 150 (reçu « 90,5 "
         "»)"},
        {Arguments({"--sonagrammes", "a.wav"}), "--sonagrammes ne sert qu'avec --dossier"},
        {Arguments({"--sonagramme", "s.png", "--dossier", "d", "a.wav"}),
         "--sonagramme ne va pas avec --dossier : chaque fichier y prend le nom de base de son "
         "signal"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const Lot lot = ExecuterLotTest(c.arguments);
        // Bad arguments give -1 here, unlike the settings judged against a signal in the next
        // test, which give LotRefuse.
        EXPECT_EQ(lot.code, -1);
        // Comparing the whole list also checks that one refusal produces exactly one message.
        EXPECT_EQ(lot.messages, QStringList{QString::fromUtf8(c.message)});
    }
}

TEST(SonagrammeLot, ReglagesJugesAvecLeSignal) {
    DossierWave dossier;
    // 4000 samples are enough for frames of 256 but not for one frame of 8192, so the same signal
    // serves both refusals.
    const QString signal = SonPur(dossier, QStringLiteral("son.wav"), 4000);
    const QString image = dossier.chemin(QStringLiteral("s.png"));
    // Sans --taille, le pas est jugé avec la taille du signal (256 à 8000 Hz).
    Lot lot = ExecuterLotTest(QStringList{QStringLiteral("--sonagramme"), image,
                                          QStringLiteral("--pas"), QStringLiteral("512"), signal});
    EXPECT_EQ(lot.code, LotRefuse);
    EXPECT_EQ(lot.messages, QStringList{QStringLiteral("Avec des trames de 256 échantillons, le "
                                                       "pas doit être un nombre entier entre 32 "
                                                       "et 256 (reçu « 512 »)")});
    // Un signal plus court qu'une trame.
    lot = ExecuterLotTest(QStringList{QStringLiteral("--sonagramme"), image,
                                      QStringLiteral("--taille"), QStringLiteral("8192"), signal});
    EXPECT_EQ(lot.code, LotRefuse);
    EXPECT_EQ(lot.messages,
              QStringList{QStringLiteral("Aucune trame : le signal a moins de 8192 échantillons")});
    // Both refused runs named this same path, so one check covers them: neither may leave an image
    // behind.
    EXPECT_FALSE(QFile::exists(image));
}

TEST(SonagrammeLot, ImagePngOuBmpSansLaTransformeeParDefaut) {
    DossierWave dossier;
    const QString signal = SonPur(dossier, QStringLiteral("son.wav"), 4000, 2);
    // The upper-case extension checks that the format is chosen without regard to case.
    for (const char* nom : {"s.png", "s.BMP"}) {
        SCOPED_TRACE(nom);
        const QString image = dossier.chemin(QString::fromUtf8(nom));
        const Lot lot =
            ExecuterLotTest(QStringList{QStringLiteral("--sonagramme"), image,
                                        QStringLiteral("--taille"), QStringLiteral("128"), signal});
        // A fatal assertion, because the checks below read the file this run must have written.
        ASSERT_EQ(lot.code, LotReussi) << lot.messages.join(QLatin1Char('\n')).toStdString();
        const QByteArray octets = LireFichier(image);
        // Index 2 is the first letter of the extension, after "s.", so 'p' selects the PNG
        // signature and 'B' the BMP one.
        EXPECT_TRUE(octets.startsWith(QByteArray(nom[2] == 'p' ? "\x89PNG" : "BM")));
        QImage relue;
        ASSERT_TRUE(relue.loadFromData(octets));
        // (4000 − 128) / 32 + 1 = 122 trames, au moins 256 colonnes ; 65 cases, au moins 129
        // lignes par canal, deux canaux.
        EXPECT_EQ(relue.width(), 256 + 66 + 86);
        EXPECT_EQ(relue.height(), 2 * 129 + 24 + 22 + 40);
    }
    // La transformée par défaut n'est pas écrite à côté du signal.
    EXPECT_FALSE(QFile::exists(dossier.chemin(QStringLiteral("son.csv"))));
    // Un fichier présent n'est remplacé qu'avec --ecraser.
    const Lot refus = ExecuterLotTest(QStringList{QStringLiteral("--sonagramme"),
                                                  dossier.chemin(QStringLiteral("s.png")), signal});
    // This relies on the loop above having already written s.png.
    EXPECT_EQ(refus.code, LotRefuse);
}

TEST(SonagrammeLot, CsvDesNiveaux) {
    DossierWave dossier;
    // With frames of 64 and a step of 32, frames start at 0, 32, 64 and 96; the last ends exactly
    // at sample 160.
    const QString signal = SonPur(dossier, QStringLiteral("son.wav"), 160);
    const QString csv = dossier.chemin(QStringLiteral("niveaux.csv"));
    const Lot lot = ExecuterLotTest(
        QStringList{QStringLiteral("--sonagramme-csv"), csv, QStringLiteral("--taille"),
                    QStringLiteral("64"), QStringLiteral("--pas"), QStringLiteral("32"),
                    QStringLiteral("--fenetre"), QStringLiteral("rectangulaire"), signal});
    ASSERT_EQ(lot.code, LotReussi) << lot.messages.join(QLatin1Char('\n')).toStdString();
    const QList<QByteArray> lignes = LireFichier(csv).split('\n');
    // En-tête, (160 − 64) / 32 + 1 = 4 trames, puis la fin du dernier CR LF.
    ASSERT_EQ(lignes.size(), 1 + 4 + 1);
    EXPECT_TRUE(lignes.last().isEmpty());
    QByteArray entete("Canal;Temps (s)");
    // Frames of 64 at 8000 Hz give bins 125 Hz apart, and both ends count: 33 columns from 0 to
    // 4000 Hz.
    for (int k = 0; k <= 32; ++k) {
        entete += ';' + QByteArray::number(k * 125);
    }
    EXPECT_EQ(lignes[0], entete + '\r');
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(lignes[f + 1].endsWith('\r'));
        // Splitting on the line feed leaves the carriage return on the row; it is removed so that
        // the last field holds only its number.
        const QList<QByteArray> champs = lignes[f + 1].chopped(1).split(';');
        ASSERT_EQ(champs.size(), 2 + 33);
        EXPECT_EQ(champs[0], "1");
        EXPECT_EQ(champs[1],
                  FormatNombre(TempsCentreTrame(f, 64, 32, 8000), 7, QLatin1Char(',')).toLatin1());
        // 1000 Hz tombe sur la case 8 : −12,04 dBFS (fenêtre rectangulaire) ; sa voisine, au
        // plancher ou presque.
        EXPECT_TRUE(champs[2 + 8].startsWith("-12,04")) << champs[2 + 8].toStdString();
        EXPECT_LT(champs[2 + 9].left(4).toDouble(), -100);
    }
    // Sans --fenetre, le sonagramme prend Hann : la case voisine reçoit la moitié de
    // l'amplitude, 6,02 dB sous la raie.
    ASSERT_EQ(ExecuterLotTest(QStringList{QStringLiteral("--sonagramme-csv"), csv,
                                          QStringLiteral("--taille"), QStringLiteral("64"),
                                          QStringLiteral("--ecraser"), signal})
                  .code,
              LotReussi);
    // Row 1 is the first frame, after the header. The carriage return can stay, since only fields
    // 10 and 11 are read.
    const QList<QByteArray> hann = LireFichier(csv).split('\n')[1].split(';');
    // The peak keeps its rectangular-window level, so levels must be corrected for the gain of the
    // window.
    EXPECT_TRUE(hann[2 + 8].startsWith("-12,04")) << hann[2 + 8].toStdString();
    // -12.04 less 6.02 gives -18.06.
    EXPECT_TRUE(hann[2 + 9].startsWith("-18,06")) << hann[2 + 9].toStdString();
}

TEST(SonagrammeLot, DossierAvecSonagrammes) {
    DossierWave dossier;
    const QStringList signaux{SonPur(dossier, QStringLiteral("a.wav"), 3000),
                              SonPur(dossier, QStringLiteral("b.wav"), 2000, 2)};
    const QString sorties = dossier.chemin(QStringLiteral("sorties"));
    const Lot lot =
        ExecuterLotTest(QStringList{QStringLiteral("--sonagrammes"), QStringLiteral("--images"),
                                    QStringLiteral("--format-image"), QStringLiteral("png"),
                                    QStringLiteral("--dossier"), sorties} +
                        signaux);
    ASSERT_EQ(lot.code, LotReussi) << lot.messages.join(QLatin1Char('\n')).toStdString();
    // QDir sorts by name, and '-' comes before '.', hence a-sonagramme.png ahead of a.csv. The
    // exact list also shows that folder mode still writes the transform's CSV, unlike the
    // single-signal form above.
    EXPECT_EQ(QDir(sorties).entryList(QDir::Files),
              (QStringList{QStringLiteral("a-sonagramme.png"), QStringLiteral("a.csv"),
                           QStringLiteral("a.png"), QStringLiteral("b-sonagramme.png"),
                           QStringLiteral("b.csv"), QStringLiteral("b.png")}));
    // Le sonagramme est celui de la forme à un signal.
    const QString seul = dossier.chemin(QStringLiteral("seul-b.png"));
    ASSERT_EQ(ExecuterLotTest(QStringList{QStringLiteral("--sonagramme"), seul, signaux[1]}).code,
              LotReussi);
    // Compared byte for byte, so the image must not depend on the output name, the folder mode or
    // the other signal of the run.
    EXPECT_EQ(LireFichier(sorties + QStringLiteral("/b-sonagramme.png")), LireFichier(seul));
    // Les images des résultats restent celles de --images.
    QImage resultat;
    ASSERT_TRUE(resultat.load(sorties + QStringLiteral("/b.png")));
    QImage sonagramme;
    ASSERT_TRUE(sonagramme.load(seul));
    // Different sizes are enough to show that b.png is not a copy of the sonogram.
    EXPECT_NE(resultat.size(), sonagramme.size());
}

} // namespace
