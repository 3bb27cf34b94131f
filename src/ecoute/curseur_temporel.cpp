#include "ecoute/curseur_temporel.h"

#include "ecoute/suivi_curseur.h"
#include "mainwindow/barre_defilement.h"
#include "mainwindow/boite_dessin.h"
#include "state/etat_analyse.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

TraitCurseur::TraitCurseur(QWidget& vue) : QWidget(&vue) {
    setObjectName(vue.objectName() + QStringLiteral("Curseur"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(vue.rect());
    vue.installEventFilter(this);
    hide();
}

void TraitCurseur::placer(std::optional<int> colonne) {
    if (colonne == colonne_) {
        return;
    }
    // Seules les deux colonnes changées sont repeintes, la vue dessous comprise.
    if (colonne_) {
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
    return false;
}

void TraitCurseur::paintEvent(QPaintEvent*) {
    if (colonne_) {
        QPainter peintre(this);
        peintre.fillRect(*colonne_, 0, 1, height(), QColor(0, 0, 255));
    }
}

CurseurTemporel::CurseurTemporel(EtatAnalyse& etat, BoiteDessin& vue1, BoiteDessin& vue2,
                                 BarreDefilement& barre)
    : etat_(etat), barre_(barre), trait1_(new TraitCurseur(vue1)), trait2_(new TraitCurseur(vue2)) {
}

void CurseurTemporel::montrerCurseur(int32_t trame) {
    // Sous une boîte modale, la vue ne bouge pas : une commande peut y attendre sa réponse.
    if (QApplication::activeModalWidget() == nullptr) {
        if (const std::optional<int32_t> decalage =
                DefilementPourCurseur(trame, etat_.DebutVue, etat_.LargeurVue1, barre_.maximum())) {
            barre_.definirPosition(*decalage);
        }
    }
    const std::optional<int> colonne = ColonneCurseur(trame, etat_.DebutVue, etat_.LargeurVue1);
    trait1_->placer(colonne);
    trait2_->placer(etat_.NbVoies == 2 ? colonne : std::nullopt);
}

void CurseurTemporel::cacherCurseur() {
    trait1_->placer(std::nullopt);
    trait2_->placer(std::nullopt);
}
