#include "results/tgraph_resultat.h"

TGraphResultat::TGraphResultat(EtatAnalyse& etat, Fenetre& principale)
    : etat_(etat), principale_(principale) {
    setObjectName(QStringLiteral("GraphResultat"));
    setWindowTitle(QStringLiteral("Résultats graphiques"));
    // Sa fermeture ne termine jamais le programme : seule la fenêtre principale le fait.
    setAttribute(Qt::WA_QuitOnClose, false);
    move(242, 191);
    resize(686, 452);
}
