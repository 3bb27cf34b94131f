// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

struct EtatAnalyse;
class Dialogues;

// « &Enregistrer » de la fenêtre du sonagramme : la boîte d'enregistrement propose le nom à
// côté du signal, en PNG (par défaut) ou en BMP ; un fichier présent n'est remplacé qu'après
// la question d'écrasement ; l'image est écrite par l'écriture sûre du programme, notée au
// journal, puis un message dit où. Annuler n'écrit rien.
void EnregistrerSonagramme(const EtatAnalyse& etat, const QImage& image, Dialogues& dialogues);
