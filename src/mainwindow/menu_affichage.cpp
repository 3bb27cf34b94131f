/*
 * Builds the view menu on the given bar. CreerMenuAffichage adds the menu, then hands each command
 * to Entree, which makes the action, gives it its shortcuts and ties its trigger to that command.
 * The zooming itself stays in the functions supplied by the caller, so this code keeps no state.
 */
#include "mainwindow/menu_affichage.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* Entree(QMenu& menu, const char* nomObjet, const QString& legende,
                const QList<QKeySequence>& raccourcis, const std::function<void()>& commande) {
    auto* action = new QAction(legende, &menu);
    action->setObjectName(QString::fromUtf8(nomObjet));
    action->setShortcuts(raccourcis);
    menu.addAction(action);
    // The lambda keeps its own copy of the command, because the reference may name an object that
    // is gone once the menu is built. An empty command would throw std::bad_function_call when
    // triggered.
    QObject::connect(action, &QAction::triggered, &menu, [commande] { commande(); });
    return action;
}

} // namespace

QMenu* CreerMenuAffichage(QMenuBar& barre, const CommandesAffichage& commandes) {
    QMenu* affichage = barre.addMenu(QStringLiteral("Affic&hage"));
    affichage->setObjectName(QStringLiteral("Affichage1"));
    Entree(*affichage, "ZoomArriere1", QStringLiteral("Zoom &arrière"),
           {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, commandes.zoomArriere);
    // Ctrl++ s'obtient avec Maj sur bien des claviers : Ctrl+= aussi.
    Entree(*affichage, "ZoomAvant1", QStringLiteral("Zoom a&vant"),
           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
           commandes.zoomAvant);
    Entree(*affichage, "ToutLeSignal1", QStringLiteral("&Tout le signal"),
           {QKeySequence(Qt::CTRL | Qt::Key_0)}, commandes.toutLeSignal);
    Entree(*affichage, "UnPointParColonne1", QStringLiteral("&Un point par colonne"),
           {QKeySequence(Qt::CTRL | Qt::Key_1)}, commandes.unPointParColonne);
    return affichage;
}
