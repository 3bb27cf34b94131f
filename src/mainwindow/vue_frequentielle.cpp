#include "mainwindow/vue_frequentielle.h"

#include "common/arrondi.h"
#include "common/format_nombre.h"
#include "common/pi_programme.h"
#include "fourier/echelle_module.h"
#include "fourier/module_case.h"
#include "fourier/phase_table.h"
#include "mainwindow/barre_defilement.h"
#include "mainwindow/boite_dessin.h"
#include "mainwindow/geometrie_frequence.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/signal_charge.h"

#include <QFontMetrics>
#include <QScopedValueRollback>

namespace {

const QColor Vert(0, 128, 0);
const QColor Noir(0, 0, 0);

int YModule(float re, float im, int hM, float maxModule) {
    const auto module = static_cast<float>(ModuleCase<long double>(re, im));
    const auto y = static_cast<float>(hM - static_cast<long double>(hM) * module / maxModule);
    return static_cast<int>(ArrondiPair(y));
}

// Niveau en décibels sous le plus grand module du canal : 0 dB en haut, le plancher sur l'axe.
int YDecibels(float re, float im, int hM, float maxCanal) {
    const double niveau =
        maxCanal > 0 ? NiveauDecibels(ModuleCase<long double>(re, im), maxCanal) : PlancherDecibels;
    return static_cast<int>(ArrondiPair(hM * niveau / PlancherDecibels));
}

int YPhase(float phase, int hP) {
    const auto y = static_cast<float>(hP - static_cast<long double>(hP) * phase / PiProgramme);
    return static_cast<int>(ArrondiPair(y));
}

// Polyligne des cases first à last, x partant de x0 ; la première ligne finit où
// le crayon se trouve déjà. Abscisses prévues en pixels de la boîte, tracées en pixels de
// l'image.
template <typename FonctionY> void Courbe(BoiteDessin& boite, const Geometrie& g, FonctionY y) {
    ToileDeBoite toile = boite.toile();
    const PixelsImage px{boite.densite()};
    toile.couleurStylo(Vert);
    if (g.first > g.last) {
        return;
    }
    toile.deplacerA(px(g.x0), y(g.first));
    int x = g.x0;
    for (int k = g.first; k <= g.last; ++k) {
        toile.ligneVers(px(x), y(k));
        x += g.d;
    }
    if (g.caseUnique) {
        // Une ligne vers son propre point ne dessine rien : la case unique devient un point.
        toile.ligneVers(px(g.x0) + 1, y(g.first));
    }
}

// Fréquence de la ligne de grille i, en hertz, rangée en simple précision.
float FrequenceGrille(const EtatAnalyse& etat, const Geometrie& g, int pos, int i) {
    const int64_t N = etat.LongAna;
    if (N / 2 == 0) {
        return 0; // une seule case : la fréquence nulle
    }
    const int64_t decalage = static_cast<int64_t>(pos - etat.IndiceZero) * etat.FreqEchant;
    const int64_t ecart = static_cast<int64_t>(i) * g.W4 * etat.FreqEchant;
    const long double f = static_cast<long double>(decalage) / static_cast<long double>(N) +
                          static_cast<long double>(ecart) / static_cast<long double>(N * g.d);
    return static_cast<float>(f);
}

// Haut et bas de l'échelle, au bout droit de la vue du module : 0 dB en haut, le plancher
// juste au-dessus de l'axe. Mesures de la police en pixels de la boîte, ramenées à l'image.
void EtiquettesDecibels(ToileDeBoite& toile, const BoiteDessin& module, int hM, int largeur,
                        QColor couleur) {
    const PixelsImage px{module.densite()};
    const QFontMetrics mesures(module.font());
    const QString haut = QStringLiteral("0 dB");
    const QString bas = QString::number(PlancherDecibels) + QStringLiteral(" dB");
    toile.texte(px(largeur - 12 - mesures.horizontalAdvance(haut)), 0, haut, module.font(),
                couleur);
    toile.texte(px(largeur - 12 - mesures.horizontalAdvance(bas)), hM - px(mesures.height()), bas,
                module.font(), couleur);
}

using Spectre = std::array<float, EtatAnalyse::CapaciteSpectre>;

// Module, phase, axes, grille et étiquettes d'un canal. Les demi-hauteurs sont celles des
// images (pixels de l'écran) ; les écarts fixes du dessin (5, 10 pixels) y sont ramenés.
void TracerCanal(const EtatAnalyse& etat, const Geometrie& g, int pos, int largeur, float maxModule,
                 BoiteDessin& module, BoiteDessin& phase, const Spectre& re, const Spectre& im) {
    const PixelsImage px{module.densite()};
    const int hM = module.image().height() / 2;
    const int hP = phase.image().height() / 2;
    if (etat.Echelle == EchelleModule::Decibels) {
        const float maxCanal = PlusGrandModule(re.data(), im.data(), etat.LongAna);
        Courbe(module, g, [&](int k) {
            return YDecibels(re[static_cast<std::size_t>(k)], im[static_cast<std::size_t>(k)], hM,
                             maxCanal);
        });
    } else {
        Courbe(module, g, [&](int k) {
            return YModule(re[static_cast<std::size_t>(k)], im[static_cast<std::size_t>(k)], hM,
                           maxModule);
        });
    }
    Courbe(phase, g, [&](int k) {
        const float phi = PhaseParTable(etat.TableCos, re[static_cast<std::size_t>(k)],
                                        im[static_cast<std::size_t>(k)]);
        return YPhase(phi, hP);
    });

    ToileDeBoite toileModule = module.toile();
    ToileDeBoite toilePhase = phase.toile();
    toileModule.couleurStylo(Noir);
    toilePhase.couleurStylo(Noir);
    toileModule.deplacerA(px(10), hM + 1);
    toileModule.ligneVers(px(largeur - 10), hM + 1);
    toilePhase.deplacerA(px(10), hP);
    toilePhase.ligneVers(px(largeur - 10), hP);

    // Étiquettes opaques sur le fond de la vue, police et couleur de la fenêtre.
    toileModule.couleurPinceau(module.palette().color(QPalette::Window));
    const QColor couleurTexte = module.palette().color(QPalette::WindowText);
    for (int i = -2; i <= 2; ++i) {
        const int x = px(g.c + 10 + i * g.W4);
        toileModule.deplacerA(x, px(5));
        toileModule.ligneVers(x, hM + px(5));
        toilePhase.deplacerA(x, px(5));
        toilePhase.ligneVers(x, hP + px(5));
        const QString etiquette =
            FormatNombre(FrequenceGrille(etat, g, pos, i), 5, etat.Reglages.separateurDecimal) +
            QStringLiteral(" Hz");
        toileModule.texte(x, hM + px(10), etiquette, module.font(), couleurTexte);
    }
    if (etat.Echelle == EchelleModule::Decibels) {
        EtiquettesDecibels(toileModule, module, hM, largeur, couleurTexte);
    }
}

} // namespace

void VueFrequentielle::TraceTFR() {
    if (!SignalCharge(etat_, fenetre_.dialogues())) {
        return;
    }
    effacer();
    const int largeur = c_.Module1.width();
    const int pos = c_.ScrollBar2.value();
    const Geometrie g = CalculerGeometrie(largeur, etat_.LongAna, pos);
    fenetre_.definirTexteChamp(Champ::PremFreq, QString::number(g.first));
    fenetre_.definirTexteChamp(Champ::DernFreq, QString::number(g.last));

    float maxModule = etat_.MaxModule;
    if (maxModule == 0) {
        maxModule = 1;
        if (!silencieux_) {
            // Échelle 1 jusqu'à la prochaine transformée : l'avertissement ne revient pas.
            etat_.MaxModule = 1;
            fenetre_.dialogues().avertissement(
                QStringLiteral("Module du canal 1 constamment nul !!"));
        }
    }
    TracerCanal(etat_, g, pos, largeur, maxModule, c_.Module1, c_.Phase1, etat_.Spectre1Re,
                etat_.Spectre1Im);
    if (etat_.NbVoies == 2) {
        TracerCanal(etat_, g, pos, largeur, maxModule, c_.Module2, c_.Phase2, etat_.Spectre2Re,
                    etat_.Spectre2Im);
    }
    dessinees_ = true;
}

void VueFrequentielle::redessiner() {
    if (!dessinees_ || !etat_.SignalValide) {
        return;
    }
    const QScopedValueRollback<bool> silence(silencieux_, true);
    TraceTFR();
}

void VueFrequentielle::ScrollBar2Change() {
    if (etat_.SignalValide) {
        TraceTFR();
    }
}

void VueFrequentielle::effacer() {
    c_.Module1.effacer();
    c_.Phase1.effacer();
    c_.Module2.effacer();
    c_.Phase2.effacer();
    dessinees_ = false;
}
