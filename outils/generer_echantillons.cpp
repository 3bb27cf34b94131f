// Fabrique les signaux d'exemple de Sonagrix : des fichiers WAVE PCM calculés ici, qui
// montrent chacun un trait du spectre (raie nette, stéréo, harmoniques, chirp…) ; l'un est
// écrit en WAVE_FORMAT_EXTENSIBLE, comme le font sox et les enregistreurs au-delà de 16 bits.
// Usage : generer_echantillons DOSSIER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

struct Signal {
    std::string nom;
    int canaux = 1;                // 1 ou 2
    int bits = 16;                 // 8, 16 ou 24
    int frequence = 8000;          // Hz
    std::vector<int> echantillons; // entrelacés, centrés sur zéro
    bool extensible = false;       // section format de 40 octets et section fact, sinon canonique
};

void Mot16(std::vector<unsigned char>& o, unsigned v) {
    o.push_back(static_cast<unsigned char>(v & 0xFF));
    o.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void Mot32(std::vector<unsigned char>& o, std::uint32_t v) {
    Mot16(o, v & 0xFFFF);
    Mot16(o, v >> 16);
}

void Etiquette(std::vector<unsigned char>& o, const char* texte) {
    o.insert(o.end(), texte, texte + 4);
}

// En-tête canonique de 44 octets, ou extensible de 80 octets (format de 40 octets, fact) ;
// un octet de bourrage garde la longueur paire (RIFF).
std::vector<unsigned char> OctetsWave(const Signal& s) {
    const unsigned octetsParEch = static_cast<unsigned>(s.bits / 8);
    const auto trames = static_cast<std::uint32_t>(s.echantillons.size() / s.canaux);
    const auto longData = static_cast<std::uint32_t>(s.echantillons.size() * octetsParEch);
    const std::uint32_t bourrage = longData % 2;
    const std::uint32_t enTete = s.extensible ? 80 : 44;
    std::vector<unsigned char> o;
    Etiquette(o, "RIFF");
    Mot32(o, enTete - 8 + longData + bourrage);
    Etiquette(o, "WAVE");
    Etiquette(o, "fmt ");
    Mot32(o, s.extensible ? 40 : 16);
    Mot16(o, s.extensible ? 0xFFFE : 1); // WAVE_FORMAT_EXTENSIBLE ou PCM
    Mot16(o, static_cast<unsigned>(s.canaux));
    Mot32(o, static_cast<std::uint32_t>(s.frequence));
    Mot32(o, static_cast<std::uint32_t>(s.frequence) * s.canaux * octetsParEch);
    Mot16(o, s.canaux * octetsParEch);
    Mot16(o, static_cast<unsigned>(s.bits));
    if (s.extensible) {
        Mot16(o, 22);                            // octets de l'extension
        Mot16(o, static_cast<unsigned>(s.bits)); // bits valides
        Mot32(o, s.canaux == 2 ? 3 : 4);         // avant gauche et droit, ou centre
        const unsigned char pcm[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                       0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        o.insert(o.end(), pcm, pcm + 16); // KSDATAFORMAT_SUBTYPE_PCM
        Etiquette(o, "fact");
        Mot32(o, 4);
        Mot32(o, trames);
    }
    Etiquette(o, "data");
    Mot32(o, longData);
    for (const int e : s.echantillons) {
        if (s.bits == 8) {
            o.push_back(static_cast<unsigned char>(std::clamp(e, -128, 127) + 128));
        } else if (s.bits == 16) {
            Mot16(o, static_cast<unsigned>(std::clamp(e, -32768, 32767)) & 0xFFFF);
        } else {
            const auto v = static_cast<std::uint32_t>(std::clamp(e, -8388608, 8388607));
            Mot16(o, v & 0xFFFF);
            o.push_back(static_cast<unsigned char>((v >> 16) & 0xFF));
        }
    }
    if (bourrage) {
        o.push_back(0);
    }
    return o;
}

int Arrondi(double v) {
    return static_cast<int>(std::lround(v));
}

// Rampe de montée et de descente, pour éviter les clics aux bords.
double Rampe(int n, int total, int longueur) {
    const int bord = std::min(n, total - 1 - n);
    return bord >= longueur ? 1.0 : 0.5 - 0.5 * std::cos(Pi * bord / longueur);
}

// Générateur congruentiel fixe : les fichiers sont identiques d'une machine à l'autre.
struct Bruit {
    std::uint32_t etat = 12345;
    double suivant() { // uniforme dans [−1, 1)
        etat = etat * 1664525u + 1013904223u;
        return static_cast<double>(etat >> 8) / 8388608.0 - 1.0;
    }
};

Signal SonPur() {
    Signal s{"son-pur-1000Hz.wav", 1, 16, 8000, {}};
    for (int n = 0; n < 8000; ++n) {
        s.echantillons.push_back(Arrondi(16000 * std::sin(2 * Pi * 1000 * n / 8000)));
    }
    return s;
}

// Le même son pur en cosinus : il commence à son maximum, sa phase se lit nulle à +1000 Hz.
Signal CosinusPur() {
    Signal s{"cosinus-1000Hz.wav", 1, 16, 8000, {}};
    for (int n = 0; n < 8000; ++n) {
        s.echantillons.push_back(Arrondi(16000 * std::cos(2 * Pi * 1000 * n / 8000)));
    }
    return s;
}

Signal StereoDeuxSons() {
    Signal s{"stereo-deux-sons.wav", 2, 16, 8000, {}};
    for (int n = 0; n < 8000; ++n) {
        const double t = n / 8000.0;
        s.echantillons.push_back(Arrondi(12000 * std::sin(2 * Pi * 500 * t)));
        s.echantillons.push_back(
            Arrondi(6000 * std::sin(2 * Pi * 1250 * t) + 3000 * std::sin(2 * Pi * 3000 * t)));
    }
    return s;
}

// Un « a » chanté : impulsions glottiques filtrées par trois formants, avec un vibrato,
// précédé de bruit de fond, bruité et décalé du zéro comme un enregistrement bon marché.
Signal Voyelle8Bits() {
    Signal s{"voyelle-a-8bits.wav", 1, 8, 11025, {}};
    const int total = 16538;
    const int debutVoix = 2205; // 0,2 s de bruit seul
    const double formants[3][3] = {{700, 110, 1.0}, {1220, 120, 0.5}, {2600, 160, 0.25}};
    const auto gain = [&](double f) {
        double g = 0;
        for (const auto& [centre, largeur, poids] : formants) {
            g += poids / (1 + ((f - centre) / largeur) * ((f - centre) / largeur));
        }
        return g;
    };
    std::vector<double> voix(total, 0.0);
    double phase = 0;
    double crete = 0;
    for (int n = debutVoix; n < total; ++n) {
        const double t = static_cast<double>(n) / s.frequence;
        const double f0 = 120 * (1 + 0.015 * std::sin(2 * Pi * 5 * t));
        phase += 2 * Pi * f0 / s.frequence;
        double v = 0;
        for (int k = 1; k * 120 < 5000; ++k) {
            v += gain(k * f0) / std::sqrt(k) * std::sin(k * phase);
        }
        v *= Rampe(n - debutVoix, total - debutVoix, 700);
        voix[static_cast<std::size_t>(n)] = v;
        crete = std::max(crete, std::abs(v));
    }
    Bruit bruit;
    for (int n = 0; n < total; ++n) {
        const double v = 95 * voix[static_cast<std::size_t>(n)] / crete;
        s.echantillons.push_back(Arrondi(v + 3 + 4 * bruit.suivant()));
    }
    return s;
}

Signal Chirp() {
    Signal s{"chirp-100-3000Hz.wav", 1, 16, 8000, {}};
    const int total = 24000;
    const double duree = 3.0;
    for (int n = 0; n < total; ++n) {
        const double t = n / 8000.0;
        const double phase = 2 * Pi * (100 * t + (3000 - 100) / (2 * duree) * t * t);
        s.echantillons.push_back(Arrondi(14000 * Rampe(n, total, 80) * std::sin(phase)));
    }
    return s;
}

Signal Carre() {
    Signal s{"carre-250Hz.wav", 1, 16, 8000, {}};
    for (int n = 0; n < 8000; ++n) {
        s.echantillons.push_back(n % 32 < 16 ? 10000 : -10000);
    }
    return s;
}

// Gamme de do majeur, une note par demi-seconde : montante à gauche, descendante à droite.
Signal Gamme() {
    Signal s{"gamme-stereo.wav", 2, 16, 22050, {}};
    const double notes[8] = {261.63, 293.66, 329.63, 349.23, 392.00, 440.00, 493.88, 523.25};
    const int parNote = 11025;
    const auto note = [&](double f, int n) {
        const double t = static_cast<double>(n) / s.frequence;
        const double v = std::sin(2 * Pi * f * t) + 0.5 * std::sin(4 * Pi * f * t) +
                         0.25 * std::sin(6 * Pi * f * t);
        return 7000 * v * std::exp(-2.5 * t) * Rampe(n, parNote, 200);
    };
    for (int j = 0; j < 8; ++j) {
        for (int n = 0; n < parNote; ++n) {
            s.echantillons.push_back(Arrondi(note(notes[j], n)));
            s.echantillons.push_back(Arrondi(note(notes[7 - j], n)));
        }
    }
    return s;
}

// Deux sons purs en 24 bits : chacun tombe sur une case de la transformée de 4096 points à
// 48000 Hz (750 Hz : case 64 ; 3000 Hz : case 256), amplitude 4 000 000.
Signal DeuxSons24Bits() {
    Signal s{"deux-sons-24bits-extensible.wav", 2, 24, 48000, {}, true};
    for (int n = 0; n < 48000; ++n) {
        const double t = n / 48000.0;
        s.echantillons.push_back(Arrondi(4000000 * std::sin(2 * Pi * 750 * t)));
        s.echantillons.push_back(Arrondi(4000000 * std::sin(2 * Pi * 3000 * t)));
    }
    return s;
}

bool Ecrire(const std::filesystem::path& chemin, const std::vector<unsigned char>& octets) {
    std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
    fichier.write(reinterpret_cast<const char*>(octets.data()),
                  static_cast<std::streamsize>(octets.size()));
    fichier.close();
    return static_cast<bool>(fichier);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage : generer_echantillons DOSSIER\n", stderr);
        return 2;
    }
    const std::filesystem::path dossier(argv[1]);
    std::error_code erreur;
    std::filesystem::create_directories(dossier, erreur);
    const std::function<Signal()> fabriques[] = {
        SonPur, CosinusPur, StereoDeuxSons, Voyelle8Bits, Chirp, Carre, Gamme, DeuxSons24Bits};
    for (const auto& fabrique : fabriques) {
        const Signal signal = fabrique();
        const std::filesystem::path chemin = dossier / signal.nom;
        if (!Ecrire(chemin, OctetsWave(signal))) {
            std::fprintf(stderr, "generer_echantillons : impossible d'écrire %s\n",
                         chemin.string().c_str());
            return 1;
        }
    }
    return 0;
}
