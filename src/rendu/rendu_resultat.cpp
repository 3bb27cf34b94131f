/*
 * Draws the result image of a Fourier analysis: a header, then for each of two channels a module
 * curve above a phase curve, one pixel column per case. The header times come from field texts
 * that may be half typed, while the curves come from the state. Axes, graduations and curves rely
 * on the same margin, axis heights (210 and 294, then 490 and 574) and factors, so these numbers
 * must change together.
 */
#include "rendu/rendu_resultat.h"

#include "common/arrondi.h"
#include "common/conversion_entier.h"
#include "common/erreur_signalee.h"
#include "common/format_nombre.h"
#include "common/nom_systeme.h"
#include "common/pi_programme.h"
#include "common/toile.h"
#include "fourier/choix_analyse.h"
#include "fourier/echelle_module.h"
#include "fourier/module_case.h"
#include "fourier/phase_table.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"

#include <QFontMetrics>
#include <array>
#include <optional>

namespace {

constexpr int ChiffresImage = 5;
constexpr int HauteurImage = 658;
constexpr int Marge = 50;
// With Amplitude, a full module rises 0.8 × 140 = 112 pixels above its axis, and a phase of
// PiProgramme lies 0.4 × 140 = 56 pixels from its own.
constexpr long double FacteurModule = 0.8L;
constexpr long double FacteurPhase = 0.4L;
constexpr float Amplitude = 140.0f;

// Le texte d'un champ que l'utilisateur peut être en train de taper : pas une erreur ici,
// la peinture doit aboutir.
std::optional<int32_t> EntierDuChamp(const QString& texte) {
    try {
        return EntierDeTexte(texte);
    } catch (const ErreurSignalee&) {
        // The missing value reaches TexteTemps, which writes a question mark; other exception
        // types still propagate.
        return std::nullopt;
    }
}

QString TexteTemps(std::optional<long double> numerateur, std::optional<int32_t> f,
                   QChar separateur) {
    if (!numerateur || !f || *f == 0) {
        return QStringLiteral("?");
    }
    return FormatNombre(static_cast<float>(*numerateur / *f), ChiffresImage, separateur);
}

float Module(float re, float im) {
    return static_cast<float>(ModuleCase<long double>(re, im));
}

struct Canal {
    const std::array<float, EtatAnalyse::CapaciteSpectre>& re;
    const std::array<float, EtatAnalyse::CapaciteSpectre>& im;
    bool present; // faux : canal 2 d'un signal mono, dessiné comme un spectre nul
    int axeModule;
    int axePhase;
};

// Each channel is scaled by its own maximum, so equal heights in the two channels do not mean
// equal modules. LongAna must not exceed CapaciteSpectre, as the arrays are indexed without a
// bounds check.
void DessinerCourbes(Toile& toile, const EtatAnalyse& etat, const Canal& canal) {
    const int n = etat.LongAna;
    // An absent channel yields zeros without its arrays being read, so whatever they hold is not
    // drawn.
    auto re = [&](int i) { return canal.present ? canal.re[static_cast<std::size_t>(i)] : 0.0f; };
    auto im = [&](int i) { return canal.present ? canal.im[static_cast<std::size_t>(i)] : 0.0f; };

    float maximum = 0;
    for (int i = 0; i < n; ++i) {
        const float m = Module(re(i), im(i));
        if (m > maximum) {
            maximum = m;
        }
    }
    if (maximum == 0) {
        // Divisor for a null spectrum: with 1, the linear module curve lies flat on its axis.
        maximum = 1;
    }

    const auto ordonnee =
        etat.Echelle == EchelleModule::Decibels ? OrdonneeDecibels : OrdonneeModule;
    // The guard avoids reading case 0 when there is none. The move puts the pen on the first
    // point, so no line is drawn from its previous position.
    if (n > 0) {
        toile.deplacerA(Marge, ordonnee(canal.axeModule, re(0), im(0), maximum));
    }
    for (int i = 0; i < n; ++i) {
        toile.ligneVers(Marge + i, ordonnee(canal.axeModule, re(i), im(i), maximum));
    }
    auto phase = [&](int i) { return PhaseParTable(etat.TableCos, re(i), im(i)); };
    if (n > 0) {
        toile.deplacerA(Marge, OrdonneePhase(canal.axePhase, phase(0)));
    }
    for (int i = 0; i < n; ++i) {
        toile.ligneVers(Marge + i, OrdonneePhase(canal.axePhase, phase(i)));
    }
}

void Ligne(Toile& toile, int x1, int y1, int x2, int y2) {
    toile.deplacerA(x1, y1);
    toile.ligneVers(x2, y2);
}

void DessinerGraduations(Toile& toile, int32_t n, int32_t freqEchant, const QFont& police,
                         QChar separateur) {
    // One mark every 64 cases on each side of frequency zero: n = 1024 gives 8.
    const int nombre = (n / 2) / 64;
    for (int j = 1; j <= nombre; ++j) {
        // 49 + n / 2 is the column of frequency zero, which is case n / 2 − 1 counted from Marge.
        // For n = 1024 it is 561, and the first marks are at 625 and 497.
        const int xR = 49 + n / 2 + 64 * j;
        const int xL = 49 + n / 2 - 64 * j;
        const QString droite = EtiquetteGraduation(j, freqEchant, n, separateur);
        const QString gauche = EtiquetteGraduation(-j, freqEchant, n, separateur);
        // Each value is the top of a mark, 10 pixels above the module axis that the mark crosses.
        for (const int haut : {200, 480}) {
            Ligne(toile, xR, haut + 15, xR, haut);
            toile.texte(xR - 18, haut + 17, droite, police, Qt::black);
            Ligne(toile, xL, haut + 15, xL, haut);
            toile.texte(xL - 18, haut + 17, gauche, police, Qt::black);
        }
    }
}

// Graduations en décibels dans la marge gauche, devant l'axe du module de chaque canal :
// 0 dB au sommet des courbes, le plancher sur l'axe.
void DessinerEchelleDecibels(Toile& toile, const QFont& police) {
    const QFontMetrics mesures(police);
    for (const int axe : {210, 490}) {
        const int sommet = static_cast<int>(ArrondiPair(axe - FacteurModule * Amplitude));
        toile.texte(Marge - 4 - mesures.horizontalAdvance(QStringLiteral("dB")),
                    sommet - 2 * mesures.height() + 2, QStringLiteral("dB"), police, Qt::black);
        for (const int niveau : {0, -50, -100}) {
            // Same formula as OrdonneeDecibels: if one changes without the other, the marks no
            // longer match the curve.
            const int y = static_cast<int>(
                ArrondiPair(axe - FacteurModule * Amplitude * (1 - niveau / PlancherDecibels)));
            Ligne(toile, Marge - 3, y, Marge, y);
            const QString texte = QString::number(niveau);
            // Au-dessus de sa graduation : le plancher laisse libres les étiquettes des fréquences.
            toile.texte(Marge - 5 - mesures.horizontalAdvance(texte), y - mesures.height() + 2,
                        texte, police, Qt::black);
        }
    }
}

} // namespace

LignesEnTete ConstruireEnTete(const TextesResultat& textes, QChar separateur) {
    const std::optional<int32_t> a = EntierDuChamp(textes.Ana1);
    const std::optional<int32_t> n = EntierDuChamp(textes.AnaLong);
    const std::optional<int32_t> f = EntierDuChamp(textes.FrEch);

    // En précision étendue : a + n − 1 ne peut déborder.
    std::optional<long double> debut;
    std::optional<long double> fin;
    // The start needs a, the end needs both a and n, so an unreadable length still leaves the
    // start shown. With a = 1001, n = 1000 and f = 1000, the times are 1 s and 2 s.
    if (a) {
        debut = static_cast<long double>(*a) - 1;
        if (n) {
            fin = static_cast<long double>(*a) + *n - 1;
        }
    }

    LignesEnTete lignes;
    lignes.fichier = QStringLiteral("Fichier analysé : ") + NomAffichable(textes.NomWave);
    lignes.intervalle = QStringLiteral("Intervalle analysé : de t= ") +
                        TexteTemps(debut, f, separateur) + QStringLiteral(" s à ") +
                        TexteTemps(fin, f, separateur) + QStringLiteral(" s ; échantillonnage à ") +
                        textes.FrEch + QStringLiteral(" Hz");
    lignes.tfr = QStringLiteral("TFR sur ") + textes.AnaLong + QStringLiteral(" points ; signal ") +
                 textes.NbCanaux + QStringLiteral(" avec ") + textes.Dyn +
                 QStringLiteral(" de dynamique");
    return lignes;
}

QString EtiquetteGraduation(int pas, int32_t freqEchant, int32_t n, QChar separateur) {
    // Produit entier sur 64 bits : une fréquence d'en-tête aberrante ne peut déborder.
    const int64_t produit = int64_t{64} * pas * freqEchant;
    const auto valeur = static_cast<float>(static_cast<long double>(produit) / n);
    return FormatNombre(valeur, ChiffresImage, separateur);
}

// maximum must not be zero, which DessinerCourbes ensures. On the axis at 210, a module equal to
// maximum lands at 98 and half of it at 154.
int OrdonneeModule(int axe, float re, float im, float maximum) {
    const long double racine = ModuleCase<long double>(re, im);
    return static_cast<int>(ArrondiPair(axe - racine * FacteurModule * Amplitude / maximum));
}

// A level of 0 dB lands 112 pixels above the axis, and a level of PlancherDecibels on it.
int OrdonneeDecibels(int axe, float re, float im, float maximum) {
    const long double niveau = NiveauDecibels(ModuleCase<long double>(re, im), maximum);
    return static_cast<int>(
        ArrondiPair(axe - FacteurModule * Amplitude * (1 - niveau / PlancherDecibels)));
}

// Positive phases go up: on the axis at 294, PiProgramme gives 238 and its opposite 350.
int OrdonneePhase(int axe, float phase) {
    return static_cast<int>(ArrondiPair(axe - phase * FacteurPhase * Amplitude / PiProgramme));
}

QFont PoliceResultat() {
    // Une famille vide avec un simple indice de style mène à une police mathématique.
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSize(10);
    return police;
}

QImage DessinerResultat(const EtatAnalyse& etat, const TextesResultat& textes) {
    const int32_t n = etat.LongAna;
    const QChar separateur = etat.Reglages.separateurDecimal;
    const QFont police = PoliceResultat();

    // The n columns have 50 pixels of margin on each side.
    QImage image(n + 100, HauteurImage, QImage::Format_RGB32);
    Toile toile(image);
    toile.effacer(Qt::white);
    toile.couleurPinceau(Qt::white);
    toile.couleurStylo(Qt::black);

    LignesEnTete lignes = ConstruireEnTete(textes, separateur);
    // Hors des choix de départ, la ligne de la transformée les nomme.
    if (etat.FenetreTransformee != FenetreAnalyse::Rectangulaire) {
        lignes.tfr += QStringLiteral(" ; ") + LibelleFenetre(etat.FenetreTransformee);
    }
    if (etat.Echelle == EchelleModule::Decibels) {
        lignes.tfr += QStringLiteral(" ; module en décibels");
    }
    toile.texte(55, 19, lignes.fichier, police, Qt::black);
    toile.texte(55, 39, lignes.intervalle, police, Qt::black);
    toile.texte(55, 59, lignes.tfr, police, Qt::black);
    toile.texte(55, 89, QStringLiteral("Canal 1, module et phase"), police, Qt::black);
    toile.texte(55, 369, QStringLiteral("Canal 2, module et phase"), police, Qt::black);

    toile.cadre(Marge, 14, n + Marge, 84);

    toile.couleurStylo(Qt::red);
    for (const int y : {210, 490, 294, 574}) {
        Ligne(toile, Marge, y, n + Marge, y);
    }
    // For an even n this is the column of frequency zero that the graduations start from: 561 for
    // n = 1024.
    const int x0 = Marge + (n - 1) / 2;
    Ligne(toile, x0, 89, x0, 644);

    toile.couleurStylo(Qt::black);
    DessinerGraduations(toile, n, etat.FreqEchant, police, separateur);
    toile.texte(n + 30, 190, QStringLiteral("Hz"), police, Qt::black);
    toile.texte(n + 30, 470, QStringLiteral("Hz"), police, Qt::black);

    if (etat.Echelle == EchelleModule::Decibels) {
        DessinerEchelleDecibels(toile, police);
    }

    // Drawn last, so that the curves cover the axes and marks they cross.
    DessinerCourbes(toile, etat, {etat.Spectre1Re, etat.Spectre1Im, true, 210, 294});
    DessinerCourbes(toile, etat, {etat.Spectre2Re, etat.Spectre2Im, etat.NbVoies == 2, 490, 574});
    return image;
}
