/*
 * Checks which pixels a drawing object changes in the image it was built on. Each test draws black
 * on white, then counts exact black pixels and probes the edges, so one pixel too many or too few
 * is noticed.
 */
#include "common/toile.h"

#include <gtest/gtest.h>

namespace {
QImage Blanche(int l, int h) {
    QImage image(l, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
int Noirs(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y) == qRgb(0, 0, 0);
        }
    }
    return n;
}
} // namespace

// Une ligne comprend son départ et exclut son arrivée, dans toutes les directions.
TEST(Toile, LignesSansPointDArrivee) {
    struct Cas {
        int x0, y0, x1, y1, pixels;
    };
    // The expected count is the larger of the two coordinate differences: (2,2) to (2,9) gives 7,
    // the diagonal (1,1) to (6,6) gives 5, and a line of no length gives 0.
    const Cas cas[] = {{2, 2, 8, 2, 6}, {8, 2, 2, 2, 6}, {2, 2, 2, 9, 7},
                       {1, 1, 6, 6, 5}, {6, 1, 1, 6, 5}, {3, 3, 3, 3, 0}};
    for (const Cas& c : cas) {
        QImage image = Blanche(12, 12);
        Toile toile(image);
        toile.deplacerA(c.x0, c.y0);
        toile.ligneVers(c.x1, c.y1);
        EXPECT_EQ(Noirs(image), c.pixels) << c.x0 << "," << c.y0 << " → " << c.x1 << "," << c.y1;
        EXPECT_EQ(image.pixel(c.x1, c.y1), qRgb(255, 255, 255));
        EXPECT_EQ(toile.position(), QPoint(c.x1, c.y1));
    }
}

TEST(Toile, RectangleSansBordsDroitEtBasEtHorsImageRogne) {
    QImage image = Blanche(10, 10);
    Toile toile(image);
    toile.couleurPinceau(QColor(0, 0, 0));
    toile.rectangle(2, 3, 5, 7);
    // Columns 2 to 4 and rows 3 to 6 are black, so 12 pixels.
    EXPECT_EQ(Noirs(image), 3 * 4);
    EXPECT_EQ(image.pixel(5, 3), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(2, 7), qRgb(255, 255, 255));
    toile.deplacerA(-50, 5);
    toile.ligneVers(50, 5); // rognée, sans écrire hors de l'image
    EXPECT_EQ(image.pixel(0, 5), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(9, 5), qRgb(0, 0, 0));
}

// Une copie gardée de l'image (partage implicite) n'est jamais modifiée par le dessin.
TEST(Toile, UneCopieGardeeResteIntacte) {
    QImage image = Blanche(10, 10);
    Toile toile(image);
    toile.deplacerA(0, 0);
    toile.ligneVers(5, 0);
    // Taken after the first line, the copy must keep just that line's 5 pixels.
    const QImage copie = image;
    toile.deplacerA(0, 4);
    toile.ligneVers(9, 4);
    toile.cadre(0, 6, 4, 9);
    EXPECT_EQ(Noirs(copie), 5);
    // The second line adds 9 pixels. The frame covers columns 0 to 3 and rows 6 to 8, whose
    // outline is 4 + 4 + 2 = 10 pixels.
    EXPECT_EQ(Noirs(image), 5 + 9 + 10);
}
