#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Une rubrique du fichier d'aide : une section XHTML portant un identifiant.
struct RubriqueAide {
    QString identifiant;  // attribut id, par exemple "IDH_tdm"
    QString titre;        // texte du premier <h1> de la section
    QStringList motsCles; // attribut data-mots, mots séparés par « ; »
    QString html;         // contenu de la section tel qu'il est écrit dans le fichier
};

// Le fichier d'aide analysé : rubriques dans l'ordre du fichier, index des mots-clés.
class FichierAide {
public:
    explicit FichierAide(QList<RubriqueAide> rubriques);

    const QList<RubriqueAide>& rubriques() const { return rubriques_; }
    // Rubrique d'identifiant donné, ou nullptr.
    const RubriqueAide* rubrique(const QString& identifiant) const;
    // Mots-clés distincts, triés sans égard aux majuscules ni aux accents.
    const QStringList& motsCles() const { return motsCles_; }
    // Mot-clé de l'index égal à mot (exactement, sinon aux majuscules et accents près).
    QString motCle(const QString& mot) const;
    // Rubriques indexées sous un mot-clé, dans l'ordre du fichier.
    QList<const RubriqueAide*> rubriquesDuMot(const QString& mot) const;

private:
    QList<RubriqueAide> rubriques_;
    QStringList motsCles_;
};

// Analyse le texte d'un fichier d'aide (document XHTML). Un texte mal formé, sans rubrique
// ou dont deux rubriques ont le même identifiant lève ErreurSignalee.
FichierAide AnalyserFichierAide(const QString& texte);
// Lit (UTF-8) et analyse le fichier ; une lecture impossible lève ErreurSignalee.
FichierAide LireFichierAide(const QString& chemin);

// Forme de comparaison d'un mot : minuscules, sans accents (« Fréquence » → « frequence »).
QString FormeSansAccents(const QString& mot);
// Mots-clés qui contiennent le filtre, aux majuscules et accents près ; tous si filtre vide.
QStringList FiltrerMotsCles(const QStringList& mots, const QString& filtre);
