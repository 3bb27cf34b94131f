/*
 * Splits a command line in one pass from left to right into options, their values and free
 * arguments. An argument is first classed as option or free by the chosen rule, then looked up in
 * the table by its exact spelling. The first fault ends the pass, and the elements read before it
 * are returned with it.
 */
#include "options/ligne_lue.h"

namespace {

QString Texte(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// Une lettre s'écrit -x, un nom --nom.
bool EcritComme(const QString& argument, const QString& nom) {
    // Without the test for an empty name, such a name would match a bare double dash.
    return !nom.isEmpty() &&
           argument == (nom.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nom;
}

// The main name and the other names lead to the same rank; if two rows share a spelling, the first
// one wins.
int RangDeLOption(const QString& argument, const std::vector<EcritureOption>& options) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        QStringList noms = Texte(options[i].autresNoms).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        noms.prepend(Texte(options[i].nom));
        for (const QString& nom : noms) {
            if (EcritComme(argument, nom)) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

bool EstUneOption(const QString& argument, const std::vector<EcritureOption>& options,
                  ArgumentsOptions regle) {
    if (regle == ArgumentsOptions::ToutTiret) {
        return argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-");
    }
    if (argument.startsWith(QLatin1String("--"))) {
        return true;
    }
    // An undeclared -5 is therefore a free argument here, while ToutTiret makes it an unknown
    // option.
    return RangDeLOption(argument, options) >= 0; // une écriture -x déclarée
}

} // namespace

LigneLue DecouperLigne(const QStringList& arguments, const std::vector<EcritureOption>& options,
                       ArgumentsOptions regle) {
    LigneLue ligne;
    std::vector<bool> valeurDonnee(options.size(), false);
    const auto faute = [&ligne](FauteLigne::Genre genre, const QString& argument) {
        ligne.faute = FauteLigne{genre, argument, ligne.elements.size()};
        return ligne;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            for (qsizetype j = i + 1; j < arguments.size(); ++j) {
                ligne.elements.push_back({-1, arguments[j]});
            }
            break;
        }
        if (!EstUneOption(argument, options, regle)) {
            ligne.elements.push_back({-1, argument});
            continue;
        }
        const int rang = RangDeLOption(argument, options);
        if (rang < 0) {
            return faute(FauteLigne::Genre::OptionInconnue, argument);
        }
        if (!options[static_cast<std::size_t>(rang)].prendValeur) {
            ligne.elements.push_back({rang, {}});
            continue;
        }
        // Kept by rank, so one option written once as -x and once as --nom is a duplicate. Tested
        // before the missing value: a repeated option that ends the line is reported as a
        // duplicate.
        if (valeurDonnee[static_cast<std::size_t>(rang)]) {
            return faute(FauteLigne::Genre::OptionEnDouble, argument);
        }
        if (i + 1 >= arguments.size()) {
            return faute(FauteLigne::Genre::ValeurManquante, argument);
        }
        valeurDonnee[static_cast<std::size_t>(rang)] = true;
        // The increment consumes the value, so a double dash in this place is a value and does not
        // end the options.
        ligne.elements.push_back({rang, arguments[++i]});
    }
    return ligne;
}
