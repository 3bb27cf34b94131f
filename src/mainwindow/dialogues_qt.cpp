#include "mainwindow/dialogues_qt.h"

#include "common/nom_rendu.h"
#include "common/nom_systeme.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedPointer>

namespace {

void boiteOk(QWidget* parent, QMessageBox::Icon icone, const QString& titre, const QString& texte) {
    QMessageBox boite(icone, titre, NomAffichable(texte), QMessageBox::NoButton, parent);
    QPushButton* ok = boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    boite.setDefaultButton(ok);
    boite.setEscapeButton(ok);
    boite.exec();
}

std::optional<QString> boiteFichier(QWidget* parent, QFileDialog::AcceptMode mode,
                                    const ParametresDialogueFichier& parametres) {
    // Détruite au retour dans la boucle d'événements : sa fin (fil du modèle de fichiers,
    // réglages, fenêtres X) ne retarde pas la commande qui attend le nom choisi.
    const QScopedPointer<QFileDialog, QScopedPointerDeleteLater> boite(new QFileDialog(parent));
    boite->setOption(QFileDialog::DontUseNativeDialog);
    boite->setAcceptMode(mode);
    boite->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // La question d'écrasement appartient au programme, pas à la boîte.
    boite->setOption(QFileDialog::DontConfirmOverwrite);
    if (!parametres.titre.isEmpty()) {
        boite->setWindowTitle(parametres.titre);
    }
    boite->setNameFilters(parametres.filtres);
    boite->setDefaultSuffix(parametres.suffixeDefaut);
    // La boîte ne montre un nom qui porte des octets bruts qu'avec U+FFFD à leur place.
    const QString initialMontre = NomAffichable(parametres.fichierInitial);
    if (!parametres.fichierInitial.isEmpty()) {
        boite->selectFile(initialMontre);
    }
    if (boite->exec() != QDialog::Accepted || boite->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString choisi = boite->selectedFiles().constFirst();
    // Le nom proposé, accepté tel quel, garde ses octets ; un autre est retrouvé sur le disque.
    // Un dossier que la boîte ne peut pas ouvrir (nom abîmé) lui fait préfixer le sien au nom.
    if (!parametres.fichierInitial.isEmpty() &&
        (choisi == initialMontre ||
         (PorteDesOctetsBruts(parametres.fichierInitial) && choisi.endsWith(initialMontre)))) {
        return parametres.fichierInitial;
    }
    return RetrouverNomRendu(choisi);
}

} // namespace

void DialoguesQt::avertissement(const QString& texte) {
    boiteOk(parent_, QMessageBox::Warning, QStringLiteral("Avertissement"), texte);
}

void DialoguesQt::erreur(const QString& texte) {
    boiteOk(parent_, QMessageBox::Critical, QStringLiteral("Erreur"), texte);
}

bool DialoguesQt::question(const QString& texte) {
    QMessageBox boite(QMessageBox::Information, QStringLiteral("Information"), NomAffichable(texte),
                      QMessageBox::NoButton, parent_);
    QPushButton* oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton* non = boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    boite.setDefaultButton(oui);
    boite.setEscapeButton(non);
    boite.exec();
    return boite.clickedButton() == oui;
}

std::optional<QString> DialoguesQt::ouvrirFichier(const ParametresDialogueFichier& parametres) {
    return boiteFichier(parent_, QFileDialog::AcceptOpen, parametres);
}

std::optional<QString>
DialoguesQt::enregistrerFichier(const ParametresDialogueFichier& parametres) {
    return boiteFichier(parent_, QFileDialog::AcceptSave, parametres);
}
