#include "mainwindow/barre_etat.h"

#include "mainwindow/progression.h"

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

void BarreEtat::panneau(int index, const QString& texte) {
    QLabel* etiquette = panneaux_.at(static_cast<std::size_t>(index));
    if (index == 1) {
        // L'état de jauge que le message remplace a été vu, comme la fin de sa boucle.
        if (etiquette->text() != texte) {
            peindreJaugeEnAttente();
        }
        jaugeAffichee_ = false;
    }
    if (etiquette->text() != texte) {
        etiquette->setText(texte);
    }
}

QString BarreEtat::textePanneau(int index) const {
    return panneaux_.at(static_cast<std::size_t>(index))->text();
}

void BarreEtat::afficherProgression(const QString& libelle, float fraction) {
    // Appelée à chaque trame : tant que la fraction reste strictement à l'intérieur de
    // l'intervalle du pourcentage affiché, rien ne change (produit exact en double).
    const double centieme = static_cast<double>(fraction) * 100.0;
    const bool memeLibelle = jaugeAffichee_ && (libelle.constData() == libelleJauge_.constData() ||
                                                libelle == libelleJauge_);
    const auto affiche = static_cast<double>(pourcentJauge_);
    const bool memeTexte = memeLibelle && ((centieme > affiche - 0.5 && centieme < affiche + 0.5) ||
                                           PourcentProgression(fraction) == pourcentJauge_);
    if (memeTexte) {
        if (jaugeEnAttente_ && --appelsAvantHorloge_ <= 0) {
            appelsAvantHorloge_ = AppelsParLecture;
            if (horloge_() - dernierePeinture_ >= IntervalleJauge) {
                repeindre();
            }
        }
        return;
    }
    const int64_t pourcent = PourcentProgression(fraction);
    // Un autre libellé, ou un pourcentage qui recule, commence une nouvelle boucle.
    const bool nouvelleBoucle = !memeLibelle || pourcent < pourcentJauge_;
    if (nouvelleBoucle) {
        peindreJaugeEnAttente();
    }
    const QString texte = TexteProgression(libelle, pourcent);
    libelleJauge_ = libelle;
    pourcentJauge_ = pourcent;
    jaugeAffichee_ = true;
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
