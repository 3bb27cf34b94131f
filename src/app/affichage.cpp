/*
 * Checks the environment for a display, then captures Qt messages while the application object is
 * created. DebutOuvertureAffichage and FinOuvertureAffichage must run as a pair, since the handler
 * between them relies on the list the first allocates and the second frees.
 */
#include "app/affichage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

struct MessageRetenu {
    QtMsgType type;
    // Owned copy, because the context passed to the handler only lends its pointer.
    QByteArray categorie;
    QString texte;
};

QtMessageHandler gestionnairePrecedent = nullptr;
QList<MessageRetenu>* retenus = nullptr;

void Ecrire(const QString& texte) {
    std::fputs(texte.toLocal8Bit().constData(), stderr);
}

void PendantOuverture(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (type != QtFatalMsg) {
        retenus->append({type, contexte.category, texte});
        return;
    }
    // Qt abandonnerait le programme au retour : il se termine ici, proprement.
    QByteArray ecran = qgetenv("QT_QPA_PLATFORM");
    // Picks the name to show: with "wayland" it is the value of WAYLAND_DISPLAY, while another
    // platform such as "offscreen" is shown itself.
    if (ecran.isEmpty() || ecran.startsWith("xcb")) {
        ecran = qgetenv("DISPLAY");
    } else if (ecran.startsWith("wayland")) {
        ecran = qgetenv("WAYLAND_DISPLAY");
    }
    Ecrire(QStringLiteral("Sonagrix : l'affichage graphique « %1 » ne peut pas être utilisé "
                          "(serveur injoignable, accès refusé ou greffon absent). Lancez le "
                          "programme dans une session graphique.\n")
               .arg(QString::fromLocal8Bit(ecran)));
    std::fflush(stderr);
    // Skips destructors and exit handlers, hence the explicit flush before it.
    std::_Exit(1);
}

} // namespace

bool AffichageDisponible() {
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    // Platforms other than xcb and wayland need neither display variable.
    if (!plateforme.isEmpty() && !plateforme.startsWith("xcb") &&
        !plateforme.startsWith("wayland")) {
        return true;
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return true;
    }
    Ecrire(QStringLiteral("Sonagrix : aucun affichage graphique n'est disponible (variable DISPLAY "
                          "vide). Lancez le programme dans une session graphique.\n"));
    return false;
}

void DebutOuvertureAffichage() {
    retenus = new QList<MessageRetenu>;
    gestionnairePrecedent = qInstallMessageHandler(PendantOuverture);
}

void FinOuvertureAffichage() {
    // Restored before the replay, so replayed messages do not return to the list being read.
    qInstallMessageHandler(gestionnairePrecedent);
    for (const MessageRetenu& m : *retenus) {
        const QMessageLogContext contexte(nullptr, 0, nullptr, m.categorie.constData());
        gestionnairePrecedent(m.type, contexte, m.texte);
    }
    delete retenus;
    retenus = nullptr;
}
