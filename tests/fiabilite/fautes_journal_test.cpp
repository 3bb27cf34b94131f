// Le journal devient impossible à allonger pendant que le programme tourne : la commande
// qui écrivait s'arrête sur une boîte d'erreur, le journal garde ses octets, et une fois
// la faute levée les commandes suivantes journalisent de nouveau.
#include "fiabilite/dossier_essai.h"
#include "fiabilite/session_fautes.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Messages are compared with their leading " : ", the part that follows the date in a journal
// line.
const QString DebutTFR = QStringLiteral(" : début de calcul de transformation de Fourier");
const QString FinTFR = QStringLiteral(" : fin de calcul de transformation de Fourier");

// Each value needs a branch in both switches of the test, one to cause the fault and one to undo
// it.
enum class Faute {
    LectureSeule,
    Dossier,
    DossierAbsent,
    PleinEntreeCoupee,
    DevFull,
    LienFichier,
    Tube
};

// id becomes the test name, so it is limited to ASCII letters, digits and underscores; nom, which
// may hold accents and spaces, only appears in skip messages.
struct Cas {
    const char* id;
    const char* nom;
    Faute faute;
    const char* erreur;
};

const Cas TousLesCas[] = {
    {"LectureSeule", "journal en lecture seule", Faute::LectureSeule, "Accès au fichier refusé."},
    {"Dossier", "journal remplacé par un dossier", Faute::Dossier, "Accès au fichier refusé."},
    {"DossierAbsent", "dossier de travail disparu", Faute::DossierAbsent, "Fichier introuvable."},
    {"PleinEntreeCoupee", "système de fichiers plein au milieu d'une entrée",
     Faute::PleinEntreeCoupee, "Espace disque insuffisant."},
    // Un lien ou un tube mis à la place du journal n'est jamais suivi ni attendu.
    {"DevFull", "journal remplacé par un lien vers /dev/full", Faute::DevFull,
     "Sonagrix.log n'est pas un fichier ordinaire."},
    {"LienFichier", "journal remplacé par un lien vers un autre fichier", Faute::LienFichier,
     "Sonagrix.log n'est pas un fichier ordinaire."},
    {"Tube", "journal remplacé par un tube sans lecteur", Faute::Tube,
     "Sonagrix.log n'est pas un fichier ordinaire."},
};

class FautesJournal : public ::testing::TestWithParam<Cas> {};

// Ajoute des entrées courtes (boîte « Enregistrer sous » annulée) jusqu'à ce que la
// dernière page du journal n'ait plus la place d'une entrée entière, sans être pleine.
void CoincerLaFinDuJournal(SessionFautes& s, qsizetype entree) {
    constexpr qsizetype Page = 4096;
    for (int i = 0; i < 200; ++i) {
        // Ranges from 1 to 4096: a size of 8150 leaves 42 bytes, while a size that is an exact
        // multiple leaves 4096 and the loop goes on.
        const qsizetype reste = Page - QFileInfo(s.journal()).size() % Page;
        if (reste < entree) {
            return;
        }
        s.menu(QStringLiteral("Enregistrersous2"));
    }
    // FAIL only leaves this function, which is why the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    FAIL() << "la fin du journal ne s'approche pas de la page";
}

TEST_P(FautesJournal, LaCommandeSArreteEtLeJournalResteIntact) {
    const Cas& c = GetParam();
    DossierEssai d;
    const bool tmpfs = ::geteuid() == 0 && d.indisponible().empty();
    if (c.faute == Faute::PleinEntreeCoupee && !tmpfs) {
        GTEST_SKIP() << c.nom << " : " << d.remplir();
    }
    if (c.faute == Faute::LectureSeule && !d.indisponible().empty()) {
        GTEST_SKIP() << c.nom << " : " << d.indisponible();
    }
    if (c.faute == Faute::DevFull && !QFile::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "/dev/full absent";
    }
    SessionFautes s(d.chemin(QStringLiteral("travail")), d.chemin(QStringLiteral("signaux")));
    s.ouvrir();
    s.transformer();
    // Saving sets TransformeeSauvee to true, so a later transform that really ran would show by
    // turning it false.
    s.menu(QStringLiteral("Enregistrer2"));
    ASSERT_TRUE(s.etat().TransformeeSauvee);
    if (c.faute == Faute::PleinEntreeCoupee) {
        // Measured with DebutTFR because that is the first entry the next transform tries to
        // write.
        ASSERT_NO_FATAL_FAILURE(CoincerLaFinDuJournal(s, LongueurLigneDatee(DebutTFR)));
    }
    s.dialogues.oublier();
    const QByteArray avant = LireFichier(s.journal());
    ASSERT_TRUE(JournalBienForme(avant));
    // auto makes a copy, so the comparison after the failed command is with the old values and not
    // with the live state.
    const auto spectre = s.etat().Spectre1Re;
    const QString panneau = s.fenetre().barreEtat().textePanneau(1);

    const QString journal = s.journal();
    const QString garde = journal + QStringLiteral(".garde");
    const QString ailleurs = s.travail + QStringLiteral("-ailleurs");
    const QString autre = s.travail + QStringLiteral("-autre.txt");
    const QByteArray autreAvant("fichier d'un autre\n");
    // Written in all cases, though only LienFichier points the journal at it; its content later
    // shows whether the link was written through.
    EcrireFichier(autre, autreAvant);
    switch (c.faute) {
    case Faute::LectureSeule:
        ASSERT_EQ(d.proteger(journal), "");
        break;
    case Faute::Dossier:
        // The journal is renamed rather than deleted, so its own bytes can be put back and
        // compared.
        ASSERT_TRUE(QFile::rename(journal, garde));
        ASSERT_TRUE(QDir().mkdir(journal));
        break;
    case Faute::DossierAbsent:
        ASSERT_TRUE(QDir().rename(s.travail, ailleurs));
        break;
    case Faute::PleinEntreeCoupee:
        ASSERT_EQ(d.remplir(), "");
        break;
    case Faute::DevFull:
        ASSERT_TRUE(QFile::rename(journal, garde));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), journal));
        break;
    case Faute::LienFichier:
        ASSERT_TRUE(QFile::rename(journal, garde));
        ASSERT_TRUE(QFile::link(autre, journal));
        break;
    case Faute::Tube:
        ASSERT_TRUE(QFile::rename(journal, garde));
        // Opening a FIFO for writing normally blocks until a reader arrives, so a program that
        // waited would hang here instead of showing its error.
        ASSERT_EQ(::mkfifo(QFile::encodeName(journal).constData(), 0644), 0);
        break;
    }

    s.transformer();
    EXPECT_EQ(s.boites(), QStringList{QStringLiteral("E:") + QString::fromUtf8(c.erreur)});
    // La première étape a échoué : pas de calcul, rien de changé.
    EXPECT_TRUE(s.etat().TransformeeSauvee);
    EXPECT_EQ(s.etat().Spectre1Re, spectre);
    EXPECT_EQ(s.fenetre().barreEtat().textePanneau(1), panneau);

    switch (c.faute) {
    case Faute::LectureSeule:
        d.liberer();
        break;
    case Faute::Dossier:
        // rmdir succeeds only on an empty folder, so this also checks that nothing was created
        // inside.
        ASSERT_TRUE(QDir().rmdir(journal));
        ASSERT_TRUE(QFile::rename(garde, journal));
        break;
    case Faute::DossierAbsent:
        ASSERT_TRUE(QDir().rename(ailleurs, s.travail));
        break;
    case Faute::PleinEntreeCoupee:
        d.vider();
        break;
    case Faute::DevFull:
    case Faute::LienFichier:
    case Faute::Tube:
        // Removing a symbolic link deletes the link and leaves its target alone.
        ASSERT_TRUE(QFile::remove(journal));
        ASSERT_TRUE(QFile::rename(garde, journal));
        break;
    }
    EXPECT_EQ(LireFichier(autre), autreAvant);
    // Aucune entrée à moitié écrite : le journal est celui d'avant, octet pour octet.
    EXPECT_TRUE(MemesOctets(LireFichier(journal), avant));

    // Without this, the error box of the failed command would still be in the list checked below.
    s.dialogues.oublier();
    s.transformer();
    EXPECT_TRUE(s.boites().isEmpty()) << s.boites().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(s.etat().TransformeeSauvee);
    const QByteArray apres = LireFichier(journal);
    EXPECT_TRUE(apres.startsWith(avant));
    EXPECT_TRUE(JournalBienForme(apres));
    // Relies on one message per line: if avant holds 7 line ends, mid(7) starts at the first
    // message written since, leaving just the start and end of this transform.
    EXPECT_EQ(s.messagesJournal().mid(avant.count('\n')), (QStringList{DebutTFR, FinTFR}));
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Cas;
// otherwise parameters print as raw bytes.
void PrintTo(const Cas& c, std::ostream* flux) {
    *flux << c.id;
}

std::string NomDuCas(const ::testing::TestParamInfo<Cas>& info) {
    return info.param.id;
}

INSTANTIATE_TEST_SUITE_P(Fautes, FautesJournal, ::testing::ValuesIn(TousLesCas), NomDuCas);

} // namespace
