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

} // namespace

// Les exemples fabriqués à la construction sont des WAVE canoniques, du format annoncé.
TEST(Echantillons, EnTetesCanoniquesDuFormatAnnonce) {
    const struct {
        const char* nom;
        int canaux, bits, frequence, trames;
    } cas[] = {
        {"son-pur-1000Hz.wav", 1, 16, 8000, 8000},   {"stereo-deux-sons.wav", 2, 16, 8000, 8000},
        {"voyelle-a-8bits.wav", 1, 8, 11025, 16538}, {"chirp-100-3000Hz.wav", 1, 16, 8000, 24000},
        {"carre-250Hz.wav", 1, 16, 8000, 8000},      {"gamme-stereo.wav", 2, 16, 22050, 88200},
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
