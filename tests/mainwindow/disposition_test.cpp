#include "mainwindow/tsonagrix.h"
#include "support/programme_test.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStatusBar>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

struct Rectangle {
    const char* nom;
    int gauche, haut, largeur, hauteur; // zone cliente de la fenêtre, taille dessinée
};

// Chaque contrôle du dessin de la fenêtre, ramené à la zone cliente (sous le menu) :
// position dans le parent plus position du parent, aux deux niveaux de groupes.
const Rectangle Dessin[] = {
    {"Fichiers", 0, 0, 782, 145},      {"Panel1", 10, 15, 119, 18},
    {"NomWave", 136, 16, 633, 21},     {"Panel2", 10, 39, 119, 18},
    {"NomTrans", 136, 40, 633, 21},    {"Panel3", 8, 63, 121, 18},
    {"TailleFic", 136, 64, 145, 21},   {"Panel4", 10, 87, 119, 18},
    {"Format", 136, 88, 201, 21},      {"Panel5", 10, 111, 119, 18},
    {"NbCanaux", 136, 112, 89, 21},    {"Panel6", 456, 63, 113, 18},
    {"FrEch", 576, 64, 193, 21},       {"Panel7", 448, 87, 121, 18},
    {"NbEch", 576, 88, 193, 21},       {"Panel8", 488, 111, 81, 18},
    {"Dyn", 576, 112, 193, 21},        {"Panel9", 234, 111, 79, 18},
    {"Duree", 320, 112, 113, 21},      {"Signaux", 0, 145, 782, 135},
    {"Canal1Box", 2, 160, 385, 118},   {"GraphTemp1", 4, 175, 381, 84},
    {"Panel10", 4, 259, 381, 17},      {"ScrollBar1", 68, 259, 257, 17},
    {"PremierPoint", 4, 259, 65, 21},  {"DernierPoint", 324, 259, 65, 21},
    {"Canal2Box", 395, 160, 385, 118}, {"GraphTemp2", 397, 175, 381, 84},
    {"Panel11", 397, 259, 381, 17},    {"Ana1", 445, 255, 65, 21},
    {"Expo", 549, 255, 33, 21},        {"AnaLong", 597, 255, 65, 21},
    {"AnaFin", 701, 255, 81, 21},      {"Fourier", 0, 280, 782, 231},
    {"Canal1FBox", 2, 295, 385, 195},  {"Module1", 4, 310, 381, 98},
    {"Phase1", 4, 408, 381, 80},       {"Canal2FBox", 395, 295, 385, 195},
    {"Module2", 397, 310, 381, 98},    {"Phase2", 397, 408, 381, 80},
    {"Panel12", 2, 490, 778, 19},      {"ScrollBar2", 66, 490, 257, 17},
    {"PremFreq", 2, 490, 65, 21},      {"DernFreq", 322, 490, 65, 21},
    {"LanceTFR", 402, 490, 369, 17},   {"StatusBar1", 0, 511, 782, 33},
};

// Rectangle du contrôle dans la zone cliente (l'origine est le coin du widget central),
// en texte « gauche, haut largeur × hauteur » pour des échecs lisibles.
std::string RectangleClient(TSonagrix& f, const QWidget& controle) {
    const QPoint p = controle.mapTo(&f, QPoint(0, 0)) - f.centralWidget()->mapTo(&f, QPoint(0, 0));
    return QStringLiteral("%1, %2 %3 × %4")
        .arg(p.x())
        .arg(p.y())
        .arg(controle.width())
        .arg(controle.height())
        .toStdString();
}

std::string Texte(const Rectangle& r) {
    return QStringLiteral("%1, %2 %3 × %4")
        .arg(r.gauche)
        .arg(r.haut)
        .arg(r.largeur)
        .arg(r.hauteur)
        .toStdString();
}

// Chaque rectangle de la table, comparé à celui du contrôle du même nom.
template <std::size_t n>
void VerifierRectangles(TSonagrix& f, const Rectangle (&table)[n], const char* contexte) {
    for (const Rectangle& r : table) {
        auto* controle = f.findChild<QWidget*>(QString::fromUtf8(r.nom));
        if (controle == nullptr) {
            ADD_FAILURE() << contexte << " : pas de contrôle " << r.nom;
            continue;
        }
        EXPECT_EQ(RectangleClient(f, *controle), Texte(r)) << contexte << " " << r.nom;
    }
}

// Rend au programme de test son style, même après un échec.
struct StyleRendu {
    QString nom = QApplication::style()->name();
    ~StyleRendu() { QApplication::setStyle(nom); }
};

// Sous plusieurs styles : aucune marge de titre de groupe ne doit déplacer un contrôle.
TEST(Disposition, ChaqueControleASonRectangleDessine) {
    const StyleRendu rendu;
    for (const char* style : {"Windows", "Fusion"}) {
        QApplication::setStyle(QString::fromUtf8(style));
        ProgrammeTest programme;
        QCoreApplication::processEvents();
        VerifierRectangles(programme.fenetre(), Dessin, style);
    }
}

// Une fenêtre plus haute et plus large : les fichiers gardent leur place ; les deux domaines
// prennent la largeur et se partagent la hauteur en plus ; les barres, les champs de bord,
// la ligne de l'intervalle et le bouton suivent leurs vues.
TEST(Disposition, AgrandirEtendLesDeuxDomaines) {
    ProgrammeTest programme;
    TSonagrix& f = programme.fenetre();
    QCoreApplication::processEvents();
    f.resize(f.width() + 40, f.height() + 100);
    QCoreApplication::processEvents();
    const Rectangle attendus[] = {
        {"Fichiers", 0, 0, 822, 145},      {"NomWave", 136, 16, 633, 21},
        {"Duree", 320, 112, 113, 21},      {"Signaux", 0, 145, 822, 185},
        {"Canal1Box", 2, 160, 405, 168},   {"GraphTemp1", 4, 175, 401, 134},
        {"Panel10", 4, 309, 401, 17},      {"ScrollBar1", 68, 309, 277, 17},
        {"PremierPoint", 4, 309, 65, 21},  {"DernierPoint", 344, 309, 65, 21},
        {"Canal2Box", 415, 160, 405, 168}, {"GraphTemp2", 417, 175, 401, 134},
        {"Panel11", 417, 309, 401, 17},    {"Ana1", 465, 305, 65, 21},
        {"AnaFin", 721, 305, 81, 21},      {"Fourier", 0, 330, 822, 281},
        {"Canal1FBox", 2, 345, 405, 245},  {"Module1", 4, 360, 401, 123},
        {"Phase1", 4, 483, 401, 105},      {"Canal2FBox", 415, 345, 405, 245},
        {"Module2", 417, 360, 401, 123},   {"Phase2", 417, 483, 401, 105},
        {"Panel12", 2, 590, 818, 19},      {"ScrollBar2", 66, 590, 277, 17},
        {"PremFreq", 2, 590, 65, 21},      {"DernFreq", 342, 590, 65, 21},
        {"LanceTFR", 422, 590, 389, 17},   {"StatusBar1", 0, 611, 822, 33},
    };
    VerifierRectangles(f, attendus, "agrandie");
}

// Revenue à sa taille de départ, la fenêtre retrouve chaque rectangle du dessin.
TEST(Disposition, RevenirALaTailleDeDepartRendLeDessin) {
    ProgrammeTest programme;
    TSonagrix& f = programme.fenetre();
    QCoreApplication::processEvents();
    const QSize depart = f.size();
    f.resize(depart + QSize(517, 333));
    QCoreApplication::processEvents();
    f.resize(depart);
    QCoreApplication::processEvents();
    VerifierRectangles(f, Dessin, "revenue");
}

// La taille minimale reste celle d'aujourd'hui : la largeur du dessin, et seul le domaine
// temporel plus bas que dessiné.
TEST(Disposition, TailleMinimaleInchangee) {
    ProgrammeTest programme;
    TSonagrix& f = programme.fenetre();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.centralWidget()->minimumSizeHint(), QSize(782, 145 + 51 + 231));
}

// Rétrécir la fenêtre ne fait se couvrir aucun contrôle : les deux canaux restent côte à
// côte et les vues gardent une hauteur positive ou nulle.
TEST(Disposition, RetrecirNeSuperposePasLesCanaux) {
    ProgrammeTest programme;
    TSonagrix& f = programme.fenetre();
    QCoreApplication::processEvents();
    f.resize(300, 200);
    QCoreApplication::processEvents();
    const Rectangle attendus[] = {
        {"Canal1Box", 2, 160, 385, 34},     {"GraphTemp1", 4, 175, 381, 0},
        {"Panel10", 4, 175, 381, 17},       {"Canal2Box", 395, 160, 385, 34},
        {"Canal2FBox", 395, 211, 385, 195}, {"LanceTFR", 402, 406, 369, 17},
    };
    VerifierRectangles(f, attendus, "rétrécie");
}

} // namespace
