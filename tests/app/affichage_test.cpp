// Le vrai programme sans affichage utilisable : message français et code 1, jamais l'arrêt
// brutal de Qt ; sur un vrai serveur X, il démarre.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace {

struct Cas {
    const char* id;
    const char* display;    // vide : variable absente
    const char* plateforme; // vide : variable absente
    bool xvfb;              // lancé par xvfb-run -a
    QStringList commande;   // avant le programme (sous xvfb-run)
    int code;
    const char* debutMessage;
};

const Cas TousLesCas[] = {
    {"SansDisplay",
     "",
     "",
     false,
     {},
     1,
     "Sonagrix : aucun affichage graphique n'est disponible (variable DISPLAY vide)."},
    {"ServeurInjoignable",
     ":999",
     "",
     false,
     {},
     1,
     "Sonagrix : l'affichage graphique « :999 » ne peut pas être utilisé"},
    {"ServeurInjoignableXcbDemande",
     ":999",
     "xcb",
     false,
     {},
     1,
     "Sonagrix : l'affichage graphique « :999 » ne peut pas être utilisé"},
    {"GreffonAbsent",
     ":999",
     "inexistant",
     false,
     {},
     1,
     "Sonagrix : l'affichage graphique « inexistant » ne peut pas être utilisé"},
    {"ConnexionRefusee",
     nullptr,
     "",
     true,
     {QStringLiteral("env"), QStringLiteral("XAUTHORITY=/inexistant")},
     1,
     "Sonagrix : l'affichage graphique « :"},
    // Toujours en marche après 3 s : timeout l'arrête (124).
    {"VraiServeurX", nullptr, "", true, {QStringLiteral("timeout"), QStringLiteral("3")}, 124, ""},
};

void PrintTo(const Cas& c, std::ostream* flux) {
    *flux << c.id;
}

class Affichage : public ::testing::TestWithParam<Cas> {};

// Préfixe de la ligne qui donne le code du programme lancé sous xvfb-run.
constexpr const char* MarqueCode = "code du programme sous xvfb-run : ";

TEST_P(Affichage, MessageFrancaisEtCodeUnOuDemarrage) {
    const Cas& c = GetParam();
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environnement.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
    if (c.display != nullptr) {
        environnement.remove(QStringLiteral("DISPLAY"));
        if (*c.display) {
            environnement.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(c.display));
        }
    }
    if (*c.plateforme) {
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromUtf8(c.plateforme));
    }
    QString programme = QStringLiteral(SONAGRIX_PROGRAMME);
    QStringList arguments;
    if (c.xvfb) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfb.isEmpty()) {
            GTEST_SKIP() << "xvfb-run absent";
        }
        // Le code du programme passe par une ligne de l'erreur standard : xvfb-run rend le sien
        // (5) quand le nettoyage de son dossier temporaire échoue, ce qui arrive sous charge.
        arguments << QStringLiteral("-a") << QStringLiteral("sh") << QStringLiteral("-c")
                  << QStringLiteral("\"$@\"; echo \"%1$?\" >&2").arg(QLatin1String(MarqueCode))
                  << QStringLiteral("sh") << c.commande << programme;
        programme = xvfb;
    }
    QProcess processus;
    processus.setProcessEnvironment(environnement);
    const QTemporaryDir travail; // le journal d'un démarrage réussi s'y écrit
    processus.setWorkingDirectory(travail.path());
    QString erreurs;
    int code = -1;
    // xvfb-run lui-même échoue parfois quand plusieurs tests en lancent à la fois (numéro
    // d'affichage pris entre son choix et le démarrage du serveur) : sans code du programme,
    // l'essai est relancé ; jamais sur une erreur du programme.
    for (int essai = 0; essai < 3; ++essai) {
        processus.start(programme, arguments);
        ASSERT_TRUE(processus.waitForFinished(60000));
        erreurs = QString::fromLocal8Bit(processus.readAllStandardError());
        code = processus.exitCode();
        if (!c.xvfb) {
            break;
        }
        const qsizetype marque = erreurs.lastIndexOf(QLatin1String(MarqueCode));
        if (marque >= 0) {
            code = erreurs.mid(marque + qsizetype(std::strlen(MarqueCode))).trimmed().toInt();
            erreurs = erreurs.left(marque); // ce qu'écrit xvfb-run ensuite n'est pas du programme
            break;
        }
    }
    EXPECT_EQ(processus.exitStatus(), QProcess::NormalExit) << erreurs.toStdString();
    EXPECT_EQ(code, c.code) << erreurs.toStdString();
    if (*c.debutMessage) {
        // La dernière ligne : celle du programme (la bibliothèque X peut en écrire avant).
        const QStringList lignes = erreurs.trimmed().split(QLatin1Char('\n'));
        EXPECT_TRUE(lignes.constLast().startsWith(QString::fromUtf8(c.debutMessage)))
            << erreurs.toStdString();
        EXPECT_FALSE(erreurs.contains(QStringLiteral("qt.qpa"))) << erreurs.toStdString();
    }
}

std::string NomDuCas(const ::testing::TestParamInfo<Cas>& info) {
    return info.param.id;
}

INSTANTIATE_TEST_SUITE_P(Ecrans, Affichage, ::testing::ValuesIn(TousLesCas), NomDuCas);

} // namespace
