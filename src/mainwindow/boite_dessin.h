#pragma once

#include "common/toile.h"

#include <QImage>
#include <QWidget>

// Boîte de dessin : les commandes dessinent dans une image de sa taille en pixels de
// l'écran (sa taille fois le rapport de pixels de l'écran), que la peinture recopie ; le
// dessin survit ainsi au passage d'une boîte modale. Les coordonnées de la toile sont des
// pixels de l'image : une ligne y fait un pixel de l'écran de large.
class BoiteDessin;

// Surface de dessin d'une boîte : à sa destruction, la boîte est marquée à repeindre.
// Une repeinture immédiate d'ailleurs (la jauge) peut peindre la boîte en plein tracé ;
// la demande faite à la fin garantit que l'écran montre le tracé achevé.
class ToileDeBoite : public Toile {
public:
    ToileDeBoite(QImage& image, BoiteDessin& boite) : Toile(image), boite_(boite) {}
    ToileDeBoite(const ToileDeBoite&) = delete;
    ToileDeBoite& operator=(const ToileDeBoite&) = delete;
    ~ToileDeBoite();

private:
    BoiteDessin& boite_;
};

class BoiteDessin : public QWidget {
    Q_OBJECT

public:
    explicit BoiteDessin(const QString& nomObjet, QWidget* parent = nullptr);

    // Efface au fond de la fenêtre ; la boîte est repeinte à la prochaine peinture.
    void effacer();
    // Surface de dessin sur l'image ; la boîte est repeinte quand le tracé est fini.
    ToileDeBoite toile();
    const QImage& image() const { return image_; }
    // Pixels de l'image par pixel de la boîte : 1, ou le rapport de l'écran en haute densité.
    qreal densite() const { return image_.devicePixelRatio(); }
    // Vrai quand la dernière peinture a montré le dernier tracé.
    bool ecranAJour() const { return versionPeinte_ == version_; }

    // Texte de l'infobulle du survol en cours, donné par un gestionnaire de survolee()
    // (vide : pas d'infobulle).
    void definirInfobulle(const QString& texte) { infobulle_ = texte; }

signals:
    void clic();               // bouton gauche
    void clicEn(QPoint point); // le même clic, et son point
    // Ctrl + molette au point donné : crans > 0 vers l'avant (un cran = 120 huitièmes de
    // degré ; le reste d'une molette fine est gardé pour la suite).
    void moletteCtrl(QPoint point, int crans);
    // La souris s'arrête au point donné : un gestionnaire peut donner l'infobulle.
    void survolee(QPoint point);
    // L'image a dû être refaite, vide : nouvelle taille, autre écran, autre densité.
    void imageRefaite();

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void wheelEvent(QWheelEvent* evenement) override;
    bool event(QEvent* evenement) override;

private:
    friend class ToileDeBoite;
    void traceFini();
    // Refait l'image vide si sa taille ou sa densité ne sont plus celles de la boîte ;
    // vrai si elle a été refaite.
    bool ajusterImage();
    void verifierImage();

    QImage image_;
    QString infobulle_;
    long version_ = 0;
    long versionPeinte_ = 0;
    int resteMolette_ = 0;
};
