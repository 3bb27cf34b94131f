/*
 * Runs the batch in-process on small generated signals and compares the image files it leaves on
 * disk, then checks the refusals by calling the option parser alone. In the two disk tests, an
 * early run writes reference images and later runs must reproduce them byte for byte, so that
 * early run has to succeed before anything else is read. PNG and BMP bytes cannot be compared with
 * each other, so that single comparison goes through decoded pixels.
 */
#include "lot/execution_lot.h"
#include "support/fabrique_wave.h"
#include "support/fichiers_test.h"
#include "support/impression_qt.h"
#include "support/lot_test.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// A failed decode does not stop the test: the null image goes on through the conversion, and the
// failure is already recorded.
QImage Decodee(const QByteArray& octets, const char* format) {
    QImage image;
    EXPECT_TRUE(image.loadFromData(octets, format)) << format;
    // QImage equality takes the pixel format into account, and the two decoders may choose
    // different ones, so both images are brought to RGB32 first.
    return image.convertToFormat(QImage::Format_RGB32);
}

const QByteArray SignaturePng("\x89PNG\r\n\x1a\n", 8);

} // namespace

// --png : la même image que --bmp, en PNG ; avec --bmp, --png et --csv ensemble, les trois
// fichiers ; --png seul n'écrit pas le CSV par défaut.
TEST(LotImages, PngDeLaMemeImageQueLeBmp) {
    DossierWave dossier;
    DescriptionWave d = DescriptionWave::Canonique(2, 16, 8000);
    d.echantillons = SignalTest(3000, 2);
    const QString wav = dossier.ecrire(QStringLiteral("essai.wav"), OctetsWave(d));
    const Lot lot = ExecuterLotTest(QStringList{
        QStringLiteral("--bmp"), dossier.chemin("a.bmp"), QStringLiteral("--png"),
        dossier.chemin("a.png"), QStringLiteral("--csv"), dossier.chemin("a.csv"), wav});
    ASSERT_EQ(lot.code, LotReussi) << lot.messages.join(QLatin1Char('\n')).toStdString();
    const QByteArray png = LireFichier(dossier.chemin("a.png"));
    EXPECT_TRUE(png.startsWith(SignaturePng));
    EXPECT_EQ(Decodee(png, "PNG"), Decodee(LireFichier(dossier.chemin("a.bmp")), "BMP"));
    // Equal pixels would not reveal a PNG written without compression, hence the size bound. The
    // division is an integer one: a BMP of 1,000,000 bytes requires a PNG under 50,000.
    EXPECT_LT(png.size(), LireFichier(dossier.chemin("a.bmp")).size() / 20);

    ASSERT_EQ(ExecuterLotTest({QStringLiteral("--png"), dossier.chemin("b.png"), wav}).code,
              LotReussi);
    EXPECT_EQ(LireFichier(dossier.chemin("b.png")), png);
    // The first run named its CSV a.csv, so an essai.csv here could only be the default output,
    // named after the signal.
    EXPECT_FALSE(QFile::exists(dossier.chemin("essai.csv")));
    // Un PNG présent n'est remplacé qu'avec --ecraser ; --png et --bmp sur un même fichier,
    // rien n'est écrit.
    EXPECT_EQ(ExecuterLotTest({QStringLiteral("--png"), dossier.chemin("b.png"), wav}).code,
              LotRefuse);
    // c.img does not exist yet, so the refusal comes from the shared path and not from a file
    // already present.
    const Lot meme = ExecuterLotTest({QStringLiteral("--png"), dossier.chemin("c.img"),
                                      QStringLiteral("--bmp"), dossier.chemin("c.img"), wav});
    EXPECT_EQ(meme.code, LotRefuse);
    EXPECT_FALSE(QFile::exists(dossier.chemin("c.img")));
}

// --images --format-image png : DOSSIER/<nom de base>.png, les octets de --png ; sans
// --format-image ou avec bmp, les BMP d'aujourd'hui.
TEST(LotImages, DossierAuFormatChoisi) {
    DossierWave dossier;
    DescriptionWave d = DescriptionWave::Canonique(1, 16, 8000);
    d.echantillons = SignalTest(2000, 1);
    const QString wav = dossier.ecrire(QStringLiteral("mono.wav"), OctetsWave(d));
    ASSERT_EQ(ExecuterLotTest({QStringLiteral("--png"), dossier.chemin("seul.png"),
                               QStringLiteral("--bmp"), dossier.chemin("seul.bmp"), wav})
                  .code,
              LotReussi);
    struct Cas {
        QStringList format;
        const char* fichier;
        const char* seul;
    };
    const Cas cas[] = {
        {Arguments({"--format-image", "png"}), "mono.png", "seul.png"},
        {Arguments({"--format-image", "bmp"}), "mono.bmp", "seul.bmp"},
        {{}, "mono.bmp", "seul.bmp"},
    };
    int n = 0;
    for (const Cas& c : cas) {
        // Each case gets its own folder, sorties1 to sorties3: the last two both write mono.bmp
        // and mono.csv, and would collide without --ecraser.
        const QString sorties = dossier.chemin(QStringLiteral("sorties%1").arg(++n));
        const Lot lot = ExecuterLotTest(QStringList{QStringLiteral("--images")} + c.format +
                                        QStringList{QStringLiteral("--dossier"), sorties, wav});
        ASSERT_EQ(lot.code, LotReussi) << c.fichier;
        QStringList attendus{QString::fromUtf8(c.fichier), QStringLiteral("mono.csv")};
        // The listing comes back in name order: mono.bmp precedes mono.csv, but mono.png follows
        // it, so the expected names are sorted too.
        attendus.sort();
        EXPECT_EQ(QDir(sorties).entryList(QDir::Files, QDir::Name), attendus);
        EXPECT_EQ(LireFichier(sorties + QLatin1Char('/') + QString::fromUtf8(c.fichier)),
                  LireFichier(dossier.chemin(QString::fromUtf8(c.seul))))
            << c.fichier;
    }
}

TEST(LotImages, OptionsDesImagesRefusees) {
    struct Cas {
        QStringList arguments;
        const char* erreur;
    };
    // The messages are compared whole. The second case lacks both --dossier and --images, and
    // --dossier is the one reported.
    const Cas cas[] = {
        {Arguments({"--png", "x.png", "--dossier", "d", "a.wav"}),
         "--png ne va pas avec --dossier : chaque fichier y prend le nom de base de son signal"},
        {Arguments({"--format-image", "png", "a.wav"}), "--format-image ne sert qu'avec --dossier"},
        {Arguments({"--format-image", "png", "--dossier", "d", "a.wav"}),
         "--format-image ne sert qu'avec --images"},
        {Arguments({"--images", "--format-image", "PNG", "--dossier", "d", "a.wav"}),
         "La valeur de --format-image doit être bmp ou png (reçu « PNG »)"},
        {Arguments({"--images", "--format-image", "", "--dossier", "d", "a.wav"}),
         "La valeur de --format-image doit être bmp ou png (reçu «  »)"},
    };
    for (const Cas& c : cas) {
        QString erreur;
        EXPECT_FALSE(LireOptionsLot(c.arguments, erreur)) << c.erreur;
        EXPECT_EQ(erreur, QString::fromUtf8(c.erreur));
    }
    QString erreur;
    const auto png = LireOptionsLot(Arguments({"--png", "x.png", "a.wav"}), erreur);
    ASSERT_TRUE(png);
    EXPECT_TRUE(DessineUneImage(*png));
}
