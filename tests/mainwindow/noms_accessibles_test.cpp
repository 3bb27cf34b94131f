#include "mainwindow/boite_dessin.h"
#include "support/programme_test.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
