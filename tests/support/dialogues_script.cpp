/*
 * Stands in for the dialog boxes during tests: each request is recorded, then answered from
 * replies queued in advance, one queue for questions and one for file boxes. A missing reply and a
 * leftover reply both fail the running test without stopping it.
 */
#include "support/dialogues_script.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Leftovers can only be known once the script ends, hence the check on destruction.
DialoguesScript::~DialoguesScript() {
    if (!reponsesQuestion.empty() || !reponsesFichier.empty()) {
        ADD_FAILURE() << "réponses prévues et jamais demandées : " << reponsesQuestion.size()
                      << " aux questions, " << reponsesFichier.size() << " aux boîtes de fichiers";
    }
}

void DialoguesScript::avertissement(const QString& texte) {
    boites.append({Genre::Avertissement, texte, {}});
    tenirOuverte();
}

void DialoguesScript::erreur(const QString& texte) {
    boites.append({Genre::Erreur, texte, {}});
    tenirOuverte();
}

bool DialoguesScript::question(const QString& texte) {
    // Recorded before the reply is sought, so that even an unexpected question appears in the
    // list.
    boites.append({Genre::Question, texte, {}});
    tenirOuverte();
    if (reponsesQuestion.empty()) {
        ADD_FAILURE() << "question sans réponse prévue : " << texte.toStdString();
        return false;
    }
    const bool reponse = reponsesQuestion.front();
    reponsesQuestion.pop_front();
    return reponse;
}

std::optional<QString> DialoguesScript::ouvrirFichier(const ParametresDialogueFichier& parametres) {
    boites.append({Genre::Ouverture, parametres.titre, parametres});
    return reponseSuivante(parametres.titre);
}

std::optional<QString>
DialoguesScript::enregistrerFichier(const ParametresDialogueFichier& parametres) {
    boites.append({Genre::Enregistrement, parametres.titre, parametres});
    return reponseSuivante(parametres.titre);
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

std::optional<QString> DialoguesScript::reponseSuivante(const QString& titre) {
    if (reponsesFichier.empty()) {
        ADD_FAILURE() << "boîte de fichiers sans réponse prévue : " << titre.toStdString();
        return std::nullopt;
    }
    // Copied, not referenced, because pop_front destroys the element. A cancelled box uses up its
    // reply too.
    const ReponseFichier reponse = reponsesFichier.front();
    reponsesFichier.pop_front();
    if (!reponse.choisi) {
        return std::nullopt;
    }
    return reponse.chemin;
}

// qWait runs the event loop, so another box may be requested meanwhile. The counter makes that
// nested request return at once, already recorded but without a window or a wait of its own.
void DialoguesScript::tenirOuverte() {
    if (dureeBoite.count() <= 0 || ouvertes_ > 0) {
        return;
    }
    ++ouvertes_;
    {
        QWidget boite;
        // Modality must be set before show, as it has no effect on a window already visible.
        boite.setWindowModality(Qt::ApplicationModal);
        boite.resize(200, 80);
        boite.show();
        QTest::qWait(static_cast<int>(dureeBoite.count()));
    }
    --ouvertes_;
}
