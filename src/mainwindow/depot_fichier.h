#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

// Le fichier local unique que porte un glisser-déposer, ou rien : plusieurs fichiers,
// un dossier ou autre chose qu'un fichier local sont refusés.
std::optional<QString> FichierDepose(const QMimeData* donnees);

// Accepte le dépôt d'un fichier sur toute la fenêtre : le curseur dit d'avance si le
// dépôt sera pris, et ouvrir(chemin) s'exécute après le dépôt, hors de l'événement,
// pour que le gestionnaire de fichiers qui glisse ne reste pas suspendu à une boîte.
class DepotFichier : public QObject {
public:
    DepotFichier(QWidget& fenetre, std::function<void(const QString&)> ouvrir);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    std::function<void(const QString&)> ouvrir_;
};
