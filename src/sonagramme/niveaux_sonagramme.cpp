// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/niveaux_sonagramme.h"

#include "common/coeurs_disponibles.h"
#include "sonagramme/calcul_sonagramme.h"

#include <algorithm>
#include <barrier>
#include <bit>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace {

// Colonnes traitées ensemble : leurs pixels d'une même ligne se suivent en mémoire.
constexpr int ColonnesParBloc = 16;
// Bits de mantisse d'une tranche : une tranche couvre moins qu'un écart entre deux seuils
// (1 + 2^−5 < 10^(40/2550) pour la plus petite dynamique offerte), si bien qu'un seul seuil
// au plus y tombe.
constexpr int BitsTranche = 5;
// Pixels au moins par fil : en dessous, lancer un fil coûte plus qu'il ne rapporte.
constexpr int64_t PixelsParFil = 1 << 16;

// Ce qu'il faut pour peindre les colonnes d'une bande : cases de chaque ligne (du bas vers
// le haut) et trames de chaque colonne.
struct PlanBande {
    const Sonagramme& s;
    int voie;
    QRect bande;
    int colonnesVisibles; // colonnes de la bande dans l'image
    int premiereVisible;  // première ligne (du bas) dans l'image
    std::vector<int> caseBas, caseHaut;
    std::vector<int32_t> trameDebut, trameFin;
    // Puissance où commence chaque teinte au-dessus de la plus faible : la teinte i couvre
    // les niveaux dont −D + i·D/255 est le plus proche ; une sentinelle infinie au bout.
    std::array<double, TeintesPalette> seuils{};
    // Teinte au début de chaque tranche de puissances de même exposant et mêmes premiers bits
    // de mantisse (rangées dans l'ordre des puissances : leurs bits le sont) ; au plus
    // corrections seuils tombent dans une tranche.
    std::vector<unsigned char> teinteTranche;
    uint64_t premiereTranche = 0;
    uint64_t derniereTranche = 0;
    int corrections = 0;

    PlanBande(const Sonagramme& son, int v, QRect b, QSize image)
        : s(son), voie(v), bande(b),
          colonnesVisibles(std::clamp(image.width() - b.left(), 0, b.width())),
          premiereVisible(std::clamp(b.top() + b.height() - image.height(), 0, b.height())) {
        const double d = s.reglages.dynamique;
        for (std::size_t i = 0; i + 1 < seuils.size(); ++i) {
            const double niveau = -d + (static_cast<double>(i) + 0.5) * d / (TeintesPalette - 1);
            seuils[i] = std::pow(10.0, niveau / 10);
        }
        seuils.back() = std::numeric_limits<double>::infinity();
        preparerTranches();
        const auto h = static_cast<std::size_t>(b.height());
        caseBas.resize(h);
        caseHaut.resize(h);
        for (std::size_t y = 0; y < h; ++y) {
            const auto y64 = static_cast<int64_t>(y);
            caseBas[y] = std::min(s.cases - 1, static_cast<int>(y64 * s.cases / b.height()));
            const auto haut =
                static_cast<int>(((y64 + 1) * s.cases + b.height() - 1) / b.height()) - 1;
            caseHaut[y] = std::max(caseBas[y], std::min(s.cases - 1, haut));
        }
        const double n = s.reglages.taille;
        const double pas = s.reglages.pas;
        for (int x = 0; x < b.width(); ++x) {
            // Trames dont le centre f·H + N/2 tombe dans la colonne, sinon la plus proche.
            const double e0 = static_cast<double>(x) / b.width() * s.nbEch;
            const double e1 = static_cast<double>(x + 1) / b.width() * s.nbEch;
            auto fa = static_cast<int32_t>(std::ceil((e0 - n / 2) / pas));
            auto fb = static_cast<int32_t>(std::ceil((e1 - n / 2) / pas)) - 1;
            fa = std::max(fa, int32_t{0});
            fb = std::min(fb, s.trames - 1);
            if (fa > fb) {
                fa = fb = TrameLaPlusProche(s, (e0 + e1) / 2 / s.freqEchant);
            }
            trameDebut.push_back(fa);
            trameFin.push_back(fb);
        }
    }

    static uint64_t Tranche(double puissance) {
        // Sans le bit de signe : −0 rejoint 0.
        return (std::bit_cast<uint64_t>(puissance) & ~(uint64_t{1} << 63)) >> (52 - BitsTranche);
    }

    // Nombre de seuils franchis, par une recherche dichotomique : pour faire la table.
    int TeinteCherchee(double puissance) const {
        int i = 0;
        for (int pas = TeintesPalette / 2; pas >= 1; pas /= 2) {
            i += seuils[static_cast<std::size_t>(i + pas - 1)] <= puissance ? pas : 0;
        }
        return i;
    }

    void preparerTranches() {
        // De la tranche juste sous le premier seuil (teinte 0) à celle du dernier seuil.
        premiereTranche = Tranche(seuils[0]) - 1;
        derniereTranche = Tranche(seuils[TeintesPalette - 2]);
        teinteTranche.resize(derniereTranche - premiereTranche + 1);
        for (uint64_t t = premiereTranche; t <= derniereTranche; ++t) {
            const double debut = std::bit_cast<double>(t << (52 - BitsTranche));
            teinteTranche[t - premiereTranche] = static_cast<unsigned char>(TeinteCherchee(debut));
        }
        // Seuils dans une tranche : l'écart au début de la suivante, et tous ceux au-delà du
        // début de la dernière.
        int plus = TeintesPalette - 1 - teinteTranche.back();
        for (std::size_t t = 0; t + 1 < teinteTranche.size(); ++t) {
            plus = std::max(plus, teinteTranche[t + 1] - teinteTranche[t]);
        }
        corrections = plus;
    }

    // Nombre de seuils franchis : la teinte au début de la tranche de la puissance, puis les
    // quelques seuils de la tranche, ajoutés sans saut (un saut selon le niveau, mal prédit
    // une fois sur deux, coûtait plus que tout le reste du dessin). Ses données sont copiées
    // hors de l'objet : chaque teinte écrite (un octet) pourrait sinon, pour le compilateur,
    // changer les membres, relus alors à chaque pixel.
    struct Recherche {
        const unsigned char* teinteTranche;
        const double* seuils;
        uint64_t premiere;
        uint64_t derniere;
        int corrections;

        int teinte(double puissance) const {
            const uint64_t t = std::clamp(Tranche(puissance), premiere, derniere);
            int i = teinteTranche[t - premiere];
            for (int c = 0; c < corrections; ++c) {
                i += static_cast<int>(seuils[i] <= puissance);
            }
            return i;
        }
    };

    // Teinte de chaque ligne de la colonne x (du bas vers le haut) ; max : un tampon de cases.
    void colonne(int x, std::vector<double>& max, unsigned char* teintes) const {
        const auto i = static_cast<std::size_t>(x);
        const double* puissances = s.spectre(voie, trameDebut[i]);
        if (trameFin[i] > trameDebut[i]) {
            std::copy_n(puissances, s.cases, max.begin());
            for (int32_t f = trameDebut[i] + 1; f <= trameFin[i]; ++f) {
                const double* autre = s.spectre(voie, f);
                for (int k = 0; k < s.cases; ++k) {
                    max[static_cast<std::size_t>(k)] =
                        std::max(max[static_cast<std::size_t>(k)], autre[k]);
                }
            }
            puissances = max.data();
        }
        const Recherche recherche{teinteTranche.data(), seuils.data(), premiereTranche,
                                  derniereTranche, corrections};
        const int* const bas = caseBas.data();
        const int* const haut = caseHaut.data();
        const std::size_t lignes = caseBas.size();
        for (std::size_t y = 0; y < lignes; ++y) {
            double puissance = puissances[bas[y]];
            for (int k = bas[y] + 1; k <= haut[y]; ++k) {
                puissance = std::max(puissance, puissances[k]);
            }
            teintes[y] = static_cast<unsigned char>(recherche.teinte(puissance));
        }
    }

    // Colonnes x0 … x1 − 1 de la bande ; max et bloc : tampons du fil, déjà à leur taille.
    void peindre(QImage& image, const std::array<QRgb, TeintesPalette>& palette, int x0, int x1,
                 std::vector<double>& max, std::vector<unsigned char>& bloc) const {
        const auto h = static_cast<std::size_t>(bande.height());
        uchar* const pixels = image.bits(); // déjà détachée : ne copie rien
        const qsizetype pas = image.bytesPerLine();
        x1 = std::min(x1, colonnesVisibles);
        for (int x = x0; x < x1; x += ColonnesParBloc) {
            const int largeur = std::min(ColonnesParBloc, x1 - x);
            for (int j = 0; j < largeur; ++j) {
                colonne(x + j, max, bloc.data() + static_cast<std::size_t>(j) * h);
            }
            for (auto y = static_cast<std::size_t>(premiereVisible); y < h; ++y) {
                const int ligneImage = bande.top() + bande.height() - 1 - static_cast<int>(y);
                QRgb* ligne = reinterpret_cast<QRgb*>(pixels + ligneImage * pas) + bande.left() + x;
                for (int j = 0; j < largeur; ++j) {
                    ligne[j] = palette[bloc[static_cast<std::size_t>(j) * h + y]];
                }
            }
        }
    }
};

// Lignes y0 … y1 − 1 : blanc, et la teinte la plus faible sur les bandes.
void PeindreFond(QImage& image, const GeometrieSonagramme& g, QRgb faible, int y0, int y1) {
    const int largeur = image.width();
    for (int y = y0; y < y1; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill_n(ligne, largeur, QRgb{0xffffffff});
        for (int v = 0; v < g.voies; ++v) {
            const QRect& b = g.bandes[static_cast<std::size_t>(v)];
            const int gauche = std::clamp(b.left(), 0, largeur);
            const int droite = std::clamp(b.right() + 1, gauche, largeur);
            if (y >= b.top() && y <= b.bottom()) {
                std::fill(ligne + gauche, ligne + droite, faible);
            }
        }
    }
}

struct Brouillon {
    std::vector<double> max;
    std::vector<unsigned char> bloc;
};

} // namespace

void PeindreFondEtNiveaux(QImage& image, const GeometrieSonagramme& g, const Sonagramme& s,
                          const std::array<QRgb, TeintesPalette>& teintes, bool niveaux) {
    if (image.isNull()) {
        return;
    }
    image.bits(); // l'image est détachée ici, avant que les fils n'y écrivent
    std::vector<PlanBande> plans;
    if (niveaux && s.trames > 0) {
        for (int v = 0; v < g.voies && v < s.voies; ++v) {
            plans.emplace_back(s, v, g.bandes[static_cast<std::size_t>(v)], image.size());
        }
    }
    const int hauteur = image.height();
    const int largeur = plans.empty() ? 0 : plans[0].bande.width();
    const int colonnes = largeur * static_cast<int>(plans.size());
    const int64_t pixels = static_cast<int64_t>(image.width()) * hauteur;
    const int fils =
        static_cast<int>(std::clamp<int64_t>(pixels / PixelsParFil, 1, CoeursDisponibles()));
    // Les tampons de chaque fil sont pris d'avance : un fil ne lève rien.
    std::vector<Brouillon> brouillons(static_cast<std::size_t>(fils));
    for (Brouillon& b : brouillons) {
        if (!plans.empty()) {
            b.max.resize(static_cast<std::size_t>(s.cases));
            b.bloc.resize(static_cast<std::size_t>(ColonnesParBloc * plans[0].bande.height()));
        }
    }
    const auto fond = [&](int i) {
        PeindreFond(image, g, teintes[0], static_cast<int>(int64_t{hauteur} * i / fils),
                    static_cast<int>(int64_t{hauteur} * (i + 1) / fils));
    };
    // Les colonnes des bandes, mises bout à bout, sont partagées en parts de blocs entiers.
    const auto debut = [&](int i) {
        return static_cast<int>(static_cast<int64_t>(colonnes) * i / fils) / ColonnesParBloc *
               ColonnesParBloc;
    };
    const auto couleurs = [&](int i) {
        const int de = debut(i);
        const int a = i + 1 == fils ? colonnes : debut(i + 1);
        Brouillon& b = brouillons[static_cast<std::size_t>(i)];
        for (std::size_t v = 0; v < plans.size(); ++v) {
            const int origine = static_cast<int>(v) * largeur;
            const int x0 = std::clamp(de - origine, 0, largeur);
            const int x1 = std::clamp(a - origine, 0, largeur);
            if (x0 < x1) {
                plans[v].peindre(image, teintes, x0, x1, b.max, b.bloc);
            }
        }
    };
    // Une seule équipe : chacun peint le fond de ses lignes, tous s'attendent, puis chacun
    // peint les niveaux de ses colonnes.
    std::barrier attente(fils);
    std::vector<int> miennes;
    miennes.reserve(static_cast<std::size_t>(fils));
    std::vector<std::jthread> equipe;
    equipe.reserve(static_cast<std::size_t>(fils - 1));
    int lances = 1;
    try {
        for (; lances < fils; ++lances) {
            equipe.emplace_back([&, i = lances] {
                fond(i);
                if (!plans.empty()) {
                    attente.arrive_and_wait();
                    couleurs(i);
                }
            });
        }
    } catch (const std::system_error&) {
        // Plus de fils possible : le fil appelant fait aussi les parts des fils manquants.
    }
    miennes.push_back(0);
    for (int i = lances; i < fils; ++i) {
        miennes.push_back(i);
    }
    for (const int i : miennes) {
        fond(i);
    }
    if (!plans.empty()) {
        for (std::size_t manquant = 1; manquant < miennes.size(); ++manquant) {
            attente.arrive_and_drop();
        }
        attente.arrive_and_wait();
        for (const int i : miennes) {
            couleurs(i);
        }
    }
}
