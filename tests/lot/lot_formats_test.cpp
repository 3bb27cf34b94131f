// sonagrix-lot sur les fichiers des enregistreurs et des éditeurs : le CSV attendu est
// calculé ici à partir des échantillons écrits, sans passer par le lecteur. Avec N = 2 la
// transformée est exacte : case 0 = (x1 + x2) / 2, case 1 = (x1 − x2) / 2, à la fréquence
// F / 2, parties imaginaires nulles.
#include "support/fabrique_wave.h"
#include "support/fichiers_test.h"
#include "support/lot_test.h"

#include <QByteArray>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

const QByteArray EnTete = "Voies :;Canal 1;;Canal 2\r\n"
                          "Fr\xE9quence (Hz);Partie r\xE9"
                          "elle;Partie imaginaire;Partie r\xE9"
                          "elle;Partie imaginaire\r\n";

// La moitié d'un entier, écrite comme le CSV l'écrit : virgule décimale, pas de zéro inutile.
QByteArray Moitie(int64_t v) {
    QByteArray t = QByteArray::number(std::llabs(v) / 2);
    if (v % 2 != 0) {
        t += ",5";
    }
    return v < 0 ? "-" + t : t;
}

// CSV de l'intervalle de deux trames qui commence à la trame debut (à partir de 1).
QByteArray CsvDeuxTrames(const DescriptionWave& d, int debut) {
    const auto x = [&](int trame, int canal) -> int64_t {
        if (canal >= d.nbCanaux) {
            return 0;
        }
        return d.echantillons[static_cast<size_t>((trame - 1) * d.nbCanaux + canal)];
    };
    QByteArray csv = EnTete;
    for (const int signe : {1, -1}) {
        csv += signe == 1 ? QByteArray("0") : QByteArray::number(d.frequence / 2);
        for (const int canal : {0, 1}) {
            csv += ";" + Moitie(x(debut, canal) + signe * x(debut + 1, canal)) + ";0";
        }
        csv += "\r\n";
    }
    return csv;
}

struct Cas {
    std::string nom;
    DescriptionWave description;
    int debut;
};

std::vector<Cas> TousLesCas() {
    std::vector<Cas> t;
    DescriptionWave extensible = DescriptionWave::Extensible(2, 24, 48000, SousFormat(1));
    extensible.echantillons = SignalTest(64, 2, 1 << 23);
    extensible.echantillons[64] = 8388607; // trame 33
    extensible.echantillons[65] = -8388608;
    extensible.echantillons[66] = 8388606;
    extensible.echantillons[67] = -8388607;
    extensible.sections = {{"fact", QByteArray("\x40\x00\x00\x00", 4)}};
    t.push_back({"extensible PCM 24 bits stéréo", extensible, 33});

    // « data » dans le texte d'une section de longueur impaire, et dans une section fact.
    DescriptionWave parcours = DescriptionWave::Canonique(1, 16, 22050);
    parcours.echantillons = SignalTest(16, 1);
    parcours.sections = {{"LIST", QByteArray("INFOICMT\x09\x00\x00\x00metadata\x00", 21)},
                         {"fact", "data"}};
    t.push_back({"section data trouvée par le parcours", parcours, 5});

    // Broadcast WAVE d'un enregistreur de terrain : bext de 602 octets avant la section format.
    DescriptionWave bwf = DescriptionWave::Canonique(1, 24, 44100);
    bwf.echantillons = SignalTest(32, 1, 1 << 23);
    bwf.echantillons[10] = -8388608; // trame 11
    bwf.echantillons[11] = 8388607;
    QByteArray bext("Prise 3, micro-cravate : fmt et data");
    bext.append(QByteArray(602 - bext.size(), '\0'));
    bwf.sectionsAvantFormat = {{"bext", bext}};
    t.push_back({"Broadcast WAVE, bext avant la section format", bwf, 11});
    return t;
}

TEST(LotFormats, CsvCalculeDesEchantillonsEcrits) {
    for (const Cas& c : TousLesCas()) {
        SCOPED_TRACE(c.nom);
        DossierWave dossier;
        const QString wav = dossier.ecrire(QStringLiteral("signal.wav"), OctetsWave(c.description));
        const QString csv = dossier.chemin(QStringLiteral("signal.csv"));
        const Lot lot = ExecuterLotTest({QStringLiteral("--debut"), QString::number(c.debut),
                                         QStringLiteral("--exposant"), QStringLiteral("1"), wav});
        EXPECT_EQ(lot.code, LotReussi) << lot.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(LireFichier(csv), CsvDeuxTrames(c.description, c.debut));
    }
}

} // namespace
