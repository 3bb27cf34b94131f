/*
 * Checks how the results image gets its name, is exported and is written as a BMP. The export
 * command derives NomBase and NomBmp from the signal's name field and opens the window without
 * writing an image; the window's save command then writes the image under NomBase, drawing it
 * first if none exists. When the name is taken, a question decides between overwriting and the
 * first free number from 0 to 100. The tests queue the answers beforehand, then compare the
 * dialogs, the log and the bytes on disk.
 */
#include "rendu/enregistrer_image.h"
#include "support/fichiers_test.h"
#include "support/programme_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Un signal « ouvert » : N = 128 à 8000 Hz, un spectre non nul, NomBase dans le dossier.
struct Export : ProgrammeTest {
    Export() {
        etat().LongAna = 128;
        etat().FreqEchant = 8000;
        etat().NbVoies = 1;
        for (std::size_t i = 0; i < 128; ++i) {
            etat().Spectre1Re[i] = static_cast<float>(i % 7) - 3.0f;
            etat().Spectre1Im[i] = static_cast<float>(i % 5);
        }
        base = dossier() + QStringLiteral("/essai");
        etat().NomBase = base;
        // Taken last, so that messages logged while the program was being set up are left out of
        // nouveauxMessages().
        dejaVus = messagesJournal().size();
    }
    TGraphResultat& graphe() { return programme->graphResultat(); }
    void enregistrer() { graphe().findChild<QAction*>(QStringLiteral("Enregistrer1"))->trigger(); }
    QStringList nouveauxMessages() const { return messagesJournal().mid(dejaVus); }

    QString base;
    qsizetype dejaVus = 0;
};

// Reads the header fields at their fixed little-endian offsets (width at 18, height at 22), then
// decodes the whole file and compares pixels. The size check must come first, since the reads
// below go as far as byte 34. An ASSERT here leaves this helper but not the calling test.
void ExpectBmpDeLImage(const QString& chemin, const QImage& image) {
    const QByteArray octets = LireFichier(chemin);
    ASSERT_GE(octets.size(), 54);
    EXPECT_EQ(octets.left(2), QByteArray("BM"));
    const auto mot32 = [&](int position) {
        return qFromLittleEndian<qint32>(octets.constData() + position);
    };
    EXPECT_EQ(mot32(18), image.width());
    EXPECT_EQ(mot32(22), image.height());
    EXPECT_EQ(qFromLittleEndian<quint16>(octets.constData() + 28), 24); // bits par pixel
    EXPECT_EQ(mot32(30), 0);                                            // non compressé
    QImage relue;
    ASSERT_TRUE(relue.loadFromData(octets, "BMP"));
    // QImage equality also depends on the pixel format, and the decoder may choose another one
    // than the drawing, so both sides are brought to RGB32.
    EXPECT_EQ(relue.convertToFormat(QImage::Format_RGB32),
              image.convertToFormat(QImage::Format_RGB32));
}

TEST(ExporterBmp, NommeLImageMontreLaFenetreEtJournaliseEncadre) {
    struct Cas {
        QString nomWave;
        QString base;
    };
    // One program serves all the cases, so its log keeps growing; each case looks only at the
    // lines added after its own snapshot.
    ProgrammeTest programme;
    const QString d = programme.dossier();
    const Cas cas[] = {
        // Avant toute ouverture : le texte initial, coupé à son premier point.
        {QStringLiteral("Nom du fichier signal (*.wav)"),
         QStringLiteral("Nom du fichier signal (*")},
        {d + QStringLiteral("/essai.1.wav"), d + QStringLiteral("/essai")},
        {d + QStringLiteral("/sans_point"), d + QStringLiteral("/sans_point")},
    };
    const QString separateur(67, QLatin1Char('='));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nomWave.toStdString());
        programme.fenetre().definirTexteChamp(Champ::NomWave, c.nomWave);
        const QStringList avant = programme.journal();
        programme.menu(QStringLiteral("ExporterBMP"));
        EXPECT_EQ(programme.etat().NomBase, c.base);
        // The extension is added to the shortened name: essai.1.wav gives essai, then essai.bmp.
        EXPECT_EQ(programme.etat().NomBmp, c.base + QStringLiteral(".bmp"));
        EXPECT_TRUE(programme.programme->graphResultat().isVisible());
        const QStringList lignes = programme.journal().mid(avant.size());
        // Must stop the test on a mismatch, because the three lines are indexed just below.
        ASSERT_EQ(lignes.size(), 3);
        EXPECT_EQ(lignes[0], separateur);
        EXPECT_TRUE(lignes[1].endsWith(QStringLiteral(" : Exportation graphe transformée dans ") +
                                       c.base +
                                       QStringLiteral(".bmp : ouverture de la fenêtre graphique")))
            << lignes[1].toStdString();
        EXPECT_EQ(lignes[2], separateur);
    }
    EXPECT_TRUE(programme.dialogues.boites.isEmpty());
    // Aucun fichier n'est écrit par l'exportation.
    EXPECT_EQ(QDir(d).entryList(QDir::Files), QStringList{QStringLiteral("Sonagrix.log")});
}

TEST(EnregistrerImage, SansFichierExistant) {
    Export e;
    e.graphe().show();
    e.graphe().boiteDessin()->repaint();
    e.enregistrer();
    EXPECT_TRUE(e.dialogues.questions().isEmpty());
    EXPECT_EQ(e.dialogues.avertissements(),
              QStringList{QStringLiteral("Image enregistrée sous le nom ") + e.base + ".bmp"});
    ExpectBmpDeLImage(e.base + ".bmp", e.etat().ImageResultat);
    // N + 100 = 128 + 100 = 228 pixels wide.
    EXPECT_EQ(e.etat().ImageResultat.size(), QSize(228, 658));
    EXPECT_TRUE(e.nouveauxMessages().isEmpty());
}

TEST(EnregistrerImage, AvantToutePeintureLImageEstDessineeDAbord) {
    Export e;
    ASSERT_TRUE(e.etat().ImageResultat.isNull());
    // The window is neither shown nor painted here, so the save command has to produce the image
    // itself.
    e.enregistrer();
    ASSERT_EQ(e.etat().ImageResultat.size(), QSize(228, 658));
    ExpectBmpDeLImage(e.base + ".bmp", e.etat().ImageResultat);
}

TEST(EnregistrerImage, EcrasementEtNomsNumerotes) {
    struct Cas {
        const char* nom;
        QStringList existants; // suffixes de NomBase déjà présents
        bool oui;
        const char* ecrit; // suffixe du fichier écrit
        bool journal;      // ligne « décision d'écraser »
    };
    const Cas cas[] = {
        {"oui remplace", {".bmp"}, true, ".bmp", true},
        {"non : premier numéro libre", {".bmp"}, false, "0.bmp", false},
        {"non : après 0 et 1", {".bmp", "0.bmp", "1.bmp"}, false, "2.bmp", false},
        {"non : un trou est repris", {".bmp", "1.bmp"}, false, "0.bmp", false},
        {"non : seul 100 est libre", {}, false, "100.bmp", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh fixture per case gives a folder without the files of the previous one; otherwise
        // the 0.bmp written by the second case would still be taken in the fourth.
        Export e;
        QStringList existants = c.existants;
        // An empty list stands for the long case: the plain name and numbers 0 to 99 are all
        // taken, which leaves 100, the last number tried.
        if (existants.isEmpty()) {
            existants << ".bmp";
            for (int n = 0; n < 100; ++n) {
                existants << QString::number(n) + ".bmp";
            }
        }
        for (const QString& suffixe : existants) {
            EcrireFichier(e.base + suffixe, "ancien");
        }
        // The answer has to be queued before saving, because the question is asked while the
        // command runs.
        e.dialogues.reponsesQuestion.push_back(c.oui);
        e.enregistrer();
        const QString ecrit = e.base + QString::fromUtf8(c.ecrit);
        EXPECT_EQ(e.dialogues.questions(),
                  QStringList{QStringLiteral("Voulez vous écraser ") + e.base + ".bmp?"});
        EXPECT_EQ(e.dialogues.avertissements(),
                  QStringList{QStringLiteral("Image enregistrée sous le nom ") + ecrit});
        ExpectBmpDeLImage(ecrit, e.etat().ImageResultat);
        for (const QString& suffixe : existants) {
            // Every file other than the one written must keep its old content, including the plain
            // .bmp when overwriting was refused.
            if (e.base + suffixe != ecrit) {
                EXPECT_EQ(LireFichier(e.base + suffixe), QByteArray("ancien"));
            }
        }
        // Only an accepted overwrite leaves a line in the log; saving under a free number leaves
        // none.
        const QStringList journal =
            c.journal ? QStringList{QStringLiteral(" : décision d'écraser le fichier ") + ecrit}
                      : QStringList{};
        EXPECT_EQ(e.nouveauxMessages(), journal);
    }
}

TEST(EnregistrerImage, TousLesNomsPrisRienNEstEcrit) {
    Export e;
    EcrireFichier(e.base + ".bmp", "ancien");
    for (int n = 0; n <= 100; ++n) {
        EcrireFichier(e.base + QString::number(n) + ".bmp", "ancien");
    }
    e.dialogues.repondreNon();
    e.enregistrer();
    EXPECT_EQ(e.dialogues.avertissements(),
              QStringList{QStringLiteral("Aucun nom libre n'a été trouvé de ") + e.base +
                          "0.bmp à " + e.base + "100.bmp : l'image n'a pas été enregistrée"});
    EXPECT_TRUE(e.dialogues.erreurs().isEmpty());
    EXPECT_EQ(LireFichier(e.base + ".bmp"), QByteArray("ancien"));
    EXPECT_EQ(LireFichier(e.base + "100.bmp"), QByteArray("ancien"));
    // The log, the plain .bmp and the 101 numbered files from 0 to 100: 103 in all, so no extra
    // file was created.
    EXPECT_EQ(QDir(e.dossier()).entryList(QDir::Files).size(), 1 + 1 + 101);
    EXPECT_TRUE(e.nouveauxMessages().isEmpty());
}

TEST(EnregistrerImage, UnEchecNEstSignaleQueParLaBoiteDErreur) {
    Export e;
    // The parent folder does not exist, so the write fails. The target does not exist either, so
    // no answer needs to be queued.
    e.etat().NomBase = e.dossier() + QStringLiteral("/absent/essai");
    e.enregistrer();
    EXPECT_TRUE(e.dialogues.avertissements().isEmpty());
    ASSERT_EQ(e.dialogues.erreurs().size(), 1);
    EXPECT_TRUE(e.dialogues.erreurs().constFirst().endsWith(QLatin1Char('.')));
    EXPECT_FALSE(QFileInfo::exists(e.dossier() + QStringLiteral("/absent")));
}

TEST(EnregistrerImage, OctetsBmp24BitsDUneImageRgb32) {
    // A width of 5 forces padding: 5 x 3 = 15 bytes per line, rounded up to 16, so 54 + 48 = 102
    // bytes in total.
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Red at the top left and black at the bottom right make flipped lines, mirrored columns or
    // swapped red and blue show up in the comparison.
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(4, 2, qRgb(0, 0, 0));
    const QByteArray octets = OctetsBmp(image);
    // En-têtes de 54 octets, lignes de 15 octets complétées à 16.
    EXPECT_EQ(octets.size(), 54 + 3 * 16);
    EXPECT_EQ(qFromLittleEndian<quint16>(octets.constData() + 28), 24);
    QImage relue;
    ASSERT_TRUE(relue.loadFromData(octets, "BMP"));
    EXPECT_EQ(relue.convertToFormat(QImage::Format_RGB32), image);
}

} // namespace
