/*
 * Turns the program's arguments into one decision (launch, help, version or refusal) and, for
 * those that need no window, prints the answer and gives the exit code. Reading only builds a
 * result and prints nothing; printing is a separate step, with requested texts on stdout and
 * refusals on stderr. A single option table feeds both the splitting of the arguments and the
 * usage text, which keeps the two in step.
 */
#include "app/ligne_commande.h"

#include "common/chemin_absolu.h"
#include "demarrage/version.h"
#include "options/lecture_options.h"
#include "options/refus_communs.h"
#include "options/usage_options.h"

#include <cstdio>

namespace {

// Ce que les options de sonagrix demandent ; l'action est la première donnée.
struct OptionsSonagrix {
    bool aide = false;
    bool version = false;
};

using Option = OptionDeclaree<OptionsSonagrix>;

// Une seule forme : le programme et peut-être un fichier. Une option de plus : une ligne ici.
constexpr unsigned FormeUnique = 1;
constexpr Option TableSonagrix[] = {
    {"aide", "", FormeUnique, &OptionsSonagrix::aide, "affiche ce texte", "help h"},
    {"version", "", FormeUnique, &OptionsSonagrix::version, "affiche la version"},
};
static_assert(TableCoherente<OptionsSonagrix>(TableSonagrix));

// Colonne des aides dans l'usage.
constexpr int LargeurEcritures = 14;

void Ecrire(std::FILE* flux, const QString& texte) {
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid while fputs runs.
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
    // Tout argument qui commence par un tiret est une option, sauf « - » et ce qui suit « -- » ;
    // le premier argument qui décide l'emporte : une option ou un chemin vide.
    const LigneLue lue =
        DecouperLigne<OptionsSonagrix>(arguments, TableSonagrix, ArgumentsOptions::ToutTiret);
    for (std::size_t i = 0; i < lue.elements.size(); ++i) {
        const ElementLu& element = lue.elements[i];
        // A negative index marks a free argument. An empty one is refused on the spot; the others
        // are skipped here and counted after the loop.
        if (element.option < 0) {
            if (element.texte.isEmpty()) {
                return Refus(TexteCheminVide());
            }
            continue;
        }
        const Option& option = TableSonagrix[element.option];
        LigneCommande ligne;
        // The index refers to TableSonagrix, and its field tells which option was met. Whatever is
        // not version counts as help, so a further option in the table would also need its own
        // case here.
        ligne.action = option.champ == Option::Champ(&OptionsSonagrix::version)
                           ? LigneCommande::Action::Version
                           : LigneCommande::Action::Aide;
        return ligne;
    }
    // Looked at only after the loop: an option already found among the elements wins over an
    // unknown one, and also over a surplus of paths.
    if (lue.faute) {
        return Refus(TexteOptionInconnue(lue.faute->argument));
    }
    const QStringList chemins = ArgumentsLibres(lue);
    if (chemins.size() > 1) {
        return Refus(QStringLiteral("Un seul fichier à la fois (%1 donnés)").arg(chemins.size()));
    }
    LigneCommande ligne;
    if (!chemins.isEmpty()) {
        // Chemin absolu, comme le rend la boîte d'ouverture : noms du CSV et de l'image compris.
        ligne.chemin = CheminAbsolu(chemins.first());
    }
    // Without a path, the default action Lancer stands and chemin stays empty, which main takes as
    // nothing to open.
    return ligne;
}

QString UsageSonagrix() {
    std::vector<LigneUsage> lignes{
        {QStringLiteral("FICHIER.wav"),
         "ouvert au démarrage comme par Fichier → Ouvrir signal (*.wav)"}};
    // The option lines come from the table, placed between the file line and the « -- » line.
    for (const LigneUsage& ligne : LignesUsageDesOptions<OptionsSonagrix>(TableSonagrix)) {
        lignes.push_back(ligne);
    }
    lignes.push_back(
        {QStringLiteral("--"), "la suite est un nom de fichier, même s'il commence par « - »"});
    return QStringLiteral("Usage : sonagrix [FICHIER.wav]\n"
                          "        sonagrix --aide | --version\n"
                          "\n"
                          "Montre le spectre d'un son court enregistré dans un fichier WAVE, mono\n"
                          "ou stéréo : PCM de 8 à 32 bits (12 et 20 bits compris), flottant de 32\n"
                          "ou 64 bits.\n"
                          "\n") +
           TexteLignesUsage(lignes, LargeurEcritures) +
           QStringLiteral("\n"
                          "Le journal Sonagrix.log s'écrit dans le dossier de lancement.\n"
                          "Codes de sortie : 0 fin normale ; 1 aucun affichage graphique ; 2 "
                          "arguments refusés.\n");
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
        // The full stop is added here, so refusal texts must come without one: two paths give «
        // sonagrix : Un seul fichier à la fois (2 donnés). »
        Ecrire(stderr, QStringLiteral("sonagrix : ") + ligne.erreur +
                           QStringLiteral(".\nPour l'usage : sonagrix --aide\n"));
        return SonagrixArgumentsRefuses;
    case LigneCommande::Action::Lancer:
        break;
    }
    return SonagrixReussi;
}
