#include "common/format_nombre.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

__extension__ typedef unsigned __int128 Entier128;

constexpr auto Puissances5 = [] {
    std::array<Entier128, 32> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) {
        p[i] = p[i - 1] * 5;
    }
    return p;
}();

constexpr auto Puissances10 = [] {
    std::array<uint64_t, 19> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) {
        p[i] = p[i - 1] * 10;
    }
    return p;
}();

// Au-delà, la voie exacte par entiers de 64 bits ne suffit plus.
constexpr int PMaxEntiers = 17;

// Chiffres significatifs d1…dn, sans zéro de fin, et exposant X de la valeur d1,d2… × 10^X.
struct Chiffres {
    std::array<char, TailleTexteNombre> d;
    int n = 0;
    int exposant = 0;
};

// Le double positif m = mantisse × 2^exposant2 ; Decomposer rend la mantisse impaire.
struct Binaire {
    uint64_t mantisse = 0;
    int exposant2 = 0;
};

int ChampExposant(uint64_t bits) {
    return static_cast<int>((bits >> 52) & 0x7FF);
}

// La mantisse d'un double positif avec son bit implicite (un sous-normal n'en a pas) et son
// exposant, sans saut : la mantisse n'est pas rendue impaire.
Binaire Champs(uint64_t bits) {
    const int champ = ChampExposant(bits);
    return {(bits & ((uint64_t{1} << 52) - 1)) | uint64_t{champ != 0} << 52,
            std::max(champ, 1) - 1075};
}

Binaire Decomposer(uint64_t bits) {
    const Binaire b = Champs(bits);
    const int zeros = std::countr_zero(b.mantisse);
    return {b.mantisse >> zeros, b.exposant2 + zeros};
}

void RetirerZerosDeFin(Chiffres& c) {
    while (c.n > 1 && c.d[static_cast<std::size_t>(c.n) - 1] == '0') {
        --c.n;
    }
}

// Valeur arrondie T × 10^(X − P + 1), T de P chiffres exactement.
struct Arrondi {
    uint64_t T = 0;
    int X = 0;
};

// 10^P, dû à une retenue, s'écrit 10^(P−1) à l'exposant suivant.
[[gnu::always_inline]] inline void Normaliser(Arrondi& a, int P) {
    if (a.T == Puissances10[static_cast<std::size_t>(P)]) {
        a.T = Puissances10[static_cast<std::size_t>(P) - 1];
        ++a.X;
    }
}

// ⌊m × 10^s⌋ et le premier bit rejeté (reste ≥ moitié), m = mantisse × 2^exposant2, quand
// m × 10^s < 10^18 ; un quotient nul si le décalage sort du domaine.
struct Quotient {
    uint64_t tronque = 0;
    uint64_t hausse = 0;
};

// La mantisse d'un float élargi finit par 29 zéros.
constexpr uint64_t BasFloat = (uint64_t{1} << 29) - 1;

[[gnu::always_inline]] inline Quotient Tronquer(const Binaire& b, int s) {
    if (s <= 17 && (b.mantisse & BasFloat) == 0) {
        // Valeur venue d'un float : 24 bits × 5^17 < 2^64, le produit tient en 64 bits.
        const uint64_t produit =
            (b.mantisse >> 29) * static_cast<uint64_t>(Puissances5[static_cast<std::size_t>(s)]);
        const int decalage = b.exposant2 + 29 + s;
        if (decalage >= 0) {
            return {produit << decalage, 0};
        }
        const uint64_t avecMoitie = produit >> (-decalage - 1); // quotient ≥ 1 : décalage < 64
        return {avecMoitie >> 1, avecMoitie & 1};
    }
    const Entier128 produit = b.mantisse * Puissances5[static_cast<std::size_t>(s)];
    const int decalage = b.exposant2 + s;
    if (decalage >= 0) {
        return {static_cast<uint64_t>(produit) << decalage, 0};
    }
    if (decalage > -128) {
        const auto avecMoitie = static_cast<uint64_t>(produit >> (-decalage - 1));
        return {avecMoitie >> 1, avecMoitie & 1};
    }
    return {};
}

// Arrondi exact par entiers : T = ⌊m × 10^s⌋ avec s = P − 1 − X ∈ [0, 31], soit
// mantisse × 5^s × 2^(exposant2 + s) ; la moitié se lit sur le premier bit rejeté. La
// mantisse n'a pas à être impaire. Rend faux hors de ce domaine (très grands et très
// petits nombres) : m × 10^s < 10^(P+1) ≤ 10^18, le quotient tient en 64 bits, même doublé.
[[gnu::always_inline]] inline bool ArrondiParEntiers(const Binaire& b, int P, Arrondi& a) {
    const int exposant2Haut = b.exposant2 + std::bit_width(b.mantisse) - 1; // m ∈ [2^h, 2^(h+1))
    int X = (exposant2Haut * 78913) >> 18; // ⌊h log10 2⌋ : X ou X − 1
    const int s = P - 1 - X;
    if (s < 0 || s >= static_cast<int>(Puissances5.size())) {
        return false;
    }
    auto [tronque, hausse] = Tronquer(b, s);
    const auto p = static_cast<std::size_t>(P);
    // X sous-estimé d'une unité : le chiffre de trop décide seul de l'arrondi. Par masques,
    // sans branche : l'estimation tombe juste ou non presque au hasard.
    const uint64_t deTrop = tronque >= Puissances10[p] ? 1 : 0;
    const uint64_t masque = 0 - deTrop;
    const uint64_t dixieme = tronque / 10;
    const uint64_t chiffreDeTrop = tronque - dixieme * 10;
    hausse = (hausse & ~masque) | (masque & (chiffreDeTrop >= 5 ? 1 : 0));
    tronque = (dixieme & masque) | (tronque & ~masque);
    X += static_cast<int>(deTrop);
    if (tronque < Puissances10[p - 1]) {
        return false; // estimation fausse : la voie sûre
    }
    a = {tronque + hausse, X};
    Normaliser(a, P);
    return true;
}

// Vrai si m est exactement une moitié entre deux nombres de P chiffres : m = D × 10^q
// avec D de P + 1 chiffres finissant par 5. D et la mantisse étant impairs, q vaut
// l'exposant binaire, et D = mantisse × 5^−q (q < 0) ou mantisse / 5^q (q ≥ 0).
// Elle s'arrondit vers le haut : T = D / 10 + 1, à l'exposant X = q + P.
bool ArrondiDeMoitie(const Binaire& b, int P, Arrondi& a) {
    Entier128 d = 0;
    const int q = b.exposant2;
    if (q < 0) {
        if (-q >= static_cast<int>(Puissances5.size()) - 4) {
            return false; // D > 5^28 > 10^18 : plus de P + 1 chiffres
        }
        d = b.mantisse * Puissances5[static_cast<std::size_t>(-q)];
    } else {
        if (q > 22 || b.mantisse % Puissances5[static_cast<std::size_t>(q)] != 0) {
            return false;
        }
        d = b.mantisse / Puissances5[static_cast<std::size_t>(q)];
    }
    const auto p = static_cast<std::size_t>(P);
    if (d % 5 != 0 || d < Puissances10[p] || d >= Puissances10[p + 1]) {
        return false;
    }
    a = {static_cast<uint64_t>(d) / 10 + 1, q + P};
    Normaliser(a, P);
    return true;
}

// m en scientifique à n chiffres significatifs (arrondi correct, moitiés au pair).
void Ecrire(double m, int n, Chiffres& c) {
    std::array<char, TailleTexteNombre + 40> tampon;
    const auto resultat = std::to_chars(tampon.data(), tampon.data() + tampon.size(), m,
                                        std::chars_format::scientific, n - 1);
    const char* p = tampon.data();
    c.n = 0;
    for (; p != resultat.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            c.d[static_cast<std::size_t>(c.n++)] = *p;
        }
    }
    ++p; // 'e'
    const bool negatif = *p == '-';
    ++p; // signe toujours présent
    int x = 0;
    std::from_chars(p, resultat.ptr, x);
    c.exposant = negatif ? -x : x;
}

// Majorant du nombre de chiffres significatifs du développement décimal exact de
// m > 0 : m = M × 2^e avec M impair ; pour e < 0, m = M × 5^−e / 10^−e.
int ChiffresExacts(const Binaire& b) {
    const int bits = std::bit_width(b.mantisse);
    if (b.exposant2 >= 0) {
        return static_cast<int>((bits + b.exposant2) * 0.30103) + 2;
    }
    return static_cast<int>(bits * 0.30103 + -b.exposant2 * 0.69898) + 2;
}

// Grand P : tous les chiffres exacts, puis l'arrondi des moitiés loin de zéro.
void ArrondiParDeveloppement(double m, const Binaire& b, int P, Chiffres& c) {
    Ecrire(m, std::min(ChiffresExacts(b), static_cast<int>(c.d.size()) - 1), c);
    if (c.n > P) {
        const bool hausse = c.d[static_cast<std::size_t>(P)] >= '5';
        c.n = P;
        if (hausse) {
            int i = P - 1;
            while (i >= 0 && c.d[static_cast<std::size_t>(i)] == '9') {
                c.d[static_cast<std::size_t>(i--)] = '0';
            }
            if (i < 0) {
                c.d[0] = '1';
                c.n = 1;
                ++c.exposant;
            } else {
                ++c.d[static_cast<std::size_t>(i)];
            }
        }
    }
    RetirerZerosDeFin(c);
}

char* Copier(const Chiffres& c, int debut, int fin, char* p) {
    return std::copy(c.d.data() + debut, c.d.data() + fin, p);
}

// Notation fixe, pour −3 ≤ E ≤ P.
char* Fixe(const Chiffres& c, int E, char separateur, char* p) {
    if (E <= 0) {
        *p++ = '0';
        *p++ = separateur;
        p = std::fill_n(p, -E, '0');
        return Copier(c, 0, c.n, p);
    }
    p = Copier(c, 0, std::min(E, c.n), p);
    if (E > c.n) {
        return std::fill_n(p, E - c.n, '0');
    }
    if (c.n > E) {
        *p++ = separateur;
        p = Copier(c, E, c.n, p);
    }
    return p;
}

// Notation scientifique : d1[,d2…dk]E[-]|E − 1|.
char* Scientifique(const Chiffres& c, int E, char separateur, char* p) {
    *p++ = c.d[0];
    if (c.n > 1) {
        *p++ = separateur;
        p = Copier(c, 1, c.n, p);
    }
    *p++ = 'E';
    if (E - 1 < 0) {
        *p++ = '-';
    }
    return std::to_chars(p, p + 8, std::abs(E - 1)).ptr;
}

// Les P chiffres de T, zéros de fin retirés.
void ChiffresDArrondi(const Arrondi& a, int P, Chiffres& c) {
    uint64_t T = a.T;
    for (auto i = static_cast<std::size_t>(P); i-- > 0; T /= 10) {
        c.d[i] = static_cast<char>('0' + T % 10);
    }
    c.n = P;
    c.exposant = a.X;
    RetirerZerosDeFin(c);
}

// La voie générale, par chiffres en mémoire : l'arrondi par entiers quand il est connu
// (arrondi), sinon celui de to_chars (P ≤ PMaxEntiers : il ne diffère de l'arrondi voulu
// que sur une moitié exacte, traitée avant), sinon tous les chiffres exacts. À part de la
// voie courte, qui garde ainsi un petit cadre de pile.
[[gnu::noinline]] char* EcrireParChiffres(double m, Binaire b, int P, bool arrondi, Arrondi a,
                                          char separateur, char* p) {
    Chiffres c;
    if (arrondi) {
        ChiffresDArrondi(a, P, c);
    } else if (P > PMaxEntiers) {
        ArrondiParDeveloppement(m, b, P, c);
    } else {
        Ecrire(m, P, c);
        RetirerZerosDeFin(c);
    }
    const int E = c.exposant + 1; // valeur = 0,d1d2…dk × 10^E
    return E >= -3 && E <= P ? Fixe(c, E, separateur, p) : Scientifique(c, E, separateur, p);
}

// Voie courte, P ≤ 15 (le CSV en prend 15) : T est ramené à quinze chiffres, zéros de fin
// compris, rangés dans deux mots ; le texte est écrit par mots, tiré de ces registres, sans
// relire la mémoire, chaque octet à sa place finale.
constexpr int PMaxCourt = 15;

// Octets que la voie courte peut écrire après le signe : le texte, et ce que ses écritures
// par mots posent au-delà.
constexpr int PlaceCourte = 21;

static_assert(std::endian::native == std::endian::little, "octet i d'un mot au rang i");

// Les huit chiffres de v < 10^8 (valeurs 0 à 9, le premier dans l'octet de poids faible),
// sans division : quatre et quatre, deux et deux, puis un et un, chaque étape dans toutes
// les voies d'un mot à la fois. w / 100 = (w × 5243) >> 19 pour w < 10^4, u / 10 =
// (u × 103) >> 10 pour u < 100, et aucun produit ne déborde de sa voie.
[[gnu::always_inline]] inline uint64_t HuitChiffres(uint64_t v) {
    const uint64_t quatre = v / 10000 | (v % 10000) << 32;
    const uint64_t centaines = ((quatre * 5243) >> 19) & 0x0000007F'0000007F;
    const uint64_t deux = centaines | (quatre - centaines * 100) << 16;
    const uint64_t dizaines = ((deux * 103) >> 10) & 0x000F000F'000F000F;
    return dizaines | (deux - dizaines * 10) << 8;
}

constexpr uint64_t ZerosAscii = 0x30303030'30303030;

void Mot(char* p, uint64_t mot) {
    std::memcpy(p, &mot, sizeof mot);
}

// Les quinze chiffres D0…D14 de T < 10^15 : w0 = « 0 » puis D0…D6, w1 = D7…D14 (octet i
// d'un mot au rang i) ; n chiffres significatifs.
struct Quinze {
    uint64_t w0 = 0;
    uint64_t w1 = 0;
    int n = 0;
};

[[gnu::always_inline]] inline Quinze QuinzeChiffres(uint64_t T) {
    const uint64_t haut = HuitChiffres(T / 100'000'000);
    const uint64_t bas = HuitChiffres(T % 100'000'000);
    // Zéros de fin : les octets nuls de poids fort du dernier mot non nul (T ≥ 1).
    const int zeros = bas != 0 ? std::countl_zero(bas) / 8 : 8 + std::countl_zero(haut) / 8;
    return {haut + ZerosAscii, bas + ZerosAscii, 15 - zeros};
}

// Le mot w, octets 1 à 7 descendus d'un rang avant le rang k ≤ 7, séparateur s au rang k.
[[gnu::always_inline]] inline uint64_t Inserer(uint64_t w, int k, uint64_t s) {
    const uint64_t avant = (uint64_t{1} << (8 * k)) - 1;
    const uint64_t rang = uint64_t{0xFF} << (8 * k);
    return ((w >> 8) & avant) | s << (8 * k) | (w & ~(avant | rang));
}

// « E », le signe, puis |x| ≤ 999 : en octets d'un mot, et leur nombre.
struct Suffixe {
    uint64_t octets = 0;
    int n = 0;
};

Suffixe Exposant(int x) {
    uint64_t v = 'E';
    int n = 1;
    if (x < 0) {
        v |= uint64_t{'-'} << 8;
        n = 2;
        x = -x;
    }
    const auto u = static_cast<uint64_t>(x);
    if (u >= 100) {
        v |= ('0' + u / 100) << (8 * n) | ('0' + u / 10 % 10) << (8 * n + 8) |
             ('0' + u % 10) << (8 * n + 16);
        n += 3;
    } else if (u >= 10) {
        v |= ('0' + u / 10) << (8 * n) | ('0' + u % 10) << (8 * n + 8);
        n += 2;
    } else {
        v |= ('0' + u) << (8 * n);
        n += 1;
    }
    return {v, n};
}

// Texte de q à l'exposant E (valeur 0,D0D1… × 10^E), notation fixe pour −3 ≤ E ≤ P ; écrit
// au plus PlaceCourte octets dans p.
[[gnu::always_inline]] inline char* PoserQuinze(Quinze q, int E, int P, char separateur, char* p) {
    const uint64_t s = static_cast<unsigned char>(separateur);
    const uint64_t d0 = q.w0 >> 8 | q.w1 << 56; // D0…D7
    const uint64_t d1 = q.w1 >> 8;              // D8…D14
    if (E >= 1 && E <= P) {
        if (q.n <= E) { // entier : D0…D(E−1), zéros de fin compris
            Mot(p, d0);
            Mot(p + 8, d1);
            return p + E;
        }
        // Avant le séparateur, D(j) au rang j ; après, D(j − 1) au rang j, comme dans w0 w1.
        if (E < 8) {
            Mot(p, Inserer(q.w0, E, s));
            Mot(p + 8, q.w1);
        } else {
            Mot(p, d0);
            Mot(p + 8, Inserer(q.w1, E - 8, s));
        }
        return p + q.n + 1;
    }
    if (E >= -3 && E <= 0) {
        const int k = 2 - E; // « 0, » puis −E zéros
        Mot(p, (ZerosAscii & ~uint64_t{0xFFFF}) | '0' | s << 8);
        Mot(p + k, d0);
        Mot(p + k + 8, d1);
        return p + k + q.n;
    }
    // D0, le séparateur, puis D1… au rang où w0 w1 les ont déjà.
    Mot(p, (q.w0 & ~uint64_t{0xFFFF}) | ((q.w0 >> 8) & 0xFF) | s << 8);
    Mot(p + 8, q.w1);
    char* e = p + (q.n > 1 ? q.n + 1 : 1);
    const Suffixe suffixe = Exposant(E - 1);
    const auto bas = static_cast<uint32_t>(suffixe.octets);
    std::memcpy(e, &bas, sizeof bas);
    e[4] = static_cast<char>(suffixe.octets >> 32);
    return e + suffixe.n;
}

// Copie de 1 à 32 octets par deux copies de taille fixe qui se chevauchent, sans appel.
void CopierCourt(char* vers, const char* depuis, std::size_t n) {
    if (n >= 16) {
        std::memcpy(vers, depuis, 16);
        std::memcpy(vers + n - 16, depuis + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(vers, depuis, 8);
        std::memcpy(vers + n - 8, depuis + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(vers, depuis, 4);
        std::memcpy(vers + n - 4, depuis + n - 4, 4);
    } else {
        vers[0] = depuis[0];
        vers[n / 2] = depuis[n / 2];
        vers[n - 1] = depuis[n - 1];
    }
}

// Les P < 14 : la place permise est plus courte que ce qu'écrit PoserQuinze.
[[gnu::noinline]] char* EcrireCourtParTampon(Quinze q, int E, int P, char separateur, char* p) {
    std::array<char, PlaceCourte> tampon;
    const auto n =
        static_cast<std::size_t>(PoserQuinze(q, E, P, separateur, tampon.data()) - tampon.data());
    CopierCourt(p, tampon.data(), n);
    return p + n;
}

// Texte de la valeur arrondie a, P ≤ PMaxCourt ; p a P + 7 octets de place (après le signe).
[[gnu::always_inline]] inline char* EcrireCourt(Arrondi a, int P, char separateur, char* p) {
    const Quinze q = QuinzeChiffres(a.T * Puissances10[static_cast<std::size_t>(PMaxCourt - P)]);
    if (P + 7 >= PlaceCourte) {
        return PoserQuinze(q, a.X + 1, P, separateur, p);
    }
    return EcrireCourtParTampon(q, a.X + 1, P, separateur, p);
}

// Tout ce qui n'est pas un double normal arrondi par entiers à P ≤ PMaxCourt : la mantisse
// rendue impaire, les moitiés exactes, puis la voie des chiffres en mémoire.
[[gnu::noinline]] char* EcrireGeneral(double m, int P, char separateur, char* p) {
    const Binaire b = Decomposer(std::bit_cast<uint64_t>(m));
    Arrondi a;
    const bool arrondi =
        P <= PMaxEntiers && (ArrondiParEntiers(b, P, a) || ArrondiDeMoitie(b, P, a));
    if (arrondi && P <= PMaxCourt) {
        return EcrireCourt(a, P, separateur, p);
    }
    return EcrireParChiffres(m, b, P, arrondi, a, separateur, p);
}

// Ni zéro, ni sous-normal, ni infini, ni NAN.
bool EstNormal(uint64_t bits) {
    const int champ = ChampExposant(bits);
    return champ != 0 && champ != 0x7FF;
}

// Le double normal de bits donnés, sans son signe.
[[gnu::always_inline]] inline char* EcrireNormal(uint64_t bits, int P, char separateur, char* p) {
    Arrondi a;
    if (P <= PMaxCourt && ArrondiParEntiers(Champs(bits), P, a)) {
        return EcrireCourt(a, P, separateur, p);
    }
    return EcrireGeneral(std::bit_cast<double>(bits & ~(uint64_t{1} << 63)), P, separateur, p);
}

// Le signe, sans branche : le « - » n'est gardé que pour une valeur négative.
char* Signe(uint64_t bits, char* p) {
    *p = '-';
    return p + (bits >> 63);
}

char* Litteral(const char* texte, char* p) {
    while (*texte != '\0') {
        *p++ = *texte++;
    }
    return p;
}

// Zéros, sous-normaux, infinis et NAN, laissés de côté par la voie rapide.
[[gnu::noinline]] std::size_t EcrireRare(double valeur, int P, char separateur, char* sortie) {
    char* p = sortie;
    if (valeur == 0) {
        *p++ = '0';
        return 1;
    }
    if (std::isnan(valeur)) {
        return static_cast<std::size_t>(Litteral("NAN", p) - sortie);
    }
    if (std::signbit(valeur)) {
        *p++ = '-';
    }
    if (std::isinf(valeur)) {
        return static_cast<std::size_t>(Litteral("INF", p) - sortie);
    }
    p = EcrireGeneral(std::fabs(valeur), std::clamp(P, 1, 780), separateur, p);
    return static_cast<std::size_t>(p - sortie);
}

} // namespace

std::size_t EcrireNombre(double valeur, int P, char separateurDecimal, char* sortie) {
    const auto bits = std::bit_cast<uint64_t>(valeur);
    if (!EstNormal(bits)) { // zéros, sous-normaux, infinis, NAN
        return EcrireRare(valeur, P, separateurDecimal, sortie);
    }
    char* p = Signe(bits, sortie);
    // La précision du CSV a sa propre copie, où P est une constante. Au-delà de 767
    // chiffres, tout chiffre exact est gardé : borner P ne change rien.
    p = P == PMaxCourt ? EcrireNormal(bits, PMaxCourt, separateurDecimal, p)
                       : EcrireNormal(bits, std::clamp(P, 1, 780), separateurDecimal, p);
    return static_cast<std::size_t>(p - sortie);
}

std::size_t EcrireNombres(const double* valeurs, const char* fins, std::size_t n, int P,
                          char separateurDecimal, char* sortie) {
    char* p = sortie;
    std::size_t i = 0;
    // Deux à deux : les calculs de deux nombres, indépendants, s'entrelacent et le
    // processeur mène les deux de front. Sinon, un par un.
    for (; P == PMaxCourt && i + 2 <= n; i += 2) {
        const auto bits0 = std::bit_cast<uint64_t>(valeurs[i]);
        const auto bits1 = std::bit_cast<uint64_t>(valeurs[i + 1]);
        Arrondi a0;
        Arrondi a1;
        const bool court0 = EstNormal(bits0) && ArrondiParEntiers(Champs(bits0), P, a0);
        const bool court1 = EstNormal(bits1) && ArrondiParEntiers(Champs(bits1), P, a1);
        if (!(court0 && court1)) {
            for (const std::size_t j : {i, i + 1}) {
                p += EcrireNombre(valeurs[j], P, separateurDecimal, p);
                *p++ = fins[j];
            }
            continue;
        }
        const Quinze q0 = QuinzeChiffres(a0.T);
        const Quinze q1 = QuinzeChiffres(a1.T);
        p = PoserQuinze(q0, a0.X + 1, PMaxCourt, separateurDecimal, Signe(bits0, p));
        *p++ = fins[i];
        p = PoserQuinze(q1, a1.X + 1, PMaxCourt, separateurDecimal, Signe(bits1, p));
        *p++ = fins[i + 1];
    }
    for (; i < n; ++i) {
        p += EcrireNombre(valeurs[i], P, separateurDecimal, p);
        *p++ = fins[i];
    }
    return static_cast<std::size_t>(p - sortie);
}

QString FormatNombre(double valeur, int P, QChar separateurDecimal) {
    std::array<char, TailleTexteNombre> octets;
    const std::size_t n = EcrireNombre(valeur, P, '.', octets.data());
    QString texte(static_cast<qsizetype>(n), Qt::Uninitialized);
    QChar* q = texte.data();
    for (std::size_t i = 0; i < n; ++i) {
        q[i] = octets[i] == '.' ? separateurDecimal : QLatin1Char(octets[i]);
    }
    return texte;
}
