#include "mainwindow/controles.h"

QLabel* PanneauLegende(const QString& nomObjet, const QString& legende, QRect geometrie,
                       QWidget* parent) {
    auto* panneau = new QLabel(legende, parent);
    panneau->setObjectName(nomObjet);
    panneau->setTextFormat(Qt::PlainText);
    panneau->setAlignment(Qt::AlignCenter);
    panneau->setFrameStyle(QFrame::NoFrame);
    panneau->setGeometry(geometrie);
    return panneau;
}

ChampTexte* NouveauChamp(const QString& nomObjet, const QString& texte, QRect geometrie,
                         QWidget* parent, bool lectureSeule, bool fondArgent) {
    auto* champ = new ChampTexte(nomObjet, texte, parent);
    champ->setGeometry(geometrie);
    champ->setReadOnly(lectureSeule);
    champ->setCursorPosition(0);
    if (fondArgent) {
        QPalette palette = champ->palette();
        palette.setColor(QPalette::Base, QColor(192, 192, 192));
        champ->setPalette(palette);
    }
    return champ;
}
