#pragma once

#include <QLayout>
#include <QList>

// Disposition de la zone cliente : le groupe des fichiers en haut, à sa hauteur, puis les
// domaines temporel et fréquentiel, qui prennent la largeur et se partagent la hauteur
// (PartagerHauteur). La taille minimale est celle du dessin, au domaine temporel près.
class DispositionDomaines : public QLayout {
public:
    DispositionDomaines(QWidget* parent, QWidget& fichiers, QWidget& signaux, QWidget& fourier);
    ~DispositionDomaines() override;

    void addItem(QLayoutItem* element) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return static_cast<int>(elements_.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rectangle) override;

private:
    // Fichiers, Signaux, Fourier, dans cet ordre.
    QList<QLayoutItem*> elements_;
};
