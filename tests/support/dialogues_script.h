#pragma once

#include "state/dialogues.h"
#include "support/impression_qt.h"

#include <QList>
#include <QString>
#include <chrono>
#include <deque>

// Doublure des boîtes : note chaque boîte montrée et rend les réponses mises en file.
// Une question ou une boîte de fichiers sans réponse prévue fait échouer le test (puis Non,
// Annuler), comme les réponses restées inutilisées à la destruction.
// Avec dureeBoite, chaque boîte de message reste « ouverte » comme le ferait
// QMessageBox::exec : une fenêtre modale devant les autres et une boucle d'événements
// imbriquée (minuteries, événements postés) pendant cette durée.
class DialoguesScript : public Dialogues {
public:
    DialoguesScript() = default;
    DialoguesScript(const DialoguesScript&) = delete;
    DialoguesScript& operator=(const DialoguesScript&) = delete;
    ~DialoguesScript() override;

    enum class Genre { Avertissement, Erreur, Question, Ouverture, Enregistrement };
    struct Boite {
        Genre genre;
        QString texte; // texte du message, ou titre de la boîte de fichiers
        ParametresDialogueFichier parametres;
    };

    void avertissement(const QString& texte) override;
    void erreur(const QString& texte) override;
    bool question(const QString& texte) override;
    std::optional<QString> ouvrirFichier(const ParametresDialogueFichier& parametres) override;
    std::optional<QString> enregistrerFichier(const ParametresDialogueFichier& parametres) override;

    // Réponses à venir, dans l'ordre.
    void repondreOui() { reponsesQuestion.push_back(true); }
    void repondreNon() { reponsesQuestion.push_back(false); }
    void choisirFichier(const QString& chemin) { reponsesFichier.push_back({true, chemin}); }
    void annulerFichier() { reponsesFichier.push_back({false, {}}); }

    // Textes des boîtes d'un genre, dans l'ordre où elles ont été montrées.
    QStringList textes(Genre genre) const;
    QStringList avertissements() const { return textes(Genre::Avertissement); }
    QStringList erreurs() const { return textes(Genre::Erreur); }
    QStringList questions() const { return textes(Genre::Question); }
    void oublier() { boites.clear(); }

    QList<Boite> boites;
    std::deque<bool> reponsesQuestion;
    struct ReponseFichier {
        bool choisi;
        QString chemin;
    };
    std::deque<ReponseFichier> reponsesFichier;
    // Zéro : la boîte se ferme aussitôt. Une boîte montrée pendant qu'une autre est
    // ouverte est notée sans attendre, pour que les répétitions restent comptables.
    std::chrono::milliseconds dureeBoite{0};

private:
    std::optional<QString> reponseSuivante(const QString& titre);
    void tenirOuverte();
    int ouvertes_ = 0;
};
