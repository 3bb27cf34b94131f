#include "mainwindow/barre_etat.h"

#include "mainwindow/progression.h"

BarreEtat::BarreEtat(QWidget* parent) : QStatusBar(parent) {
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
    if (memeLibelle && centieme > affiche - 0.5 && centieme < affiche + 0.5) {
        return;
    }
    const int64_t pourcent = PourcentProgression(fraction);
    if (memeLibelle && pourcent == pourcentJauge_) {
        return;
    }
    const QString texte = TexteProgression(libelle, pourcent);
    libelleJauge_ = libelle;
    pourcentJauge_ = pourcent;
    jaugeAffichee_ = true;
    if (panneaux_[1]->text() != texte) {
        panneaux_[1]->setText(texte);
        repeindre();
    }
}

void BarreEtat::repeindre() {
    ++repeintures_;
    repaint();
}
