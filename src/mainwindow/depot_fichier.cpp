#include "mainwindow/depot_fichier.h"

#include "common/nom_systeme.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QWidget>
#include <sys/stat.h>

std::optional<QString> FichierDepose(const QMimeData* donnees) {
    if (donnees == nullptr || !donnees->hasUrls()) {
        return std::nullopt;
    }
    const QList<QUrl> adresses = donnees->urls();
    if (adresses.size() != 1 || !adresses.first().isLocalFile()) {
        return std::nullopt;
    }
    // Les octets du chemin, d'après l'adresse encore codée : toLocalFile() perdrait ceux qui ne
    // sont pas de l'UTF-8.
    const QUrl& adresse = adresses.first();
    const QByteArray octets =
        adresse.host().isEmpty()
            ? QByteArray::fromPercentEncoding(adresse.path(QUrl::FullyEncoded).toLatin1())
            : OctetsDuNom(adresse.toLocalFile()); // chemin d'un partage : tel que Qt le rend
    struct stat infos {};
    if (octets.isEmpty() || (::stat(octets.constData(), &infos) == 0 && S_ISDIR(infos.st_mode))) {
        return std::nullopt;
    }
    return NomDesOctets(octets);
}

namespace {

// Copie, ou lien à défaut : jamais déplacer, que la source effacerait ensuite son fichier.
bool Accepter(QDropEvent& evenement) {
    if (!FichierDepose(evenement.mimeData())) {
        return false;
    }
    for (const Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
        if (evenement.possibleActions().testFlag(action)) {
            evenement.setDropAction(action);
            evenement.accept();
            return true;
        }
    }
    return false;
}

} // namespace

DepotFichier::DepotFichier(QWidget& fenetre, std::function<void(const QString&)> ouvrir)
    : QObject(&fenetre), ouvrir_(std::move(ouvrir)) {
    fenetre.setAcceptDrops(true);
    // Les champs prendraient le chemin comme texte ; le dépôt remonte ainsi à la fenêtre.
    for (QLineEdit* champ : fenetre.findChildren<QLineEdit*>()) {
        champ->setAcceptDrops(false);
    }
    fenetre.installEventFilter(this);
}

bool DepotFichier::eventFilter(QObject* objet, QEvent* evenement) {
    switch (evenement->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* glisser = static_cast<QDropEvent*>(evenement);
        if (!Accepter(*glisser)) {
            glisser->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* depot = static_cast<QDropEvent*>(evenement);
        if (!Accepter(*depot)) {
            depot->ignore();
            return true;
        }
        QTimer::singleShot(0, this,
                           [this, chemin = *FichierDepose(depot->mimeData())] { ouvrir_(chemin); });
        return true;
    }
    default:
        return QObject::eventFilter(objet, evenement);
    }
}
