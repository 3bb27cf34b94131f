#pragma once

#include "rendu/format_image.h"

#include <QByteArray>
#include <QChar>
#include <QString>

struct EtatAnalyse;
struct ModuleDessin;
struct Sonagramme;
struct TextesResultat;

// Charge le module de dessin installé avec sonagrix-lot (dossier des bibliothèques, vu depuis
// celui de l'exécutable ; à défaut, le dossier de l'exécutable, cas de la construction) et en
// fait le dessin des images du lot. Rien et le message français de l'échec s'il manque.
const ModuleDessin* ChargerModuleDessin(QString& erreur);

// Le dessin des images du lot : celui du module chargé, ou celui que donne un programme qui lie
// le rendu lui-même (les tests).
void FixerDessinLot(const ModuleDessin* dessin);

// Octets de l'image des résultats, puis de celle du sonagramme ; lèvent ErreurSignalee si aucun
// dessin n'est chargé ou si l'image ne peut être codée.
QByteArray DessinerImageLot(const EtatAnalyse& etat, const TextesResultat& textes,
                            FormatImage format);
void PreparerPoliceSonagrammeLot();
QByteArray DessinerSonagrammeLot(const Sonagramme& s, QChar separateurDecimal, FormatImage format);
