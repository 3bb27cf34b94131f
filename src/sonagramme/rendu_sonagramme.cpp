// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/rendu_sonagramme.h"

#include "common/coeurs_disponibles.h"
#include "common/format_nombre.h"
#include "sonagramme/calcul_sonagramme.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace {

constexpr int LargeurLotMin = 256;
constexpr int LargeurLotMax = 4096;
constexpr int HauteurLotMin = 129;
constexpr int HauteurLotMax = 1025;
constexpr int ChiffresTextes = 7;

QFont PoliceAxes() {
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(11);
    return police;
}

// Pas de graduation 1, 2 ou 5 × 10^k : au moins ecart pixels entre deux traits.
double PasGraduation(double etendue, int pixels, int ecart) {
    const double brut = etendue * ecart / std::max(pixels, 1);
    const double puissance = std::pow(10.0, std::floor(std::log10(brut)));
    for (const double facteur : {1.0, 2.0, 5.0}) {
        if (facteur * puissance >= brut) {
            return facteur * puissance;
        }
    }
    return 10 * puissance;
}

// Colonnes traitées ensemble : leurs pixels d'une même ligne se suivent en mémoire.
constexpr int ColonnesParBloc = 16;
// Colonnes au moins par fil : en dessous, lancer un fil coûte plus qu'il ne rapporte.
constexpr int ColonnesParFil = 64;

// Ce qu'il faut pour peindre les colonnes d'une bande : cases de chaque ligne (du bas vers
// le haut) et trames de chaque colonne.
struct PlanBande {
    const Sonagramme& s;
    int voie;
    QRect bande;
    std::vector<int> caseBas, caseHaut;
    std::vector<int32_t> trameDebut, trameFin;
    // Puissance où commence chaque teinte au-dessus de la plus faible : la teinte i couvre
    // les niveaux dont −D + i·D/255 est le plus proche.
    std::array<double, TeintesPalette - 1> seuils{};

    PlanBande(const Sonagramme& son, int v, QRect b) : s(son), voie(v), bande(b) {
        const double d = s.reglages.dynamique;
        for (std::size_t i = 0; i < seuils.size(); ++i) {
            const double niveau = -d + (static_cast<double>(i) + 0.5) * d / (TeintesPalette - 1);
            seuils[i] = std::pow(10.0, niveau / 10);
        }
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

    // Nombre de seuils franchis, sans branchement (la recherche suit toujours le même chemin).
    int Teinte(double puissance) const {
        int i = 0;
        for (int pas = (TeintesPalette) / 2; pas >= 1; pas /= 2) {
            i += seuils[static_cast<std::size_t>(i + pas - 1)] <= puissance ? pas : 0;
        }
        return i;
    }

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
        for (std::size_t y = 0; y < caseBas.size(); ++y) {
            double puissance = puissances[caseBas[y]];
            for (int k = caseBas[y] + 1; k <= caseHaut[y]; ++k) {
                puissance = std::max(puissance, puissances[k]);
            }
            teintes[y] = static_cast<unsigned char>(Teinte(puissance));
        }
    }

    void peindre(QImage& image, const std::array<QRgb, TeintesPalette>& palette, int x0,
                 int x1) const {
        const auto h = static_cast<std::size_t>(bande.height());
        std::vector<double> max(static_cast<std::size_t>(s.cases));
        std::vector<unsigned char> bloc(ColonnesParBloc * h);
        uchar* const pixels = image.bits(); // détachée avant le partage entre les fils
        const qsizetype pas = image.bytesPerLine();
        for (int x = x0; x < x1; x += ColonnesParBloc) {
            const int largeur = std::min(ColonnesParBloc, x1 - x);
            for (int j = 0; j < largeur; ++j) {
                colonne(x + j, max, bloc.data() + static_cast<std::size_t>(j) * h);
            }
            for (std::size_t y = 0; y < h; ++y) {
                const int ligneImage = bande.top() + bande.height() - 1 - static_cast<int>(y);
                QRgb* ligne = reinterpret_cast<QRgb*>(pixels + ligneImage * pas) + bande.left() + x;
                for (int j = 0; j < largeur; ++j) {
                    ligne[j] = palette[bloc[static_cast<std::size_t>(j) * h + y]];
                }
            }
        }
    }
};

// Les colonnes des bandes réparties sur les cœurs : chaque fil peint les siennes.
void DessinerNiveaux(QImage& image, const GeometrieSonagramme& g, const Sonagramme& s,
                     const std::array<QRgb, TeintesPalette>& palette) {
    if (s.trames == 0) {
        return;
    }
    image.bits(); // l'image est détachée ici, avant que les fils n'y écrivent
    std::vector<PlanBande> plans;
    for (int v = 0; v < g.voies && v < s.voies; ++v) {
        plans.emplace_back(s, v, g.bandes[static_cast<std::size_t>(v)]);
    }
    // Une seule équipe de fils pour toutes les bandes : les colonnes de chaque bande, mises
    // bout à bout, sont partagées en parts de blocs entiers.
    const int largeur = plans[0].bande.width();
    const int total = largeur * static_cast<int>(plans.size());
    const int fils = std::clamp(total / ColonnesParFil, 1, CoeursDisponibles());
    const auto debut = [&](int i) {
        return static_cast<int>(static_cast<int64_t>(total) * i / fils) / ColonnesParBloc *
               ColonnesParBloc;
    };
    const auto peindre = [&](int de, int a) {
        for (std::size_t v = 0; v < plans.size(); ++v) {
            const int origine = static_cast<int>(v) * largeur;
            const int x0 = std::clamp(de - origine, 0, largeur);
            const int x1 = std::clamp(a - origine, 0, largeur);
            if (x0 < x1) {
                plans[v].peindre(image, palette, x0, x1);
            }
        }
    };
    std::vector<std::jthread> travailleurs;
    for (int i = 1; i < fils; ++i) {
        travailleurs.emplace_back(
            [&, i] { peindre(debut(i), i + 1 == fils ? total : debut(i + 1)); });
    }
    peindre(0, fils == 1 ? total : debut(1));
}

void DessinerEchelle(QPainter& peintre, const GeometrieSonagramme& g, const Sonagramme& s,
                     const std::array<QRgb, TeintesPalette>& teintes, QChar separateur) {
    const QRect& r = g.barre;
    for (int y = 0; y < r.height(); ++y) {
        const double t = 1.0 - static_cast<double>(y) / std::max(r.height() - 1, 1);
        peintre.setPen(
            QColor(teintes[static_cast<std::size_t>(std::lround(t * (TeintesPalette - 1)))]));
        peintre.drawLine(r.left(), r.top() + y, r.right(), r.top() + y);
    }
    peintre.setPen(Qt::black);
    peintre.drawRect(r.adjusted(0, 0, -1, -1));
    const int dynamique = s.reglages.dynamique;
    const double pas = PasGraduation(dynamique, r.height(), 30);
    for (double db = 0; db >= -dynamique - 1e-9; db -= pas) {
        const int y = r.top() + static_cast<int>(std::lround(-db / dynamique * (r.height() - 1)));
        peintre.drawLine(r.right() + 1, y, r.right() + 4, y);
        peintre.drawText(QRect(r.right() + 6, y - 8, 60, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         FormatNombre(db, ChiffresTextes, separateur));
    }
    peintre.drawText(QRect(r.left() - 10, r.top() - MargeHaut, 60, MargeHaut),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Niveau (dB)"));
}

void DessinerAxes(QPainter& peintre, const GeometrieSonagramme& g, const Sonagramme& s,
                  QChar separateur) {
    peintre.setPen(Qt::black);
    const double nyquist = s.freqEchant / 2.0;
    const double pasF = PasGraduation(nyquist, g.bandes[0].height(), 28);
    for (int v = 0; v < g.voies; ++v) {
        const QRect& b = g.bandes[static_cast<std::size_t>(v)];
        peintre.drawRect(b.adjusted(-1, -1, 0, 0));
        if (g.voies == 2) {
            peintre.drawText(QRect(b.left(), b.top() - MargeHaut, 200, MargeHaut),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("Canal %1").arg(v + 1));
        }
        for (double f = 0; f <= nyquist + 1e-9; f += pasF) {
            const int y = static_cast<int>(
                std::lround(OrdonneeDeCase(g, s, v, f * s.reglages.taille / s.freqEchant + 0.5)));
            peintre.drawLine(b.left() - 5, y, b.left() - 2, y);
            peintre.drawText(QRect(0, y - 8, b.left() - 7, 16), Qt::AlignRight | Qt::AlignVCenter,
                             FormatNombre(f, ChiffresTextes, separateur));
        }
    }
    const QRect& bas = g.bandes[static_cast<std::size_t>(g.voies - 1)];
    const double pasT = PasGraduation(s.duree(), bas.width(), 70);
    for (double t = 0; t <= s.duree() + 1e-12; t += pasT) {
        const int x = static_cast<int>(std::lround(AbscisseDeTemps(g, s, t)));
        peintre.drawLine(x, bas.bottom() + 2, x, bas.bottom() + 5);
        peintre.drawText(QRect(x - 40, bas.bottom() + 6, 80, 14), Qt::AlignHCenter | Qt::AlignTop,
                         FormatNombre(t, ChiffresTextes, separateur));
    }
    peintre.drawText(QRect(bas.left(), bas.bottom() + 22, bas.width(), 16), Qt::AlignHCenter,
                     QStringLiteral("Temps (s)"));
    peintre.save();
    peintre.translate(10, g.bandes[0].top() + (bas.bottom() - g.bandes[0].top()) / 2);
    peintre.rotate(-90);
    peintre.drawText(QRect(-100, -8, 200, 16), Qt::AlignCenter, QStringLiteral("Fréquence (Hz)"));
    peintre.restore();
}

} // namespace

QImage DessinerSonagramme(const Sonagramme& s, QSize taille, Palette palette,
                          QChar separateurDecimal) {
    QImage image(taille.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    const GeometrieSonagramme g = Disposition(image.size(), s.voies);
    const std::array<QRgb, TeintesPalette> teintes = TeintesDe(palette);
    for (int v = 0; v < g.voies; ++v) {
        const QRect& b = g.bandes[static_cast<std::size_t>(v)];
        QPainter(&image).fillRect(b, QColor(teintes[0]));
    }
    if (s.freqEchant <= 0 || s.nbEch <= 0) {
        return image;
    }
    DessinerNiveaux(image, g, s, teintes);
    QPainter peintre(&image);
    peintre.setFont(PoliceAxes());
    DessinerAxes(peintre, g, s, separateurDecimal);
    DessinerEchelle(peintre, g, s, teintes, separateurDecimal);
    return image;
}

void PreparerPoliceAxes() {
    QFontMetrics(PoliceAxes()).horizontalAdvance(QStringLiteral("0123456789"));
}

QSize TailleImageLot(const Sonagramme& s) {
    return TailleImage(std::clamp(s.trames, LargeurLotMin, LargeurLotMax),
                       std::clamp(s.cases, HauteurLotMin, HauteurLotMax), std::max(s.voies, 1));
}

void DessinerReperes(QPainter& peintre, const GeometrieSonagramme& g, const Sonagramme& s,
                     const ReperesSonagramme& reperes) {
    if (s.freqEchant <= 0 || s.nbEch <= 0) {
        return;
    }
    // Trame j (de 1) : de (j − 1) / Fe à j / Fe.
    const auto x = [&](int32_t trame) {
        return static_cast<int>(
            std::lround(AbscisseDeTemps(g, s, static_cast<double>(trame) / s.freqEchant)));
    };
    const QColor cyan(0, 255, 255);
    for (int v = 0; v < g.voies; ++v) {
        const QRect& b = g.bandes[static_cast<std::size_t>(v)];
        peintre.save();
        peintre.setClipRect(b);
        if (reperes.finAna >= reperes.debutAna && reperes.debutAna > 0) {
            const int g0 = x(reperes.debutAna - 1);
            const int d0 = std::max(x(reperes.finAna), g0 + 1);
            peintre.fillRect(QRect(g0, b.top(), d0 - g0, b.height()), QColor(0, 255, 255, 70));
            peintre.setPen(cyan);
            peintre.drawLine(g0, b.top(), g0, b.bottom());
            peintre.drawLine(d0 - 1, b.top(), d0 - 1, b.bottom());
        }
        if (reperes.derniereVue >= reperes.premiereVue && reperes.premiereVue > 0) {
            peintre.setPen(QPen(Qt::white, 1, Qt::DashLine));
            for (const int xv : {x(reperes.premiereVue - 1), x(reperes.derniereVue) - 1}) {
                peintre.drawLine(xv, b.top(), xv, b.bottom());
            }
        }
        peintre.restore();
    }
}
