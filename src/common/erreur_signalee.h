#pragma once

#include <QString>
#include <stdexcept>

// Échec qu'une commande ne traite pas elle-même : le rapport général d'erreurs affiche
// son texte français suivi d'un point, puis le programme continue.
class ErreurSignalee : public std::runtime_error {
public:
    explicit ErreurSignalee(const QString& texte)
        : std::runtime_error(texte.toStdString()), texte_(texte) {}
    const QString& texte() const { return texte_; }

private:
    QString texte_;
};
