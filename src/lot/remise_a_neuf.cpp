#include "lot/remise_a_neuf.h"

#include "state/etat_analyse.h"

#include <algorithm>
#include <cstddef>

namespace {

// Se convertit en n'importe quel type : sert à compter les champs d'un agrégat.
struct NImporteQuoi {
    template <class T> operator T() const; // NOLINT : jamais appelée
};

// Nombre de champs de l'agrégat T : le plus grand nombre de valeurs qui l'initialisent.
template <class T, class... Valeurs> constexpr std::size_t NombreDeChamps() {
    if constexpr (requires { T{Valeurs{}..., NImporteQuoi{}}; }) {
        return NombreDeChamps<T, Valeurs..., NImporteQuoi>();
    } else {
        return sizeof...(Valeurs);
    }
}

} // namespace

// Un champ ajouté à l'état doit être remis à neuf ici aussi : le nombre des champs le
// rappelle, quel que soit le compilateur ou leur ordre (un test compare aussi l'état remis à
// neuf à un état neuf).
static_assert(NombreDeChamps<EtatAnalyse>() == 49, "champ de EtatAnalyse à remettre à neuf");

void RemettreANeuf(EtatAnalyse& etat) {
    const auto lues = static_cast<std::size_t>(
                          std::clamp(etat.NbPoints, int32_t{0}, EtatAnalyse::CapaciteTrames)) +
                      1;
    std::fill_n(etat.Canal1.begin(), lues, 0);
    std::fill_n(etat.Canal2.begin(), lues, 0);

    // Tous les autres champs valent zéro, faux ou vide dans un état neuf.
    etat.TailleFichier = {};
    etat.CodeFormat = {};
    etat.NbVoies = {};
    etat.FreqEchant = {};
    etat.AlignBloc = {};
    etat.BitsEch = {};
    etat.BitsEchelle = {};
    etat.LongData = {};
    etat.NbPoints = {};
    etat.DureeSec = {};
    etat.Max1 = {};
    etat.Max2 = {};
    etat.Crete = {};
    etat.DebutAna = {};
    etat.FinAna = {};
    etat.ExpoAna = {};
    etat.ExpoMax = {};
    etat.LongAna = {};
    etat.IndiceZero = {};
    etat.DebutVue = {};
    etat.LargeurVue1 = {};
    etat.LargeurVue2 = {};
    etat.SignauxLus = {};
    etat.TramesParColonne = 1;
    etat.TravailRe = {};
    etat.TravailIm = {};
    etat.Spectre1Re = {};
    etat.Spectre1Im = {};
    etat.Spectre2Re = {};
    etat.Spectre2Im = {};
    etat.MaxModule = {};
    etat.Fenetre = {};
    etat.FenetreTransformee = {};
    etat.Echelle = {};
    etat.TableCos = {};
    etat.RepDepart = {};
    etat.NomTrace = {};
    etat.NomBase = {};
    etat.NomCsv = {};
    etat.NomBmp = {};
    etat.SignalValide = {};
    etat.TransformeeSauvee = {};
    etat.EcrasementAccepte = {};
    etat.GrapheActive = {};
    etat.ImageResultat = ImageTenue();
    etat.Reglages = {};
    etat.JournalDesactive = {};
}
