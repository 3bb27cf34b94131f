#pragma once

#include "common/toile.h"

#include <QImage>
#include <QWidget>
#include <functional>

// Boîte de dessin : les commandes dessinent dans une image de sa taille, que la
// peinture recopie ; le dessin survit ainsi au passage d'une boîte modale.
class BoiteDessin : public QWidget {
public:
    explicit BoiteDessin(const QString& nomObjet, QWidget* parent = nullptr);

    // Efface au fond de la fenêtre et repeint aussitôt.
    void effacer();
    // Surface de dessin sur l'image ; la boîte sera repeinte.
    Toile toile();
    const QImage& image() const { return image_; }

    std::function<void()> surClic;
    // Texte de l'infobulle au point survolé (vide : pas d'infobulle).
    std::function<QString(QPoint)> surSurvol;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    bool event(QEvent* evenement) override;

private:
    QImage image_;
};
