#include "mainwindow/noms_accessibles.h"

#include <QLabel>
#include <QWidget>

namespace {

struct NomAccessible {
    const char* objet;
    const char* legende; // panneau de légende dont le texte donne le nom, ou nullptr
    const char* nom;     // nom quand il n'y a pas de légende à côté
    const char* description;
};

// Un nom par contrôle, unique dans la fenêtre ; les champs légendés prennent leur légende.
constexpr NomAccessible Noms[] = {
    {"NomWave", "Panel1", nullptr, "Chemin du fichier WAVE ouvert"},
    {"NomTrans", "Panel2", nullptr, "Chemin du fichier CSV où la transformée sera enregistrée"},
    {"TailleFic", "Panel3", nullptr, "Taille du fichier signal en octets"},
    {"Format", "Panel4", nullptr, "Format audio lu dans l'en-tête du fichier"},
    {"NbCanaux", "Panel5", nullptr, "Mono ou stéréo"},
    {"FrEch", "Panel6", nullptr, "Fréquence d'échantillonnage en hertz"},
    {"NbEch", "Panel7", nullptr, "Nombre d'échantillons de chaque canal"},
    {"Dyn", "Panel8", nullptr, "Bits par échantillon, entiers (8 à 32) ou flottants (32 ou 64)"},
    {"Duree", "Panel9", nullptr, "Durée du signal en secondes"},
    {"Signaux", nullptr, "Domaine temporel", "Signal de chaque canal et intervalle d'analyse"},
    {"Canal1Box", nullptr, "Domaine temporel, canal 1",
     "Signal du canal 1 et barre des trames affichées"},
    {"Canal2Box", nullptr, "Domaine temporel, canal 2",
     "Signal du canal 2 et saisie de l'intervalle d'analyse"},
    {"Panel10", nullptr, "Trames affichées",
     "Première trame affichée, défilement du signal et dernière trame affichée"},
    {"Panel11", nullptr, "Intervalle d'analyse",
     "Premier point, exposant, nombre de points et dernier point de l'intervalle transformé"},
    {"Fourier", nullptr, "Domaine fréquentiel", "Module et phase du spectre de chaque canal"},
    {"Canal1FBox", nullptr, "Domaine fréquentiel, canal 1",
     "Module et phase du spectre du canal 1"},
    {"Canal2FBox", nullptr, "Domaine fréquentiel, canal 2",
     "Module et phase du spectre du canal 2"},
    {"Panel12", nullptr, "Raies affichées",
     "Première raie affichée, défilement des fréquences, dernière raie affichée et lancement de "
     "la transformée"},
    {"StatusBar1", nullptr, "Barre d'état", "Opération en cours, message et version"},
    {"GraphTemp1", nullptr, "Canal 1 — signal",
     "Signal du canal 1 sur les trames affichées ; la bande cyan marque l'intervalle "
     "d'analyse. Un clic redessine la vue."},
    {"GraphTemp2", nullptr, "Canal 2 — signal",
     "Signal du canal 2 sur les trames affichées ; la bande cyan marque l'intervalle "
     "d'analyse. Un clic redessine la vue."},
    {"ScrollBar1", nullptr, "Défilement du signal",
     "Déplace la fenêtre des trames affichées dans les deux vues temporelles"},
    {"PremierPoint", nullptr, "Première trame affichée", "Numéro de la trame au bord gauche"},
    {"DernierPoint", nullptr, "Dernière trame affichée", "Numéro de la trame au bord droit"},
    {"Ana1", nullptr, "Premier point de l'analyse",
     "Première trame de l'intervalle transformé, à partir de 1"},
    {"Expo", nullptr, "Exposant de la longueur d'analyse",
     "Exposant e : l'intervalle compte N = 2^e points, au plus 4096"},
    {"AnaLong", nullptr, "Nombre de points analysés", "N = 2^e, calculé d'après l'exposant"},
    {"AnaFin", nullptr, "Dernier point de l'analyse", "Dernière trame de l'intervalle transformé"},
    {"Module1", nullptr, "Canal 1 — module",
     "Module du spectre du canal 1, centré sur la fréquence nulle. Un clic redessine la vue."},
    {"Phase1", nullptr, "Canal 1 — phase",
     "Phase du spectre du canal 1, centrée sur la fréquence nulle. Un clic redessine la vue."},
    {"Module2", nullptr, "Canal 2 — module",
     "Module du spectre du canal 2, centré sur la fréquence nulle. Un clic redessine la vue."},
    {"Phase2", nullptr, "Canal 2 — phase",
     "Phase du spectre du canal 2, centrée sur la fréquence nulle. Un clic redessine la vue."},
    {"ScrollBar2", nullptr, "Défilement des fréquences",
     "Déplace les raies affichées dans les quatre vues fréquentielles"},
    {"PremFreq", nullptr, "Première raie affichée", "Indice de la raie au bord gauche"},
    {"DernFreq", nullptr, "Dernière raie affichée", "Indice de la raie au bord droit"},
    {"LanceTFR", nullptr, "Lancer la transformation de Fourier",
     "Calcule module et phase des deux canaux sur l'intervalle d'analyse"},
};

// « Fichier "signal" : » se lit « Fichier "signal" ».
QString SansDeuxPoints(QString legende) {
    legende = legende.trimmed();
    if (legende.endsWith(QLatin1Char(':'))) {
        legende.chop(1);
    }
    return legende.trimmed();
}

} // namespace

void NommerControles(QWidget& fenetre) {
    for (const NomAccessible& n : Noms) {
        auto* controle = fenetre.findChild<QWidget*>(QString::fromUtf8(n.objet));
        if (controle == nullptr) {
            continue;
        }
        QString nom = QString::fromUtf8(n.nom);
        if (n.legende != nullptr) {
            if (auto* legende = fenetre.findChild<QLabel*>(QString::fromUtf8(n.legende))) {
                legende->setBuddy(controle);
                nom = SansDeuxPoints(legende->text());
            }
        }
        controle->setAccessibleName(nom);
        controle->setAccessibleDescription(QString::fromUtf8(n.description));
    }
}
