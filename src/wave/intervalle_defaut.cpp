#include "wave/intervalle_defaut.h"

#include "common/exposant_maximal.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"

#include <algorithm>

namespace {
constexpr int32_t ExposantLimite = 12;
} // namespace

int32_t PasPage(int32_t nbPoints) {
    return std::clamp(nbPoints / 10, 1, 32767);
}

// Chaque valeur est fixée dans l'état avant son champ : les gestionnaires de changement
// des champs, s'il y en a, trouvent ainsi un état déjà juste et n'y changent rien.
void DefinirAnalyseParDefaut(EtatAnalyse& etat, Fenetre& fenetre) {
    etat.DebutAna = 1;
    etat.ExpoAna = ExposantMaximal(etat.NbPoints);
    if (etat.ExpoAna > ExposantLimite) {
        etat.ExpoAna = ExposantLimite;
        fenetre.dialogues().avertissement(QStringLiteral("La longueur d'analyse est limitée à ") +
                                          QString::number(1 << ExposantLimite) +
                                          QStringLiteral(" points. Cliquez sur OK."));
    }
    etat.ExpoMax = etat.ExpoAna;
    fenetre.definirTexteChamp(Champ::Expo, QString::number(etat.ExpoAna));
    etat.LongAna = 1 << etat.ExpoAna;
    fenetre.definirTexteChamp(Champ::AnaLong, QString::number(etat.LongAna));
    etat.FinAna = etat.DebutAna + etat.LongAna - 1;
    fenetre.definirTexteChamp(Champ::AnaFin, QString::number(etat.FinAna));
    etat.IndiceZero = (etat.LongAna - 1) / 2;
    fenetre.definirTexteChamp(Champ::Ana1, QStringLiteral("1"));
}
