#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Un texte que le programme montre, tel qu'on le retrouve dans ses sources : ses morceaux
// fixes dans l'ordre ; entre deux morceaux, une partie calculée (nom, nombre, %1…).
struct MessageDuCode {
    QString fichier; // relatif au dossier des sources
    int ligne = 0;
    QString appel; // la fonction qui le montre
    QStringList morceaux;
};

// Les fonctions par lesquelles passe tout texte montré à l'utilisateur : boîtes, panneaux
// de la barre d'état et jauge, erreurs signalées (boîte d'erreur du rapport général),
// sorties de sonagrix-lot et du démarrage. Les fonctions qui leur passent un de leurs
// paramètres (les raccourcis du lecteur WAVE, par exemple) s'y ajoutent d'elles-mêmes.
const QStringList& FonctionsQuiMontrent();

// Parmi elles, celles dont le texte rendu est montré tel quel (infobulle, lecture sous le
// pointeur).
const QStringList& Infobulles();

// Tous les textes passés à ces fonctions dans les fichiers .cpp et .h sous racine :
// littéraux de l'appel, et ceux que rendent les fonctions appelées ou qu'ont reçus les
// variables passées (une possibilité par return ou par affectation).
QList<MessageDuCode> MessagesDuCode(const QString& racine);

// Les noms (identifiants C++) employés dans les fichiers .cpp et .h sous racine.
QSet<QString> IdentifiantsDuCode(const QString& racine);

// Texte lisible d'un document XHTML : balises ôtées, entités XML décodées, blancs ASCII
// réduits à une espace. Les espaces insécables restent.
QString TexteSansBalises(const QString& html);

// Blancs ASCII réduits à une espace, bouts ôtés ; une espace insécable n'est pas un blanc.
QString ReduireBlancs(const QString& texte);

// Vrai si les morceaux se suivent dans texte, chacun à moins de ecart caractères du
// précédent (la place d'une partie calculée ou d'un « … »).
bool ContientDansLOrdre(const QString& texte, const QStringList& morceaux, int ecart = 60);
