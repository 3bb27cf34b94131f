#include "mainwindow/barre_etat.h"

#include "common/nom_systeme.h"
#include "mainwindow/progression.h"

#include <cmath>

namespace {

std::chrono::nanoseconds HorlogeMonotone() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

// Appels identiques entre deux lectures de l'horloge quand un état attend : la lecture
// coûte plus que l'appel lui-même (une trame lue).
constexpr int AppelsParLecture = 256;

} // namespace

BarreEtat::BarreEtat(QWidget* parent, Horloge horloge)
    : QStatusBar(parent), horloge_(horloge ? std::move(horloge) : Horloge(HorlogeMonotone)) {
    setObjectName(QStringLiteral("StatusBar1"));
    setFixedHeight(33);
    setSizeGripEnabled(false);
    const std::array<int, 3> largeurs{150, 500, 50};
    const std::array<QString, 3> textes{QStringLiteral("Opération"), QStringLiteral("Message"),
                                        QStringLiteral("V1.02")};
    for (int i = 0; i < 3; ++i) {
        auto* etiquette = new QLabel(textes[static_cast<std::size_t>(i)], this);
        etiquette->setObjectName(QStringLiteral("Panneau%1").arg(i));
        etiquette->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        etiquette->setFixedWidth(largeurs[static_cast<std::size_t>(i)]);
        etiquette->setTextFormat(Qt::PlainText);
        addWidget(etiquette);
        panneaux_[static_cast<std::size_t>(i)] = etiquette;
    }
}

void BarreEtat::panneau(int index, const QString& texteDonne) {
    const QString texte = NomAffichable(texteDonne);
    QLabel* etiquette = panneaux_.at(static_cast<std::size_t>(index));
    if (index == 1) {
        // L'état de jauge que le message remplace a été vu, comme la fin de sa boucle.
        if (etiquette->text() != texte) {
            peindreJaugeEnAttente();
        }
        oublierJauge();
    }
    if (etiquette->text() != texte) {
        etiquette->setText(texte);
    }
}

QString BarreEtat::textePanneau(int index) const {
    return panneaux_.at(static_cast<std::size_t>(index))->text();
}

void BarreEtat::attendreHorloge() {
    appelsAvantHorloge_ = AppelsParLecture;
    if (horloge_() - dernierePeinture_ >= IntervalleJauge) {
        repeindre();
    }
}

void BarreEtat::changerProgression(const QString& libelle, float fraction) {
    const bool memeLibelle = jaugeAffichee_ && libelle == libelleJauge_;
    const int64_t pourcent = PourcentProgression(fraction);
    if (memeLibelle && pourcent == pourcentJauge_) {
        // Même texte, hors de l'intervalle rapide (bord d'arrondi, autre objet libellé).
        if (jaugeEnAttente_ && --appelsAvantHorloge_ <= 0) {
            attendreHorloge();
        }
        return;
    }
    // Un autre libellé, ou un pourcentage qui recule, commence une nouvelle boucle.
    const bool nouvelleBoucle = !memeLibelle || pourcent < pourcentJauge_;
    if (nouvelleBoucle) {
        peindreJaugeEnAttente();
    }
    const QString texte = TexteProgression(libelle, pourcent);
    libelleJauge_ = libelle;
    pourcentJauge_ = pourcent;
    jaugeAffichee_ = true;
    // Fractions f dont f × 100 (exact en double) est strictement à moins d'une demie de
    // pourcent : bornes arrondies vers l'intérieur, le cas douteux passe par ici.
    const auto p = static_cast<double>(pourcent);
    basRapide_ = std::nextafter((p - 0.5) / 100.0, 2.0);
    hautRapide_ = std::nextafter((p + 0.5) / 100.0, -2.0);
    if (panneaux_[1]->text() == texte) {
        return;
    }
    panneaux_[1]->setText(texte);
    if (nouvelleBoucle || horloge_() - dernierePeinture_ >= IntervalleJauge) {
        repeindre();
    } else {
        jaugeEnAttente_ = true;
        appelsAvantHorloge_ = AppelsParLecture;
    }
}

void BarreEtat::terminerProgression() {
    peindreJaugeEnAttente();
}

void BarreEtat::peindreJaugeEnAttente() {
    if (jaugeEnAttente_) {
        repeindre();
    }
}

void BarreEtat::repeindre() {
    ++repeintures_;
    jaugeEnAttente_ = false;
    dernierePeinture_ = horloge_();
    repaint();
}
