/*
 * Turns the command line into an OptionsLot, or into one French refusal message. TableLot drives
 * the work: the same table cuts the line, fills the fields, tells which options fit the form with
 * or without --dossier, and feeds the usage text. LireOptionsLot first stores the texts as typed,
 * then checks that the options go together, then has the Lire functions convert some of them into
 * numbers and enumerations kept in sibling fields. The first failure ends the reading, with its
 * message in erreur; --aide and --version return before these checks.
 */
#include "lot/options_lot.h"

#include "options/lecture_options.h"
#include "options/refus_communs.h"
#include "options/usage_options.h"
#include "sonagramme/nom_image_sonagramme.h"
#include "sonagramme/reglages_sonagramme.h"

#include <array>
#include <string_view>

namespace {

// Les deux formes de la commande : un signal, ou plusieurs avec --dossier.
enum FormeLot : unsigned { UnSignal = 1, Dossier = 2, Toutes = UnSignal | Dossier };

using Option = OptionDeclaree<OptionsLot>;

// Les options, dans l'ordre de l'usage. Une option de plus : une ligne ici et son champ dans
// OptionsLot. Dans la forme --dossier, une option de la seule forme à un signal est refusée
// (et réciproquement), dans l'ordre de cette table.
constexpr Option TableLot[] = {
    {"debut", "P", Toutes, &OptionsLot::debut, "premier point de l'intervalle (1 par défaut)"},
    {"exposant", "E", Toutes, &OptionsLot::exposant,
     "exposant de la longueur d'analyse (par défaut : la plus grande\n"
     "puissance de deux contenue dans le signal, au plus 4096 points)"},
    {"fenetre", "NOM", Toutes, &OptionsLot::fenetre,
     "fenêtre d'analyse : rectangulaire (par défaut), hann, hamming,\n"
     "blackman ou blackman-harris"},
    {"echelle", "ECHELLE", Toutes, &OptionsLot::echelle,
     "échelle du module dans l'image : lineaire (par défaut) ou db"},
    {"csv", "FICHIER", UnSignal, &OptionsLot::csv,
     "écrit la transformée en CSV (séparateur « ; »)"},
    {"bmp", "FICHIER", UnSignal, &OptionsLot::bmp, "écrit l'image des résultats en BMP"},
    {"png", "FICHIER", UnSignal, &OptionsLot::png, "écrit l'image des résultats en PNG"},
    {"ecraser", "", Toutes, &OptionsLot::ecraser,
     "remplace un fichier existant (sinon il est laissé tel quel)"},
    {"dossier", "DOSSIER", Dossier, &OptionsLot::dossier,
     "plusieurs signaux : DOSSIER/<nom de base>.csv pour chacun\n"
     "(DOSSIER est créé s'il manque)"},
    {"images", "", Dossier, &OptionsLot::images,
     "avec --dossier, écrit aussi DOSSIER/<nom de base>.bmp"},
    {"format-image", "FORMAT", Dossier, &OptionsLot::formatImage,
     "avec --images, format des images : bmp (par défaut) ou png"},
    {"liste", "FICHIER", Dossier, &OptionsLot::liste,
     "avec --dossier, lit les signaux dans FICHIER, un chemin par ligne\n"
     "(« - » : l'entrée standard)"},
    {"taches", "N", Dossier, &OptionsLot::taches,
     "avec --dossier, N signaux traités à la fois (par défaut un par\n"
     "cœur)"},
    {"sonagramme", "FICHIER", UnSignal, &OptionsLot::sonagramme,
     "écrit le sonagramme en PNG ou en BMP, d'après l'extension"},
    {"sonagramme-csv", "FICHIER", UnSignal, &OptionsLot::sonagrammeCsv,
     "écrit les niveaux du sonagramme en CSV : une ligne par canal\n"
     "et par trame"},
    {"sonagrammes", "", Dossier, &OptionsLot::sonagrammes,
     "avec --dossier, écrit aussi DOSSIER/<nom de base>-sonagramme.png"},
    {"taille", "N", Toutes, &OptionsLot::taille,
     "sonagramme : N échantillons par trame, puissance de deux de 64\n"
     "à 8192 (par défaut la plus proche de 25 ms)"},
    {"pas", "H", Toutes, &OptionsLot::pas,
     "sonagramme : H échantillons d'une trame à la suivante, de N/8\n"
     "à N (N/4 par défaut)"},
    {"dynamique", "D", Toutes, &OptionsLot::dynamique,
     "sonagramme : D dB montrés sous la pleine échelle, de 40 à 150\n"
     "(90 par défaut)"},
    {"reprendre", "", Dossier, &OptionsLot::reprendre,
     "avec --dossier, ne fait que les fichiers qui manquent : un signal\n"
     "dont tous les fichiers sont là est passé (déjà fait)"},
    {"arborescence", "RACINE", Dossier, &OptionsLot::arborescence,
     "avec --dossier, DOSSIER/<dossier du signal sous RACINE>/<nom de\n"
     "base>.csv : des signaux de même nom dans des dossiers différents\n"
     "ne se gênent plus (les dossiers sont créés)"},
    {"aide", "", Toutes, &OptionsLot::aide, "affiche ce texte", "help h"},
    {"version", "", Toutes, &OptionsLot::version, "affiche la version"},
};
// The table is constexpr so that this check runs during compilation: a table judged incoherent
// stops the build instead of failing on a user's command line.
static_assert(TableCoherente<OptionsLot>(TableLot));

// Colonne des aides dans l'usage.
constexpr int LargeurEcritures = 19;

// Plus de travailleurs que cela n'apporte rien et épuiserait la mémoire (5 Mo chacun).
constexpr int TachesMax = 1024;

// The switch has no default, so a compiler can warn when a new Genre is not handled. The missing
// value breaks out to the final return, which leaves no path without a message.
QString MessageFaute(const FauteLigne& faute) {
    switch (faute.genre) {
    case FauteLigne::Genre::OptionInconnue:
        return TexteOptionInconnue(faute.argument);
    case FauteLigne::Genre::OptionEnDouble:
        return QStringLiteral("Option donnée deux fois : %1").arg(faute.argument);
    case FauteLigne::Genre::ValeurManquante:
        break;
    }
    return QStringLiteral("Valeur manquante après %1").arg(faute.argument);
}

// La première option, dans l'ordre de la table, qui ne sert pas dans la forme choisie.
std::optional<QString> Incompatibilite(const OptionsLot& options) {
    // Only the presence of --dossier chooses the form; the number of signals plays no part. Two
    // signals without --dossier are therefore still the one-signal form, and are refused further
    // down.
    const FormeLot forme = options.dossier ? Dossier : UnSignal;
    for (const Option& option : TableLot) {
        // The forms are bits, so one test covers both directions. With --dossier (2), debut has
        // formes 3 and 3 & 2 = 2, so it passes; csv has formes 1 and 1 & 2 = 0, so it is refused
        // if it was given.
        if ((option.formes & forme) != 0 || !OptionDonnee(options, option)) {
            continue;
        }
        const QString ecriture = EcritureDansLUsage(option.nom, {});
        if (forme == Dossier) {
            // This wording suits the table as it stands, where the options kept for the one-signal
            // form each name an output file. An option of that form with another purpose would
            // need its own message.
            return QStringLiteral("%1 ne va pas avec --dossier : chaque fichier y prend le nom "
                                  "de base de son signal")
                .arg(ecriture);
        }
        return QStringLiteral("%1 ne sert qu'avec --dossier").arg(ecriture);
    }
    // Tested after the table, so --reprendre without --dossier has already been refused for its
    // form, and this conflict is reported only where --reprendre has a meaning.
    if (options.reprendre && options.ecraser) {
        return QStringLiteral("--reprendre ne va pas avec --ecraser : la reprise laisse "
                              "intactes les sorties présentes");
    }
    // The message quotes the second signal: for "a.wav b.wav" it names b.wav, the first one in
    // excess.
    if (forme == UnSignal && options.signaux.size() > 1) {
        return QStringLiteral("Un seul fichier signal est attendu (reçu aussi %1) ; "
                              "pour plusieurs signaux : --dossier DOSSIER")
            .arg(options.signaux[1]);
    }
    return std::nullopt;
}

// Without --taches, nombreTaches keeps its 0, which stands for one worker per core. An explicit 0
// is refused, so the typed value can't be confused with that default.
bool LireTaches(OptionsLot& options, QString& erreur) {
    if (!options.taches) {
        return true;
    }
    // The characters are checked one by one because toInt alone would also accept a sign or
    // surrounding spaces, as in "+4". An empty text starts as incorrect and the loop can't change
    // that.
    bool correct = !options.taches->isEmpty();
    for (const QChar c : *options.taches) {
        correct = correct && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    }
    // toInt writes its own verdict into correct: a text of digits too large for an int, such as
    // 99999999999, passes the loop but is refused here. 1024 is accepted and 1025 is not.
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

// Réglages et sorties du sonagramme : valeurs jugées avant toute lecture (le pas seulement
// si la taille est donnée : sinon la taille dépend du signal).
bool LireSonagramme(OptionsLot& options, QString& erreur) {
    // The extension alone decides the image format, so a name that gives none is refused now
    // rather than after the computation.
    if (options.sonagramme && !FormatImageDeNom(*options.sonagramme)) {
        erreur = QStringLiteral("Le sonagramme s'écrit en PNG (.png) ou en BMP (.bmp) : « %1 »")
                     .arg(*options.sonagramme);
        return false;
    }
    for (const auto& [valeur, nom] :
         {std::pair{&options.taille, "--taille"}, std::pair{&options.pas, "--pas"},
          std::pair{&options.dynamique, "--dynamique"}}) {
        // valeur points to the optional, so *valeur tests whether the option was given, not what
        // it contains. A setting without a spectrogram to apply to is refused instead of being
        // silently ignored.
        if (*valeur && !CalculeUnSonagramme(options)) {
            erreur = QStringLiteral("%1 ne sert qu'avec --sonagramme, --sonagramme-csv ou "
                                    "--sonagrammes")
                         .arg(QLatin1String(nom));
            return false;
        }
    }
    if (options.taille) {
        // The helpers receive erreur to explain a refusal; here an empty result only has to be
        // passed on as false. The converted number goes to its own field and the typed text stays
        // in place.
        const std::optional<int> n = LireTaille(*options.taille, erreur);
        if (!n) {
            return false;
        }
        options.tailleSonagramme = *n;
        // The limits of the step depend on N: for --taille 1024, the usage text allows 128 to
        // 1024. With --pas alone, pasSonagramme stays 0 and the text remains in pas, to be judged
        // once N is known.
        if (options.pas) {
            const std::optional<int> h = LirePas(*options.pas, *n, erreur);
            if (!h) {
                return false;
            }
            options.pasSonagramme = *h;
        }
    }
    if (options.dynamique) {
        const std::optional<int> d = LireDynamique(*options.dynamique, erreur);
        if (!d) {
            return false;
        }
        options.dynamiqueSonagramme = *d;
    }
    return true;
}

// Les noms permis, dans l'ordre des menus : « a, b ou c ».
template <class Choix, std::size_t n>
QString NomsPermis(const std::array<Choix, n>& choix, const char* (*nom)(Choix)) {
    QString texte;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) {
            // The last name is joined by "ou", the ones before it by commas. With n = 3, i = 1
            // adds ", " and i = 2 adds " ou "; with n = 2, only " ou " is used.
            texte += i + 1 == n ? QStringLiteral(" ou ") : QStringLiteral(", ");
        }
        texte += QString::fromUtf8(nom(choix[i]));
    }
    return texte;
}

// Le choix nommé par la valeur de l'option, s'il y en a une ; sinon le message du refus.
template <class Choix, std::size_t n>
bool LireChoix(const std::optional<QString>& valeur, const char* option,
               const std::array<Choix, n>& choix, const char* (*nom)(Choix),
               std::optional<Choix> (*depuisNom)(std::string_view), Choix& lu, QString& erreur) {
    // An absent option succeeds without touching lu, so the default set in OptionsLot stands.
    if (!valeur) {
        return true;
    }
    // The bytes need a named variable: the string_view only points into them, and they must last
    // until depuisNom has returned.
    const QByteArray octets = valeur->toUtf8();
    if (const auto trouve = depuisNom(std::string_view(octets.constData(), octets.size()))) {
        lu = *trouve;
        return true;
    }
    // The three markers are replaced in a single call, so a typed value containing "%1" is quoted
    // as it is and not filled in again.
    erreur = QStringLiteral("La valeur de --%1 doit être %2 (reçu « %3 »)")
                 .arg(QString::fromUtf8(option), NomsPermis(choix, nom), *valeur);
    return false;
}

// This array only supplies the names listed in a refusal, in this order; recognition goes through
// EchelleDepuisNom. A new scale must be added here too, or the message would leave it out.
constexpr std::array<EchelleModule, 2> Echelles = {EchelleModule::Lineaire,
                                                   EchelleModule::Decibels};

constexpr std::array<FormatImage, 2> FormatsImage = {FormatImage::Bmp, FormatImage::Png};

// --format-image ne dit rien sans --images.
bool LireFormatImage(OptionsLot& options, QString& erreur) {
    // Without --dossier, Incompatibilite has already refused --format-image, so this concerns a
    // run with --dossier that asks for no images.
    if (options.formatImage && !options.images) {
        erreur = QStringLiteral("--format-image ne sert qu'avec --images");
        return false;
    }
    return LireChoix(options.formatImage, "format-image", FormatsImage, NomFormatImage,
                     FormatImageDepuisNom, options.formatImages, erreur);
}

} // namespace

std::optional<OptionsLot> LireOptionsLot(const QStringList& arguments, QString& erreur) {
    // Toute la ligne est lue d'abord : le premier refus l'emporte sur --aide et --version.
    // Seules les écritures --nom, et -h, sont des options : « -debut » est un signal.
    const LigneLue ligne =
        DecouperLigne<OptionsLot>(arguments, TableLot, ArgumentsOptions::DoubleTiret);
    if (ligne.faute) {
        erreur = MessageFaute(*ligne.faute);
        return std::nullopt;
    }
    OptionsLot options;
    ReporterOptions<OptionsLot>(ligne, TableLot, options);
    options.signaux = ArgumentsLibres(ligne);
    // The caller must look at aide and version first: on this path nothing further has been
    // checked, signal is still empty and the converted fields hold their defaults.
    if (options.aide || options.version) {
        return options;
    }
    if (const auto vide = PremierCheminVide<OptionsLot>(ligne, TableLot)) {
        erreur = *vide;
        return std::nullopt;
    }
    // Running this before the conversions gives the more useful message: "--taches abc" without
    // --dossier is refused for its form, not for its value.
    if (const auto incompatibilite = Incompatibilite(options)) {
        erreur = *incompatibilite;
        return std::nullopt;
    }
    // The || stops at the first reader that fails, so erreur keeps that reader's message and no
    // later one overwrites it. The order of the calls is thus the order in which faults are
    // reported.
    if (!LireTaches(options, erreur) ||
        !LireChoix(options.fenetre, "fenetre", FenetresAnalyse, NomFenetre, FenetreDepuisNom,
                   options.fenetreAnalyse, erreur) ||
        !LireChoix(options.echelle, "echelle", Echelles, NomEchelle, EchelleDepuisNom,
                   options.echelleModule, erreur) ||
        !LireFormatImage(options, erreur) || !LireSonagramme(options, erreur)) {
        return std::nullopt;
    }
    // A list may stand in for signals on the line, or be given along with them. Whether the list
    // itself names a signal isn't known at this point.
    if (options.signaux.isEmpty() && !options.liste) {
        erreur = QStringLiteral("Fichier signal manquant");
        return std::nullopt;
    }
    // takeFirst needs a non-empty list. That holds here: --liste without --dossier was refused
    // above, so the previous test guarantees a signal, and Incompatibilite allowed no second one.
    // signaux ends up empty in this form.
    if (!options.dossier) {
        options.signal = options.signaux.takeFirst();
    }
    return options;
}

bool DessineUneImage(const OptionsLot& options) {
    // sonagrammeCsv is left out on purpose: levels written as text draw nothing, so
    // --sonagramme-csv alone doesn't call for the graphic platform. A new option that draws must
    // be added here.
    return options.bmp || options.png || options.images || options.sonagramme ||
           options.sonagrammes;
}

bool CalculeUnSonagramme(const OptionsLot& options) {
    // LireSonagramme relies on this answer to accept --taille, --pas and --dynamique, so a new
    // spectrogram output missing from this test would have its settings refused.
    return options.sonagramme || options.sonagrammeCsv || options.sonagrammes;
}

QString UsageLot() {
    // Only the list of options comes from the table. The command forms at the top and the
    // explanations at the end are fixed text, to be edited by hand when an option changes.
    std::vector<LigneUsage> lignes = LignesUsageDesOptions<OptionsLot>(TableLot);
    // "--" fills no field of OptionsLot and so has no entry in the table; its line is added after
    // the options.
    lignes.push_back({QStringLiteral("--"),
                      "fin des options : les noms qui suivent peuvent commencer par « - »"});
    return QStringLiteral(
               "Usage : sonagrix-lot [--debut P] [--exposant E] [--fenetre NOM] [--echelle "
               "ECHELLE]\n"
               "                     [--csv FICHIER] [--bmp FICHIER] [--png FICHIER]\n"
               "                     [--sonagramme FICHIER] [--sonagramme-csv FICHIER]\n"
               "                     [--taille N] [--pas H] [--dynamique D] [--ecraser]\n"
               "                     [--] SIGNAL.wav\n"
               "        sonagrix-lot [--debut P] [--exposant E] [--fenetre NOM] [--echelle "
               "ECHELLE]\n"
               "                     [--images [--format-image FORMAT]] [--ecraser | "
               "--reprendre]\n"
               "                     [--sonagrammes] [--taille N] [--pas H] [--dynamique D]\n"
               "                     [--taches N] [--arborescence RACINE] --dossier DOSSIER\n"
               "                     [--] SIGNAL.wav...\n"
               "        sonagrix-lot [options] --dossier DOSSIER --liste FICHIER\n"
               "\n"
               "Lit SIGNAL.wav, calcule la transformée de Fourier de N = 2^E points à partir "
               "du point P\n"
               "et écrit les mêmes fichiers que la fenêtre de Sonagrix.\n"
               "\n") +
           TexteLignesUsage(lignes, LargeurEcritures) +
           QStringLiteral(
               "\n"
               "Sans --csv, --bmp ni --png, la transformée est écrite à côté du signal, sous "
               "son\n"
               "nom de base suivi de .csv, sauf si un sonagramme est demandé. Les nombres "
               "suivent\n"
               "les réglages régionaux (virgule en français).\n"
               "Avec --dossier, les fichiers sont ceux qu'écrirait la forme à un signal ; deux\n"
               "signaux de même nom de base sont refusés avant toute écriture ; les messages "
               "d'un\n"
               "signal sont précédés de son chemin et les autres signaux sont traités quand "
               "même ;\n"
               "la dernière ligne compte les signaux traités, refusés et en échec d'écriture.\n"
               "\n"
               "Un nom de fichier ne porte jamais qu'un fichier entier, même après un arrêt "
               "brutal ou\n"
               "une coupure de courant ; sans --ecraser, rien n'est jamais remplacé, même par "
               "une autre\n"
               "exécution qui écrit dans le même dossier. Un lot interrompu se finit par la "
               "même\n"
               "commande suivie de --reprendre.\n"
               "\n"
               "Codes de sortie : 0 réussite ; 1 échec d'écriture (un fichier existant reste "
               "intact) ;\n"
               "2 signal inutilisable, valeur refusée, option incorrecte ou fichier déjà "
               "présent.\n"
               "Avec --dossier : 1 si une écriture a échoué, sinon 2 si un signal a été "
               "refusé.\n");
}
