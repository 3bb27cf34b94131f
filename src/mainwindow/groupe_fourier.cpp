/*
 * Builds two channel boxes, each with two stacked views, above a strip that holds a scroll bar,
 * two bounds and a button. The constructor creates every widget and then calls placer, which works
 * out the positions from the current size and runs again on each resize. placer uses the pointers
 * without testing them, so all the creation calls must come before it.
 */
#include "mainwindow/groupe_fourier.h"

#include "mainwindow/controles.h"
#include "mainwindow/partage_place.h"

#include <QLabel>
#include <QResizeEvent>

GroupeFourier::GroupeFourier(QWidget* parent)
    : QGroupBox(QStringLiteral("Domaine fréquentiel"), parent) {
    setObjectName(QStringLiteral("Fourier"));
    setMinimumSize(LargeurMinimale, HauteurFourierDessin);
    // Positions absolues : les marges de titre du style ne déplacent aucun contrôle.
    Canal1FBox = creerCanal(QStringLiteral("Canal1FBox"), Module1, Phase1,
                            QStringLiteral("Module1"), QStringLiteral("Phase1"));
    Canal2FBox = creerCanal(QStringLiteral("Canal2FBox"), Module2, Phase2,
                            QStringLiteral("Module2"), QStringLiteral("Phase2"));
    Panel12 = creerPanneauBas();
    // Qt holds back the resize event of a hidden widget until it is shown, so the first placement
    // is done here.
    placer();
}

void GroupeFourier::resizeEvent(QResizeEvent* evenement) {
    QGroupBox::resizeEvent(evenement);
    placer();
}

void GroupeFourier::placer() {
    // Canal 1 ancré à gauche, canal 2 à droite, Panel12 en bas sur toute la largeur ; la
    // barre et les bornes suivent les vues du canal 1, le bouton celles du canal 2.
    const int largeur = LargeurCanal(width());
    // The 36 pixels are the 15 above the boxes and the 21 kept for the strip. For a height of 300,
    // the boxes take 264 and end where Panel12 starts, at 279.
    const int hauteur = height() - 36;
    const int gauche2 = GaucheCanal2(width());
    for (auto [boite, gauche] : {std::pair{Canal1FBox, 2}, std::pair{Canal2FBox, gauche2}}) {
        boite->setGeometry(gauche, 15, largeur, hauteur);
    }
    const HauteursFrequence h = PartagerCanalFrequence(hauteur);
    for (auto [module, phase] : {std::pair{Module1, Phase1}, std::pair{Module2, Phase2}}) {
        module->setGeometry(2, 15, largeur - 4, h.module);
        phase->setGeometry(2, 15 + h.module, largeur - 4, h.phase);
    }
    Panel12->setGeometry(2, height() - 21, width() - 4, 19);
    ScrollBar2->setGeometry(RectangleBarreBord(largeur - 4));
    DernFreq->setGeometry(RectangleChampDroit(largeur - 4));
    // The button is a child of Panel12, which starts at x = 2, so its left edge falls at gauche2 +
    // 7 in the group, 7 pixels inside the box of channel 2.
    LanceTFR->setGeometry(gauche2 + 5, 0, largeur - 16, 17);
}

QGroupBox* GroupeFourier::creerCanal(const QString& nomObjet, BoiteDessin*& module,
                                     BoiteDessin*& phase, const QString& nomModule,
                                     const QString& nomPhase) {
    // The title takes its digit from the sixth character of the object name: "Canal2FBox" gives
    // "Canal 2". A name with its digit elsewhere would give a wrong title.
    auto* boite = new QGroupBox(QStringLiteral("Canal %1").arg(nomObjet.mid(5, 1)), this);
    boite->setObjectName(nomObjet);
    module = new BoiteDessin(nomModule, boite);
    phase = new BoiteDessin(nomPhase, boite);
    return boite;
}

QWidget* GroupeFourier::creerPanneauBas() {
    auto* panneau = new QLabel(this);
    panneau->setObjectName(QStringLiteral("Panel12"));
    panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PremFreq = NouveauChamp(Champ::PremFreq, {0, 0, 65, 21}, panneau, true, true);
    ScrollBar2 = new BarreDefilement(QStringLiteral("ScrollBar2"), panneau);
    // This rectangle lasts only until placer moves the field; PremFreq keeps the one it gets
    // above.
    DernFreq = NouveauChamp(Champ::DernFreq, {320, 0, 65, 21}, panneau, true, true);
    LanceTFR = new BoutonCommande(QStringLiteral("Lancer la transformation de Fourier"), panneau);
    LanceTFR->setObjectName(QStringLiteral("LanceTFR"));
    QFont police(QStringLiteral("Arial Black"));
    // A size in pixels, like the button's height of 17, does not grow with the screen's resolution
    // in dots per inch.
    police.setPixelSize(11);
    police.setBold(true);
    LanceTFR->setFont(police);
    QPalette palette = LanceTFR->palette();
    palette.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    LanceTFR->setPalette(palette);
    return panneau;
}
