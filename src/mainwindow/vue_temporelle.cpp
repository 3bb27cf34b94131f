#include "mainwindow/vue_temporelle.h"

#include "common/conversion_entier.h"
#include "common/toile.h"
#include "fourier/fenetre_analyse.h"
#include "mainwindow/barre_defilement.h"
#include "mainwindow/boite_dessin.h"
#include "mainwindow/champ_texte.h"
#include "mainwindow/geometrie_temporelle.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/signal_charge.h"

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
    const int32_t derniere = etat_.DebutVue + 1 + etat_.LargeurVue1;
    return etat_.SignalValide && etat_.NbPoints < derniere ? etat_.NbPoints : derniere;
}

void VueTemporelle::tracerCanal(BoiteDessin& vue, const int32_t* canal, int32_t largeur, int hBande,
                                bool avecJauge) {
    const int32_t v = etat_.DebutVue;
    ToileDeBoite toile = vue.toile();
    // En pixels de l'image : une trame par colonne de la boîte, l'ordonnée à la pleine
    // résolution de l'écran.
    const PixelsImage px{vue.densite()};
    const int hauteur = vue.image().height();
    const int h = hauteur / 2;

    const BandeAnalyse bande = CalculerBande(v, largeur, etat_.DebutAna, etat_.FinAna);
    if (bande.visible) {
        toile.couleurStylo(Aqua);
        toile.couleurPinceau(Aqua);
        toile.rectangle(px(bande.gauche), 0, px(bande.droite), 2 * hBande);
        TracerFenetre(toile, etat_, bande, v, 2 * hBande, px);
    }

    // Un signal plus court que la vue n'est tracé que sur ses trames.
    const int32_t dernierK = std::min(largeur, etat_.NbPoints - 1 - v);
    toile.couleurStylo(Rouge);
    int64_t y = OrdonneeEchantillon(canal[v + 1], h, etat_.Crete);
    const QString libelle = QStringLiteral("Tracé du signal sur canal 1 :");
    for (int32_t k = 1; k <= dernierK; ++k) {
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

void VueTemporelle::TraceTemp() {
    if (!SignalCharge(etat_, fenetre_.dialogues())) {
        return;
    }
    c_.GraphTemp1.effacer();
    dessinees_ = false;
    etat_.LargeurVue1 = c_.GraphTemp1.width() - 20;
    // Demi-hauteur de la vue 1 en pixels de l'image : la bande des deux vues s'y arrête.
    const int h = c_.GraphTemp1.image().height() / 2;
    // Un signal plus court que la vue n'a pas de défilement : maximum 0.
    c_.ScrollBar1.definirMaximum(std::max(0, etat_.NbPoints - 1 - etat_.LargeurVue1));
    c_.PremierPoint.definirTexte(QString::number(etat_.DebutVue + 1));
    c_.DernierPoint.definirTexte(QString::number(derniereMontree()));

    ++traces_;
    tracerCanal(c_.GraphTemp1, etat_.Canal1.data(), etat_.LargeurVue1, h, !silencieux_);
    c_.GraphTemp2.effacer();
    if (etat_.NbVoies == 2) {
        etat_.LargeurVue2 = c_.GraphTemp2.width() - 20;
        tracerCanal(c_.GraphTemp2, etat_.Canal2.data(), etat_.LargeurVue2, h, false);
    }
    dessinees_ = true;
    if (!silencieux_) {
        fenetre_.panneau(1, QStringLiteral("Tracé temporel terminé."));
    }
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
    c_.PremierPoint.definirTexte(QString::number(c_.ScrollBar1.value() + 1));
    c_.DernierPoint.definirTexte(QString::number(derniereMontree()));
    TraceTemp();
}

void VueTemporelle::PremierPointChange() {
    int32_t a = 0;
    const QString texte = c_.PremierPoint.text();
    if (fenetre_.entierValide(texte) && !texte.isEmpty()) {
        a = EntierDeTexte(texte);
    }
    if (a >= 1 && a <= etat_.NbPoints - etat_.LargeurVue1) {
        etat_.DebutVue = a - 1;
        c_.DernierPoint.definirTexte(QString::number(a + etat_.LargeurVue1));
        c_.ScrollBar1.definirPosition(etat_.DebutVue);
    }
}

void VueTemporelle::DernierPointChange() {
    int32_t b = etat_.NbPoints + 1;
    const QString texte = c_.DernierPoint.text();
    if (fenetre_.entierValide(texte) && !texte.isEmpty()) {
        b = EntierDeTexte(texte);
    }
    if (b >= etat_.LargeurVue1 + 1 && b <= etat_.NbPoints) {
        etat_.DebutVue = b - 1 - etat_.LargeurVue1;
        c_.PremierPoint.definirTexte(QString::number(b - etat_.LargeurVue1));
        c_.ScrollBar1.definirPosition(etat_.DebutVue);
    }
}
