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

const QString DebutTFR = QStringLiteral(" : début de calcul de transformation de Fourier");
const QString FinTFR = QStringLiteral(" : fin de calcul de transformation de Fourier");

// Où la faute se pose : le dossier d'essai, le journal et les noms où le mettre de côté.
struct Lieux {
    DossierEssai& d;
    QString journal;
    QString garde;    // le journal mis de côté
    QString travail;  // dossier de travail de la session
    QString ailleurs; // le dossier de travail déplacé
    QString autre;    // fichier d'un autre, que rien ne doit toucher
};

// Chaque cas porte sa condition, sa faute, sa levée et le texte attendu de la boîte.
struct Cas {
    const char* id;
    const char* nom;
    const char* erreur;
    std::string (*indisponible)(DossierEssai& d); // vide : la faute peut être posée
    bool coincer; // la dernière page du journal n'a plus la place d'une entrée entière
    void (*poser)(const Lieux& l);
    void (*lever)(const Lieux& l);
};

bool SurTmpfs(const DossierEssai& d) {
    return ::geteuid() == 0 && d.indisponible().empty();
}

// Le lien ou le tube retiré, le journal mis de côté revient à sa place.
void RemettreLeJournal(const Lieux& l) {
    ASSERT_TRUE(QFile::remove(l.journal));
    ASSERT_TRUE(QFile::rename(l.garde, l.journal));
}

const Cas TousLesCas[] = {
    {"LectureSeule", "journal en lecture seule", "Accès au fichier refusé.",
     [](DossierEssai& d) { return d.indisponible(); }, false,
     [](const Lieux& l) { ASSERT_EQ(l.d.proteger(l.journal), ""); },
     [](const Lieux& l) { l.d.liberer(); }},
    {"Dossier", "journal remplacé par un dossier", "Accès au fichier refusé.",
     [](DossierEssai&) { return std::string(); }, false,
     [](const Lieux& l) {
         ASSERT_TRUE(QFile::rename(l.journal, l.garde));
         ASSERT_TRUE(QDir().mkdir(l.journal));
     },
     [](const Lieux& l) {
         ASSERT_TRUE(QDir().rmdir(l.journal));
         ASSERT_TRUE(QFile::rename(l.garde, l.journal));
     }},
    {"DossierAbsent", "dossier de travail disparu", "Fichier introuvable.",
     [](DossierEssai&) { return std::string(); }, false,
     [](const Lieux& l) { ASSERT_TRUE(QDir().rename(l.travail, l.ailleurs)); },
     [](const Lieux& l) { ASSERT_TRUE(QDir().rename(l.ailleurs, l.travail)); }},
    {"PleinEntreeCoupee", "système de fichiers plein au milieu d'une entrée",
     "Espace disque insuffisant.",
     [](DossierEssai& d) { return SurTmpfs(d) ? std::string() : d.remplir(); }, true,
     [](const Lieux& l) { ASSERT_EQ(l.d.remplir(), ""); }, [](const Lieux& l) { l.d.vider(); }},
    // Un lien ou un tube mis à la place du journal n'est jamais suivi ni attendu.
    {"DevFull", "journal remplacé par un lien vers /dev/full",
     "Sonagrix.log n'est pas un fichier ordinaire.",
     [](DossierEssai&) {
         return QFile::exists(QStringLiteral("/dev/full")) ? std::string()
                                                           : std::string("/dev/full absent");
     },
     false,
     [](const Lieux& l) {
         ASSERT_TRUE(QFile::rename(l.journal, l.garde));
         ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), l.journal));
     },
     RemettreLeJournal},
    {"LienFichier", "journal remplacé par un lien vers un autre fichier",
     "Sonagrix.log n'est pas un fichier ordinaire.", [](DossierEssai&) { return std::string(); },
     false,
     [](const Lieux& l) {
         ASSERT_TRUE(QFile::rename(l.journal, l.garde));
         ASSERT_TRUE(QFile::link(l.autre, l.journal));
     },
     RemettreLeJournal},
    {"Tube", "journal remplacé par un tube sans lecteur",
     "Sonagrix.log n'est pas un fichier ordinaire.", [](DossierEssai&) { return std::string(); },
     false,
     [](const Lieux& l) {
         ASSERT_TRUE(QFile::rename(l.journal, l.garde));
         ASSERT_EQ(::mkfifo(QFile::encodeName(l.journal).constData(), 0644), 0);
     },
     RemettreLeJournal},
};

class FautesJournal : public ::testing::TestWithParam<Cas> {};

// Ajoute des entrées courtes (boîte « Enregistrer sous » annulée) jusqu'à ce que la
// dernière page du journal n'ait plus la place d'une entrée entière, sans être pleine.
void CoincerLaFinDuJournal(SessionFautes& s, qsizetype entree) {
    constexpr qsizetype Page = 4096;
    for (int i = 0; i < 200; ++i) {
        const qsizetype reste = Page - QFileInfo(s.journal()).size() % Page;
        if (reste < entree) {
            return;
        }
        s.dialogues.annulerFichier();
        s.menu(QStringLiteral("Enregistrersous2"));
    }
    FAIL() << "la fin du journal ne s'approche pas de la page";
}

TEST_P(FautesJournal, LaCommandeSArreteEtLeJournalResteIntact) {
    const Cas& c = GetParam();
    DossierEssai d;
    if (const std::string raison = c.indisponible(d); !raison.empty()) {
        GTEST_SKIP() << c.nom << " : " << raison;
    }
    SessionFautes s(d.chemin(QStringLiteral("travail")), d.chemin(QStringLiteral("signaux")));
    s.ouvrir();
    s.transformer();
    s.menu(QStringLiteral("Enregistrer2"));
    ASSERT_TRUE(s.etat().TransformeeSauvee);
    if (c.coincer) {
        ASSERT_NO_FATAL_FAILURE(CoincerLaFinDuJournal(s, LongueurLigneDatee(DebutTFR)));
    }
    s.dialogues.oublier();
    const QByteArray avant = LireFichier(s.journal());
    ASSERT_TRUE(JournalBienForme(avant));
    const auto spectre = s.etat().Spectre1Re;
    const QString panneau = s.fenetre().barreEtat().textePanneau(1);

    const QString journal = s.journal();
    const Lieux lieux{d,
                      journal,
                      journal + QStringLiteral(".garde"),
                      s.travail,
                      s.travail + QStringLiteral("-ailleurs"),
                      s.travail + QStringLiteral("-autre.txt")};
    const QByteArray autreAvant("fichier d'un autre\n");
    EcrireFichier(lieux.autre, autreAvant);
    ASSERT_NO_FATAL_FAILURE(c.poser(lieux));

    s.transformer();
    EXPECT_EQ(s.boites(), QStringList{QStringLiteral("E:") + QString::fromUtf8(c.erreur)});
    // La première étape a échoué : pas de calcul, rien de changé.
    EXPECT_TRUE(s.etat().TransformeeSauvee);
    EXPECT_EQ(s.etat().Spectre1Re, spectre);
    EXPECT_EQ(s.fenetre().barreEtat().textePanneau(1), panneau);

    ASSERT_NO_FATAL_FAILURE(c.lever(lieux));
    EXPECT_EQ(LireFichier(lieux.autre), autreAvant);
    // Aucune entrée à moitié écrite : le journal est celui d'avant, octet pour octet.
    EXPECT_TRUE(MemesOctets(LireFichier(journal), avant));

    s.dialogues.oublier();
    s.transformer();
    EXPECT_TRUE(s.boites().isEmpty()) << s.boites().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(s.etat().TransformeeSauvee);
    const QByteArray apres = LireFichier(journal);
    EXPECT_TRUE(apres.startsWith(avant));
    EXPECT_TRUE(JournalBienForme(apres));
    EXPECT_EQ(s.messagesJournal().mid(avant.count('\n')), (QStringList{DebutTFR, FinTFR}));
}

void PrintTo(const Cas& c, std::ostream* flux) {
    *flux << c.id;
}

std::string NomDuCas(const ::testing::TestParamInfo<Cas>& info) {
    return info.param.id;
}

INSTANTIATE_TEST_SUITE_P(Fautes, FautesJournal, ::testing::ValuesIn(TousLesCas), NomDuCas);

} // namespace
