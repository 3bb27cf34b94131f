#pragma once

#include <QString>
#include <optional>
#include <string_view>

// Les formats de l'image des résultats et leurs noms, sans Qt Gui : le lot les lit sur sa
// ligne de commande sans charger le dessin.
enum class FormatImage { Bmp, Png };
// Extension du format, point compris : « .bmp » ou « .png ».
QString ExtensionImage(FormatImage format);
// « bmp » ou « png » (valeurs de --format-image) ; rien pour un autre nom.
const char* NomFormatImage(FormatImage format);
std::optional<FormatImage> FormatImageDepuisNom(std::string_view nom);
