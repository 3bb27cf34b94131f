#include "lot/options_lot.h"

std::optional<OptionsLot> LireOptionsLot(const QStringList& arguments, QString& erreur) {
    OptionsLot options;
    bool finOptions = false; // après « -- », tout argument est un nom de signal
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!finOptions && argument == QLatin1String("--")) {
            finOptions = true;
            continue;
        }
        const auto option = [&](const char* nom) {
            return !finOptions && argument == QLatin1String(nom);
        };
        auto valeur = [&](std::optional<QString>& cible) {
            if (cible) {
                erreur = QStringLiteral("Option donnée deux fois : %1").arg(argument);
                return false;
            }
            if (i + 1 >= arguments.size()) {
                erreur = QStringLiteral("Valeur manquante après %1").arg(argument);
                return false;
            }
            cible = arguments[++i];
            return true;
        };
        bool correct = true;
        if (option("--debut")) {
            correct = valeur(options.debut);
        } else if (option("--exposant")) {
            correct = valeur(options.exposant);
        } else if (option("--csv")) {
            correct = valeur(options.csv);
        } else if (option("--bmp")) {
            correct = valeur(options.bmp);
        } else if (option("--ecraser")) {
            options.ecraser = true;
        } else if (option("--aide") || option("-h") || option("--help")) {
            options.aide = true;
        } else if (!finOptions && argument.startsWith(QLatin1String("--"))) {
            erreur = QStringLiteral("Option inconnue : %1").arg(argument);
            correct = false;
        } else if (!options.signal.isEmpty()) {
            erreur =
                QStringLiteral("Un seul fichier signal est attendu (reçu aussi %1)").arg(argument);
            correct = false;
        } else {
            options.signal = argument;
        }
        if (!correct) {
            return std::nullopt;
        }
    }
    if (!options.aide && options.signal.isEmpty()) {
        erreur = QStringLiteral("Fichier signal manquant");
        return std::nullopt;
    }
    return options;
}

QString UsageLot() {
    return QStringLiteral(
        "Usage : sonagrix-lot [--debut N] [--exposant E] [--csv FICHIER] [--bmp FICHIER] "
        "[--ecraser] [--] SIGNAL.wav\n"
        "\n"
        "Lit SIGNAL.wav, calcule la transformée de Fourier de N = 2^E points à partir du point N\n"
        "et écrit les mêmes fichiers que la fenêtre de Sonagrix.\n"
        "\n"
        "  --debut N       premier point de l'intervalle (1 par défaut)\n"
        "  --exposant E    exposant de la longueur d'analyse (par défaut : la plus grande\n"
        "                  puissance de deux contenue dans le signal, au plus 4096 points)\n"
        "  --csv FICHIER   écrit la transformée en CSV (séparateur « ; »)\n"
        "  --bmp FICHIER   écrit l'image des résultats en BMP\n"
        "  --ecraser       remplace un fichier existant (sinon il est laissé tel quel)\n"
        "  --aide          affiche ce texte\n"
        "  --              fin des options : le nom qui suit peut commencer par « - »\n"
        "\n"
        "Sans --csv ni --bmp, la transformée est écrite à côté du signal, sous son nom de base\n"
        "suivi de .csv. Les nombres suivent les réglages régionaux (virgule en français).\n"
        "\n"
        "Codes de sortie : 0 réussite ; 1 échec d'écriture (un fichier existant reste intact) ;\n"
        "2 signal inutilisable, valeur refusée, option incorrecte ou fichier déjà présent.\n");
}
