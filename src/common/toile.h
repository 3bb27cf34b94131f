#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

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
    // Texte opaque sur la couleur du pinceau, coin haut gauche en (x, y).
    void texte(int x, int y, const QString& texte, const QFont& police, QColor couleur);

    QPoint position() const { return position_; }

private:
    void point(int x, int y) {
        if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) {
            reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = stylo_;
        }
    }

    QImage& image_;
    QRgb stylo_ = qRgb(0, 0, 0);
    QColor pinceau_ = Qt::white;
    QPoint position_;
};
