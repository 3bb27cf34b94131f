/*
 * Draws the signal of one or two channels in two boxes and keeps the offset DebutVue, the scroll
 * bar and the two edge fields in agreement. TraceTemp refreshes the width, scale and bar maximum,
 * then hands each channel to tracerCanal, which joins samples by segments at one frame per column
 * and uses min–max strokes beyond that. Frames count from 1 and DebutVue from 0, so the first
 * frame shown is DebutVue + 1. Setting a field or the bar runs its handler at once, so the state
 * is written before the control is changed.
 */
#include "mainwindow/vue_temporelle.h"

#include "common/conversion_entier.h"
#include "common/toile.h"
#include "fourier/fenetre_analyse.h"
#include "mainwindow/barre_defilement.h"
#include "mainwindow/boite_dessin.h"
#include "mainwindow/champ_texte.h"
#include "mainwindow/geometrie_temporelle.h"
#include "mainwindow/zoom_temporel.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/signal_charge.h"
#include "wave/intervalle_defaut.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QColor Aqua(0, 255, 255);
const QColor Rouge(255, 0, 0);
const QColor BleuMarine(0, 0, 128);

// Forme de la fenêtre d'analyse choisie sur la bande : 0 en bas, 1 en haut ; une trame par
// colonne de la boîte, comme le signal. La fenêtre rectangulaire n'est pas tracée.
void TracerFenetre(Toile& toile, const EtatAnalyse& etat, const BandeAnalyse& bande, int32_t v,
                   int hauteurBande, const PixelsImage& px) {
    // A band without columns is refused too, since the curve is read at both bande.gauche and
    // bande.droite - 1.
    if (etat.Fenetre == FenetreAnalyse::Rectangulaire || bande.droite <= bande.gauche) {
        return;
    }
    std::vector<double> w(static_cast<std::size_t>(etat.LongAna));
    ValeursFenetre(etat.Fenetre, etat.LongAna, w.data());
    const auto y = [&](int x) {
        const auto n = static_cast<std::size_t>(x + v + 1 - 10 - etat.DebutAna);
        return static_cast<int>(std::lround((hauteurBande - 1) * (1 - w[n])));
    };
    toile.couleurStylo(BleuMarine);
    toile.deplacerA(px(bande.gauche), y(bande.gauche));
    for (int x = bande.gauche + 1; x < bande.droite; ++x) {
        toile.ligneVers(px(x), y(x));
    }
    // La dernière ligne exclut son point d'arrivée ; une bande d'une colonne devient un point.
    toile.ligneVers(px(bande.droite - 1) + 1, y(bande.droite - 1));
}

} // namespace

int32_t VueTemporelle::derniereMontree() const {
    // The sum is made in 64 bits because the frame count grows with k. With DebutVue = 100,
    // LargeurVue1 = 599 and k = 4, the last frame is 100 + 2400 = 2500, or NbPoints if that is
    // smaller.
    if (etat_.TramesParColonne > 1) {
        const int64_t derniere = int64_t{etat_.DebutVue} + tramesVisibles();
        return static_cast<int32_t>(etat_.SignalValide ? std::min<int64_t>(derniere, etat_.NbPoints)
                                                       : derniere);
    }
    const int32_t derniere = etat_.DebutVue + 1 + etat_.LargeurVue1;
    return etat_.SignalValide && etat_.NbPoints < derniere ? etat_.NbPoints : derniere;
}

int32_t VueTemporelle::tramesParColonne() const {
    return etat_.TramesParColonne;
}

int64_t VueTemporelle::tramesVisibles() const {
    return TramesVisibles(etat_.LargeurVue1, etat_.TramesParColonne);
}

// Built on first use, both channels together, and kept until SignauxLus changes. The flag
// pyramidesFaites_ is needed because pyramidesDe_ starts at 0, which could equal the counter
// before anything is built. The reference points to a member that the next rebuild overwrites.
const PyramideMinMax& VueTemporelle::pyramide(int voie) {
    if (!pyramidesFaites_ || pyramidesDe_ != etat_.SignauxLus) {
        pyramides_[0].construire(etat_.Canal1.data(), etat_.NbPoints);
        pyramides_[1].construire(etat_.Canal2.data(), etat_.NbPoints);
        pyramidesDe_ = etat_.SignauxLus;
        pyramidesFaites_ = true;
    }
    return pyramides_[voie == 2 ? 1 : 0];
}

void VueTemporelle::tracerCanal(BoiteDessin& vue, int voie, int32_t largeur, int hBande,
                                bool avecJauge) {
    const int32_t v = etat_.DebutVue;
    const int32_t* canal = voie == 2 ? etat_.Canal2.data() : etat_.Canal1.data();
    ToileDeBoite toile = vue.toile();
    // En pixels de l'image : une colonne de la boîte par trame (ou par groupe de k trames),
    // l'ordonnée à la pleine résolution de l'écran.
    const PixelsImage px{vue.densite()};
    const int hauteur = vue.image().height();
    const int h = hauteur / 2;

    // The analysis band goes first so that the signal is drawn over it.
    const BandeAnalyse bande = CalculerBandeZoom(v, largeur, etat_.TramesParColonne, etat_.DebutAna,
                                                 etat_.FinAna, etat_.NbPoints);
    if (bande.visible) {
        toile.couleurStylo(Aqua);
        toile.couleurPinceau(Aqua);
        toile.rectangle(px(bande.gauche), 0, px(bande.droite), 2 * hBande);
        TracerFenetre(toile, etat_, bande, v, 2 * hBande, px);
    }
    toile.couleurStylo(Rouge);
    if (etat_.TramesParColonne > 1) {
        tracerEnveloppe(toile, vue, voie, largeur, avecJauge);
        return;
    }

    // Un signal plus court que la vue n'est tracé que sur ses trames.
    const int32_t dernierK = std::min(largeur, etat_.NbPoints - 1 - v);
    // dernierK keeps the highest index read at NbPoints: with v = 0, largeur = 600 and NbPoints =
    // 500 it is 499, and the last read is canal[500].
    int64_t y = OrdonneeEchantillon(canal[v + 1], h, etat_.Crete);
    const QString libelle = QStringLiteral("Tracé du signal sur canal 1 :");
    for (int32_t k = 1; k <= dernierK; ++k) {
        // Inside the loop dernierK is at least 1, so the fraction never divides by zero.
        if (avecJauge) {
            fenetre_.afficherProgression(
                libelle, static_cast<float>(static_cast<long double>(k) / dernierK));
        }
        const int64_t suivant = OrdonneeEchantillon(canal[v + 1 + k], h, etat_.Crete);
        TracerSegment(toile, px(10 + k - 1), px(10 + k), y, suivant, hauteur);
        y = suivant;
    }
    if (avecJauge) {
        fenetre_.terminerProgression();
    }
}

void VueTemporelle::tracerEnveloppe(Toile& toile, const BoiteDessin& vue, int voie, int32_t largeur,
                                    bool avecJauge) {
    const int32_t v = etat_.DebutVue;
    const PyramideMinMax& p = pyramide(voie);
    const PixelsImage px{vue.densite()};
    const int hauteur = vue.image().height();
    const int h = hauteur / 2;
    // Index of the last column to draw, inclusive: the view's edge or the column holding the last
    // frame, whichever comes first.
    const int32_t colonnes =
        std::min<int64_t>(largeur, ColonneDeTrame(v, etat_.TramesParColonne, etat_.NbPoints));
    const QString libelle = QStringLiteral("Tracé du signal sur canal 1 :");
    for (int32_t c = 0; c <= colonnes; ++c) {
        // Unlike the sample loop, this one starts at 0 and also runs when colonnes is 0, hence the
        // test before dividing.
        if (avecJauge && colonnes > 0) {
            fenetre_.afficherProgression(
                libelle, static_cast<float>(static_cast<long double>(c) / colonnes));
        }
        const MinMax m = EnveloppeColonne(p, v, etat_.TramesParColonne, c, etat_.NbPoints);
        // Du haut (le maximum) au bas (le minimum), rognés à l'image.
        const int64_t haut = std::max<int64_t>(0, OrdonneeEchantillon(m.max, h, etat_.Crete));
        const int64_t bas =
            std::min<int64_t>(hauteur - 1, OrdonneeEchantillon(m.min, h, etat_.Crete));
        // Ordinates grow downwards, so haut is normally the smaller. They cross when the whole
        // stroke lies outside the image: at height 200, two ordinates of 250 give haut = 250 and
        // bas = 199, and nothing is drawn.
        if (haut > bas) {
            continue;
        }
        // Fills every image pixel the box column covers, and at least one when two neighbouring
        // columns fall on the same pixel.
        for (int x = px(10 + c); x < std::max(px(10 + c) + 1, px(11 + c)); ++x) {
            toile.deplacerA(x, static_cast<int>(haut));
            // The end point is not drawn, so the + 1 includes bas and leaves one pixel when haut
            // equals bas.
            toile.ligneVers(x, static_cast<int>(bas) + 1);
        }
    }
    if (avecJauge) {
        fenetre_.terminerProgression();
    }
}

void VueTemporelle::reglerPas() {
    c_.ScrollBar1.setSingleStep(etat_.TramesParColonne);
    // Une page : le pas de l'ouverture à une trame par colonne, sinon la vue moins une colonne.
    c_.ScrollBar1.definirPasPage(etat_.TramesParColonne == 1
                                     ? PasPage(etat_.NbPoints)
                                     : static_cast<int>(std::min<int64_t>(
                                           tramesVisibles() - etat_.TramesParColonne, 32767)));
}

void VueTemporelle::changerEchelle(int32_t k, int64_t t, int32_t c) {
    // The scale is stored first because reglerPas and tramesVisibles read it from the state.
    etat_.TramesParColonne = k;
    reglerPas();
    const int32_t d = DebutAncre(t, c, etat_.TramesParColonne, etat_.NbPoints, etat_.LargeurVue1);
    // Set before the maximum: lowering that can move the bar and run ScrollBar1Change, which draws
    // from the state.
    etat_.DebutVue = d;
    c_.ScrollBar1.definirMaximum(
        DebutMaximal(etat_.NbPoints, etat_.LargeurVue1, etat_.TramesParColonne));
    if (c_.ScrollBar1.value() != d) {
        c_.ScrollBar1.definirPosition(d); // ScrollBar1Change : champs et tracé
        return;
    }
    // Written again because a handler nested in definirMaximum may have replaced it. The bar
    // already stands at d, so fields and drawing are done here.
    etat_.DebutVue = d;
    c_.PremierPoint.definirTexte(QString::number(d + 1));
    c_.DernierPoint.definirTexte(QString::number(derniereMontree()));
    TraceTemp();
}

void VueTemporelle::TraceTemp() {
    if (!SignalCharge(etat_, fenetre_.dialogues())) {
        return;
    }
    c_.GraphTemp1.effacer();
    // Stays false until both views are finished, so redessiner ignores a drawing in progress.
    dessinees_ = false;
    // Leaves 10 box pixels on each side: columns run from x = 10 to x = 10 + LargeurVue1, which
    // makes LargeurVue1 + 1 of them.
    etat_.LargeurVue1 = c_.GraphTemp1.width() - 20;
    // Demi-hauteur de la vue 1 en pixels de l'image : la bande des deux vues s'y arrête.
    const int h = c_.GraphTemp1.image().height() / 2;
    if (etat_.TramesParColonne > 1 &&
        etat_.TramesParColonne > EchelleToutLeSignal(etat_.NbPoints, etat_.LargeurVue1)) {
        // Un signal plus court, ou une vue plus large : tout le signal suffit.
        etat_.TramesParColonne = EchelleToutLeSignal(etat_.NbPoints, etat_.LargeurVue1);
        reglerPas();
    }
    // Un signal plus court que la vue n'a pas de défilement : maximum 0.
    c_.ScrollBar1.definirMaximum(
        DebutMaximal(etat_.NbPoints, etat_.LargeurVue1, etat_.TramesParColonne));
    // Read after the maximum is set, since lowering it may have changed DebutVue through the bar's
    // handler.
    c_.PremierPoint.definirTexte(QString::number(etat_.DebutVue + 1));
    c_.DernierPoint.definirTexte(QString::number(derniereMontree()));

    ++traces_;
    tracerCanal(c_.GraphTemp1, 1, etat_.LargeurVue1, h, !silencieux_);
    // Cleared even for a single channel, so no trace of an earlier two-channel signal remains.
    c_.GraphTemp2.effacer();
    if (etat_.NbVoies == 2) {
        etat_.LargeurVue2 = c_.GraphTemp2.width() - 20;
        tracerCanal(c_.GraphTemp2, 2, etat_.LargeurVue2, h, false);
    }
    dessinees_ = true;
    if (!silencieux_) {
        fenetre_.panneau(1, QStringLiteral("Tracé temporel terminé."));
    }
    // Runs after silent redraws too, once the state and both views are up to date.
    if (apresTrace) {
        apresTrace();
    }
}

void VueTemporelle::redessiner() {
    if (!dessinees_ || !etat_.SignalValide) {
        return;
    }
    // Les gestionnaires imbriqués (maximum de la barre abaissé) tracent en silence aussi.
    const QScopedValueRollback<bool> silence(silencieux_, true);
    TraceTemp();
}

void VueTemporelle::ScrollBar1Change() {
    etat_.DebutVue = c_.ScrollBar1.value();
    // The field's nested handler computes the same DebutVue again and sends the bar to the
    // position it already has, so the exchange settles.
    c_.PremierPoint.definirTexte(QString::number(c_.ScrollBar1.value() + 1));
    c_.DernierPoint.definirTexte(QString::number(derniereMontree()));
    TraceTemp();
}

void VueTemporelle::PremierPointChange() {
    // 0 stands for an empty or invalid entry and fails the range test below, leaving the view
    // alone.
    int32_t a = 0;
    const QString texte = c_.PremierPoint.text();
    if (fenetre_.entierValide(texte) && !texte.isEmpty()) {
        a = EntierDeTexte(texte);
    }
    // S trames montrées : S = LargeurVue1 + 1 à une trame par colonne.
    const int64_t s = tramesVisibles();
    // Accepts only a start that leaves a full view: with NbPoints = 10000 and s = 600, a goes from
    // 1 to 9401. A signal shorter than the view accepts none.
    if (a >= 1 && a <= etat_.NbPoints - s + 1) {
        etat_.DebutVue = a - 1;
        c_.DernierPoint.definirTexte(QString::number(a + s - 1));
        c_.ScrollBar1.definirPosition(etat_.DebutVue);
    }
}

void VueTemporelle::DernierPointChange() {
    // One past the last frame, so an unusable entry is rejected by the upper bound.
    int32_t b = etat_.NbPoints + 1;
    const QString texte = c_.DernierPoint.text();
    if (fenetre_.entierValide(texte) && !texte.isEmpty()) {
        b = EntierDeTexte(texte);
    }
    const int64_t s = tramesVisibles();
    // The mirror of PremierPointChange: with 10000 frames and s = 600, b = 600 gives DebutVue = 0
    // and b = 10000 gives 9400.
    if (b >= s && b <= etat_.NbPoints) {
        etat_.DebutVue = static_cast<int32_t>(b - s);
        c_.PremierPoint.definirTexte(QString::number(b - s + 1));
        c_.ScrollBar1.definirPosition(etat_.DebutVue);
    }
}
