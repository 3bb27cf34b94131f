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

// L'état est entièrement fixé avant les champs : les gestionnaires de changement des
// champs, s'il y en a, trouvent ainsi un état déjà juste et n'y changent rien.
void DefinirAnalyseParDefaut(EtatAnalyse& etat, Fenetre& fenetre) {
    int32_t exposant = ExposantMaximal(etat.NbPoints);
    if (exposant > ExposantLimite) {
        exposant = ExposantLimite;
        fenetre.dialogues().avertissement(QStringLiteral("La longueur d'analyse est limitée à ") +
                                          QString::number(1 << ExposantLimite) +
                                          QStringLiteral(" points. Cliquez sur OK."));
    }
    etat.ExpoMax = exposant;
    etat.definirIntervalle(1, exposant);
    fenetre.definirTexteChamp(Champ::Expo, QString::number(etat.ExpoAna));
    fenetre.definirTexteChamp(Champ::AnaLong, QString::number(etat.LongAna));
    fenetre.definirTexteChamp(Champ::AnaFin, QString::number(etat.FinAna));
    fenetre.definirTexteChamp(Champ::Ana1, QStringLiteral("1"));
}
