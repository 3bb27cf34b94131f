#include "lot/options_lot.h"

#include "app/option_ecrite.h"

#include <QCommandLineParser>

namespace {

// Plus de travailleurs que cela n'apporte rien et épuiserait la mémoire (5 Mo chacun).
constexpr int TachesMax = 1024;

// Options qui vont ou ne vont pas avec --dossier.
std::optional<QString> Incompatibilite(const OptionsLot& options) {
    if (options.dossier) {
        if (options.csv || options.bmp) {
            return QStringLiteral("%1 ne va pas avec --dossier : chaque fichier y prend le nom "
                                  "de base de son signal")
                .arg(options.csv ? QStringLiteral("--csv") : QStringLiteral("--bmp"));
        }
        if (options.reprendre && options.ecraser) {
            return QStringLiteral("--reprendre ne va pas avec --ecraser : la reprise laisse "
                                  "intactes les sorties présentes");
        }
        return std::nullopt;
    }
    for (const auto& [presente, nom] :
         {std::pair{options.images, "--images"}, std::pair{options.liste.has_value(), "--liste"},
          std::pair{options.taches.has_value(), "--taches"},
          std::pair{options.reprendre, "--reprendre"},
          std::pair{options.arborescence.has_value(), "--arborescence"}}) {
        if (presente) {
            return QStringLiteral("%1 ne sert qu'avec --dossier").arg(QLatin1String(nom));
        }
    }
    if (options.signaux.size() > 1) {
        return QStringLiteral("Un seul fichier signal est attendu (reçu aussi %1) ; "
                              "pour plusieurs signaux : --dossier DOSSIER")
            .arg(options.signaux[1]);
    }
    return std::nullopt;
}

bool LireTaches(OptionsLot& options, QString& erreur) {
    if (!options.taches) {
        return true;
    }
    bool correct = !options.taches->isEmpty();
    for (const QChar c : *options.taches) {
        correct = correct && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    }
    const int n = correct ? options.taches->toInt(&correct) : 0;
    if (!correct || n < 1 || n > TachesMax) {
        erreur = QStringLiteral("La valeur de --taches doit être un nombre entier entre 1 et %1 "
                                "(reçu « %2 »)")
                     .arg(TachesMax)
                     .arg(*options.taches);
        return false;
    }
    options.nombreTaches = n;
    return true;
}

QCommandLineOption AvecValeur(const char* nom) {
    return QCommandLineOption(QLatin1String(nom), {}, QStringLiteral("valeur"));
}

// Les options de la commande, déclarées à Qt.
struct Declaration {
    QCommandLineOption debut = AvecValeur("debut");
    QCommandLineOption exposant = AvecValeur("exposant");
    QCommandLineOption csv = AvecValeur("csv");
    QCommandLineOption bmp = AvecValeur("bmp");
    QCommandLineOption dossier = AvecValeur("dossier");
    QCommandLineOption liste = AvecValeur("liste");
    QCommandLineOption taches = AvecValeur("taches");
    QCommandLineOption arborescence = AvecValeur("arborescence");
    QCommandLineOption reprendre{QStringLiteral("reprendre")};
    QCommandLineOption images{QStringLiteral("images")};
    QCommandLineOption ecraser{QStringLiteral("ecraser")};
    QCommandLineOption aide{
        QStringList{QStringLiteral("aide"), QStringLiteral("help"), QStringLiteral("h")}};
    QCommandLineParser analyseur;
    QString programme = QStringLiteral("sonagrix-lot");

    Declaration() {
        analyseur.addOptions(
            {debut, exposant, csv, bmp, dossier, liste, taches, arborescence, images, ecraser,
             reprendre, aide});
    }

    // Vrai si Qt reconnaît l'argument comme une seule option écrite --nom (ou -h : Qt admet
    // aussi --debut=5, -debut ou --h) ; aValeur dit alors si elle prend une valeur. Une
    // valeur d'essai suit l'argument : une option à valeur la prend, une autre non.
    bool reconnaitre(const QString& argument, bool& aValeur) {
        if (!analyseur.parse({programme, argument, QStringLiteral("valeur")}) ||
            !OptionEcriteExactement(analyseur, argument)) {
            return false;
        }
        aValeur = analyseur.positionalArguments().isEmpty();
        return true;
    }

    // Chaque argument jugé dans l'ordre, le premier refus l'emporte. Un argument qui n'est pas
    // une option, ou tout ce qui suit « -- », est un signal ; une valeur est prise telle
    // quelle, même si elle commence par un tiret. Rend les options et leurs valeurs à lire.
    std::optional<QStringList> trier(const QStringList& arguments, QStringList& signaux,
                                     QString& erreur) {
        QStringList retenus{programme};
        QStringList valeursDonnees;
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QString& argument = arguments[i];
            if (argument == QLatin1String("--")) {
                signaux << arguments.mid(i + 1);
                break;
            }
            if (!argument.startsWith(QLatin1String("--")) && argument != QLatin1String("-h")) {
                signaux << argument;
                continue;
            }
            bool aValeur = false;
            if (!reconnaitre(argument, aValeur)) {
                erreur = QStringLiteral("Option inconnue : %1").arg(argument);
                return std::nullopt;
            }
            retenus << argument;
            if (!aValeur) {
                continue;
            }
            if (valeursDonnees.contains(argument)) {
                erreur = QStringLiteral("Option donnée deux fois : %1").arg(argument);
                return std::nullopt;
            }
            if (i + 1 >= arguments.size()) {
                erreur = QStringLiteral("Valeur manquante après %1").arg(argument);
                return std::nullopt;
            }
            valeursDonnees << argument;
            retenus << arguments[++i];
        }
        return retenus;
    }

    std::optional<QString> valeur(const QCommandLineOption& option) const {
        return analyseur.isSet(option) ? std::optional<QString>(analyseur.value(option))
                                       : std::nullopt;
    }

    // Les options triées, lues par Qt.
    OptionsLot lire(const QStringList& retenus, const QStringList& signaux) {
        analyseur.parse(retenus);
        OptionsLot options;
        options.signaux = signaux;
        options.debut = valeur(debut);
        options.exposant = valeur(exposant);
        options.csv = valeur(csv);
        options.bmp = valeur(bmp);
        options.dossier = valeur(dossier);
        options.liste = valeur(liste);
        options.taches = valeur(taches);
        options.arborescence = valeur(arborescence);
        options.reprendre = analyseur.isSet(reprendre);
        options.images = analyseur.isSet(images);
        options.ecraser = analyseur.isSet(ecraser);
        options.aide = analyseur.isSet(aide);
        return options;
    }
};

} // namespace

std::optional<OptionsLot> LireOptionsLot(const QStringList& arguments, QString& erreur) {
    Declaration declaration;
    QStringList signaux;
    const std::optional<QStringList> retenus = declaration.trier(arguments, signaux, erreur);
    if (!retenus) {
        return std::nullopt;
    }
    OptionsLot options = declaration.lire(*retenus, signaux);
    if (options.aide) {
        return options;
    }
    if (const auto incompatibilite = Incompatibilite(options)) {
        erreur = *incompatibilite;
        return std::nullopt;
    }
    if (!LireTaches(options, erreur)) {
        return std::nullopt;
    }
    if (options.signaux.isEmpty() && !options.liste) {
        erreur = QStringLiteral("Fichier signal manquant");
        return std::nullopt;
    }
    if (!options.dossier) {
        options.signal = options.signaux.takeFirst();
    }
    return options;
}

bool DessineUneImage(const OptionsLot& options) {
    return options.bmp || options.images;
}

QString UsageLot() {
    return QStringLiteral(
        "Usage : sonagrix-lot [--debut P] [--exposant E] [--csv FICHIER] [--bmp FICHIER]\n"
        "                     [--ecraser] [--] SIGNAL.wav\n"
        "        sonagrix-lot [--debut P] [--exposant E] [--images] [--ecraser | --reprendre]\n"
        "                     [--taches N] [--arborescence RACINE] --dossier DOSSIER\n"
        "                     [--] SIGNAL.wav...\n"
        "        sonagrix-lot [options] --dossier DOSSIER --liste FICHIER\n"
        "\n"
        "Lit SIGNAL.wav, calcule la transformée de Fourier de N = 2^E points à partir du point P\n"
        "et écrit les mêmes fichiers que la fenêtre de Sonagrix.\n"
        "\n"
        "  --debut P          premier point de l'intervalle (1 par défaut)\n"
        "  --exposant E       exposant de la longueur d'analyse (par défaut : la plus grande\n"
        "                     puissance de deux contenue dans le signal, au plus 4096 points)\n"
        "  --csv FICHIER      écrit la transformée en CSV (séparateur « ; »)\n"
        "  --bmp FICHIER      écrit l'image des résultats en BMP\n"
        "  --ecraser          remplace un fichier existant (sinon il est laissé tel quel)\n"
        "  --dossier DOSSIER  plusieurs signaux : DOSSIER/<nom de base>.csv pour chacun\n"
        "                     (DOSSIER est créé s'il manque)\n"
        "  --images           avec --dossier, écrit aussi DOSSIER/<nom de base>.bmp\n"
        "  --liste FICHIER    avec --dossier, lit les signaux dans FICHIER, un chemin par ligne\n"
        "                     (« - » : l'entrée standard)\n"
        "  --taches N         avec --dossier, N signaux traités à la fois (par défaut un par\n"
        "                     cœur)\n"
        "  --reprendre        avec --dossier, ne fait que les fichiers qui manquent : un signal\n"
        "                     dont tous les fichiers sont là est passé (déjà fait)\n"
        "  --arborescence RACINE\n"
        "                     avec --dossier, DOSSIER/<dossier du signal sous RACINE>/<nom de\n"
        "                     base>.csv : des signaux de même nom dans des dossiers différents\n"
        "                     ne se gênent plus (les dossiers sont créés)\n"
        "  --aide             affiche ce texte\n"
        "  --version          affiche la version\n"
        "  --                 fin des options : les noms qui suivent peuvent commencer par « - »\n"
        "\n"
        "Sans --csv ni --bmp, la transformée est écrite à côté du signal, sous son nom de base\n"
        "suivi de .csv. Les nombres suivent les réglages régionaux (virgule en français).\n"
        "Avec --dossier, les fichiers sont ceux qu'écrirait la forme à un signal ; deux\n"
        "signaux de même nom de base sont refusés avant toute écriture ; les messages d'un\n"
        "signal sont précédés de son chemin et les autres signaux sont traités quand même ;\n"
        "la dernière ligne compte les signaux traités, refusés et en échec d'écriture.\n"
        "\n"
        "Un nom de fichier ne porte jamais qu'un fichier entier, même après un arrêt brutal ou\n"
        "une coupure de courant ; sans --ecraser, rien n'est jamais remplacé, même par une autre\n"
        "exécution qui écrit dans le même dossier. Un lot interrompu se finit par la même\n"
        "commande suivie de --reprendre.\n"
        "\n"
        "Codes de sortie : 0 réussite ; 1 échec d'écriture (un fichier existant reste intact) ;\n"
        "2 signal inutilisable, valeur refusée, option incorrecte ou fichier déjà présent.\n"
        "Avec --dossier : 1 si une écriture a échoué, sinon 2 si un signal a été refusé.\n");
}
