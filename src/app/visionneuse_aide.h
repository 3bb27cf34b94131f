#pragma once

#include "app/fichier_aide.h"

#include <QDialog>
#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;

// Boîte « Rubriques d'aide » : sommaire des rubriques, index des mots-clés avec son
// champ de filtre, texte de la rubrique choisie. Non modale : elle reste ouverte à côté
// de la fenêtre principale.
class VisionneuseAide : public QDialog {
    Q_OBJECT

public:
    explicit VisionneuseAide(QWidget* parent = nullptr);

    // Remplace le contenu par celui d'un fichier d'aide ; l'historique repart de zéro.
    void charger(FichierAide aide);

    // Onglet Index, filtre vidé ; le texte montre le sommaire s'il ne montrait rien.
    void montrerIndex();
    // Onglet Sommaire et la rubrique d'identifiant donné ; faux si elle n'existe pas.
    bool montrerRubrique(const QString& identifiant);
    // Onglet Index filtré sur le mot, ses rubriques listées, la première affichée ;
    // faux si le mot n'est pas dans l'index.
    bool montrerMotCle(const QString& mot);

    QString rubriqueAffichee() const { return affichee_; }

private:
    void creerControles();
    void connecter();
    // Ouvrir : la rubrique entre dans l'historique ; Apercu : montrée pendant la frappe du
    // filtre, sans y entrer ; Retour : reprise de l'historique.
    enum class Affichage { Ouvrir, Apercu, Retour };
    void afficher(const QString& identifiant, Affichage affichage);
    void filtrer(const QString& filtre);
    void choisirMotCle(int ligne, Affichage affichage = Affichage::Ouvrir);
    void choisirRubriqueTrouvee(int ligne);
    void suivreLien(const QUrl& lien);
    void revenir();

    std::optional<FichierAide> aide_;
    QString affichee_;
    QString ouverte_; // dernière rubrique vraiment ouverte (lien, index, sommaire, Entrée)
    QStringList historique_;
    QStringList trouvees_; // identifiants des rubriques du mot-clé choisi

    QTabWidget* onglets_ = nullptr;
    QListWidget* sommaire_ = nullptr;
    QLineEdit* filtre_ = nullptr;
    QListWidget* motsCles_ = nullptr;
    QListWidget* rubriquesTrouvees_ = nullptr;
    QTextBrowser* texte_ = nullptr;
    QPushButton* precedent_ = nullptr;
};
