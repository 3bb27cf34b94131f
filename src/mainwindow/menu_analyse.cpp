/*
 * Builds the analysis menu with two submenus of exclusive choices. CreerMenuAnalyse walks a table
 * for each submenu and calls Choix, which makes a checkable action, puts it in the submenu's group
 * and ties it to a command carrying the chosen value. The starting values set the first ticks;
 * after that the action groups keep them up to date.
 */
#include "mainwindow/menu_analyse.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

struct Entree {
    const char* nomObjet;
    const char* legende;
};

QAction* Choix(QMenu& menu, QActionGroup& groupe, const Entree& entree, bool coche,
               const std::function<void()>& commande) {
    auto* action = new QAction(QString::fromUtf8(entree.legende), &menu);
    action->setObjectName(QString::fromUtf8(entree.nomObjet));
    action->setCheckable(true);
    // Ticking in code emits toggled but not triggered, so setting the starting choice does not run
    // the command.
    action->setChecked(coche);
    groupe.addAction(action);
    menu.addAction(action);
    // Qt emits triggered even when the user picks the entry already ticked in an exclusive group,
    // so the command must accept the current value again.
    QObject::connect(action, &QAction::triggered, &menu, [commande] { commande(); });
    return action;
}

} // namespace

QMenu* CreerMenuAnalyse(QMenuBar& barre, const ChoixMenuAnalyse& choix) {
    QMenu* analyse = barre.addMenu(QStringLiteral("&Analyse"));
    analyse->setObjectName(QStringLiteral("Analyse1"));

    QMenu* fenetres = analyse->addMenu(QStringLiteral("&Fenêtre d'analyse"));
    fenetres->setObjectName(QStringLiteral("Fenetredanalyse1"));
    auto* groupeFenetres = new QActionGroup(fenetres);
    const Entree entreesFenetres[] = {{"Rectangulaire1", "&Rectangulaire"},
                                      {"Hann1", "&Hann"},
                                      {"Hamming1", "Ha&mming"},
                                      {"Blackman1", "&Blackman"},
                                      {"BlackmanHarris1", "Blackman-Ha&rris"}};
    // Labels and values are matched by index alone. This catches a missing or extra label at
    // compile time, but not a different order.
    static_assert(std::size(entreesFenetres) == FenetresAnalyse.size());
    for (std::size_t i = 0; i < FenetresAnalyse.size(); ++i) {
        const FenetreAnalyse f = FenetresAnalyse[i];
        Choix(*fenetres, *groupeFenetres, entreesFenetres[i], f == choix.fenetre,
              [surFenetre = choix.surFenetre, f] { surFenetre(f); });
    }

    QMenu* echelles = analyse->addMenu(QStringLiteral("É&chelle du module"));
    echelles->setObjectName(QStringLiteral("Echelledumodule1"));
    auto* groupeEchelles = new QActionGroup(echelles);
    const std::pair<Entree, EchelleModule> entreesEchelles[] = {
        {{"Lineaire1", "&Linéaire"}, EchelleModule::Lineaire},
        {{"Decibels1", "&Décibels"}, EchelleModule::Decibels}};
    for (const auto& [entree, e] : entreesEchelles) {
        Choix(*echelles, *groupeEchelles, entree, e == choix.echelle,
              [surEchelle = choix.surEchelle, e = e] { surEchelle(e); });
    }
    return analyse;
}
