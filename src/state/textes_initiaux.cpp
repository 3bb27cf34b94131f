/*
 * Maps a field to its placeholder text through one switch, with no state of its own. The texts
 * equal the texteInitial column of TableChamps but are not read from it, so the two places have to
 * change together.
 */
#include "state/textes_initiaux.h"

QString TexteInitial(Champ champ) {
    switch (champ) {
    case Champ::NomWave:
        return QStringLiteral("Nom du fichier signal (*.wav)");
    case Champ::NomTrans:
        return QStringLiteral("Nom du fichier \"transformé\" (*.csv)");
    case Champ::TailleFic:
        return QStringLiteral("Taille du fichier");
    case Champ::Format:
        return QStringLiteral("Format audio");
    case Champ::NbCanaux:
        return QStringLiteral("Mono ou stéréo");
    case Champ::FrEch:
        return QStringLiteral("Fréquence d'échantillonnage");
    case Champ::NbEch:
        return QStringLiteral("Nombre d'échantillons");
    case Champ::Dyn:
        return QStringLiteral("8 bits ou 16 bits");
    case Champ::Duree:
        return QStringLiteral("Durée");
    case Champ::Ana1:
        return QStringLiteral("1er pt");
    case Champ::Expo:
        return QStringLiteral("NN");
    case Champ::AnaLong:
        return QStringLiteral("Nb pts");
    case Champ::AnaFin:
        return QStringLiteral("Dernier pt");
    // The left edges of the time and frequency views share one text, as do the right edges below.
    case Champ::PremierPoint:
    case Champ::PremFreq:
        return QStringLiteral("Gauche");
    case Champ::DernierPoint:
    case Champ::DernFreq:
        return QStringLiteral("Droite");
    }
    // Reached by Champ::Nombre, which counts the fields and has no text: the result is a null
    // QString.
    return {};
}
