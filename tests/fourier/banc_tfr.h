#pragma once

#include "fourier/moteur_tfr.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

// Destinations d'un canal, remplies d'une valeur témoin pour voir ce qui est écrit,
// et journal des appels de progression.
struct BancTFR {
    static constexpr float Temoin = 12345.0f;

    std::unique_ptr<TableauTravail> TravailRe = std::make_unique<TableauTravail>();
    std::unique_ptr<TableauTravail> TravailIm = std::make_unique<TableauTravail>();
    std::unique_ptr<TableauSpectre> SpectreRe = std::make_unique<TableauSpectre>();
    std::unique_ptr<TableauSpectre> SpectreIm = std::make_unique<TableauSpectre>();
    std::unique_ptr<EspaceTFR> Espace = std::make_unique<EspaceTFR>();
    float MaxModule = 0;
    std::vector<std::pair<QString, float>> Progressions;
    int PremiersEtages = 0;

    BancTFR() {
        TravailRe->fill(Temoin);
        TravailIm->fill(Temoin);
        SpectreRe->fill(Temoin);
        SpectreIm->fill(Temoin);
    }

    CanalTFR Canal(const int32_t* x, int32_t N, bool canal1 = true) {
        CanalTFR canal;
        canal.echantillons = x;
        canal.N = N;
        canal.IndiceZero = (N - 1) / 2;
        canal.TravailRe = TravailRe.get();
        canal.TravailIm = TravailIm.get();
        canal.SpectreRe = SpectreRe.get();
        canal.SpectreIm = SpectreIm.get();
        canal.MaxModule = &MaxModule;
        canal.RemiseAZeroMax = canal1;
        canal.Libelle = QStringLiteral("canal 1 réalisé : ");
        canal.Progression = [this](const QString& libelle, float f) {
            Progressions.emplace_back(libelle, f);
        };
        canal.ApresPremierEtage = [this] {
            ++PremiersEtages;
            Progressions.emplace_back(QStringLiteral("<premier étage>"), -1.0f);
        };
        return canal;
    }

    void Transformer(const std::vector<int32_t>& x, bool canal1 = true) {
        TransformerCanal(Canal(x.data(), static_cast<int32_t>(x.size()), canal1), *Espace);
    }
};
