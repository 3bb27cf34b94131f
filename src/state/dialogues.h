#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Réglages d'une boîte de choix de fichier.
struct ParametresDialogueFichier {
    QString titre;          // vide : titre par défaut de la plate-forme
    QStringList filtres;    // entrées « texte (*.ext) », la première sélectionnée
    QString suffixeDefaut;  // ajouté à un nom tapé sans extension
    QString fichierInitial; // nom proposé à l'ouverture de la boîte
};

// Boîtes modales et boîtes de fichiers : une réalisation Qt pour le programme,
// une doublure scriptée pour les tests.
class Dialogues {
public:
    virtual ~Dialogues() = default;
    // Boîte « Avertissement », bouton OK.
    virtual void avertissement(const QString& texte) = 0;
    // Boîte « Erreur », bouton OK.
    virtual void erreur(const QString& texte) = 0;
    // Boîte « Information », boutons Oui et Non : vrai pour Oui (Échap et fermeture : Non).
    virtual bool question(const QString& texte) = 0;
    // Chemin choisi, ou rien si l'utilisateur annule.
    virtual std::optional<QString> ouvrirFichier(const ParametresDialogueFichier& parametres) = 0;
    virtual std::optional<QString>
    enregistrerFichier(const ParametresDialogueFichier& parametres) = 0;
};
