// Le traitement par lot dans des dossiers piégés : liens, liens pendants, sortie qui est le
// signal lu, deux sorties sur un fichier, fichiers spéciaux donnés comme signal, nom qui
// commence par un tiret. Chaque cas vérifie qu'aucun octet d'un autre fichier n'a changé.
#include "lot/execution_lot.h"
#include "support/fabrique_wave.h"
#include "support/garde_tube.h"
#include "support/impression_qt.h"
#include "support/instantane_dossier.h"
#include "support/lot_test.h"
#include "support/prise_unix.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using Preparer = void (*)();

// The target is relative to the folder holding the link, which here is the current folder. A
// failed ASSERT leaves only this function, so the test checks for fatal failures after the
// preparation.
void Lien(const char* cible, const char* nom) {
    ASSERT_TRUE(QFile::link(QString::fromUtf8(cible), QString::fromUtf8(nom)));
}

void Prise(const char* nom) {
    ASSERT_TRUE(CreerPrise(QString::fromUtf8(nom)));
}

// One run of the batch: how to set the trap, what to pass, and what must result. A file that
// changes without being listed in changes makes the case fail.
struct Cas {
    const char* id;
    Preparer preparer;
    // They resolve only because SetUp makes the test folder the current one.
    QStringList arguments; // chemins relatifs au dossier piégé
    int code;
    const char* message; // seul message attendu, vide si aucun
    QStringList changes; // fichiers créés ou récrits : tous les autres restent intacts
};

// These strings must stay above the table: within one source file, such objects are initialised in
// order, and the table copies them.
const QString Ecraser = QStringLiteral("--ecraser");
const QString Csv = QStringLiteral("--csv");
const QString Bmp = QStringLiteral("--bmp");
const QString Son = QStringLiteral("son.wav");

// Three outcomes are covered. LotRefuse goes with a bad signal, an output that is the signal, two
// outputs on one file, or an existing output without --ecraser. LotEchecEcriture goes with an
// output that is not an ordinary file. LotReussi lists the file really written, which for a link
// is its target: lien.csv leads to ancien.csv. The lambdas capture nothing, so they convert to
// Preparer.
const Cas TousLesCas[] = {
    {"SortieEstLeSignal",
     [] {},
     {Ecraser, Csv, Son, Son},
     LotRefuse,
     "La sortie son.wav est le fichier signal lui-même : rien n'est écrit.",
     {}},
    {"SortieEstLeSignalParUnAutreChemin",
     [] {},
     {Ecraser, Bmp, "sous/../son.wav", Son},
     LotRefuse,
     "La sortie sous/../son.wav est le fichier signal lui-même : rien n'est écrit.",
     {}},
    {"SortieEstLeSignalParUnLien",
     [] { Lien("son.wav", "lien.bmp"); },
     {Ecraser, Bmp, "lien.bmp", Son},
     LotRefuse,
     "La sortie lien.bmp est le fichier signal lui-même : rien n'est écrit.",
     {}},
    {"SortieEstLeSignalParUnLienDur",
     [] { ASSERT_EQ(::link("son.wav", "dur.csv"), 0); },
     {Ecraser, Csv, "dur.csv", Son},
     LotRefuse,
     "La sortie dur.csv est le fichier signal lui-même : rien n'est écrit.",
     {}},
    {"SignalParUnLien",
     [] { Lien("son.wav", "lien.wav"); },
     {Ecraser, Csv, Son, "lien.wav"},
     LotRefuse,
     "La sortie son.wav est le fichier signal lui-même : rien n'est écrit.",
     {}},
    {"CsvParDefautEstLeSignal",
     [] { ASSERT_TRUE(QFile::copy("son.wav", "piege.csv")); },
     {Ecraser, "piege.csv"},
     LotRefuse,
     "La sortie piege.csv est le fichier signal lui-même : rien n'est écrit.",
     {}},
    {"CsvEgalBmp",
     [] {},
     {Csv, "x.out", Bmp, "x.out", Son},
     LotRefuse,
     "Deux sorties désignent le même fichier x.out : rien n'est écrit.",
     {}},
    {"CsvEgalBmpParUnAutreChemin",
     [] {},
     {Ecraser, Csv, "ancien.csv", Bmp, "sous/../ancien.csv", Son},
     LotRefuse,
     "Deux sorties désignent le même fichier sous/../ancien.csv : rien n'est écrit.",
     {}},
    {"CsvEgalBmpParUnLienPendant",
     [] { Lien("x.out", "lien.out"); },
     {Ecraser, Csv, "x.out", Bmp, "lien.out", Son},
     LotRefuse,
     "Deux sorties désignent le même fichier lien.out : rien n'est écrit.",
     {}},
    {"LienPendantSansEcraser",
     [] { Lien("cible.csv", "pendant.csv"); },
     {Csv, "pendant.csv", Son},
     LotRefuse,
     "Le fichier pendant.csv existe déjà : il est laissé tel quel (--ecraser pour le "
     "remplacer).",
     {}},
    {"LienPendantAvecEcraser",
     [] { Lien("cible.csv", "pendant.csv"); },
     {Ecraser, Csv, "pendant.csv", Son},
     LotReussi,
     "",
     {"cible.csv"}},
    {"CsvParUnLien",
     [] { Lien("ancien.csv", "lien.csv"); },
     {Ecraser, Csv, "lien.csv", Son},
     LotReussi,
     "",
     {"ancien.csv"}},
    {"BmpParUnLienVersUnSousDossier",
     [] { Lien("sous/ancien.bmp", "lien.bmp"); },
     {Ecraser, Bmp, "lien.bmp", Son},
     LotReussi,
     "",
     {"sous/ancien.bmp"}},
    {"TiretTiretAvantUnNomEnTiret",
     [] { ASSERT_TRUE(QFile::copy("son.wav", "--son.wav")); },
     {Csv, "x.csv", "--", "--son.wav"},
     LotReussi,
     "",
     {"x.csv"}},
    {"TiretTiretEtCsvParDefaut",
     [] { ASSERT_TRUE(QFile::copy("son.wav", "-son.wav")); },
     {"--", "-son.wav"},
     LotReussi,
     "",
     {"-son.csv"}},
    {"SortieTube",
     [] { ASSERT_EQ(::mkfifo("tube.csv", 0644), 0); },
     {Ecraser, Csv, "tube.csv", Son},
     LotEchecEcriture,
     "Écriture de tube.csv impossible : tube.csv n'est pas un fichier ordinaire.",
     {}},
    {"SortieLienVersUnTube",
     [] {
         // The pipe sits in the subfolder and the link at the top, so the output is special only
         // once the link is followed.
         ASSERT_EQ(::mkfifo("sous/tube", 0644), 0);
         Lien("sous/tube", "lien.bmp");
     },
     {Ecraser, Bmp, "lien.bmp", Son},
     LotEchecEcriture,
     "Écriture de lien.bmp impossible : lien.bmp n'est pas un fichier ordinaire.",
     {}},
    {"SortiePeripherique",
     [] {
         if (::mknod("null.csv", S_IFCHR | 0666, makedev(1, 3)) != 0) {
             // GTEST_SKIP returns from the lambda alone; the test body looks at IsSkipped to stop
             // as well.
             GTEST_SKIP() << "créer un périphérique demande root";
         }
     },
     {Ecraser, Csv, "null.csv", Son},
     LotEchecEcriture,
     "Écriture de null.csv impossible : null.csv n'est pas un fichier ordinaire.",
     {}},
    {"SignalTube",
     [] { ASSERT_EQ(::mkfifo("tube.wav", 0644), 0); },
     {Csv, "x.csv", "tube.wav"},
     LotRefuse,
     "tube.wav n'est pas un fichier ordinaire.",
     {}},
    {"SignalPrise",
     [] { Prise("prise.wav"); },
     {Csv, "x.csv", "prise.wav"},
     LotRefuse,
     "prise.wav n'est pas un fichier ordinaire.",
     {}},
    {"SignalPeripherique",
     [] { Lien("/dev/zero", "zero.wav"); },
     {Csv, "x.csv", "zero.wav"},
     LotRefuse,
     "zero.wav n'est pas un fichier ordinaire.",
     {}},
    {"SignalDossier",
     [] { ASSERT_TRUE(QDir().mkdir("dossier.wav")); },
     {Csv, "x.csv", "dossier.wav"},
     LotRefuse,
     "dossier.wav n'est pas un fichier ordinaire.",
     {}},
};

void PrintTo(const Cas& c, std::ostream* flux) {
    *flux << c.id;
}

class DossiersHostilesLot : public ::testing::TestWithParam<Cas> {
protected:
    // The current folder changes first, because the files below are created through relative
    // names.
    void SetUp() override {
        precedent_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dossier_.racine()));
        DescriptionWave d = DescriptionWave::Canonique(2, 16, 22050);
        d.echantillons = SignalTest(600, 2);
        EcrireFichier(Son, OctetsWave(d));
        // The old contents start with neither of the prefixes the test looks for, so a listed file
        // that was never rewritten is detected.
        EcrireFichier(QStringLiteral("ancien.csv"), "ancien csv");
        ASSERT_TRUE(QDir().mkdir(QStringLiteral("sous")));
        EcrireFichier(QStringLiteral("sous/ancien.bmp"), "ancien bmp");
    }
    // The current folder belongs to the whole process, so it is restored for the next tests, and
    // before dossier_ is destroyed.
    void TearDown() override { QDir::setCurrent(precedent_); }

    DossierWave dossier_;
    QString precedent_;
};

// Sets the trap, runs the batch between two snapshots and checks the code, the message and then
// the files, split into those that had to change and those that had to stay.
TEST_P(DossiersHostilesLot, RienDAutreNeChange) {
    const Cas& c = GetParam();
    // An ASSERT that fails in the preparation only leaves the preparation; this stops the test
    // too.
    ASSERT_NO_FATAL_FAILURE(c.preparer());
    if (IsSkipped()) {
        return;
    }
    // Taken after the preparation, so the links, pipes and copies it made count as files to leave
    // intact.
    const InstantaneDossier avant = Instantane(dossier_.racine());
    const QString tube = QStringLiteral("tube.wav");
    Lot lot;
    {
        // The guard covers only the run. The name tube.wav is the one used by the SignalTube case.
        const GardeTube garde(tube);
        lot = ExecuterLotTest(c.arguments);
        EXPECT_FALSE(garde.aDebloque()) << "le lot attendait sur un tube";
    }
    EXPECT_EQ(lot.code, c.code);
    // An empty message stands for no message at all, hence an empty list rather than a list
    // holding an empty string.
    EXPECT_EQ(lot.messages, *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});

    InstantaneDossier apres = Instantane(dossier_.racine());
    for (const QString& nom : c.changes) {
        // take also removes the entry, so apres ends up with only the files that had to stay the
        // same. If the output was never written, the bytes are empty and the check below fails.
        const QByteArray octets = apres.take(nom);
        EXPECT_TRUE(octets.startsWith("Voies :;Canal 1") || octets.startsWith("BM"))
            << nom.toStdString() << " : " << octets.left(20).toStdString();
        // A file that existed before must have new bytes; a created one, such as cible.csv behind
        // the dangling link, has nothing to be compared with.
        if (avant.contains(nom)) {
            EXPECT_NE(octets, avant[nom]);
        }
    }
    // The same names leave the earlier state, so both sides cover the same set. For a file that
    // did not exist, the removal has no effect.
    InstantaneDossier attendu = avant;
    for (const QString& nom : c.changes) {
        attendu.remove(nom);
    }
    // The names are compared apart from the contents, so a file too many or missing shows up by
    // name.
    EXPECT_EQ(apres.keys(), attendu.keys());
    EXPECT_TRUE(apres == attendu);
}

// Gives each case its id as suffix, so ids must be unique in the table and made of letters, digits
// or underscores.
std::string NomDuCas(const ::testing::TestParamInfo<Cas>& info) {
    return info.param.id;
}

INSTANTIATE_TEST_SUITE_P(Pieges, DossiersHostilesLot, ::testing::ValuesIn(TousLesCas), NomDuCas);

} // namespace
