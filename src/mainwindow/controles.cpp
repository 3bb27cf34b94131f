/*
 * Builds two kinds of control for a window, a centred frameless caption and a text field whose
 * object name and first text come from the field table; both belong to the parent passed in.
 */
#include "mainwindow/controles.h"

#include "state/table_champs.h"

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

ChampTexte* NouveauChamp(Champ champTable, QRect geometrie, QWidget* parent, bool lectureSeule,
                         bool fondArgent) {
    const DescriptionChamp& description = DescriptionDe(champTable);
    auto* champ = new ChampTexte(TexteDeTable(description.objet),
                                 TexteDeTable(description.texteInitial), parent);
    champ->setGeometry(geometrie);
    champ->setReadOnly(lectureSeule);
    // A line edit leaves its cursor at the end of its initial text; at 0, a long text shows its
    // beginning.
    champ->setCursorPosition(0);
    if (fondArgent) {
        QPalette palette = champ->palette();
        palette.setColor(QPalette::Base, QColor(192, 192, 192));
        champ->setPalette(palette);
    }
    return champ;
}
