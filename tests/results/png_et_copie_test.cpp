/*
 * Checks the PNG save and the two clipboard commands of the results window. The fixture writes a
 * small stereo spectrum straight into the shared state, and the tests trigger the menu entries by
 * object name without showing the window, so the image is drawn on demand. Results are then
 * compared with the state itself: decoded PNG and clipboard pixels against ImageResultat,
 * clipboard text against the CSV bytes.
 */
#include "common/windows1252.h"
#include "rendu/csv_transformee.h"
#include "support/fichiers_test.h"
#include "support/impression_qt.h"
#include "support/programme_test.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <gtest/gtest.h>

namespace {

// Une transformée stéréo de N = 64 à 8000 Hz, NomBase dans le dossier de travail.
struct Resultats : ProgrammeTest {
    Resultats() {
        etat().LongAna = 64;
        etat().FreqEchant = 8000;
        etat().NbVoies = 2;
        for (std::size_t i = 0; i < 64; ++i) {
            etat().Spectre1Re[i] = static_cast<float>(i % 7) - 3.5f;
            etat().Spectre1Im[i] = static_cast<float>(i % 5) * 0.25f;
            // Dividing by 3 gives values with no finite decimal form, such as 1/3, so the copied
            // text must round them exactly as the CSV does.
            etat().Spectre2Re[i] = static_cast<float>(i) / 3;
        }
        base = dossier() + QStringLiteral("/essai");
        etat().NomBase = base;
        // Read at the end of the setup, so that only messages logged by the tested command count
        // as new.
        dejaVus = messagesJournal().size();
    }
    TGraphResultat& graphe() { return programme->graphResultat(); }
    QAction* entree(const char* nom) {
        return graphe().findChild<QAction*>(QString::fromUtf8(nom));
    }
    QStringList nouveauxMessages() const { return messagesJournal().mid(dejaVus); }

    QString base;
    qsizetype dejaVus = 0;
};

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. If decoding fails,
// a null image comes back and the caller's comparison fails too.
QImage PngDecode(const QString& chemin) {
    const QByteArray octets = LireFichier(chemin);
    // The eight-byte PNG signature proves the real format, which the file extension alone would
    // not.
    EXPECT_TRUE(octets.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8))) << chemin.toStdString();
    QImage image;
    EXPECT_TRUE(image.loadFromData(octets, "PNG"));
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// « Enregistrer en PNG » suit les règles de « Enregistrer », avec l'extension .png : même
// question, même ligne du journal, mêmes noms numérotés ; le BMP n'est jamais touché.
TEST(EnregistrerPng, ReglesDEnregistrerAvecLExtensionPng) {
    struct Cas {
        const char* nom;
        QStringList existants;
        std::optional<bool> oui; // rien : pas de question
        const char* ecrit;
        bool journal;
    };
    // The first case has a .bmp in place but no .png: no question is expected, since only the name
    // about to be written counts. In the last one, .png and 0.png are taken, so a refusal leads to
    // 1.png.
    const Cas cas[] = {
        {"nouveau nom", {".bmp"}, std::nullopt, ".png", false},
        {"oui remplace", {".png"}, true, ".png", true},
        {"non : premier numéro libre", {".png", "0.png"}, false, "1.png", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Resultats r;
        for (const QString& suffixe : c.existants) {
            EcrireFichier(r.base + suffixe, "ancien");
        }
        // An answer is queued only where a question is expected; the exact list of questions is
        // checked after the command.
        if (c.oui) {
            r.dialogues.reponsesQuestion.push_back(*c.oui);
        }
        r.entree("EnregistrerPng1")->trigger();
        const QString ecrit = r.base + QString::fromUtf8(c.ecrit);
        EXPECT_EQ(r.dialogues.questions(),
                  c.oui ? QStringList{QStringLiteral("Voulez vous écraser ") + r.base + ".png?"}
                        : QStringList{});
        EXPECT_EQ(r.dialogues.avertissements(),
                  QStringList{QStringLiteral("Image enregistrée sous le nom ") + ecrit});
        // The state's image was null before the command, so it is also the command that drew the
        // pixels compared here.
        EXPECT_EQ(PngDecode(ecrit), r.etat().ImageResultat.convertToFormat(QImage::Format_RGB32));
        for (const QString& suffixe : c.existants) {
            if (r.base + suffixe != ecrit) {
                EXPECT_EQ(LireFichier(r.base + suffixe), QByteArray("ancien"));
            }
        }
        EXPECT_EQ(r.nouveauxMessages(),
                  c.journal
                      ? QStringList{QStringLiteral(" : décision d'écraser le fichier ") + ecrit}
                      : QStringList{});
    }
}

// « Copier l'image » (Ctrl+C) : l'image montrée, dessinée d'abord si besoin ; « Copier les
// valeurs » : le texte du fichier CSV, tel qu'il serait enregistré. Ni boîte ni journal.
TEST(CopierResultats, ImageEtValeursDansLePressePapiers) {
    Resultats r;
    ASSERT_TRUE(r.etat().ImageResultat.isNull());
    EXPECT_EQ(r.entree("CopierImage1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    r.entree("CopierImage1")->trigger();
    // 64 + 100 = 164 pixels wide.
    ASSERT_EQ(r.etat().ImageResultat.size(), QSize(164, 658));
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              r.etat().ImageResultat.convertToFormat(QImage::Format_RGB32));

    r.entree("CopierValeurs1")->trigger();
    const QString texte = QGuiApplication::clipboard()->text();
    // The clipboard holds Unicode text while the CSV is made of Windows-1252 bytes, so the text is
    // encoded again before the two are compared byte for byte.
    EXPECT_EQ(EnWindows1252(texte), OctetsTransformee(r.etat()));
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Voies :;Canal 1;;Canal 2\r\nFréquence (Hz);")));
    // Two heading lines and 64 frequencies, each ended by a line break, the last one included: 66
    // in all.
    EXPECT_EQ(texte.count(QStringLiteral("\r\n")), 2 + 64);
    EXPECT_TRUE(r.dialogues.boites.isEmpty());
    EXPECT_TRUE(r.nouveauxMessages().isEmpty());
}
