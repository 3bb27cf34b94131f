#pragma once

#include "app/visionneuse_aide.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

struct EtatAnalyse;
class Dialogues;

// Les deux commandes du menu « Aide » et la touche F1 de la fenêtre principale. Chacune
// relit le fichier d'aide (dossier de départ, sinon copie installée), puis montre la
// boîte « Rubriques d'aide » ; sans fichier lisible, un avertissement le dit et rien
// d'autre ne se passe.
class AideSonagrix : public QObject {
    Q_OBJECT

public:
    // fenetre : parent de la boîte d'aide, qui disparaît avec elle.
    AideSonagrix(const EtatAnalyse& etat, Dialogues& dialogues, QWidget* fenetre);

    // Dossiers de la copie installée, essayés après le dossier de départ.
    void definirDossiersSecours(QStringList dossiers) { dossiersSecours_ = std::move(dossiers); }

    void Indexdelaide1Click();
    void Sommairedelaide1Click();
    void AideContextuelle(); // F1 : rubriques du mot-clé « Sommaire »

    // La boîte, une fois créée par une commande réussie.
    VisionneuseAide* visionneuse() const { return visionneuse_; }

private:
    VisionneuseAide* ouvrir();
    void montrer();

    const EtatAnalyse& etat_;
    Dialogues& dialogues_;
    QWidget* fenetre_;
    QStringList dossiersSecours_;
    QString fichierCharge_;
    QPointer<VisionneuseAide> visionneuse_;
};
