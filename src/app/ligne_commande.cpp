#include "app/ligne_commande.h"

#include "app/option_ecrite.h"
#include "app/version.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace {

void Ecrire(std::FILE* flux, const QString& texte) {
    std::fputs(texte.toLocal8Bit().constData(), flux);
}

LigneCommande Refus(const QString& erreur) {
    LigneCommande ligne;
    ligne.action = LigneCommande::Action::Refus;
    ligne.erreur = erreur;
    return ligne;
}

} // namespace

LigneCommande LireLigneCommande(const QStringList& arguments) {
    QCommandLineParser analyseur;
    const QCommandLineOption aide(
        QStringList{QStringLiteral("aide"), QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption version(QStringLiteral("version"));
    analyseur.addOptions({aide, version});
    const QString programme = QStringLiteral("sonagrix");

    // Le premier argument qui décide l'emporte : une option avant « -- » ou un chemin vide.
    const qsizetype finOptions = arguments.indexOf(QStringLiteral("--"));
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.isEmpty()) {
            return Refus(QStringLiteral("chemin de fichier vide"));
        }
        const bool option = (finOptions < 0 || i < finOptions) &&
                            argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-");
        if (!option) {
            continue;
        }
        const bool reconnue =
            analyseur.parse({programme, argument}) && OptionEcriteExactement(analyseur, argument);
        if (!reconnue) {
            return Refus(QStringLiteral("option inconnue « %1 »").arg(argument));
        }
        LigneCommande ligne;
        ligne.action =
            analyseur.isSet(version) ? LigneCommande::Action::Version : LigneCommande::Action::Aide;
        return ligne;
    }
    // Plus que des chemins, « - » compris, et peut-être « -- ».
    analyseur.parse(QStringList{programme} + arguments);
    const QStringList chemins = analyseur.positionalArguments();
    if (chemins.size() > 1) {
        return Refus(QStringLiteral("un seul fichier à la fois (%1 donnés)").arg(chemins.size()));
    }
    LigneCommande ligne;
    if (!chemins.isEmpty()) {
        // Chemin absolu, comme le rend la boîte d'ouverture : noms du CSV et de l'image compris.
        ligne.chemin = QFileInfo(chemins.first()).absoluteFilePath();
    }
    return ligne;
}

QString UsageSonagrix() {
    return QStringLiteral(
        "Usage : sonagrix [FICHIER.wav]\n"
        "        sonagrix --aide | --version\n"
        "\n"
        "Montre le spectre d'un son court enregistré dans un fichier WAVE PCM\n"
        "(8, 16, 24 ou 32 bits, mono ou stéréo).\n"
        "\n"
        "  FICHIER.wav   ouvert au démarrage comme par Fichier → Ouvrir signal (*.wav)\n"
        "  --aide        affiche ce texte\n"
        "  --version     affiche la version\n"
        "  --            la suite est un nom de fichier, même s'il commence par « - »\n"
        "\n"
        "Le journal Sonagrix.log s'écrit dans le dossier de lancement.\n"
        "Codes de sortie : 0 fin normale ; 1 aucun affichage graphique ; 2 arguments refusés.\n");
}

int RepondreSansFenetre(const LigneCommande& ligne) {
    switch (ligne.action) {
    case LigneCommande::Action::Aide:
        Ecrire(stdout, UsageSonagrix());
        return SonagrixReussi;
    case LigneCommande::Action::Version:
        Ecrire(stdout, TexteVersion(QStringLiteral("sonagrix")));
        return SonagrixReussi;
    case LigneCommande::Action::Refus:
        Ecrire(stderr, QStringLiteral("sonagrix : ") + ligne.erreur +
                           QStringLiteral(".\nPour l'usage : sonagrix --aide\n"));
        return SonagrixArgumentsRefuses;
    case LigneCommande::Action::Lancer:
        break;
    }
    return SonagrixReussi;
}
