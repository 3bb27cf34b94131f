#include "app/affichage.h"
#include "app/apres_exposition.h"
#include "app/ligne_commande.h"
#include "app/programme.h"
#include "common/chemin_absolu.h"
#include "demarrage/arguments.h"
#include "demarrage/environnement.h"
#include "demarrage_fenetre/preparer_application.h"
#include "mainwindow/dialogues_qt.h"
#include "mainwindow/tsonagrix.h"

#include <QApplication>

int main(int argc, char** argv) {
    const LigneCommande ligne = LireLigneCommande(ArgumentsDuProgramme(argc, argv));
    if (ligne.action != LigneCommande::Action::Lancer) {
        return RepondreSansFenetre(ligne);
    }
    if (!AffichageDisponible()) {
        return 1;
    }
    PreparerRepertoireExecution();
    // Les arguments sont ceux du programme : Qt n'en reçoit aucun à interpréter.
    int argcQt = 1;
    DebutOuvertureAffichage();
    QApplication application(argcQt, argv); // appelle setlocale(LC_ALL, "")
    FinOuvertureAffichage();
    PreparerApplication();
    DialoguesQt dialogues;
    Programme programme(dialogues, DossierCourant(), LireReglagesRegionaux());
    dialogues.definirParent(&programme.sonagrix());
    programme.sonagrix().show();
    if (!ligne.chemin.isEmpty()) {
        // Une fois la fenêtre montrée et peinte, comme si le chemin venait de la boîte
        // d'ouverture.
        ApresPremiereExposition(programme.sonagrix(),
                                [&] { programme.sonagrix().ouvrirChemin(ligne.chemin); });
    }
    return QApplication::exec();
}
