// La fenêtre dans des dossiers piégés : journal remplacé par un lien, un tube ou un
// périphérique au démarrage ; tube, prise, périphérique ou dossier choisi comme signal ;
// CSV et image enregistrés à travers un lien. Aucun octet d'un autre fichier ne change et
// rien n'attend.
#include "fiabilite/session_fautes.h"
#include "rendu/csv_transformee.h"
#include "support/garde_tube.h"
#include "support/impression_qt.h"
#include "support/instantane_dossier.h"
#include "support/prise_unix.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Shared ending of the expected error messages, placed after the file name for both the log and
// the signal.
const QString NonOrdinaire = QStringLiteral(" n'est pas un fichier ordinaire");

enum class Special { LienFichier, LienPendant, LienDossier, Tube, Prise, Peripherique, Dossier };

// Met à chemin un objet qui n'est pas un fichier ordinaire ; ailleurs reçoit les cibles des
// liens. Rend la raison de ne pas faire le cas, ou rien.
std::string Fabriquer(Special genre, const QString& chemin, const QString& ailleurs) {
    // mkfifo and mknod take bytes, so the name is encoded the way Qt encodes file names.
    const QByteArray nom = QFile::encodeName(chemin);
    switch (genre) {
    case Special::LienFichier:
        // An empty string means the object was made; any other text becomes the skip message of
        // the test.
        return QFile::link(ailleurs + QStringLiteral("/autre.txt"), chemin) ? "" : "lien";
    case Special::LienPendant:
        return QFile::link(ailleurs + QStringLiteral("/absent.txt"), chemin) ? "" : "lien";
    case Special::LienDossier:
        return QFile::link(ailleurs, chemin) ? "" : "lien";
    case Special::Tube:
        return ::mkfifo(nom.constData(), 0644) == 0 ? "" : "mkfifo";
    case Special::Prise:
        return CreerPrise(chemin) ? "" : "prise impossible à créer (chemin trop long ?)";
    case Special::Peripherique:
        // /dev/null recréé sur place : seul root le peut ; un lien vers /dev/zero sinon.
        if (::mknod(nom.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
            return "";
        }
        // Without the right to create a device, a link to /dev/zero still leads to one, and
        // reading it would never reach an end.
        return QFile::link(QStringLiteral("/dev/zero"), chemin) ? "" : "lien";
    case Special::Dossier:
        return QDir().mkdir(chemin) ? "" : "mkdir";
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    return "genre inconnu";
}

// id becomes part of the test name, so it must be unique within its table and hold only letters,
// digits or underscores.
struct Piege {
    const char* id;
    Special genre;
};

// GoogleTest finds this overload by argument type and prints the id instead of the raw bytes of
// the structure.
void PrintTo(const Piege& p, std::ostream* flux) {
    *flux << p.id;
}

std::string NomDuPiege(const ::testing::TestParamInfo<Piege>& info) {
    return info.param.id;
}

// Le dossier du test : le travail (journal), les signaux, et ailleurs, où mènent les liens.
struct Dossiers {
    // The paths are set by the member initialisers before this body runs. signaux is not created
    // here, unlike the two others.
    Dossiers() {
        QDir().mkpath(travail);
        QDir().mkpath(ailleurs);
        EcrireFichier(ailleurs + QStringLiteral("/autre.txt"), "fichier d'un autre\n");
    }
    // Must stay the first member: the three paths below are computed from it, and members are
    // initialised in declaration order.
    QTemporaryDir racine;
    QString travail = racine.filePath(QStringLiteral("travail"));
    QString signaux = racine.filePath(QStringLiteral("signaux"));
    QString ailleurs = racine.filePath(QStringLiteral("ailleurs"));
};

// ---- Le journal au démarrage -------------------------------------------------------------

class JournalPiege : public ::testing::TestWithParam<Piege> {};

// Places the trap where the log should go, starts a session, then opens and transforms a signal.
// The log must be given up with one message, and the rest must work as usual.
TEST_P(JournalPiege, JournalDesactiveEtRienNEstTouche) {
    const Piege& p = GetParam();
    Dossiers d;
    const QString journal = d.travail + QStringLiteral("/Sonagrix.log");
    const std::string raison = Fabriquer(p.genre, journal, d.ailleurs);
    if (!raison.empty()) {
        GTEST_SKIP() << raison;
    }
    // Taken after the trap is set and before the session starts, so the trap itself belongs to the
    // state that must not change.
    const InstantaneDossier avant = Instantane(d.racine.path());
    // Held by pointer so that the session outlives the block that limits the guard to startup
    // alone.
    std::unique_ptr<SessionFautes> s;
    {
        const GardeTube garde(journal);
        s = std::make_unique<SessionFautes>(d.travail, d.signaux);
        EXPECT_FALSE(garde.aDebloque()) << "le démarrage attendait sur le journal";
    }
    // The two-argument form of arg replaces %1 and %2 in one pass, so a percent sign in the path
    // is not taken for a marker.
    EXPECT_EQ(s->boites(), QStringList{QStringLiteral("E:Le journal %1 ne peut pas être créé : "
                                                      "Sonagrix.log%2. Sonagrix fonctionnera "
                                                      "sans journal.")
                                           .arg(journal, NonOrdinaire)});
    EXPECT_TRUE(s->etat().JournalDesactive);

    // Le programme travaille sans journal, sans rien écrire à sa place.
    s->dialogues.oublier();
    s->ouvrir();
    s->transformer();
    EXPECT_TRUE(s->boites().isEmpty()) << s->boites().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(s->etat().SignalValide);
    // Only the signal folder and its file may be new. For the dangling link, a log written through
    // it would create ailleurs/absent.txt and break the equality.
    InstantaneDossier apres = Instantane(d.racine.path());
    apres.remove(QStringLiteral("signaux"));
    apres.remove(QStringLiteral("signaux/essai.wav"));
    EXPECT_EQ(apres, avant);
}

const Piege PiegesJournal[] = {
    {"LienVersUnFichier", Special::LienFichier},
    {"LienPendant", Special::LienPendant},
    {"LienVersUnDossier", Special::LienDossier},
    {"Tube", Special::Tube},
    {"Prise", Special::Prise},
    {"Peripherique", Special::Peripherique},
};

// The last argument names each case, which gives for example
// Pieges/JournalPiege.JournalDesactiveEtRienNEstTouche/Tube.
INSTANTIATE_TEST_SUITE_P(Pieges, JournalPiege, ::testing::ValuesIn(PiegesJournal), NomDuPiege);

// ---- Le signal choisi dans la boîte d'ouverture -------------------------------------------

class SignalPiege : public ::testing::TestWithParam<Piege> {};

// Here the session starts normally and the trap is the file chosen for opening. The command must
// end with one error box, no signal loaded and no other file changed.
TEST_P(SignalPiege, ErreurSansRienLireNiAttendre) {
    const Piege& p = GetParam();
    Dossiers d;
    // The session comes before the trap, so its startup is over and its log exists when the first
    // snapshot is taken.
    SessionFautes s(d.travail, d.signaux);
    const QString signal = d.signaux + QStringLiteral("/piege.wav");
    const std::string raison = Fabriquer(p.genre, signal, d.ailleurs);
    if (!raison.empty()) {
        GTEST_SKIP() << raison;
    }
    const InstantaneDossier avant = Instantane(d.racine.path());
    // The answer is set before the command, which asks for the file while it runs.
    s.dialogues.choisirFichier(signal);
    {
        const GardeTube garde(signal);
        s.menu(QStringLiteral("Ouvrir1"));
        EXPECT_FALSE(garde.aDebloque()) << "l'ouverture attendait sur le signal";
    }
    // Comparing the whole list also rules out a second box: only "E:piege.wav n'est pas un fichier
    // ordinaire." may appear.
    EXPECT_EQ(s.boites(),
              QStringList{QStringLiteral("E:piege.wav") + NonOrdinaire + QLatin1Char('.')});
    EXPECT_FALSE(s.etat().SignalValide);
    EXPECT_EQ(s.etat().NbPoints, 0);
    // La commande s'arrête après la ligne d'ouverture.
    EXPECT_EQ(s.messagesJournal().constLast(), QStringLiteral(" : Ouverture du fichier ") + signal);
    InstantaneDossier apres = Instantane(d.racine.path());
    // The log gains lines during the command, so it is taken out of both sides before comparing.
    InstantaneDossier attendu = avant;
    apres.remove(QStringLiteral("travail/Sonagrix.log"));
    attendu.remove(QStringLiteral("travail/Sonagrix.log"));
    EXPECT_EQ(apres, attendu);
}

const Piege PiegesSignal[] = {
    {"Tube", Special::Tube},
    {"Prise", Special::Prise},
    {"Peripherique", Special::Peripherique},
    {"Dossier", Special::Dossier},
    {"LienVersUnDossier", Special::LienDossier},
};

INSTANTIATE_TEST_SUITE_P(Pieges, SignalPiege, ::testing::ValuesIn(PiegesSignal), NomDuPiege);

// ---- CSV et image enregistrés à travers un lien ----------------------------------------------

struct CasLien {
    const char* id;
    bool image;   // l'image, sinon le CSV
    bool pendant; // la cible du lien n'existe pas encore
};

void PrintTo(const CasLien& c, std::ostream* flux) {
    *flux << c.id;
}

class SortieParUnLien : public ::testing::TestWithParam<CasLien> {};

// Saves a result onto a path that is a link. The content must land in the target, the link must
// remain, and nothing else but the log may change.
TEST_P(SortieParUnLien, LaCibleEstRemplaceeEtLeLienGarde) {
    const CasLien& c = GetParam();
    Dossiers d;
    SessionFautes s(d.travail, d.signaux);
    s.ouvrir();
    s.transformer();
    // The link has to stand exactly where the program saves, hence the session's base name plus
    // the extension.
    const QString sortie = s.base + (c.image ? QStringLiteral(".bmp") : QStringLiteral(".csv"));
    const QString cible =
        d.ailleurs + (c.image ? QStringLiteral("/vraie.bmp") : QStringLiteral("/vraie.csv"));
    // In the dangling cases the target is left absent, so saving has to create it.
    if (!c.pendant) {
        EcrireFichier(cible, "ancien contenu");
    }
    // The target comes first and the link name second.
    ASSERT_TRUE(QFile::link(cible, sortie));
    const InstantaneDossier avant = Instantane(d.racine.path());
    s.dialogues.oublier();

    // Un lien, même pendant, est un fichier existant : l'écrasement est demandé.
    s.dialogues.repondreOui();
    if (c.image) {
        s.exporterEtEnregistrerImage();
    } else {
        s.menu(QStringLiteral("Enregistrer2"));
    }
    // Both outputs ask before overwriting, but only the image adds a confirmation box; for the CSV
    // the list ends with the question.
    QStringList boites{QStringLiteral("Q:Voulez vous écraser ") + sortie + QLatin1Char('?')};
    if (c.image) {
        boites << QStringLiteral("A:Image enregistrée sous le nom ") + sortie;
    }
    EXPECT_EQ(s.boites(), boites);
    // Had the link been replaced by an ordinary file, this target would be empty.
    EXPECT_EQ(QFileInfo(sortie).symLinkTarget(), cible);
    if (c.image) {
        // QImage equality also compares formats, so the reloaded file is brought to RGB32 first.
        EXPECT_EQ(QImage(cible).convertToFormat(QImage::Format_RGB32), s.etat().ImageResultat);
    } else {
        EXPECT_EQ(LireFichier(cible), OctetsTransformee(s.etat()));
        EXPECT_TRUE(s.etat().TransformeeSauvee);
    }
    InstantaneDossier apres = Instantane(d.racine.path());
    InstantaneDossier attendu = avant;
    // The snapshot keys are relative to the root, for example ailleurs/vraie.csv. Removing a key
    // that is absent, as for a dangling target before saving, does nothing.
    for (const QString& nom : {QStringLiteral("travail/Sonagrix.log"),
                               QFileInfo(cible).fileName().prepend(QStringLiteral("ailleurs/"))}) {
        apres.remove(nom);
        attendu.remove(nom);
    }
    EXPECT_EQ(apres, attendu);
}

// Crosses the two outputs with an existing and a missing target.
const CasLien CasLiens[] = {
    {"Csv", false, false},
    {"CsvLienPendant", false, true},
    {"Image", true, false},
    {"ImageLienPendant", true, true},
};

std::string NomDuCasLien(const ::testing::TestParamInfo<CasLien>& info) {
    return info.param.id;
}

INSTANTIATE_TEST_SUITE_P(Liens, SortieParUnLien, ::testing::ValuesIn(CasLiens), NomDuCasLien);

} // namespace
