#include "support/dialogues_script.h"

#include <QTest>
#include <QWidget>

void DialoguesScript::avertissement(const QString& texte) {
    boites.append({Genre::Avertissement, texte, {}});
    tenirOuverte();
}

void DialoguesScript::erreur(const QString& texte) {
    boites.append({Genre::Erreur, texte, {}});
    tenirOuverte();
}

bool DialoguesScript::question(const QString& texte) {
    boites.append({Genre::Question, texte, {}});
    tenirOuverte();
    if (reponsesQuestion.empty()) {
        return false;
    }
    const bool reponse = reponsesQuestion.front();
    reponsesQuestion.pop_front();
    return reponse;
}

std::optional<QString> DialoguesScript::ouvrirFichier(const ParametresDialogueFichier& parametres) {
    boites.append({Genre::Ouverture, parametres.titre, parametres});
    return reponseSuivante();
}

std::optional<QString>
DialoguesScript::enregistrerFichier(const ParametresDialogueFichier& parametres) {
    boites.append({Genre::Enregistrement, parametres.titre, parametres});
    return reponseSuivante();
}

QStringList DialoguesScript::textes(Genre genre) const {
    QStringList liste;
    for (const Boite& b : boites) {
        if (b.genre == genre) {
            liste << b.texte;
        }
    }
    return liste;
}

std::optional<QString> DialoguesScript::reponseSuivante() {
    if (reponsesFichier.empty()) {
        return std::nullopt;
    }
    const ReponseFichier reponse = reponsesFichier.front();
    reponsesFichier.pop_front();
    if (!reponse.choisi) {
        return std::nullopt;
    }
    return reponse.chemin;
}

void DialoguesScript::tenirOuverte() {
    if (dureeBoite.count() <= 0 || ouvertes_ > 0) {
        return;
    }
    ++ouvertes_;
    {
        QWidget boite;
        boite.setWindowModality(Qt::ApplicationModal);
        boite.resize(200, 80);
        boite.show();
        QTest::qWait(static_cast<int>(dureeBoite.count()));
    }
    --ouvertes_;
}
