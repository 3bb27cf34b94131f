/*
 * Gives the window's controls their accessible names and descriptions. NommerControles goes
 * through two tables, the text fields and then the other controls, and sends each row to Nommer,
 * which finds the widget by object name and fills in its texts. A field with a caption takes its
 * name from the label on screen, cleaned by SansDeuxPoints. The widgets and their object names
 * must therefore exist before the call.
 */
#include "mainwindow/noms_accessibles.h"

#include "state/table_champs.h"

#include <QLabel>
#include <QWidget>

namespace {

// Les contrôles qui ne sont pas des champs texte ; ceux-ci sont nommés d'après leur table.
struct NomAccessible {
    std::string_view objet;
    std::string_view nom;
    std::string_view description;
};

// Un nom par contrôle, unique dans la fenêtre.
constexpr NomAccessible Noms[] = {
    {"Signaux", "Domaine temporel", "Signal de chaque canal et intervalle d'analyse"},
    {"Canal1Box", "Domaine temporel, canal 1", "Signal du canal 1 et barre des trames affichées"},
    {"Canal2Box", "Domaine temporel, canal 2",
     "Signal du canal 2 et saisie de l'intervalle d'analyse"},
    {"Panel10", "Trames affichées",
     "Première trame affichée, défilement du signal et dernière trame affichée"},
    {"Panel11", "Intervalle d'analyse",
     "Premier point, exposant, nombre de points et dernier point de l'intervalle transformé"},
    {"Fourier", "Domaine fréquentiel", "Module et phase du spectre de chaque canal"},
    {"Canal1FBox", "Domaine fréquentiel, canal 1", "Module et phase du spectre du canal 1"},
    {"Canal2FBox", "Domaine fréquentiel, canal 2", "Module et phase du spectre du canal 2"},
    {"Panel12", "Raies affichées",
     "Première raie affichée, défilement des fréquences, dernière raie affichée et lancement de "
     "la transformée"},
    {"StatusBar1", "Barre d'état", "Opération en cours, message et version"},
    {"GraphTemp1", "Canal 1 — signal",
     "Signal du canal 1 sur les trames affichées ; la bande cyan marque l'intervalle "
     "d'analyse. Un clic redessine la vue."},
    {"GraphTemp2", "Canal 2 — signal",
     "Signal du canal 2 sur les trames affichées ; la bande cyan marque l'intervalle "
     "d'analyse. Un clic redessine la vue."},
    {"ScrollBar1", "Défilement du signal",
     "Déplace la fenêtre des trames affichées dans les deux vues temporelles"},
    {"Module1", "Canal 1 — module",
     "Module du spectre du canal 1, centré sur la fréquence nulle. Un clic redessine la vue."},
    {"Phase1", "Canal 1 — phase",
     "Phase du spectre du canal 1, centrée sur la fréquence nulle. Un clic redessine la vue."},
    {"Module2", "Canal 2 — module",
     "Module du spectre du canal 2, centré sur la fréquence nulle. Un clic redessine la vue."},
    {"Phase2", "Canal 2 — phase",
     "Phase du spectre du canal 2, centrée sur la fréquence nulle. Un clic redessine la vue."},
    {"ScrollBar2", "Défilement des fréquences",
     "Déplace les raies affichées dans les quatre vues fréquentielles"},
    {"LanceTFR", "Lancer la transformation de Fourier",
     "Calcule module et phase des deux canaux sur l'intervalle d'analyse"},
};

// « Fichier "signal" : » se lit « Fichier "signal" ».
QString SansDeuxPoints(QString legende) {
    // Trimmed twice: once so that the colon is really the last character, and again to drop the
    // space that stood before it. " Format : " becomes "Format :", then "Format ", then "Format".
    // A text without a final colon is just trimmed.
    legende = legende.trimmed();
    if (legende.endsWith(QLatin1Char(':'))) {
        legende.chop(1);
    }
    return legende.trimmed();
}

// Les champs légendés prennent le texte de leur légende.
void Nommer(QWidget& fenetre, std::string_view objet, std::string_view legende,
            std::string_view nom, std::string_view description) {
    auto* controle = fenetre.findChild<QWidget*>(TexteDeTable(objet));
    // A table row with no matching widget is skipped silently, so a renamed control loses its
    // accessible name without any error.
    if (controle == nullptr) {
        return;
    }
    // The table name is the fallback: it stays when the row has no caption or when the caption's
    // label is not found.
    QString texte = TexteDeTable(nom);
    if (!legende.empty()) {
        if (auto* panneau = fenetre.findChild<QLabel*>(TexteDeTable(legende))) {
            // The buddy link ties the label to its field, and an "&" in the label's text then acts
            // as a shortcut that moves the focus to the field.
            panneau->setBuddy(controle);
            texte = SansDeuxPoints(panneau->text());
        }
    }
    controle->setAccessibleName(texte);
    controle->setAccessibleDescription(TexteDeTable(description));
}

} // namespace

void NommerControles(QWidget& fenetre) {
    for (const DescriptionChamp& champ : TableChamps) {
        Nommer(fenetre, champ.objet, champ.legende, champ.nom, champ.description);
    }
    for (const NomAccessible& n : Noms) {
        // The empty caption makes Nommer skip the label search and use the table name as it is.
        Nommer(fenetre, n.objet, {}, n.nom, n.description);
    }
}
