#include "common/erreur_signalee.h"
#include "common/nom_systeme.h"
#include "common/ouverture_ordinaire.h"

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

// Sous une locale UTF-8 (celle des tests), seuls les noms en UTF-8 reviennent tels quels.
TEST(NomSysteme, NomsRepresentablesOuNon) {
    const struct {
        QByteArray octets;
        bool representable;
    } cas[] = {
        {"son.wav", true},
        {"d\xc3\xa9j\xc3\xa0/\xc3\xa9t\xc3\xa9.wav", true}, // déjà/été.wav
        {"latin\xe9"
         "1.wav",
         false}, // é en Latin-1
        {"o\xe9", false},
        {"\xff\xfe", false},
        {"", true},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(NomRepresentable(c.octets), c.representable) << c.octets.toStdString();
        EXPECT_EQ(NomAbime(QFile::decodeName(c.octets)), !c.representable);
    }
}

// Un fichier au nom Latin-1, choisi par la boîte de fichiers de Qt (qui en a perdu les
// octets) : l'ouverture dit que le nom est illisible, pas qu'il est introuvable.
TEST(NomSysteme, OuvertureDUnNomAbimeDitPourquoi) {
    QTemporaryDir dossier;
    const QByteArray vrai = QFile::encodeName(dossier.path()) + "/latin\xe9"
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
    // Un nom simplement absent reste introuvable.
    try {
        ::close(OuvrirFichierOrdinaire(dossier.filePath(QStringLiteral("absent.wav")), O_RDONLY));
        FAIL();
    } catch (const ErreurSignalee& e) {
        EXPECT_EQ(e.texte(), QStringLiteral("Fichier introuvable"));
    }
}
