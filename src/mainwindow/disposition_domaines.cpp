/*
 * Stacks three widgets from top to bottom: the first keeps the height HauteurFichiers, and the
 * other two take what PartagerHauteur gives them of the rest. The constructor wraps each widget in
 * an item, and setGeometry finds the items by their position in elements_, so the order of
 * insertion decides who goes where.
 */
#include "mainwindow/disposition_domaines.h"

#include "mainwindow/partage_place.h"

#include <QWidgetItem>

DispositionDomaines::DispositionDomaines(QWidget* parent, QWidget& fichiers, QWidget& signaux,
                                         QWidget& fourier)
    : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    for (QWidget* w : {&fichiers, &signaux, &fourier}) {
        addChildWidget(w);
        elements_.append(new QWidgetItem(w));
    }
}

DispositionDomaines::~DispositionDomaines() {
    // The list owns the items, not the widgets: deleting a QWidgetItem leaves its widget to its Qt
    // parent.
    qDeleteAll(elements_);
}

void DispositionDomaines::addItem(QLayoutItem* element) {
    elements_.append(element);
}

QLayoutItem* DispositionDomaines::itemAt(int index) const {
    // Qt walks a layout by raising the index until it receives null, so an index past the end must
    // not fail.
    return index >= 0 && index < elements_.size() ? elements_[index] : nullptr;
}

QLayoutItem* DispositionDomaines::takeAt(int index) {
    return index >= 0 && index < elements_.size() ? elements_.takeAt(index) : nullptr;
}

QSize DispositionDomaines::sizeHint() const {
    return {LargeurMinimale, HauteurFichiers + HauteurSignauxDessin + HauteurFourierDessin};
}

QSize DispositionDomaines::minimumSize() const {
    return {LargeurMinimale, HauteurFichiers + HauteurSignauxMinimale + HauteurFourierDessin};
}

void DispositionDomaines::setGeometry(const QRect& rectangle) {
    QLayout::setGeometry(rectangle);
    // takeAt can shorten the list, and the fixed indices below would then run past its end.
    if (elements_.size() < 3) {
        return;
    }
    const int largeur = rectangle.width();
    const HauteursDomaines h = PartagerHauteur(rectangle.height() - HauteurFichiers);
    int y = rectangle.top();
    elements_[0]->setGeometry({rectangle.left(), y, largeur, HauteurFichiers});
    y += HauteurFichiers;
    elements_[1]->setGeometry({rectangle.left(), y, largeur, h.signaux});
    y += h.signaux;
    elements_[2]->setGeometry({rectangle.left(), y, largeur, h.fourier});
}
