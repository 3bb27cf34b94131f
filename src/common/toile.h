#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

// Abscisse ou ordonnée d'un dessin prévu en pixels logiques, en pixels d'une image de
// densité donnée (1 : inchangée).
struct PixelsImage {
    qreal densite = 1;
    int operator()(int logique) const { return densite == 1 ? logique : qRound(logique * densite); }
};

// Surface de dessin sur une QImage, avec les règles d'un crayon d'un pixel :
// une ligne comprend son point de départ et exclut son point d'arrivée ; un rectangle
// de (g, h) à (d, b) couvre les colonnes g à d − 1 et les lignes h à b − 1.
// Les vues de la fenêtre principale et l'image de résultat dessinent toutes par elle.
class Toile {
public:
    explicit Toile(QImage& image) : image_(image) {}

    void effacer(QColor fond);
    void couleurStylo(QColor couleur) { stylo_ = couleur.rgb(); }
    void couleurPinceau(QColor couleur) { pinceau_ = couleur; }
    void deplacerA(int x, int y) { position_ = QPoint(x, y); }
    void ligneVers(int x, int y);
    // Intérieur au pinceau puis contour au stylo.
    void rectangle(int g, int h, int d, int b);
    // Contour seul, au stylo.
    void cadre(int g, int h, int d, int b);
    // Texte opaque sur la couleur du pinceau, coin haut gauche en (x, y) (pixels de l'image,
    // comme le reste ; la police garde sa taille logique).
    void texte(int x, int y, const QString& texte, const QFont& police, QColor couleur);

    QPoint position() const { return position_; }

private:
    void point(int x, int y) {
        if (x >= 0 && y >= 0 && x < largeur_ && y < hauteur_) {
            reinterpret_cast<QRgb*>(pixels_ + y * pas_)[x] = stylo_;
        }
    }
    // Les pixels sont écrits directement : leur adresse est relue au début de chaque
    // tracé, car l'image partagée entre deux tracés (une peinture pendant une boîte
    // modale, une copie gardée) serait sinon modifiée chez son autre détenteur.
    void relirePixels() {
        pixels_ = image_.bits();
        pas_ = image_.bytesPerLine();
        largeur_ = image_.width();
        hauteur_ = image_.height();
    }

    QImage& image_;
    uchar* pixels_ = nullptr;
    qsizetype pas_ = 0;
    int largeur_ = 0;
    int hauteur_ = 0;
    QRgb stylo_ = qRgb(0, 0, 0);
    QColor pinceau_ = Qt::white;
    QPoint position_;
};
