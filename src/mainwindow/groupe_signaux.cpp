#include "mainwindow/groupe_signaux.h"

#include "mainwindow/controles.h"
#include "mainwindow/partage_place.h"

#include <QResizeEvent>
#include <algorithm>

namespace {

QGroupBox* boiteCanal(const QString& nomObjet, const QString& titre, QWidget* parent) {
    auto* boite = new QGroupBox(titre, parent);
    boite->setObjectName(nomObjet);
    return boite;
}

QLabel* panneauRelief(const QString& nomObjet, QWidget* parent) {
    auto* panneau = new QLabel(parent);
    panneau->setObjectName(nomObjet);
    panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panneau;
}

// Boîte d'un canal : vue en haut, panneau de 17 px ancré en bas, tous deux de la largeur de
// la boîte moins ses bords ; la barre et le champ droit suivent la largeur du panneau.
void placerCanal(QGroupBox& boite, QRect rectangle, BoiteDessin& vue, QWidget& panneau) {
    boite.setGeometry(rectangle);
    const int h = rectangle.height();
    const int largeur = rectangle.width() - 4;
    vue.setGeometry(2, 15, largeur, std::max(0, h - 34));
    panneau.setGeometry(2, h - 19, largeur, 17);
}

} // namespace

GroupeSignaux::GroupeSignaux(QWidget* parent)
    : QGroupBox(QStringLiteral("Domaine temporel"), parent) {
    setObjectName(QStringLiteral("Signaux"));
    // Positions absolues : les marges de titre du style ne déplacent aucun contrôle. Plus
    // étroit, le canal 2 couvrirait le canal 1 ; plus bas, les vues n'auraient plus de place.
    setMinimumSize(LargeurMinimale, HauteurSignauxMinimale);
    Canal1Box = creerCanal1();
    Canal2Box = creerCanal2();
    placer();
}

void GroupeSignaux::resizeEvent(QResizeEvent* evenement) {
    QGroupBox::resizeEvent(evenement);
    placer();
}

void GroupeSignaux::placer() {
    // Canal 1 ancré à gauche, canal 2 à droite ; les deux se partagent la largeur.
    const int h = height() - 17;
    const int largeur = LargeurCanal(width());
    placerCanal(*Canal1Box, {2, 15, largeur, h}, *GraphTemp1, *Panel10);
    placerCanal(*Canal2Box, {GaucheCanal2(width()), 15, largeur, h}, *GraphTemp2, *Panel11);
    ScrollBar1->setGeometry(RectangleBarreBord(Panel10->width()));
    DernierPoint->setGeometry(RectangleChampDroit(Panel10->width()));
}

QGroupBox* GroupeSignaux::creerCanal1() {
    QGroupBox* boite = boiteCanal(QStringLiteral("Canal1Box"), QStringLiteral("Canal 1"), this);
    GraphTemp1 = new BoiteDessin(QStringLiteral("GraphTemp1"), boite);
    QLabel* panneau = Panel10 = panneauRelief(QStringLiteral("Panel10"), boite);
    PremierPoint = NouveauChamp(Champ::PremierPoint, {0, 0, 65, 21}, panneau);
    ScrollBar1 = new BarreDefilement(QStringLiteral("ScrollBar1"), panneau);
    ScrollBar1->setGeometry(64, 0, 257, 17);
    DernierPoint = NouveauChamp(Champ::DernierPoint, {320, 0, 65, 21}, panneau);
    return boite;
}

QGroupBox* GroupeSignaux::creerCanal2() {
    QGroupBox* boite = boiteCanal(QStringLiteral("Canal2Box"), QStringLiteral("Canal 2"), this);
    GraphTemp2 = new BoiteDessin(QStringLiteral("GraphTemp2"), boite);
    QLabel* panneau = Panel11 = panneauRelief(QStringLiteral("Panel11"), boite);
    // Les quatre champs couvrent les blancs de la légende : la ligne se lit comme une phrase.
    panneau->setText(QStringLiteral("TFR: de") + QString(25, QLatin1Char(' ')) +
                     QStringLiteral(", sur 2^") + QString(13, QLatin1Char(' ')) +
                     QStringLiteral("=") + QString(25, QLatin1Char(' ')) +
                     QStringLiteral("pts, à"));
    panneau->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panneau->setIndent(0);
    panneau->setTextFormat(Qt::PlainText);
    Ana1 = NouveauChamp(Champ::Ana1, {48, -4, 65, 21}, panneau);
    Expo = NouveauChamp(Champ::Expo, {152, -4, 33, 21}, panneau);
    AnaLong = NouveauChamp(Champ::AnaLong, {200, -4, 65, 21}, panneau, true, true);
    AnaFin = NouveauChamp(Champ::AnaFin, {304, -4, 81, 21}, panneau, true, true);
    return boite;
}
