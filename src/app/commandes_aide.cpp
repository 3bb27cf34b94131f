/*
 * Runs the help commands: each one reloads the help file through ouvrir, moves the viewer to its
 * target, and shows it only if that succeeds. The viewer is created on the first successful read
 * and then reused.
 */
#include "app/commandes_aide.h"

#include "app/emplacement_aide.h"
#include "app/fichier_aide.h"
#include "app/visionneuse_aide.h"
#include "common/chemin_absolu.h"
#include "common/erreur_signalee.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"

#include <QDir>

// The state and dialogues are kept by reference and must outlive this object. The fallback folders
// are computed once here, whereas RepDepart is read at each command.
AideSonagrix::AideSonagrix(const EtatAnalyse& etat, Dialogues& dialogues, QWidget* fenetre)
    : QObject(fenetre), etat_(etat), dialogues_(dialogues), fenetre_(fenetre),
      dossiersSecours_(DossiersAideInstallee(DossierExecutable())) {
    setObjectName(QStringLiteral("AideSonagrix"));
}

void AideSonagrix::Indexdelaide1Click() {
    // A null result needs no message here, because ouvrir has already warned the user.
    if (VisionneuseAide* v = ouvrir()) {
        v->montrerIndex();
        montrer();
    }
}

void AideSonagrix::Sommairedelaide1Click() {
    if (VisionneuseAide* v = ouvrir()) {
        // On failure the box is not brought forward, though its content has already been reloaded.
        if (!v->montrerRubrique(QStringLiteral("IDH_tdm"))) {
            dialogues_.avertissement(QStringLiteral("Le sommaire est absent du fichier d'aide %1.")
                                         .arg(QDir::toNativeSeparators(fichierCharge_)));
            return;
        }
        montrer();
    }
}

void AideSonagrix::AideContextuelle() {
    if (VisionneuseAide* v = ouvrir()) {
        if (!v->montrerMotCle(QStringLiteral("Sommaire"))) {
            dialogues_.avertissement(
                QStringLiteral(
                    "Le mot-clé « Sommaire » est absent de l'index du fichier d'aide %1.")
                    .arg(QDir::toNativeSeparators(fichierCharge_)));
            return;
        }
        montrer();
    }
}

// Le fichier est relu à chaque commande : une aide corrigée pendant la session est
// prise en compte, et un fichier retiré est signalé.
VisionneuseAide* AideSonagrix::ouvrir() {
    const QString chemin = TrouverFichierAide(etat_.RepDepart, dossiersSecours_);
    if (chemin.isEmpty()) {
        dialogues_.avertissement(
            QStringLiteral("Le fichier d'aide %1 est introuvable : il n'est ni dans le dossier "
                           "de départ %2, ni avec le programme installé. L'aide ne peut pas "
                           "être affichée.")
                .arg(QLatin1String(NomFichierAide), QDir::toNativeSeparators(etat_.RepDepart)));
        return nullptr;
    }
    try {
        // Read before the viewer is touched, so an unreadable file leaves an open box with its
        // previous content.
        FichierAide aide = LireFichierAide(chemin);
        // The QPointer becomes null if the viewer is destroyed, and a new one is then built.
        if (!visionneuse_) {
            visionneuse_ = new VisionneuseAide(fenetre_);
        }
        visionneuse_->charger(std::move(aide));
        // Set only after loading succeeds, so the callers' warnings name the file actually
        // displayed.
        fichierCharge_ = chemin;
        return visionneuse_;
    } catch (const ErreurSignalee& e) {
        dialogues_.avertissement(QStringLiteral("Le fichier d'aide %1 ne peut pas être lu : %2.")
                                     .arg(QDir::toNativeSeparators(chemin), e.texte()));
        return nullptr;
    }
}

// Requires a successful ouvrir first, since the viewer pointer is not tested.
void AideSonagrix::montrer() {
    visionneuse_->show();
    visionneuse_->raise();
    visionneuse_->activateWindow();
}
