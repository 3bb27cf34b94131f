#pragma once

#include "mainwindow/barre_defilement.h"
#include "mainwindow/boite_dessin.h"
#include "mainwindow/champ_texte.h"
#include "mainwindow/tsonagrix.h"
#include "state/etat_analyse.h"
#include "support/programme_test.h"

#include <QPushButton>
#include <bit>
#include <cstdint>
#include <functional>

// Un signal « chargé » fabriqué directement dans l'état, comme le laisserait l'ouverture
// d'un fichier : intervalle par défaut au premier point, longueur 2^expo.
struct SignalDeTest {
    int32_t nbPoints = 1000;
    int32_t nbVoies = 1;
    int32_t freqEchant = 8000;
    int32_t expo = 8;
    // Échantillon du canal (1 ou 2) à la trame j (à partir de 1).
    std::function<int32_t(int canal, int32_t trame)> echantillon = [](int, int32_t) { return 0; };

    void charger(EtatAnalyse& etat) const {
        etat.SignalValide = true;
        etat.NbVoies = nbVoies;
        etat.NbPoints = nbPoints;
        etat.FreqEchant = freqEchant;
        for (int32_t j = 1; j <= nbPoints; ++j) {
            etat.Canal1[static_cast<std::size_t>(j)] = echantillon(1, j);
            etat.Canal2[static_cast<std::size_t>(j)] = nbVoies == 2 ? echantillon(2, j) : 0;
        }
        const int log2 = static_cast<int>(std::bit_width(static_cast<uint32_t>(nbPoints))) - 1;
        etat.ExpoMax = log2 < 12 ? log2 : 12;
        etat.definirIntervalle(1, expo);
    }
};

inline ChampTexte& ChampDe(ProgrammeTest& p, Champ champ) {
    return *p.fenetre().champ(champ);
}

// Clic sur le bouton de la transformée, comme l'utilisateur.
inline void CliquerLanceTFR(ProgrammeTest& p) {
    p.fenetre().fourier().LanceTFR->click();
}
