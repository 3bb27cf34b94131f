// Écrit le fichier source de la table des angles de la transformée : generer_angles_tfr
// <fichier.cpp>. Chaque valeur en littéral hexadécimal (%La) : le compilateur la relit bit pour
// bit, telle que le calcul de l'exécution la donnerait.
#include "fourier/angles_tfr.h"

#include <cstdio>
#include <vector>

namespace {

bool EcrireTable(std::FILE* f, const char* nom, const std::vector<long double>& valeurs) {
    if (std::fprintf(f, "const std::array<long double, DemiLongueurTable> %s = {{\n", nom) < 0) {
        return false;
    }
    for (const long double x : valeurs) {
        if (std::fprintf(f, "    %LaL,\n", x) < 0) {
            return false;
        }
    }
    return std::fprintf(f, "}};\n") >= 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : generer_angles_tfr <fichier.cpp>\n");
        return 2;
    }
    // H lu à l'exécution : le compilateur ne plie pas les cosinus à sa façon.
    volatile int32_t demiLongueur = DemiLongueurTable;
    const int32_t H = demiLongueur;
    std::vector<long double> cosinus(static_cast<std::size_t>(H));
    std::vector<long double> sinus(static_cast<std::size_t>(H));
    CalculerAngles(H, cosinus.data(), sinus.data());

    std::FILE* f = std::fopen(argv[1], "w");
    if (f == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool ecrit = std::fprintf(f, "// Produit par generer_angles_tfr : ne pas modifier.\n"
                                       "#include \"fourier/angles_tfr.h\"\n\n") >= 0 &&
                       EcrireTable(f, "CosinusTable", cosinus) &&
                       EcrireTable(f, "SinusTable", sinus);
    if (std::fclose(f) != 0 || !ecrit) {
        std::perror(argv[1]);
        std::remove(argv[1]); // pas de table tronquée laissée pour la suite de la construction
        return 1;
    }
    return 0;
}
