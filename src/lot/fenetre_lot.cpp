#include "lot/fenetre_lot.h"

#include "fourier/saisie_intervalle.h"
#include "mainwindow/entier_valide.h"

FenetreLot::FenetreLot(EtatAnalyse& etat) : etat_(etat) {
    // Textes de départ des champs de la fenêtre principale que lit l'image de résultat.
    champs_[Champ::NomWave] = QStringLiteral("Nom du fichier signal (*.wav)");
    champs_[Champ::Ana1] = QStringLiteral("1er pt");
    champs_[Champ::Expo] = QStringLiteral("NN");
    champs_[Champ::AnaLong] = QStringLiteral("Nb pts");
    champs_[Champ::FrEch] = QStringLiteral("Fréquence d'échantillonnage");
    champs_[Champ::NbCanaux] = QStringLiteral("Mono ou stéréo");
    champs_[Champ::Dyn] = QStringLiteral("8 bits ou 16 bits");
}

void FenetreLot::panneau(int index, const QString& texte) {
    panneaux_.at(static_cast<std::size_t>(index)) = texte;
}

void FenetreLot::definirTexteChamp(Champ champ, const QString& texte) {
    if (champs_.value(champ) == texte) {
        return;
    }
    champs_[champ] = texte;
    if (champ == Champ::Ana1) {
        Ana1Change(etat_, *this);
    } else if (champ == Champ::Expo) {
        ExpoChange(etat_, *this);
    }
}

bool FenetreLot::entierValide(const QString& texte) {
    return EntierValide(texte, dialogues_);
}
