/*
 * Exercises the trace file through real files in a temporary folder: creation, plain and framed
 * entries, and each refusal with its message. CreerTrace starts the file afresh and EcrireTrace
 * then adds to it, both taking the path, the regional formats and the disabled flag from the same
 * EtatAnalyse. Expected contents are compared as bytes, because the file is in Windows-1252 with
 * CR LF line ends.
 */
#include "state/journal.h"

#include "common/erreur_signalee.h"
#include "state/etat_analyse.h"
#include "support/sous_nobody.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The rule that stands above and below a framed entry, without its line end.
const QByteArray Egaux(67, '=');

class Journal : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test writes to a path in an
    // invalid folder.
    void SetUp() override {
        ASSERT_TRUE(dossier_.isValid());
        etat_->NomTrace = dossier_.filePath(QStringLiteral("Sonagrix.log"));
    }

    // A file that cannot be opened and an empty file both give an empty array.
    QByteArray Contenu() const {
        QFile fichier(etat_->NomTrace);
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }

    // Texte levé par une entrée, vide si elle réussit.
    QString EchecDe(const QString& texte, bool encadre = false) const {
        // Only ErreurSignalee is turned into text; an exception of another type leaves the helper
        // and fails the test.
        try {
            EcrireTrace(*etat_, texte, encadre);
        } catch (const ErreurSignalee& e) {
            return e.texte();
        }
        return {};
    }

    QTemporaryDir dossier_;
    std::unique_ptr<EtatAnalyse> etat_ = std::make_unique<EtatAnalyse>();
};

// Début daté d'une ligne : « jj/mm/aaaa / hh:mm:ss » avec les réglages par défaut.
const QRegularExpression Datee(QStringLiteral("^(\\d\\d/\\d\\d/\\d{4}) / (\\d\\d:\\d\\d:\\d\\d)$"));

} // namespace

TEST_F(Journal, CreationEcritLaLigneDateeEnWindows1252) {
    const std::time_t avant = std::time(nullptr);
    CreerTrace(*etat_);
    const std::time_t apres = std::time(nullptr);

    const QByteArray octets = Contenu();
    // The literal is cut after \x20 and \xE9 because a hexadecimal escape takes in every hex digit
    // that follows: the C of "Cr" and the a of "ation" would otherwise join the escape.
    const QByteArray message("\x20:\x20"
                             "Cr\xE9"
                             "ation du fichier trace (ce fichier!)\r\n");
    ASSERT_TRUE(octets.endsWith(message)) << octets.toHex().toStdString();
    const QByteArray debut = octets.left(octets.size() - message.size());
    const auto correspondance = Datee.match(QString::fromLatin1(debut));
    ASSERT_TRUE(correspondance.hasMatch()) << debut.toStdString();

    // La date et l'heure sont celles de l'horloge pendant l'appel.
    QStringList dates;
    QStringList heures;
    // The clock may tick during the call, so each second from avant to apres is accepted. A call
    // that starts at 23:59:59 and ends at 00:00:00 allows both times and both dates.
    for (std::time_t t = avant; t <= apres; ++t) {
        dates << TexteDate(etat_->Reglages, t);
        heures << TexteHeure(etat_->Reglages, t);
    }
    EXPECT_TRUE(dates.contains(correspondance.captured(1))) << debut.toStdString();
    EXPECT_TRUE(heures.contains(correspondance.captured(2))) << debut.toStdString();
    EXPECT_FALSE(etat_->JournalDesactive);
}

TEST_F(Journal, EntreesSimplesEtEncadrees) {
    CreerTrace(*etat_);
    EcrireTrace(*etat_, QStringLiteral(" : fin d'initialisation des variables "));
    EcrireTrace(*etat_, QStringLiteral(" : Fin de paramétrage de l'environnement"), true);
    EcrireTrace(*etat_, QStringLiteral(" : fermeture de Sonagrix."));

    const QList<QByteArray> lignes = Contenu().split('\n');
    // One line for the creation, one for each plain entry and three for the framed one: 1 + 1 + 3
    // + 1 = 6.
    ASSERT_EQ(lignes.size(), 7); // six lignes et le reste vide après le dernier LF
    EXPECT_TRUE(lignes.last().isEmpty());
    for (qsizetype i = 0; i < 6; ++i) {
        ASSERT_TRUE(lignes[i].endsWith('\r')) << i;
    }
    EXPECT_TRUE(lignes[1].endsWith(" : fin d'initialisation des variables \r"));
    EXPECT_EQ(lignes[2], Egaux + '\r');
    EXPECT_TRUE(lignes[3].endsWith(" : Fin de param\xE9trage de l'environnement\r"));
    // The dated start takes 21 characters: 10 for the date, 3 for the separator and 8 for the
    // time.
    EXPECT_TRUE(Datee.match(QString::fromLatin1(lignes[3].left(21))).hasMatch());
    EXPECT_EQ(lignes[4], Egaux + '\r');
    EXPECT_TRUE(lignes[5].endsWith(" : fermeture de Sonagrix.\r"));
}

TEST_F(Journal, UneSecondeCreationVideLeFichier) {
    CreerTrace(*etat_);
    EcrireTrace(*etat_, QStringLiteral(" : premier lancement"), true);
    CreerTrace(*etat_);
    const QByteArray octets = Contenu();
    EXPECT_EQ(octets.count('\n'), 1);
    EXPECT_FALSE(octets.contains("premier lancement"));
}

TEST_F(Journal, SuitLesReglagesRegionaux) {
    // The formats must be set before the creation, which already writes a dated line.
    etat_->Reglages.formatDateCourte = "%Y-%m-%d";
    etat_->Reglages.formatHeureLongue = "%Hh%M";
    CreerTrace(*etat_);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d / \\d\\dh\\d\\d : Cr"))
                    .match(QString::fromLatin1(Contenu()))
                    .hasMatch());
}

// An entry opens the existing file and never creates it, so a journal deleted while in use is
// reported rather than silently begun again.
TEST_F(Journal, JournalSupprimeIntrouvableSansLeRecreer) {
    CreerTrace(*etat_);
    ASSERT_TRUE(QFile::remove(etat_->NomTrace));
    EXPECT_EQ(EchecDe(QStringLiteral(" : Ouverture du fichier x")),
              QStringLiteral("Fichier introuvable"));
    EXPECT_EQ(EchecDe(QStringLiteral(" : Fin de chargement du signal temporel"), true),
              QStringLiteral("Fichier introuvable"));
    EXPECT_FALSE(QFile::exists(etat_->NomTrace));
}

TEST_F(Journal, JournalDevenuDossierAccesRefuse) {
    CreerTrace(*etat_);
    ASSERT_TRUE(QFile::remove(etat_->NomTrace));
    // A folder takes the journal's name: the path exists, yet it cannot be opened for writing.
    ASSERT_TRUE(QDir().mkdir(etat_->NomTrace));
    EXPECT_EQ(EchecDe(QStringLiteral(" : x")), QStringLiteral("Accès au fichier refusé"));
}

TEST_F(Journal, JournalEnLectureSeuleAccesRefuse) {
    if (EstRoot()) {
        RelancerSousNobody(); // les droits ne bloquent pas root
        return;
    }
    CreerTrace(*etat_);
    const QByteArray avant = Contenu();
    ::chmod(QFile::encodeName(etat_->NomTrace).constData(), 0444);
    EXPECT_EQ(EchecDe(QStringLiteral(" : x"), true), QStringLiteral("Accès au fichier refusé"));
    // The entry was framed, so equal contents also show that no rule was written before the
    // refusal.
    EXPECT_EQ(Contenu(), avant);
}

// Un périphérique n'est jamais écrit comme journal (le disque plein est essayé par les
// tests de fiabilité, sur un petit système de fichiers rempli).
TEST_F(Journal, PeripheriqueRefuseSansEcrire) {
    if (!QFile::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "/dev/full absent";
    }
    // This device can be opened but fails every write as if the disk were full. The message
    // expected below is about the kind of file, so the refusal comes before a write is tried.
    etat_->NomTrace = QStringLiteral("/dev/full");
    EXPECT_EQ(EchecDe(QStringLiteral(" : x")),
              QStringLiteral("full n'est pas un fichier ordinaire"));
}

TEST_F(Journal, CreationImpossibleDesactiveLeJournal) {
    etat_->NomTrace = dossier_.filePath(QStringLiteral("absent/Sonagrix.log"));
    try {
        CreerTrace(*etat_);
        ADD_FAILURE() << "création acceptée";
    } catch (const ErreurSignalee& e) {
        EXPECT_EQ(e.texte(), QStringLiteral("Fichier introuvable"));
    }
    // The flag is set even though the creation throws. Later entries then do nothing, instead of
    // raising the same error each time.
    EXPECT_TRUE(etat_->JournalDesactive);
    EXPECT_EQ(EchecDe(QStringLiteral(" : fin d'initialisation des variables ")), QString());
}

TEST_F(Journal, JournalDesactiveNEcritRien) {
    CreerTrace(*etat_);
    const QByteArray avant = Contenu();
    etat_->JournalDesactive = true;
    EXPECT_EQ(EchecDe(QStringLiteral(" : x"), true), QString());
    EXPECT_EQ(Contenu(), avant);
    // With the file gone, an active journal would report "Fichier introuvable"; the empty result
    // shows that the flag is looked at first.
    ASSERT_TRUE(QFile::remove(etat_->NomTrace));
    EXPECT_EQ(EchecDe(QStringLiteral(" : x")), QString());
    EXPECT_FALSE(QFile::exists(etat_->NomTrace));
}
