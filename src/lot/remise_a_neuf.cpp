#include "lot/remise_a_neuf.h"

#include "state/etat_analyse.h"

#include <algorithm>
#include <cstddef>

// Un champ ajouté à l'état doit l'être ici aussi : la taille le rappelle.
static_assert(sizeof(EtatAnalyse) == 4328272, "champ de EtatAnalyse à remettre à neuf");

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
    etat.ImageResultat = {};
    etat.Reglages = {};
    etat.JournalDesactive = {};
}
