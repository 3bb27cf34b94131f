/*
 * Shows the frame being heard as a vertical line one pixel wide, laid over the time views and the
 * sonagram. CurseurTemporel turns a frame number into a column for each view, scrolling the time
 * view first if needed, and gives it to the TraitCurseur overlays. An empty column hides an
 * overlay, which is also how the cursor is removed.
 */
#include "ecoute/curseur_temporel.h"

#include "ecoute/suivi_curseur.h"
#include "fenetre_sonagramme/vue_sonagramme.h"
#include "mainwindow/barre_defilement.h"
#include "mainwindow/boite_dessin.h"
#include "mainwindow/vue_temporelle.h"
#include "sonagramme/calcul_sonagramme.h"
#include "sonagramme/geometrie_sonagramme.h"
#include "state/etat_analyse.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <cmath>

TraitCurseur::TraitCurseur(QWidget& vue) : QWidget(&vue) {
    setObjectName(vue.objectName() + QStringLiteral("Curseur"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(vue.rect());
    // The filter lets the overlay, a child of the view, learn of the view's size changes.
    vue.installEventFilter(this);
    hide();
}

void TraitCurseur::placer(std::optional<int> colonne, const QList<QRect>& zones) {
    // Successive frames often fall on the same column, and these cost no repaint.
    if (colonne == colonne_ && zones == zones_) {
        return;
    }
    zones_ = zones;
    // Seules les deux colonnes changées sont repeintes, la vue dessous comprise.
    if (colonne_) {
        // The old column is marked for repainting before colonne_ is replaced, otherwise the
        // previous line would stay on screen.
        update(*colonne_, 0, 1, height());
    }
    colonne_ = colonne;
    if (colonne_) {
        update(*colonne_, 0, 1, height());
    }
    setVisible(colonne_.has_value());
}

bool TraitCurseur::eventFilter(QObject* objet, QEvent* evenement) {
    // La vue peut grandir avec la fenêtre : le trait la couvre toujours.
    if (objet == parent() && evenement->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    // The event is only observed: returning false lets the view handle it too.
    return false;
}

void TraitCurseur::paintEvent(QPaintEvent*) {
    if (!colonne_) {
        return;
    }
    QPainter peintre(this);
    const QRect trait(*colonne_, 0, 1, height());
    // The line is cut to each zone, so the gaps between the bands stay clear.
    for (const QRect& zone : zones_.isEmpty() ? QList<QRect>{rect()} : zones_) {
        peintre.fillRect(trait & zone, QColor(0, 0, 255));
    }
}

CurseurTemporel::CurseurTemporel(EtatAnalyse& etat, const VueTemporelle& vue, BoiteDessin& vue1,
                                 BoiteDessin& vue2, BarreDefilement& barre,
                                 VueSonagramme& sonagramme)
    : etat_(etat), vue_(vue), barre_(barre), sonagramme_(sonagramme),
      trait1_(new TraitCurseur(vue1)), trait2_(new TraitCurseur(vue2)),
      trait3_(new TraitCurseur(sonagramme)) {}

void CurseurTemporel::montrerCurseur(int32_t trame) {
    const int32_t k = vue_.tramesParColonne();
    // Sous une boîte modale, la vue ne bouge pas : une commande peut y attendre sa réponse.
    if (QApplication::activeModalWidget() == nullptr) {
        if (const std::optional<int32_t> decalage = DefilementPourCurseur(
                trame, etat_.DebutVue, etat_.LargeurVue1, k, barre_.maximum())) {
            barre_.definirPosition(*decalage);
        }
    }
    // DebutVue is read after any scroll, so the column matches the view as it now stands.
    const std::optional<int> colonne = ColonneCurseur(trame, etat_.DebutVue, etat_.LargeurVue1, k);
    trait1_->placer(colonne);
    // A mono signal has no second channel to follow, so its line stays hidden.
    trait2_->placer(etat_.NbVoies == 2 ? colonne : std::nullopt);
    placerSurSonagramme(trame);
}

void CurseurTemporel::placerSurSonagramme(int32_t trame) {
    // Le sonagramme montré doit être celui du signal chargé (pas un calcul périmé).
    const Sonagramme* s = sonagramme_.sonagramme();
    // The match is judged on sample rate and frame count. The test for a positive rate also
    // protects the division below.
    if (s == nullptr || s->freqEchant != etat_.FreqEchant || s->nbEch != etat_.NbPoints ||
        s->freqEchant <= 0) {
        trait3_->placer(std::nullopt);
        return;
    }
    const GeometrieSonagramme g = sonagramme_.geometrie();
    // Milieu de la trame, qui occupe de (trame − 1) / Fe à trame / Fe.
    const double x = AbscisseDeTemps(g, *s, (trame - 0.5) / s->freqEchant);
    QList<QRect> bandes;
    for (int v = 0; v < g.voies; ++v) {
        bandes << g.bandes[static_cast<std::size_t>(v)];
    }
    trait3_->placer(static_cast<int>(std::lround(x)), bandes);
}

void CurseurTemporel::cacherCurseur() {
    trait1_->placer(std::nullopt);
    trait2_->placer(std::nullopt);
    trait3_->placer(std::nullopt);
}
