#include "mainwindow/groupe_signaux.h"

#include "mainwindow/controles.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QGroupBox* boiteCanal(const QString& nomObjet, const QString& titre, QWidget* parent) {
    auto* boite = new QGroupBox(titre, parent);
    boite->setObjectName(nomObjet);
    boite->setFixedWidth(385);
    auto* disposition = new QVBoxLayout(boite);
    // Le cadre du groupe fournit déjà la place de son titre.
    disposition->setContentsMargins(0, 0, 0, 1);
    disposition->setSpacing(0);
    disposition->setAlignment(Qt::AlignHCenter);
    return boite;
}

QFrame* panneauRelief(const QString& nomObjet, int hauteur, QWidget* parent) {
    auto* panneau = new QLabel(parent);
    panneau->setObjectName(nomObjet);
    panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panneau->setFixedSize(381, hauteur);
    return panneau;
}

} // namespace

GroupeSignaux::GroupeSignaux(QWidget* parent)
    : QGroupBox(QStringLiteral("Domaine temporel"), parent) {
    setObjectName(QStringLiteral("Signaux"));
    auto* disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(creerCanal1());
    disposition->addStretch();
    disposition->addWidget(creerCanal2());
}

QGroupBox* GroupeSignaux::creerCanal1() {
    QGroupBox* boite = boiteCanal(QStringLiteral("Canal1Box"), QStringLiteral("Canal 1"), this);
    GraphTemp1 = new BoiteDessin(QStringLiteral("GraphTemp1"), boite);
    GraphTemp1->setFixedWidth(381);
    QFrame* panneau = panneauRelief(QStringLiteral("Panel10"), 17, boite);
    PremierPoint = NouveauChamp(QStringLiteral("PremierPoint"), QStringLiteral("Gauche"),
                                {0, 0, 65, 21}, panneau);
    ScrollBar1 = new BarreDefilement(QStringLiteral("ScrollBar1"), panneau);
    ScrollBar1->setGeometry(64, 0, 257, 17);
    DernierPoint = NouveauChamp(QStringLiteral("DernierPoint"), QStringLiteral("Droite"),
                                {320, 0, 65, 21}, panneau);
    boite->layout()->addWidget(GraphTemp1);
    boite->layout()->addWidget(panneau);
    return boite;
}

QGroupBox* GroupeSignaux::creerCanal2() {
    QGroupBox* boite = boiteCanal(QStringLiteral("Canal2Box"), QStringLiteral("Canal 2"), this);
    GraphTemp2 = new BoiteDessin(QStringLiteral("GraphTemp2"), boite);
    GraphTemp2->setFixedWidth(381);
    auto* panneau = static_cast<QLabel*>(panneauRelief(QStringLiteral("Panel11"), 17, boite));
    // Les quatre champs couvrent les blancs de la légende : la ligne se lit comme une phrase.
    panneau->setText(QStringLiteral("TFR: de") + QString(25, QLatin1Char(' ')) +
                     QStringLiteral(", sur 2^") + QString(13, QLatin1Char(' ')) +
                     QStringLiteral("=") + QString(25, QLatin1Char(' ')) +
                     QStringLiteral("pts, à"));
    panneau->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panneau->setIndent(0);
    panneau->setTextFormat(Qt::PlainText);
    Ana1 =
        NouveauChamp(QStringLiteral("Ana1"), QStringLiteral("1er pt"), {48, -4, 65, 21}, panneau);
    Expo = NouveauChamp(QStringLiteral("Expo"), QStringLiteral("NN"), {152, -4, 33, 21}, panneau);
    AnaLong = NouveauChamp(QStringLiteral("AnaLong"), QStringLiteral("Nb pts"), {200, -4, 65, 21},
                           panneau, true, true);
    AnaFin = NouveauChamp(QStringLiteral("AnaFin"), QStringLiteral("Dernier pt"), {304, -4, 81, 21},
                          panneau, true, true);
    boite->layout()->addWidget(GraphTemp2);
    boite->layout()->addWidget(panneau);
    return boite;
}
