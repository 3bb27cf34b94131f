#pragma once

#include <QString>
#include <stdexcept>

// Échec qu'une commande ne traite pas elle-même : le rapport général d'erreurs affiche
// son texte français suivi d'un point, puis le programme continue. Un texte déjà complet
// (pointFinal faux) est affiché tel quel.
class ErreurSignalee : public std::runtime_error {
public:
    explicit ErreurSignalee(const QString& texte, bool pointFinal = true)
        : std::runtime_error(texte.toStdString()), texte_(texte), pointFinal_(pointFinal) {}
    const QString& texte() const { return texte_; }
    // Le texte tel que le montre le rapport d'erreurs.
    QString message() const { return pointFinal_ ? texte_ + QLatin1Char('.') : texte_; }

private:
    QString texte_;
    bool pointFinal_;
};
