#include "mainwindow/groupe_fourier.h"

#include "mainwindow/controles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

GroupeFourier::GroupeFourier(QWidget* parent)
    : QGroupBox(QStringLiteral("Domaine fréquentiel"), parent) {
    setObjectName(QStringLiteral("Fourier"));
    setFixedHeight(231);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    auto* canaux = new QHBoxLayout;
    canaux->setSpacing(0);
    canaux->addWidget(creerCanal(QStringLiteral("Canal1FBox"), Module1, Phase1,
                                 QStringLiteral("Module1"), QStringLiteral("Phase1")));
    canaux->addStretch();
    canaux->addWidget(creerCanal(QStringLiteral("Canal2FBox"), Module2, Phase2,
                                 QStringLiteral("Module2"), QStringLiteral("Phase2")));
    disposition->addLayout(canaux);
    disposition->addWidget(creerPanneauBas());
}

QGroupBox* GroupeFourier::creerCanal(const QString& nomObjet, BoiteDessin*& module,
                                     BoiteDessin*& phase, const QString& nomModule,
                                     const QString& nomPhase) {
    auto* boite = new QGroupBox(QStringLiteral("Canal %1").arg(nomObjet.mid(5, 1)), this);
    boite->setObjectName(nomObjet);
    boite->setFixedSize(385, 195);
    auto* disposition = new QVBoxLayout(boite);
    disposition->setContentsMargins(0, 0, 0, 1);
    disposition->setSpacing(0);
    disposition->setAlignment(Qt::AlignHCenter);
    module = new BoiteDessin(nomModule, boite);
    module->setFixedSize(381, 98);
    phase = new BoiteDessin(nomPhase, boite);
    phase->setFixedWidth(381);
    disposition->addWidget(module);
    disposition->addWidget(phase);
    return boite;
}

QWidget* GroupeFourier::creerPanneauBas() {
    auto* panneau = new QLabel(this);
    panneau->setObjectName(QStringLiteral("Panel12"));
    panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panneau->setFixedHeight(19);
    PremFreq = NouveauChamp(QStringLiteral("PremFreq"), QStringLiteral("Gauche"), {0, 0, 65, 21},
                            panneau, true, true);
    ScrollBar2 = new BarreDefilement(QStringLiteral("ScrollBar2"), panneau);
    ScrollBar2->setGeometry(64, 0, 257, 17);
    DernFreq = NouveauChamp(QStringLiteral("DernFreq"), QStringLiteral("Droite"), {320, 0, 65, 21},
                            panneau, true, true);
    LanceTFR = new BoutonCommande(QStringLiteral("Lancer la transformation de Fourier"), panneau);
    LanceTFR->setObjectName(QStringLiteral("LanceTFR"));
    LanceTFR->setGeometry(400, 0, 369, 17);
    QFont police(QStringLiteral("Arial Black"));
    police.setPixelSize(11);
    police.setBold(true);
    LanceTFR->setFont(police);
    QPalette palette = LanceTFR->palette();
    palette.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    LanceTFR->setPalette(palette);
    return panneau;
}
