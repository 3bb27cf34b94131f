// Noms de fichiers qui ne sont pas de l'UTF-8, donnés au vrai exécutable : gardés comme leurs
// octets de bout en bout (ouverture, nom de base, noms et dossiers de sortie), montrés avec
// U+FFFD dans les messages seulement.
#include "support/dossier_octets.h"
#include "support/environnement_lot.h"
#include "support/fabrique_wave.h"

#include <QProcess>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string Contenu(const std::string& chemin) {
    std::ifstream flux(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), {}};
}

void Ecrire(const std::string& chemin, const QByteArray& octets) {
    std::ofstream flux(chemin, std::ios::binary);
    flux.write(octets.constData(), octets.size());
    ASSERT_TRUE(flux.good()) << chemin;
}

struct Execution {
    int code = -1;
    std::string erreur;
};

// Le vrai sonagrix-lot lancé par sh : QProcess ne sait transmettre que des arguments en UTF-8.
// Dans arguments, $R est le dossier du test, $X l'octet 0xE9 (é en Latin-1), $S le signal
// « $R/dir $X/latin${X}1.wav ». Le dossier courant est $R. programme est un mot du shell ("$0"
// le sonagrix-lot construit), pour qu'un chemin au nom brut puisse aussi s'y écrire.
Execution Lancer(const QByteArray& racine, const char* arguments,
                 const char* programme = "\"$0\"") {
    QProcess lot;
    QProcessEnvironment environnement = EnvironnementLot();
    environnement.insert(QStringLiteral("R"), QString::fromUtf8(racine));
    lot.setProcessEnvironment(environnement);
    lot.setWorkingDirectory(QString::fromUtf8(racine));
    lot.start(QStringLiteral("/bin/sh"),
              {QStringLiteral("-c"),
               QStringLiteral("X=$(printf '\\351'); S=\"$R/dir $X/latin${X}1.wav\"; exec ") +
                   QString::fromUtf8(programme) + QLatin1Char(' ') + QString::fromUtf8(arguments),
               QStringLiteral(SONAGRIX_LOT)});
    Execution execution;
    if (lot.waitForFinished(60000) && lot.exitStatus() == QProcess::NormalExit) {
        execution.code = lot.exitCode();
    }
    execution.erreur = lot.readAllStandardError().toStdString();
    return execution;
}

} // namespace

TEST(NomsEnOctets, GardesDeBoutEnBout) {
    DossierOctets dossier;
    const std::string r = dossier.chemin().toStdString();
    DescriptionWave d = DescriptionWave::Canonique(1, 16, 8000);
    d.echantillons = SignalTest(600, 1);
    const QByteArray wave = OctetsWave(d);
    ASSERT_EQ(::mkdir((r + "/dir \xe9").c_str(), 0755), 0);
    Ecrire(r + "/dir \xe9/latin\xe9"
               "1.wav",
           wave);
    Ecrire(r + "/copie.wav", wave);
    Ecrire(r + "/f\xe9", "un fichier, pas un dossier");
    ASSERT_EQ(::symlink("z\xe9.csv", (r + "/lz.csv").c_str()), 0); // lien pendant, cible brute
    Ecrire(r + "/liste\xe9.txt", QByteArray::fromStdString(r +
                                                           "/dir \xe9/latin\xe9"
                                                           "1.wav\n" +
                                                           r + "/copie.wav\n"));

    // La transformée d'une copie au nom en UTF-8 : chaque CSV écrit doit lui être identique.
    const Execution reference =
        Lancer(dossier.chemin(), "--csv \"$R/reference.csv\" \"$R/copie.wav\"");
    ASSERT_EQ(reference.code, 0) << reference.erreur;
    const std::string csv = Contenu(r + "/reference.csv");
    ASSERT_FALSE(csv.empty());

    const std::string latin = "latin\xe9"
                              "1";
    const struct {
        const char* arguments;
        int code;
        std::vector<std::string> sorties; // chemins sous $R, en octets
        std::string message;              // morceau attendu de l'erreur standard
    } cas[] = {
        {"--csv \"$R/s.csv\" \"$S\"", 0, {"s.csv"}, ""},
        {"--csv \"$R/sortie$X.csv\" \"$R/copie.wav\"", 0, {"sortie\xe9.csv"}, ""},
        {"--dossier \"$R/o$X\" \"$S\"", 0, {"o\xe9/" + latin + ".csv"}, ""},
        {"--dossier \"$R/l$X\" --images --liste \"$R/liste$X.txt\"",
         0,
         {"l\xe9/" + latin + ".csv", "l\xe9/" + latin + ".bmp", "l\xe9/copie.csv",
          "l\xe9/copie.bmp"},
         ""},
        {"--dossier \"$R/arbre\" --arborescence \"$R\" \"$S\"",
         0,
         {"arbre/dir \xe9/" + latin + ".csv"},
         ""},
        // Chemins relatifs au dossier courant : rendus absolus sans perdre d'octet.
        {"--dossier \"rel$X\" --arborescence . --images \"dir $X/latin${X}1.wav\"",
         0,
         {"rel\xe9/dir \xe9/" + latin + ".csv", "rel\xe9/dir \xe9/" + latin + ".bmp"},
         ""},
        {"\"dir $X/latin${X}1.wav\"", 0, {"dir \xe9/" + latin + ".csv"}, ""},
        {"--dossier \"$R/f$X\" \"$R/copie.wav\"",
         1,
         {},
         "Création du dossier " + r + "/f\xef\xbf\xbd impossible : ce nom est pris par un fichier"},
        // Le lien mène au nom brut de l'autre sortie : les deux sorties sont un même fichier.
        {"--ecraser --csv \"$R/lz.csv\" --bmp \"$R/z$X.csv\" \"$R/copie.wav\"",
         2,
         {},
         "Deux sorties désignent le même fichier " + r + "/z\xef\xbf\xbd.csv : rien n'est écrit."},
        {"--dossier \"$R/a\" \"$R/absent$X.wav\"",
         2,
         {},
         r + "/absent\xef\xbf\xbd.wav : Fichier introuvable."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arguments);
        const Execution execution = Lancer(dossier.chemin(), c.arguments);
        EXPECT_EQ(execution.code, c.code) << execution.erreur;
        for (const std::string& sortie : c.sorties) {
            SCOPED_TRACE(sortie);
            ASSERT_TRUE(std::filesystem::is_regular_file(r + '/' + sortie));
            if (sortie.ends_with(".csv")) {
                EXPECT_EQ(Contenu(r + '/' + sortie), csv);
            }
        }
        EXPECT_NE(execution.erreur.find(c.message), std::string::npos) << execution.erreur;
    }
    // Aucun nom décodé par Qt (U+FFFD à la place des octets) n'a été créé nulle part.
    for (const auto& entree : std::filesystem::recursive_directory_iterator(r)) {
        EXPECT_EQ(entree.path().native().find("\xef\xbf\xbd"), std::string::npos)
            << entree.path().native();
    }
}

// Le vrai sonagrix-lot installé avec ses modules dans un dossier au nom brut : il y trouve ses
// modules de calcul et de dessin, et écrit les mêmes octets que depuis le dossier du build.
TEST(NomsEnOctets, ModulesTrouvesDansUnDossierInstalleAuNomBrut) {
    DossierOctets dossier;
    const std::string r = dossier.chemin().toStdString();
    DescriptionWave d = DescriptionWave::Canonique(1, 16, 8000);
    d.echantillons = SignalTest(600, 1);
    Ecrire(r + "/son.wav", OctetsWave(d));
    const std::filesystem::path construit(SONAGRIX_LOT);
    const std::string installation = r + "/inst\xe9";
    ASSERT_TRUE(std::filesystem::create_directory(installation));
    // Le build pose les modules à côté de l'exécutable, le second endroit où il les cherche.
    for (const char* fichier : {"sonagrix-lot", "sonagrix-calcul.so", "sonagrix-dessin.so"}) {
        std::filesystem::copy_file(construit.parent_path() / fichier, installation + '/' + fichier);
    }

    const struct {
        const char* option;
        const char* sortie;
    } cas[] = {
        {"--sonagramme-csv", "niveaux.csv"}, // module de calcul
        {"--png", "image.png"},              // module de dessin
        {"--bmp", "image.bmp"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.option);
        const std::string attendu = std::string("build-") + c.sortie;
        const auto arguments = [&](const std::string& sortie) {
            return std::string(c.option) + " \"$R/" + sortie + "\" \"$R/son.wav\"";
        };
        const Execution reference = Lancer(dossier.chemin(), arguments(attendu).c_str());
        ASSERT_EQ(reference.code, 0) << reference.erreur;
        const Execution installe =
            Lancer(dossier.chemin(), arguments(c.sortie).c_str(), "\"$R/inst$X/sonagrix-lot\"");
        EXPECT_EQ(installe.code, 0) << installe.erreur;
        EXPECT_EQ(installe.erreur, "");
        ASSERT_TRUE(std::filesystem::is_regular_file(r + '/' + c.sortie));
        EXPECT_EQ(Contenu(r + '/' + c.sortie), Contenu(r + '/' + attendu));
        EXPECT_FALSE(Contenu(r + '/' + attendu).empty());
    }

    // Un module d'une autre construction à sa place : refusé, son chemin montré avec U+FFFD.
    std::filesystem::copy_file(installation + "/sonagrix-calcul.so",
                               installation + "/sonagrix-dessin.so",
                               std::filesystem::copy_options::overwrite_existing);
    const Execution autre = Lancer(dossier.chemin(), "--png \"$R/autre.png\" \"$R/son.wav\"",
                                   "\"$R/inst$X/sonagrix-lot\"");
    EXPECT_EQ(autre.code, 1);
    EXPECT_NE(autre.erreur.find(r + "/inst\xef\xbf\xbd/sonagrix-dessin.so n'est pas le module de "
                                    "cette version"),
              std::string::npos)
        << autre.erreur;
    EXPECT_FALSE(std::filesystem::exists(r + "/autre.png"));
}
