// La fenêtre et un signal dont le nom n'est pas de l'UTF-8 : ouvert, nommé et enregistré sous
// ses octets, montré avec U+FFFD dans les champs et le journal seulement.
#include "common/nom_systeme.h"
#include "support/dossier_octets.h"
#include "support/fabrique_wave.h"
#include "support/programme_test.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/stat.h>

namespace {

void Ecrire(const std::string& chemin, const QByteArray& octets) {
    std::ofstream flux(chemin, std::ios::binary);
    flux.write(octets.constData(), octets.size());
    ASSERT_TRUE(flux.good()) << chemin;
}

std::set<std::string> NomsDuDossier(const std::string& dossier) {
    std::set<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
        noms.insert(entree.path().filename().native());
    }
    return noms;
}

QByteArray Signal() {
    DescriptionWave d = DescriptionWave::Canonique(1, 16, 8000);
    d.echantillons = SignalTest(600, 1);
    return OctetsWave(d);
}

const std::string Dossier = "dir \xe9";
const std::string Nom = "latin\xe9"
                        "1";

} // namespace

TEST(NomsEnOctetsFenetre, OuvertNommeEtEnregistreSousSesOctets) {
    DossierOctets racine;
    const std::string dossier = racine.chemin().toStdString() + '/' + Dossier;
    ASSERT_EQ(::mkdir(dossier.c_str(), 0755), 0);
    Ecrire(dossier + '/' + Nom + ".wav", Signal());
    const QString chemin = NomDesOctets(QByteArray::fromStdString(dossier + '/' + Nom + ".wav"));

    ProgrammeTest p;
    p.fenetre().ouvrirChemin(chemin);
    EXPECT_EQ(p.dialogues.erreurs(), QStringList());
    EXPECT_TRUE(p.etat().SignalValide);
    // Le champ garde le nom donné, mais le montre avec U+FFFD.
    EXPECT_EQ(p.fenetre().texteChamp(Champ::NomWave), chemin);
    const auto* champ = p.fenetre().findChild<QLineEdit*>(QStringLiteral("NomWave"));
    ASSERT_NE(champ, nullptr);
    EXPECT_EQ(champ->text(), NomAffichable(chemin));
    EXPECT_TRUE(champ->text().contains(QChar::ReplacementCharacter));
    EXPECT_EQ(OctetsDuNom(p.etat().NomCsv).toStdString(), dossier + '/' + Nom + ".csv");
    const QString ouverture = QStringLiteral(" : Ouverture du fichier ") +
                              QString::fromStdString(racine.chemin().toStdString()) +
                              QStringLiteral("/dir ?/latin?1.wav");
    EXPECT_TRUE(p.messagesJournal().contains(ouverture)) << p.journal().join('\n').toStdString();

    // Transformée puis enregistrement à côté du signal, sous le nom de base en octets.
    p.fenetre().findChild<QPushButton*>(QStringLiteral("LanceTFR"))->click();
    p.menu(QStringLiteral("Enregistrer2"));
    EXPECT_EQ(p.dialogues.erreurs(), QStringList());
    EXPECT_EQ(NomsDuDossier(dossier), (std::set<std::string>{Nom + ".wav", Nom + ".csv"}));
    EXPECT_GT(std::filesystem::file_size(dossier + '/' + Nom + ".csv"), 100u);

    // Un nom changé à la main n'est plus celui qui portait les octets.
    p.fenetre().findChild<QLineEdit*>(QStringLiteral("NomTrans"))->setText(QStringLiteral("x.csv"));
    EXPECT_EQ(p.fenetre().texteChamp(Champ::NomTrans), QStringLiteral("x.csv"));
}

// Le vrai programme, lancé par sh avec un nom en Latin-1 (QProcess ne transmet que de
// l'UTF-8) : il ouvre le fichier une fois démarré, au lieu de le dire introuvable.
TEST(NomsEnOctetsFenetre, VraiProgrammeOuvreLeNomDonneEnArgument) {
    DossierOctets racine;
    const std::string dossier = racine.chemin().toStdString() + '/' + Dossier;
    ASSERT_EQ(::mkdir(dossier.c_str(), 0755), 0);
    Ecrire(dossier + '/' + Nom + ".wav", Signal());
    QProcess processus;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    processus.setProcessEnvironment(environnement);
    processus.setWorkingDirectory(QString::fromUtf8(racine.chemin()));
    processus.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("X=$(printf '\\351'); exec \"$0\" \"dir $X/latin${X}1.wav\""),
                     QStringLiteral(SONAGRIX_PROGRAMME)});
    ASSERT_TRUE(processus.waitForStarted());

    const std::string journal = racine.chemin().toStdString() + "/Sonagrix.log";
    std::string texte;
    QElapsedTimer attente;
    attente.start();
    while (texte.find("Fin de param") == std::string::npos && attente.elapsed() < 60000 &&
           processus.state() == QProcess::Running) {
        QThread::msleep(50);
        std::ifstream flux(journal, std::ios::binary);
        texte.assign(std::istreambuf_iterator<char>(flux), {});
    }
    processus.kill();
    processus.waitForFinished();
    // Chemin absolu, écrit en Windows-1252 : « ? » à la place de l'octet 0xE9.
    EXPECT_NE(texte.find(" : Ouverture du fichier " + racine.chemin().toStdString() +
                         "/dir ?/latin?1.wav\r\n"),
              std::string::npos)
        << texte;
    EXPECT_NE(texte.find("Fin de chargement du signal temporel"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Fin de param"), std::string::npos) << texte;
}
