#include "mainwindow/groupe_fourier.h"

#include "mainwindow/controles.h"
#include "state/textes_initiaux.h"

#include <QLabel>
#include <QResizeEvent>

GroupeFourier::GroupeFourier(QWidget* parent)
    : QGroupBox(QStringLiteral("Domaine fréquentiel"), parent) {
    setObjectName(QStringLiteral("Fourier"));
    setFixedHeight(231);
    setMinimumWidth(782); // plus étroit, le canal 2 couvrirait le canal 1
    // Positions absolues : les marges de titre du style ne déplacent aucun contrôle.
    Canal1FBox = creerCanal(QStringLiteral("Canal1FBox"), Module1, Phase1,
                            QStringLiteral("Module1"), QStringLiteral("Phase1"));
    Canal2FBox = creerCanal(QStringLiteral("Canal2FBox"), Module2, Phase2,
                            QStringLiteral("Module2"), QStringLiteral("Phase2"));
    Panel12 = creerPanneauBas();
    placer();
}

void GroupeFourier::resizeEvent(QResizeEvent* evenement) {
    QGroupBox::resizeEvent(evenement);
    placer();
}

void GroupeFourier::placer() {
    // Canal 1 ancré à gauche, canal 2 à droite, Panel12 en bas sur toute la largeur.
    Canal1FBox->setGeometry(2, 15, 385, 195);
    Canal2FBox->setGeometry(width() - 387, 15, 385, 195);
    Panel12->setGeometry(2, 210, width() - 4, 19);
}

QGroupBox* GroupeFourier::creerCanal(const QString& nomObjet, BoiteDessin*& module,
                                     BoiteDessin*& phase, const QString& nomModule,
                                     const QString& nomPhase) {
    auto* boite = new QGroupBox(QStringLiteral("Canal %1").arg(nomObjet.mid(5, 1)), this);
    boite->setObjectName(nomObjet);
    module = new BoiteDessin(nomModule, boite);
    module->setGeometry(2, 15, 381, 98);
    phase = new BoiteDessin(nomPhase, boite);
    phase->setGeometry(2, 113, 381, 80);
    return boite;
}

QWidget* GroupeFourier::creerPanneauBas() {
    auto* panneau = new QLabel(this);
    panneau->setObjectName(QStringLiteral("Panel12"));
    panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PremFreq = NouveauChamp(QStringLiteral("PremFreq"), TexteInitial(Champ::PremFreq),
                            {0, 0, 65, 21}, panneau, true, true);
    ScrollBar2 = new BarreDefilement(QStringLiteral("ScrollBar2"), panneau);
    ScrollBar2->setGeometry(64, 0, 257, 17);
    DernFreq = NouveauChamp(QStringLiteral("DernFreq"), TexteInitial(Champ::DernFreq),
                            {320, 0, 65, 21}, panneau, true, true);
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
