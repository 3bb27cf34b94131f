#include "mainwindow/boite_dessin.h"
#include "support/programme_test.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Tous les objets que l'arbre d'accessibilité de la fenêtre atteint.
void Parcourir(QAccessibleInterface* interface, QSet<QObject*>& atteints) {
    if (interface == nullptr) {
        return;
    }
    atteints.insert(interface->object());
    for (int i = 0; i < interface->childCount(); ++i) {
        Parcourir(interface->child(i), atteints);
    }
}

// Ce qu'un lecteur d'écran lit : chaque contrôle de la fenêtre a un nom à lui et une
// description, et se trouve dans l'arbre de la fenêtre.
TEST(NomsAccessibles, ChaqueControleALeSienUniqueEtDecrit) {
    ProgrammeTest p;
    QSet<QObject*> atteints;
    Parcourir(QAccessible::queryAccessibleInterface(&p.fenetre()), atteints);

    QList<QWidget*> controles;
    for (QWidget* w : p.fenetre().findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w) ||
            qobject_cast<QScrollBar*>(w) || dynamic_cast<BoiteDessin*>(w) != nullptr) {
            controles << w;
        }
    }
    ASSERT_GE(controles.size(), 26);
    QSet<QString> noms;
    for (QWidget* w : controles) {
        SCOPED_TRACE(w->objectName().toStdString());
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(interface, nullptr);
        const QString nom = interface->text(QAccessible::Name);
        EXPECT_FALSE(nom.isEmpty());
        EXPECT_FALSE(interface->text(QAccessible::Description).isEmpty());
        EXPECT_FALSE(noms.contains(nom)) << nom.toStdString();
        noms.insert(nom);
        EXPECT_TRUE(atteints.contains(w));
    }
}

// Un champ légendé porte le nom de sa légende ; les boîtes de dessin disent canal et courbe.
TEST(NomsAccessibles, NomsTiresDesLegendesEtDesCourbes) {
    ProgrammeTest p;
    const std::pair<const char*, QString> attendus[] = {
        {"NomWave", QStringLiteral("Fichier \"signal\"")},
        {"NomTrans", QStringLiteral("Fichier \"transformé\"")},
        {"TailleFic", QStringLiteral("Taille du fichier (octets)")},
        {"FrEch", QStringLiteral("Echantillonnage (Hz)")},
        {"Duree", QStringLiteral("Durée (sec)")},
        {"GraphTemp1", QStringLiteral("Canal 1 — signal")},
        {"GraphTemp2", QStringLiteral("Canal 2 — signal")},
        {"Module1", QStringLiteral("Canal 1 — module")},
        {"Phase2", QStringLiteral("Canal 2 — phase")},
        {"ScrollBar1", QStringLiteral("Défilement du signal")},
        {"LanceTFR", QStringLiteral("Lancer la transformation de Fourier")},
    };
    for (const auto& [objet, nom] : attendus) {
        SCOPED_TRACE(objet);
        auto* w = p.fenetre().findChild<QWidget*>(QString::fromLatin1(objet));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), nom);
    }
    // La légende désigne son champ : le lecteur d'écran les relie.
    EXPECT_EQ(p.fenetre().findChild<QLabel*>(QStringLiteral("Panel1"))->buddy(),
              p.fenetre().findChild<QWidget*>(QStringLiteral("NomWave")));
}

} // namespace

namespace {

// Chaque nœud de l'arbre, avec les noms de ses ancêtres.
void ParcourirAvecAncetres(QAccessibleInterface* interface, QStringList ancetres,
                           QList<std::pair<QAccessibleInterface*, QStringList>>& noeuds) {
    if (interface == nullptr) {
        return;
    }
    noeuds.append({interface, ancetres});
    ancetres << interface->text(QAccessible::Name);
    for (int i = 0; i < interface->childCount(); ++i) {
        ParcourirAvecAncetres(interface->child(i), ancetres, noeuds);
    }
}

} // namespace

// Un lecteur d'écran qui entre dans un cadre ou un panneau entend son nom à lui : jamais le
// titre d'un cadre qui le contient, jamais une suite de blancs de mise en page.
TEST(NomsAccessibles, AucunNomNeRepeteCeluiDUnAncetre) {
    ProgrammeTest p;
    QList<std::pair<QAccessibleInterface*, QStringList>> noeuds;
    ParcourirAvecAncetres(QAccessible::queryAccessibleInterface(&p.fenetre()), {}, noeuds);
    ASSERT_GT(noeuds.size(), 40);
    static const QRegularExpression blancs(QStringLiteral("\\s{2,}"));
    for (const auto& [interface, ancetres] : noeuds) {
        const QString nom = interface->text(QAccessible::Name);
        const QString objet = interface->object()->objectName();
        SCOPED_TRACE(objet.toStdString() + " « " + nom.toStdString() + " »");
        if (!nom.isEmpty()) {
            EXPECT_FALSE(ancetres.contains(nom));
            EXPECT_FALSE(nom.contains(blancs));
        }
        // Un cadre ou un panneau qui contient des contrôles a un nom.
        const QAccessible::Role role = interface->role();
        if ((role == QAccessible::Grouping || role == QAccessible::StaticText) &&
            interface->childCount() > 0) {
            EXPECT_FALSE(nom.isEmpty());
        }
    }
}
