#include "common/erreur_signalee.h"
#include "common/fichier_atomique.h"
#include "common/nom_systeme.h"
#include "common/ouverture_ordinaire.h"
#include "rendu/fichier_existe.h"
#include "support/dossier_octets.h"

#include <QFile>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

// Les octets d'un nom reviennent tels quels de la QString qui les porte ; un nom en UTF-8 y est
// décodé comme par Qt, et seuls les octets qui ne sont pas de l'UTF-8 se montrent en U+FFFD.
TEST(NomSysteme, OctetsPortesEtRendus) {
    const QString remplacement(QChar::ReplacementCharacter);
    const struct {
        QByteArray octets;
        bool bruts;      // au moins un octet qui n'est pas de l'UTF-8
        QString affiche; // le nom montré
    } cas[] = {
        {"son.wav", false, "son.wav"},
        {"d\xc3\xa9j\xc3\xa0/\xc3\xa9t\xc3\xa9.wav", false, "déjà/été.wav"},
        {"\xf0\x9f\x92\xa9.wav", false,
         QString::fromUtf8("\xf0\x9f\x92\xa9.wav")}, // demi-codet bas U+DCA9
        {"latin\xe9"
         "1.wav",
         true, "latin" + remplacement + "1.wav"}, // é en Latin-1
        {"o\xe9", true, "o" + remplacement},
        {"\xff\xfe", true, remplacement + remplacement},
        {"\xc3\xa9\xe9", true, "é" + remplacement},           // valide puis brut
        {"\xc0\xaf", true, remplacement + remplacement},      // « / » en forme trop longue
        {"\xed\xa0\x80", true, remplacement.repeated(3)},     // demi-codet codé en UTF-8
        {"\xf4\x90\x80\x80", true, remplacement.repeated(4)}, // au-delà de U+10FFFF
        {"\xe2\x82", true, remplacement.repeated(2)},         // suite coupée
        {"a\xe2\x82\xac"
         "b\x80",
         true, "a€b" + remplacement}, // suite orpheline
        {"", false, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.octets.toHex().toStdString());
        const QString nom = NomDesOctets(c.octets);
        EXPECT_EQ(OctetsDuNom(nom), c.octets);
        EXPECT_EQ(PorteDesOctetsBruts(nom), c.bruts);
        EXPECT_EQ(NomAffichable(nom), c.affiche);
        if (!c.bruts) {
            EXPECT_EQ(nom, QFile::decodeName(c.octets));
        }
        // Les opérations de chaînes gardent les octets : nom de base, suffixe, dossier.
        const QString sortie = QStringLiteral("sorties/") + nom + QStringLiteral(".csv");
        EXPECT_EQ(OctetsDuNom(sortie), "sorties/" + c.octets + ".csv");
    }
    // Un nom venu de Qt, sans octet porté, donne les mêmes octets que Qt, même un demi-codet
    // isolé hors de la plage des octets portés.
    for (const QString& nom :
         {QStringLiteral("été"), QString(QChar(0xD800)) + "x", QString(QChar(0xDC7F))}) {
        EXPECT_EQ(OctetsDuNom(nom), QFile::encodeName(nom));
        EXPECT_EQ(NomAffichable(nom), nom);
    }
}

// Un fichier au nom Latin-1, choisi par la boîte de fichiers de Qt (qui en a perdu les
// octets) : l'ouverture dit que le nom est illisible, pas qu'il est introuvable.
TEST(NomSysteme, OuvertureDUnNomAbimeDitPourquoi) {
    DossierOctets dossier;
    const QByteArray vrai = dossier.chemin() + "/latin\xe9"
                                               "1.wav";
    const int fd = ::open(vrai.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QString vuParQt = QFile::decodeName(vrai);
    try {
        ::close(OuvrirFichierOrdinaire(vuParQt, O_RDONLY));
        FAIL() << "le nom abîmé a été ouvert";
    } catch (const ErreurSignalee& e) {
        EXPECT_EQ(e.texte(), TexteNomIllisible());
    }
    // Un enregistrement dans un dossier au nom abîmé par la boîte : dit de même, rien d'écrit.
    const QByteArray sousDossier = dossier.chemin() + "/dir \xe9";
    ASSERT_EQ(::mkdir(sousDossier.constData(), 0755), 0);
    const QString sortie = QFile::decodeName(sousDossier) + QStringLiteral("/t.csv");
    for (const bool neuf : {false, true}) {
        SCOPED_TRACE(neuf);
        try {
            if (neuf) {
                CreerFichierNouveau(sortie, "x");
            } else {
                EcrireFichierRemplace(sortie, "x");
            }
            FAIL() << "écrit sous un nom abîmé";
        } catch (const ErreurSignalee& e) {
            EXPECT_EQ(e.texte(), TexteNomIllisible());
        }
    }
    // Un nom simplement absent reste introuvable.
    try {
        ::close(OuvrirFichierOrdinaire(NomDesOctets(dossier.chemin() + "/absent.wav"), O_RDONLY));
        FAIL();
    } catch (const ErreurSignalee& e) {
        EXPECT_EQ(e.texte(), QStringLiteral("Fichier introuvable"));
    }
}

namespace {

// Les noms d'un dossier, en octets, lus par le système et non par Qt.
std::set<std::string> NomsDuDossier(const QByteArray& dossier) {
    std::set<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier.toStdString())) {
        noms.insert(entree.path().filename().native());
    }
    return noms;
}

std::string Contenu(const QByteArray& chemin) {
    std::ifstream flux(chemin.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), {}};
}

} // namespace

// Ouvrir, créer, remplacer et tester un nom qui porte des octets bruts : tout se fait sous ses
// octets exacts, sans fichier voisin au nom décodé par Qt ni temporaire laissé.
TEST(NomSysteme, EcrituresSousLesOctetsExacts) {
    DossierOctets temporaire;
    const QByteArray dossier = temporaire.chemin() + "/dir \xe9";
    ASSERT_EQ(::mkdir(dossier.constData(), 0755), 0);
    const QByteArray csv = "latin\xe9"
                           "1.csv";
    const QByteArray lien = "lien\xe9";
    const QByteArray neuf = "neuf\xe9.bmp";
    const auto chemin = [&](const QByteArray& nom) { return NomDesOctets(dossier + '/' + nom); };

    EXPECT_FALSE(FichierExiste(chemin(csv)));
    EcrireFichierRemplace(chemin(csv), "un");
    EXPECT_TRUE(FichierExiste(chemin(csv)));
    EXPECT_EQ(Contenu(dossier + '/' + csv), "un");
    ASSERT_EQ(::chmod((dossier + '/' + csv).constData(), 0640), 0);
    EcrireFichierRemplace(chemin(csv), "deux");
    EXPECT_EQ(Contenu(dossier + '/' + csv), "deux");
    struct stat infos {};
    ASSERT_EQ(::stat((dossier + '/' + csv).constData(), &infos), 0);
    EXPECT_EQ(infos.st_mode & 07777, 0640u);

    // Un lien est suivi et gardé : sa cible prend le contenu.
    ASSERT_EQ(::symlink(csv.constData(), (dossier + '/' + lien).constData()), 0);
    EcrireFichierRemplace(chemin(lien), "trois");
    EXPECT_EQ(Contenu(dossier + '/' + csv), "trois");
    ASSERT_EQ(::lstat((dossier + '/' + lien).constData(), &infos), 0);
    EXPECT_TRUE(S_ISLNK(infos.st_mode));

    EXPECT_TRUE(CreerFichierNouveau(chemin(neuf), "quatre"));
    EXPECT_FALSE(CreerFichierNouveau(chemin(neuf), "cinq"));
    EXPECT_EQ(Contenu(dossier + '/' + neuf), "quatre");

    const int fd = OuvrirFichierOrdinaire(chemin(csv), O_RDONLY);
    char lu[8] = {};
    EXPECT_EQ(::read(fd, lu, sizeof lu), 5);
    ::close(fd);
    EXPECT_EQ(std::string(lu), "trois");

    EXPECT_EQ(NomsDuDossier(dossier),
              (std::set<std::string>{csv.toStdString(), lien.toStdString(), neuf.toStdString()}));
    EXPECT_EQ(NomsDuDossier(temporaire.chemin()), std::set<std::string>{"dir \xe9"});
}

// Un lien suivi par le remplacement, quand son nom, sa cible ou un lien de la chaîne porte des
// octets bruts, pendant ou non : la cible prend le contenu sous ses octets exacts, chaque lien
// reste un lien, et aucun fichier au nom décodé par Qt (avec U+FFFD) n'apparaît à côté.
TEST(NomSysteme, LienSuiviSousLesOctetsExacts) {
    const struct {
        const char* nom;
        std::vector<std::pair<QByteArray, QByteArray>> liens; // nom du lien, sa cible
        QByteArray ecrit;                                     // le nom donné à l'écriture
        QByteArray cible;                                     // le fichier qui prend le contenu
        bool cibleExiste;
    } cas[] = {
        {"lien brut vers cible brute absente",
         {{"l\xe9", "c\xe9.csv"}},
         "l\xe9",
         "c\xe9.csv",
         false},
        {"lien en UTF-8 vers cible brute absente",
         {{"l.csv", "c\xe9.csv"}},
         "l.csv",
         "c\xe9.csv",
         false},
        {"lien en UTF-8 vers cible brute présente",
         {{"l.csv", "c\xe9.csv"}},
         "l.csv",
         "c\xe9.csv",
         true},
        {"lien brut vers cible en UTF-8 absente", {{"l\xe9", "c.csv"}}, "l\xe9", "c.csv", false},
        {"chaîne de liens, cible brute absente",
         {{"l.csv", "m\xe9"}, {"m\xe9", "c\xe9.csv"}},
         "l.csv",
         "c\xe9.csv",
         false},
        {"cible dans un sous-dossier brut",
         {{"l.csv", "d\xe9/c.csv"}},
         "l.csv",
         "d\xe9/c.csv",
         true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierOctets temporaire;
        const QByteArray dossier = temporaire.chemin();
        ASSERT_EQ(::mkdir((dossier + "/d\xe9").constData(), 0755), 0);
        if (c.cibleExiste) {
            std::ofstream(((dossier + '/' + c.cible)).toStdString()) << "ancien";
        }
        for (const auto& [lien, cible] : c.liens) {
            ASSERT_EQ(::symlink(cible.constData(), (dossier + '/' + lien).constData()), 0);
        }
        EcrireFichierRemplace(NomDesOctets(dossier + '/' + c.ecrit), "neuf");
        EXPECT_EQ(Contenu(dossier + '/' + c.cible), "neuf");
        std::set<std::string> attendus{"d\xe9"};
        for (const auto& [lien, cible] : c.liens) {
            struct stat infos {};
            ASSERT_EQ(::lstat((dossier + '/' + lien).constData(), &infos), 0);
            EXPECT_TRUE(S_ISLNK(infos.st_mode)) << lien.toStdString();
            attendus.insert(lien.toStdString());
        }
        if (!c.cible.contains('/')) {
            attendus.insert(c.cible.toStdString());
        }
        EXPECT_EQ(NomsDuDossier(dossier), attendus);
    }
}
