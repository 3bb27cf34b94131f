#include "results/tgraph_resultat.h"

#include "common/windows1252.h"
#include "rendu/csv_transformee.h"
#include "rendu/enregistrer_image.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/rapport_erreur.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

// Boîte de peinture de la vue défilante : sa peinture est celle de la fenêtre.
class BoiteResultat : public QWidget {
public:
    BoiteResultat(TGraphResultat& fenetre, QWidget* parent) : QWidget(parent), fenetre_(fenetre) {
        setObjectName(QStringLiteral("PaintBox2"));
        // Hors de l'image, la couleur de fond de la vue.
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Window);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter peintre(this);
        fenetre_.Dessine(peintre);
    }

private:
    TGraphResultat& fenetre_;
};

namespace {
constexpr int PorteeVerticale = 700;
}

TGraphResultat::TGraphResultat(EtatAnalyse& etat, Fenetre& principale)
    : etat_(etat), principale_(principale) {
    setObjectName(QStringLiteral("GraphResultat"));
    setWindowTitle(QStringLiteral("Résultats graphiques"));
    // Sa fermeture ne termine jamais le programme : seule la fenêtre principale le fait.
    setAttribute(Qt::WA_QuitOnClose, false);
    creerControles();
    creerMenus();
    move(242, 191);
    resize(686, 452);
}

void TGraphResultat::creerControles() {
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // La boîte couvre au moins la zone visible ; au-delà, sa taille minimale fixe les portées.
    ScrollBox1->setWidgetResizable(true);
    PaintBox2 = new BoiteResultat(*this, ScrollBox1);
    PaintBox2->setMinimumSize(etat_.LongAna + 110, PorteeVerticale);
    ScrollBox1->setWidget(PaintBox2);
    setCentralWidget(ScrollBox1);
}

QAction* TGraphResultat::action(const QString& nomObjet, const QString& legende,
                                void (TGraphResultat::*commande)()) {
    auto* entree = new QAction(legende, menuBar());
    entree->setObjectName(nomObjet);
    menuBar()->addAction(entree);
    connect(entree, &QAction::triggered, this, [this, commande] {
        AvecRapportErreurs(principale_.dialogues(), [this, commande] { (this->*commande)(); });
    });
    return entree;
}

void TGraphResultat::creerMenus() {
    menuBar()->setObjectName(QStringLiteral("MenuGraph"));
    action(QStringLiteral("Fermer1"), QStringLiteral("&Fermer"), &TGraphResultat::QuitteGraph);
    action(QStringLiteral("Imprimer1"), QStringLiteral("&Imprimer"),
           &TGraphResultat::Imprimer1Click);
    action(QStringLiteral("Enregistrer1"), QStringLiteral("&Enregistrer"),
           &TGraphResultat::SavePicture);
    action(QStringLiteral("EnregistrerPng1"), QStringLiteral("Enregistrer en P&NG"),
           &TGraphResultat::EnregistrerPng);
    action(QStringLiteral("CopierImage1"), QStringLiteral("&Copier l'image"),
           &TGraphResultat::CopierImage)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    action(QStringLiteral("CopierValeurs1"), QStringLiteral("Copier les &valeurs"),
           &TGraphResultat::CopierValeurs);
}

QWidget* TGraphResultat::boiteDessin() const {
    return PaintBox2;
}

void TGraphResultat::Dessine(QPainter& peintre) {
    // À chaque peinture : la fenêtre ne peut rester en taille normale.
    if (!isMaximized()) {
        setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) |
                       Qt::WindowMaximized);
    }
    etat_.ImageResultat = DessinerResultat(etat_, TextesDesChamps(principale_));
    peintre.drawImage(0, 0, etat_.ImageResultat);
    if (etat_.GrapheActive) {
        ScrollBox1->horizontalScrollBar()->setValue(0);
        ScrollBox1->verticalScrollBar()->setValue(0);
        etat_.GrapheActive = false;
    }
}

void TGraphResultat::Ajuste() {
    // La portée n'est pas refaite tant que la fenêtre reste visible, même si N change.
    PaintBox2->setMinimumSize(etat_.LongAna + 110, PorteeVerticale);
}

void TGraphResultat::FormActivate() {
    etat_.GrapheActive = true;
    // La peinture suivante, qui ramène la vue en haut à gauche, vient tout de suite.
    PaintBox2->update();
}

void TGraphResultat::showEvent(QShowEvent* evenement) {
    if (!evenement->spontaneous()) {
        Ajuste();
    }
    QMainWindow::showEvent(evenement);
}

bool TGraphResultat::event(QEvent* evenement) {
    if (evenement->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QMainWindow::event(evenement);
}

const QImage& TGraphResultat::imageDessinee() {
    // Enregistrer ou copier avant toute peinture : l'image est d'abord dessinée.
    if (etat_.ImageResultat.isNull()) {
        etat_.ImageResultat = DessinerResultat(etat_, TextesDesChamps(principale_));
    }
    return etat_.ImageResultat;
}

void TGraphResultat::SavePicture() {
    imageDessinee();
    EnregistrerImage(etat_, principale_.dialogues());
}

void TGraphResultat::EnregistrerPng() {
    imageDessinee();
    EnregistrerImage(etat_, principale_.dialogues(), FormatImage::Png);
}

void TGraphResultat::CopierImage() {
    QGuiApplication::clipboard()->setImage(imageDessinee());
}

void TGraphResultat::CopierValeurs() {
    QGuiApplication::clipboard()->setText(DepuisWindows1252(OctetsTransformee(etat_)));
}

void TGraphResultat::Imprimer1Click() {
    principale_.dialogues().avertissement(
        QStringLiteral("L'impression directe n'est pas incluse dans cette version. Pour "
                       "imprimer, cliquer sur \"Enregistrer\" puis ouvrer le fichier ") +
        LireNomBase(etat_) + QStringLiteral(".bmp dans ") +
        QStringLiteral("MS Paint ou dans votre logiciel de dessin préféré pour l'imprimer."));
}

void TGraphResultat::QuitteGraph() {
    // Cacher seulement : la fenêtre et son image restent.
    close();
}
