// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sonagramme/palette_sonagramme.h"
#include "sonagramme/rendu_sonagramme.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

struct Sonagramme;

// Vue du sonagramme : son image, refaite à la taille de la vue quand le sonagramme, la
// palette ou la taille changent (jamais dans la peinture), et les repères posés dessus.
class VueSonagramme : public QWidget {
public:
    explicit VueSonagramme(QWidget* parent = nullptr);

    // Rien : la vue est vide (aucun signal, ou calcul en cours d'un nouveau signal).
    void definirSonagramme(std::shared_ptr<const Sonagramme> sonagramme);
    void definirPalette(Palette palette);
    void definirSeparateur(QChar separateur);
    void definirReperes(const ReperesSonagramme& reperes);

    const Sonagramme* sonagramme() const { return sonagramme_.get(); }
    const QImage& image() const { return image_; }
    const ReperesSonagramme& reperes() const { return reperes_; }
    GeometrieSonagramme geometrie() const;
    // Ce que montre un point de la vue.
    std::optional<PointSonagramme> pointSous(QPoint p) const;

    // Clic gauche dans une bande : le temps sous le pointeur, en secondes.
    std::function<void(double)> surClic;
    // Pointeur déplacé : ce qu'il montre (rien hors des bandes ou hors de la vue).
    std::function<void(const std::optional<PointSonagramme>&)> surSurvol;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void leaveEvent(QEvent* evenement) override;

private:
    void redessiner();

    std::shared_ptr<const Sonagramme> sonagramme_;
    Palette palette_ = Palette::Couleurs;
    QChar separateur_ = QLatin1Char(',');
    ReperesSonagramme reperes_;
    QImage image_;
};
