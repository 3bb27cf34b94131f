#include "fourier/phase_table.h"
#include "mainwindow/groupe_fourier.h"
#include "support/programme_test.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <numbers>

#ifndef SONAGRIX_EXEMPLES
#error "SONAGRIX_EXEMPLES doit nommer le dossier des signaux d'exemple"
#endif

namespace {

QByteArray Lire(const char* nom) {
    QFile fichier(QStringLiteral(SONAGRIX_EXEMPLES "/") + QString::fromUtf8(nom));
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

uint32_t Mot32(const QByteArray& o, int position) {
    return qFromLittleEndian<uint32_t>(o.constData() + position);
}

uint16_t Mot16(const QByteArray& o, int position) {
    return qFromLittleEndian<uint16_t>(o.constData() + position);
}

int32_t Mot24(const QByteArray& o, int position) {
    const int32_t v =
        static_cast<int32_t>(Mot16(o, position)) + 65536 * static_cast<uint8_t>(o[position + 2]);
    return v >= 8388608 ? v - 16777216 : v;
}

// Module de la case k d'une transformée de 4096 points d'un canal de 24 bits entrelacé.
double Module24(const QByteArray& o, int debut, int canal, int canaux, int k) {
    std::complex<double> somme;
    for (int n = 0; n < 4096; ++n) {
        const double x = Mot24(o, debut + 3 * (canaux * n + canal));
        somme += x * std::polar(1.0, -2 * std::numbers::pi * k * n / 4096);
    }
    return std::abs(somme) / 4096;
}

} // namespace

// Les exemples fabriqués à la construction sont des WAVE canoniques, du format annoncé.
TEST(Echantillons, EnTetesCanoniquesDuFormatAnnonce) {
    const struct {
        const char* nom;
        int canaux, bits, frequence, trames;
    } cas[] = {
        {"son-pur-1000Hz.wav", 1, 16, 8000, 8000},    {"cosinus-1000Hz.wav", 1, 16, 8000, 8000},
        {"stereo-deux-sons.wav", 2, 16, 8000, 8000},  {"voyelle-a-8bits.wav", 1, 8, 11025, 16538},
        {"chirp-100-3000Hz.wav", 1, 16, 8000, 24000}, {"carre-250Hz.wav", 1, 16, 8000, 8000},
        {"gamme-stereo.wav", 2, 16, 22050, 88200},
    };
    for (const auto& c : cas) {
        const QByteArray o = Lire(c.nom);
        ASSERT_GE(o.size(), 44) << c.nom;
        const int align = c.canaux * c.bits / 8;
        EXPECT_EQ(o.mid(0, 4), "RIFF") << c.nom;
        EXPECT_EQ(Mot32(o, 4) + 8, static_cast<uint32_t>(o.size())) << c.nom;
        EXPECT_EQ(o.mid(8, 8), "WAVEfmt ") << c.nom;
        EXPECT_EQ(Mot32(o, 16), 16u) << c.nom;
        EXPECT_EQ(Mot16(o, 20), 1) << c.nom; // PCM
        EXPECT_EQ(Mot16(o, 22), c.canaux) << c.nom;
        EXPECT_EQ(Mot32(o, 24), static_cast<uint32_t>(c.frequence)) << c.nom;
        EXPECT_EQ(Mot32(o, 28), static_cast<uint32_t>(c.frequence * align)) << c.nom;
        EXPECT_EQ(Mot16(o, 32), align) << c.nom;
        EXPECT_EQ(Mot16(o, 34), c.bits) << c.nom;
        EXPECT_EQ(o.mid(36, 4), "data") << c.nom;
        EXPECT_EQ(Mot32(o, 40), static_cast<uint32_t>(c.trames * align)) << c.nom;
    }
}

// Le signal 24 bits est écrit comme le font sox et les enregistreurs : format extensible,
// GUID PCM, section fact avant les données.
TEST(Echantillons, DeuxSons24BitsEnFormatExtensible) {
    const QByteArray o = Lire("deux-sons-24bits-extensible.wav");
    const int trames = 48000;
    ASSERT_EQ(o.size(), 80 + trames * 6);
    EXPECT_EQ(o.mid(0, 4), "RIFF");
    EXPECT_EQ(Mot32(o, 4) + 8, static_cast<uint32_t>(o.size()));
    EXPECT_EQ(o.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(Mot32(o, 16), 40u);
    EXPECT_EQ(Mot16(o, 20), 0xFFFE);
    EXPECT_EQ(Mot16(o, 22), 2);
    EXPECT_EQ(Mot32(o, 24), 48000u);
    EXPECT_EQ(Mot32(o, 28), 48000u * 6);
    EXPECT_EQ(Mot16(o, 32), 6);
    EXPECT_EQ(Mot16(o, 34), 24);
    EXPECT_EQ(Mot16(o, 36), 22); // octets de l'extension
    EXPECT_EQ(Mot16(o, 38), 24); // bits valides
    EXPECT_EQ(Mot32(o, 40), 3u); // avant gauche et droit
    EXPECT_EQ(o.mid(44, 16),
              QByteArray( // KSDATAFORMAT_SUBTYPE_PCM
                  "\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16));
    EXPECT_EQ(o.mid(60, 4), "fact");
    EXPECT_EQ(Mot32(o, 64), 4u);
    EXPECT_EQ(Mot32(o, 68), static_cast<uint32_t>(trames));
    EXPECT_EQ(o.mid(72, 4), "data");
    EXPECT_EQ(Mot32(o, 76), static_cast<uint32_t>(trames * 6));

    // 750 Hz sur la case 64, 3000 Hz sur la case 256 : raies de module 2 000 000.
    EXPECT_NEAR(Module24(o, 80, 0, 2, 64), 2000000, 1);
    EXPECT_LT(Module24(o, 80, 0, 2, 256), 1);
    EXPECT_NEAR(Module24(o, 80, 1, 2, 256), 2000000, 1);
    EXPECT_LT(Module24(o, 80, 1, 2, 64), 1);

    // Le programme le lit comme un fichier PCM de 24 bits.
    ProgrammeTest p;
    p.dialogues.choisirFichier(
        QStringLiteral(SONAGRIX_EXEMPLES "/deux-sons-24bits-extensible.wav"));
    p.menu(QStringLiteral("Ouvrir1"));
    const EtatAnalyse& e = p.etat();
    EXPECT_TRUE(e.SignalValide);
    EXPECT_TRUE(p.dialogues.erreurs().isEmpty());
    EXPECT_EQ(p.dialogues.avertissements(),
              QStringList{QStringLiteral(
                  "La longueur d'analyse est limitée à 4096 points. Cliquez sur OK.")});
    EXPECT_EQ(p.fenetre().texteChamp(Champ::Format), QStringLiteral("PCM"));
    EXPECT_EQ(e.NbPoints, trames);
    for (const int j : {1, 2, 17, trames}) {
        EXPECT_EQ(e.Canal1[j], Mot24(o, 80 + 6 * (j - 1))) << j;
        EXPECT_EQ(e.Canal2[j], Mot24(o, 80 + 6 * (j - 1) + 3)) << j;
    }
}

// Ce que l'aide en dit : 1000 Hz tombe sur la case 512 de 4096 à 8000 Hz, module 8000.
TEST(Echantillons, LeSonPurDonneUneRaieDeModuleMoitieDeLAmplitude) {
    const QByteArray o = Lire("son-pur-1000Hz.wav");
    ASSERT_EQ(o.size(), 44 + 16000);
    const auto module = [&](int k) {
        std::complex<double> somme;
        for (int n = 0; n < 4096; ++n) {
            const double x = static_cast<int16_t>(Mot16(o, 44 + 2 * n));
            somme += x * std::polar(1.0, -2 * std::numbers::pi * k * n / 4096);
        }
        return std::abs(somme) / 4096;
    };
    EXPECT_NEAR(module(512), 8000, 1);
    EXPECT_LT(module(511), 1);
    EXPECT_LT(module(0), 1);
}

// Les phases que l'aide cite, lues par la table du programme sur les deux sons de 1000 Hz
// (N = 4096 depuis le point 1) : le cosinus presque réel, le sinus presque imaginaire.
TEST(Echantillons, PhasesDesSonsDe1000HzCommeLAideLesCite) {
    const struct {
        const char* nom;
        int frequence; // Hz, signée
        float phase;   // radians, lue par la table
    } cas[] = {
        {"cosinus-1000Hz.wav", -1000, 0.005f},      {"cosinus-1000Hz.wav", 1000, 0.005f},
        {"cosinus-1000Hz.wav", -3000, -3.1415927f}, {"cosinus-1000Hz.wav", 3000, -3.1415927f},
        {"son-pur-1000Hz.wav", -1000, 1.575f},      {"son-pur-1000Hz.wav", 1000, -1.575f},
        {"son-pur-1000Hz.wav", 3000, -1.575f},
    };
    for (const auto& c : cas) {
        ProgrammeTest p;
        p.dialogues.choisirFichier(QStringLiteral(SONAGRIX_EXEMPLES "/") + c.nom);
        p.menu(QStringLiteral("Ouvrir1"));
        p.fenetre().fourier().LanceTFR->click();
        const EtatAnalyse& e = p.etat();
        ASSERT_EQ(e.LongAna, 4096) << c.nom;
        const int indice = e.IndiceZero + c.frequence * 4096 / 8000;
        EXPECT_EQ(PhaseParTable(e.TableCos, e.Spectre1Re[indice], e.Spectre1Im[indice]), c.phase)
            << c.nom << " " << c.frequence << " Hz";
    }
}
