/*
 * Tests the help file below the user interface: parsing the XHTML text into topics, searching and
 * filtering keywords, reading from disk, and choosing which folder supplies the file. The parser
 * is fed strings directly, while the reading and lookup tests work in temporary folders. Refusals
 * travel as ErreurSignalee exceptions whose text is checked, whereas a lookup that finds nothing
 * returns an empty path.
 */
#include "app/emplacement_aide.h"
#include "app/fichier_aide.h"
#include "common/erreur_signalee.h"
#include "common/nom_systeme.h"
#include "support/dossier_octets.h"
#include "support/garde_tube.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Le Σ et le 𝑓 (hors du plan de base, deux unités UTF-16) précèdent les sections suivantes :
// le découpage du contenu doit rester juste après eux.
const char* const AideTroisRubriques = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE html>
<html xmlns="http://www.w3.org/1999/xhtml" lang="fr"><head><title>t</title></head><body>
<section id="IDH_tdm" data-mots="Sommaire; table"><h1>Sommaire</h1><p>Σ 𝑓 <a href="#IDH_b">B</a></p></section>
<section id="IDH_b" data-mots="Fréquence;Sommaire"><h1>Rubrique <i>B</i>
 suite</h1><p>Texte B</p></section>
<section id="IDH_c" data-mots=" phase ;  ; fréquences négatives"><h1>C</h1></section>
</body></html>)";

// Keeps the order received, so comparisons also check the order in which topics are returned.
QStringList Identifiants(const QList<const RubriqueAide*>& rubriques) {
    QStringList ids;
    for (const RubriqueAide* r : rubriques) {
        ids << r->identifiant;
    }
    return ids;
}

// Gives an empty string when the text is accepted. No expected reason can be found in it, so a bad
// text that gets through makes the test fail.
QString MessageDErreur(const QString& texte) {
    try {
        AnalyserFichierAide(texte);
    } catch (const ErreurSignalee& e) {
        return e.texte();
    }
    return {};
}

} // namespace

TEST(FichierAide, RubriquesDansLOrdreAvecTitreMotsEtContenuExact) {
    const FichierAide aide = AnalyserFichierAide(QString::fromUtf8(AideTroisRubriques));
    ASSERT_EQ(aide.rubriques().size(), 3);
    // A reference into aide, which therefore has to outlive it.
    const RubriqueAide& b = aide.rubriques().at(1);
    EXPECT_EQ(aide.rubriques().at(0).identifiant, QStringLiteral("IDH_tdm"));
    EXPECT_EQ(b.identifiant, QStringLiteral("IDH_b"));
    // The title is plain text: the italic tags are dropped, and the line break with its following
    // space becomes one space. The html checked below keeps both exactly as written.
    EXPECT_EQ(b.titre, QStringLiteral("Rubrique B suite"));
    EXPECT_EQ(b.motsCles, (QStringList{QStringLiteral("Fréquence"), QStringLiteral("Sommaire")}));
    EXPECT_EQ(b.html, QStringLiteral("<h1>Rubrique <i>B</i>\n suite</h1><p>Texte B</p>"));
    EXPECT_EQ(aide.rubriques().at(0).html,
              QString::fromUtf8("<h1>Sommaire</h1><p>Σ 𝑓 <a href=\"#IDH_b\">B</a></p>"));
    // The source is ' phase ;  ; fréquences négatives': each piece is trimmed, and the blank one
    // between the two semicolons is discarded, leaving two keywords.
    EXPECT_EQ(aide.rubriques().at(2).motsCles,
              (QStringList{QStringLiteral("phase"), QStringLiteral("fréquences négatives")}));
    EXPECT_EQ(aide.rubrique(QStringLiteral("IDH_c"))->titre, QStringLiteral("C"));
    EXPECT_EQ(aide.rubrique(QStringLiteral("IDH_x")), nullptr);
}

TEST(FichierAide, IndexTrieSansAccentsEtRechercheDesMots) {
    const FichierAide aide = AnalyserFichierAide(QString::fromUtf8(AideTroisRubriques));
    EXPECT_EQ(aide.motsCles(),
              (QStringList{QStringLiteral("Fréquence"), QStringLiteral("fréquences négatives"),
                           QStringLiteral("phase"), QStringLiteral("Sommaire"),
                           QStringLiteral("table")}));
    // Topics come back in file order, IDH_tdm before IDH_b.
    EXPECT_EQ(Identifiants(aide.rubriquesDuMot(QStringLiteral("Sommaire"))),
              (QStringList{QStringLiteral("IDH_tdm"), QStringLiteral("IDH_b")}));
    // Case and accents are ignored, but the whole keyword has to match: FREQUENCE finds Fréquence
    // and not fréquences négatives, and the prefix fréq below finds nothing.
    EXPECT_EQ(Identifiants(aide.rubriquesDuMot(QStringLiteral("FREQUENCE"))),
              QStringList{QStringLiteral("IDH_b")});
    EXPECT_TRUE(aide.rubriquesDuMot(QStringLiteral("fréq")).isEmpty());
    // Returns the keyword as spelled in the file, whatever the case of the request.
    EXPECT_EQ(aide.motCle(QStringLiteral("sommaire")), QStringLiteral("Sommaire"));
}

TEST(FichierAide, TextesRefusesAvecLeurRaison) {
    // Covers both broken XML and well-formed XML that breaks the rules for topics: missing or
    // repeated id, nested sections, no section at all. The &nbsp; case is malformed because XML
    // predefines just five entities and that one is not among them.
    const struct {
        const char* texte;
        const char* raison;
    } cas[] = {
        {"<html><body><section id='a'><h1>x</section></body></html>", "mal formé, ligne 1"},
        {"<html><body>\n<section><h1>x</h1></section></body></html>", "ligne 2 : section sans"},
        {"<html><section id='a'/><section id='a'/></html>", "identifiant a employé deux fois"},
        {"<html><section id='a'><section id='b'/></section></html>", "section dans une section"},
        {"<html><body><p>rien</p></body></html>", "sans aucune rubrique"},
        {"<html><section id='a'><p>coupé", "mal formé"},
        {"<html><section id='a'><p>a&nbsp;b</p></section></html>", "mal formé"},
        {"", "mal formé, ligne 1"},
    };
    for (const auto& c : cas) {
        // Looks for a fragment, since the full message also carries wording from the XML reader.
        EXPECT_TRUE(
            MessageDErreur(QString::fromUtf8(c.texte)).contains(QString::fromUtf8(c.raison)))
            << c.texte << " -> " << MessageDErreur(QString::fromUtf8(c.texte)).toStdString();
    }
}

TEST(FichierAide, FiltreDesMotsAuxMajusculesEtAccentsPres) {
    const QStringList mots{QStringLiteral("Fréquence"), QStringLiteral("fréquences négatives"),
                           QStringLiteral("phase"), QStringLiteral("Œuvre")};
    // Unlike the search for a topic's keyword, the filter accepts a match anywhere: negat is found
    // in the middle of fréquences négatives. Surrounding spaces are ignored, and an empty filter
    // keeps the whole list in its order.
    const struct {
        const char* filtre;
        QStringList attendus;
    } cas[] = {
        {"", mots},
        {"FREQ", {QStringLiteral("Fréquence"), QStringLiteral("fréquences négatives")}},
        {"negat", {QStringLiteral("fréquences négatives")}},
        {"  phase ", {QStringLiteral("phase")}},
        {"œu", {QStringLiteral("Œuvre")}},
        {"zz", {}},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(FiltrerMotsCles(mots, QString::fromUtf8(c.filtre)), c.attendus) << c.filtre;
    }
}

TEST(FichierAide, LectureDuFichierEtEchecsDuSysteme) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Sonag102.hlp"));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(AideTroisRubriques); // octets UTF-8
    // Closing flushes the buffered bytes; the file must be complete before it is read back.
    fichier.close();
    EXPECT_EQ(LireFichierAide(chemin).rubrique(QStringLiteral("IDH_b"))->motsCles.constFirst(),
              QStringLiteral("Fréquence"));
    // Un tube sans écrivain : refusé sans attendre (la garde fait échouer une attente).
    const QString tube = dossier.filePath(QStringLiteral("tube.hlp"));
    // A reader that opens a pipe in the ordinary blocking way waits until a writer appears, which
    // here would never happen by itself.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0644), 0);
    const GardeTube garde(tube);
    const std::pair<QString, const char*> echecs[] = {
        {dossier.filePath(QStringLiteral("absent.hlp")), "Fichier introuvable"},
        {dossier.path(), "n'est pas un fichier ordinaire"},
        {tube, "tube.hlp n'est pas un fichier ordinaire"},
    };
    // The three paths are a missing file, a folder and a pipe; each must be refused with its own
    // reason.
    for (const auto& [cheminEchec, texte] : echecs) {
        try {
            LireFichierAide(cheminEchec);
            // Reached only if the read did not throw, which would mean that the path was wrongly
            // accepted.
            ADD_FAILURE() << texte;
        } catch (const ErreurSignalee& e) {
            EXPECT_TRUE(e.texte().endsWith(QString::fromUtf8(texte))) << e.what();
        }
    }
    // Still false when the pipe was refused at once; had the guard needed to unblock a reader, the
    // refusal above would have come too late.
    EXPECT_FALSE(garde.aDebloque());
}

TEST(EmplacementAide, DossierDeDepartPuisSecoursDansLOrdre) {
    QTemporaryDir racine;
    QDir(racine.path()).mkpath(QStringLiteral("depart"));
    QDir(racine.path()).mkpath(QStringLiteral("vide"));
    QDir(racine.path()).mkpath(QStringLiteral("installe"));
    QDir(racine.path()).mkpath(QStringLiteral("leurre/Sonag102.hlp")); // un dossier, pas un fichier
    // The file is left empty, as the lookup is concerned with where it is and not with what it
    // contains. The lambda returns nothing, which ASSERT_TRUE requires.
    const auto creer = [&](const QString& dossier) {
        QFile f(racine.filePath(dossier + QStringLiteral("/Sonag102.hlp")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    creer(QStringLiteral("installe"));
    const QString depart = racine.filePath(QStringLiteral("depart"));
    // The usable folder is placed last, so the search has to pass over the three before it,
    // including the one where Sonag102.hlp is a directory.
    const QStringList secours{QString(), racine.filePath(QStringLiteral("vide")),
                              racine.filePath(QStringLiteral("leurre")),
                              racine.filePath(QStringLiteral("installe"))};
    EXPECT_EQ(TrouverFichierAide(depart, secours),
              racine.filePath(QStringLiteral("installe/Sonag102.hlp")));
    EXPECT_EQ(TrouverFichierAide(depart, {}), QString());
    // The installed copy is still there; the start folder now has its own and must win.
    creer(QStringLiteral("depart"));
    EXPECT_EQ(TrouverFichierAide(depart, secours),
              racine.filePath(QStringLiteral("depart/Sonag102.hlp")));
    // From the program folder the list goes to the sibling share folder first, then exemples, then
    // the program folder itself. The expected path is already simplified, with no '..' left in it.
    EXPECT_EQ(DossiersAideInstallee(QStringLiteral("/opt/sonagrix/bin")),
              (QStringList{QStringLiteral("/opt/sonagrix/share/sonagrix"),
                           QStringLiteral("/opt/sonagrix/bin/exemples"),
                           QStringLiteral("/opt/sonagrix/bin")}));
}

// Un dossier de départ ou d'installation dont le nom n'est pas de l'UTF-8 (lancé depuis un dossier
// copié d'un vieux système) : l'aide y est trouvée sous ses octets, avant les secours.
TEST(EmplacementAide, DossiersAuNomBrut) {
    DossierOctets racine;
    // In UTF-8 the byte E9 announces two continuation bytes, and the letter p is not one, so this
    // name cannot be decoded. The C++ escape ends before p because p is not a hexadecimal digit.
    const QByteArray depart = racine.chemin() + "/d\xe9part";
    const QByteArray installe = racine.chemin() + "/install\xe9";
    for (const QByteArray& dossier : {depart, installe}) {
        // System calls take the bytes as they are, without passing through a QString that would
        // have to encode them.
        ASSERT_EQ(::mkdir(dossier.constData(), 0755), 0);
        const int fd =
            ::open((dossier + "/Sonag102.hlp").constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    // Both folders hold the file, so this checks priority as well as the exact bytes of the
    // result.
    EXPECT_EQ(TrouverFichierAide(NomDesOctets(depart), {NomDesOctets(installe)}),
              NomDesOctets(depart + "/Sonag102.hlp"));
    // Here the start folder does not exist, so the installed one must be found under its raw name.
    EXPECT_EQ(
        TrouverFichierAide(NomDesOctets(racine.chemin() + "/absent\xe9"), {NomDesOctets(installe)}),
        NomDesOctets(installe + "/Sonag102.hlp"));
    // Deriving the parent and child folders must keep the byte E9 unchanged too.
    EXPECT_EQ(DossiersAideInstallee(NomDesOctets("/opt/sonagrix\xe9/bin")),
              (QStringList{NomDesOctets("/opt/sonagrix\xe9/share/sonagrix"),
                           NomDesOctets("/opt/sonagrix\xe9/bin/exemples"),
                           NomDesOctets("/opt/sonagrix\xe9/bin")}));
}
