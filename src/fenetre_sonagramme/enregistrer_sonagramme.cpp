// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenetre_sonagramme/enregistrer_sonagramme.h"

#include "common/fichier_atomique.h"
#include "rendu/fichier_existe.h"
#include "sonagramme/image_sonagramme.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/journal.h"

// Asks for a name, derives the format from it, settles any overwriting, then writes. Each early
// return comes before the write, so the disk is left as it was.
void EnregistrerSonagramme(const EtatAnalyse& etat, const QImage& image, Dialogues& dialogues) {
    ParametresDialogueFichier parametres;
    parametres.titre = QStringLiteral("Enregistrer le sonagramme");
    parametres.filtres =
        QStringList{QStringLiteral("Image PNG (*.png)"), QStringLiteral("Image BMP (*.bmp)")};
    parametres.suffixeDefaut = QStringLiteral("png");
    parametres.fichierInitial = NomImageSonagramme(etat.NomBase);
    const std::optional<QString> nom = dialogues.enregistrerFichier(parametres);
    if (!nom) {
        return;
    }
    // The format comes from the chosen name alone, whichever filter was picked in the dialog.
    const std::optional<FormatImage> format = FormatImageDeNom(*nom);
    if (!format) {
        dialogues.avertissement(QStringLiteral("Le sonagramme s'enregistre en PNG (.png) ou en "
                                               "BMP (.bmp) : ") +
                                *nom + QStringLiteral(" n'a pas été écrit"));
        return;
    }
    // Asked after the format check, so nobody confirms the replacement of a file whose extension
    // is then refused.
    if (FichierExiste(*nom)) {
        if (!dialogues.question(QStringLiteral("Voulez vous écraser ") + *nom +
                                QStringLiteral("?"))) {
            return;
        }
        EcrireTrace(etat, QStringLiteral(" : décision d'écraser le fichier ") + *nom);
    }
    // The trace and the message come after the write: an exception thrown by it skips both, and
    // neither announces a file that was not written.
    EcrireFichierRemplace(*nom, OctetsImageSonagramme(image, *format));
    EcrireTrace(etat, QStringLiteral(" : enregistrement du sonagramme ") + *nom);
    dialogues.avertissement(QStringLiteral("Sonagramme enregistré sous le nom ") + *nom);
}
