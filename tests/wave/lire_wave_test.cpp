#include "wave/lire_wave.h"

#include "common/erreur_signalee.h"
#include "state/etat_analyse.h"
#include "support/fabrique_wave.h"
#include "wave/fenetre_temoin.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

const QString Canonique = QStringLiteral(
    "avertissement|ATTENTION: ce programme fonctionne seulement avec les fichiers au format WAV "
    "canonique");
const QString NonPcm = QStringLiteral(
    "avertissement|ATTENTION: ce programme fonctionne seulement avec les fichiers au format audio "
    "PCM");
const QString Canaux = QStringLiteral("avertissement|Erreur de format: nombre de canaux erroné !");
const QString DataAbsent = QStringLiteral("avertissement|Erreur de format : mot \"data\" absent !");
const QString LongueurErronee =
    QStringLiteral("avertissement|Erreur de format : longueur du bloc data erronée !");
const QString Vide = QStringLiteral("avertissement|Fichier vide ou erreur de format !");
const QString Coupe = QStringLiteral(
    "avertissement|Longueur du signal supérieure à la valeur autorisée, seuls les 524288 premiers "
    "échantillons sont pris en compte. Cliquer sur OK et patientez...");
const QString NonRespecte = QStringLiteral("Erreur : format WAVE non respecté !");
const QString FinFichier = QStringLiteral("Lecture au-delà de la fin de fichier");
constexpr int32_t Sentinelle = 4242;

std::vector<int32_t> Canal(const std::vector<int32_t>& entrelaces, int canaux, int canal,
                           size_t trames) {
    std::vector<int32_t> c;
    for (size_t j = 0; j < trames; ++j) {
        c.push_back(entrelaces[j * static_cast<size_t>(canaux) + static_cast<size_t>(canal)]);
    }
    return c;
}

// Lit le fichier dans un état préparé (tampons remplis d'une sentinelle, champs marqués)
// et rend le texte de l'erreur de lecture éventuelle.
struct Lecture {
    std::unique_ptr<EtatAnalyse> etat = std::make_unique<EtatAnalyse>();
    FenetreTemoin fenetre;
    QString erreur;

    explicit Lecture(const DescriptionWave& description) {
        DossierWave dossier;
        executer(dossier.ecrire(QStringLiteral("signal.wav"), OctetsWave(description)));
    }
    explicit Lecture(const QString& chemin) { executer(chemin); }

    void executer(const QString& chemin) {
        etat->Canal1.fill(Sentinelle);
        etat->Canal2.fill(Sentinelle);
        etat->Crete = Sentinelle;
        for (const Champ c : {Champ::TailleFic, Champ::Format, Champ::NbCanaux, Champ::FrEch,
                              Champ::Dyn, Champ::NbEch, Champ::Duree}) {
            fenetre.champs[c] = QStringLiteral("ancien");
        }
        try {
            LireWave(chemin, *etat, fenetre);
        } catch (const ErreurSignalee& e) {
            erreur = e.texte();
        }
    }
};

struct CasFichier {
    const char* nom;
    DescriptionWave description;
    bool valide;
    std::map<Champ, QString> champs;
    QString dernierPanneau1;
    QStringList boites;
    int32_t nbPoints;
    // Échantillons attendus aux trames 1, 2… ; vides : aucun échantillon lu.
    std::vector<int32_t> canal1;
    std::vector<int32_t> canal2;
    int32_t crete;
    QString erreur;
};

DescriptionWave Description(uint16_t canaux, uint16_t bits, std::vector<int32_t> echantillons,
                            int32_t frequence = 44100) {
    DescriptionWave d = DescriptionWave::Canonique(canaux, bits, frequence);
    d.echantillons = std::move(echantillons);
    return d;
}

QByteArray Petit32(uint32_t v) {
    QByteArray o;
    for (int i = 0; i < 4; ++i) {
        o.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    return o;
}

std::vector<CasFichier> TableDesFichiers() {
    std::vector<CasFichier> t;
    const std::vector<int32_t> stereo = SignalTest(10, 2);
    const std::vector<int32_t> mono = SignalTest(10, 1);
    const std::vector<int32_t> stereo1 = Canal(stereo, 2, 0, 10);
    const std::vector<int32_t> stereo2 = Canal(stereo, 2, 1, 10);
    const QString termine = QStringLiteral("Chargement terminé sans erreur.");
    const QString enCours = QStringLiteral("en cours...");
    const int32_t creteStereo = std::max(*std::max_element(stereo1.begin(), stereo1.end()),
                                         *std::max_element(stereo2.begin(), stereo2.end()));
    const int32_t creteMono = *std::max_element(mono.begin(), mono.end());

    t.push_back({"stéréo 16 bits canonique",
                 Description(2, 16, stereo),
                 true,
                 {{Champ::TailleFic, "84"},
                  {Champ::Format, "PCM"},
                  {Champ::NbCanaux, "stéréo"},
                  {Champ::FrEch, "44100"},
                  {Champ::Dyn, "16 bits"},
                  {Champ::NbEch, "10"},
                  {Champ::Duree, "    0.00 sec"}},
                 termine,
                 {},
                 10,
                 stereo1,
                 stereo2,
                 creteStereo,
                 {}});

    t.push_back({"mono 8 bits",
                 Description(1, 8, {-128, 0, 127, -5, 3}, 2),
                 true,
                 {{Champ::TailleFic, "49"},
                  {Champ::NbCanaux, "mono"},
                  {Champ::FrEch, "2"},
                  {Champ::Dyn, "8 bits"},
                  {Champ::NbEch, "5"},
                  {Champ::Duree, "    2.00 sec"}},
                 termine,
                 {},
                 5,
                 {-128, 0, 127, -5, 3},
                 {},
                 127,
                 {}});

    DescriptionWave format18 = Description(2, 16, stereo);
    format18.tailleFormat = 18;
    t.push_back({"section format de 18 octets",
                 format18,
                 true,
                 {{Champ::NbEch, "10"}},
                 termine,
                 {},
                 10,
                 stereo1,
                 stereo2,
                 creteStereo,
                 {}});

    DescriptionWave list = Description(1, 16, mono);
    list.sections.push_back({"LIST", QByteArray("INFOISFTfabrique d'essai\0", 25)});
    t.push_back({"LIST avant data",
                 list,
                 true,
                 {{Champ::NbEch, "10"}},
                 termine,
                 {},
                 10,
                 mono,
                 {},
                 creteMono,
                 {}});

    // « data » dans le texte de LIST : les 4 octets suivants deviennent la longueur.
    DescriptionWave piege = Description(1, 16, mono);
    piege.sections.push_back(
        {"LIST", QByteArray("xxdata") + Petit32(4) + CoderEchantillons({258, -2}, 16)});
    t.push_back({"LIST contenant data",
                 piege,
                 true,
                 {{Champ::NbEch, "2"}},
                 termine,
                 {},
                 2,
                 {258, -2},
                 {},
                 258,
                 {}});

    DescriptionWave inconnu = Description(1, 16, mono);
    inconnu.codeFormat = 65534;
    t.push_back({"format 65534",
                 inconnu,
                 false,
                 {{Champ::Format, "Format inconnu"}},
                 enCours,
                 {NonPcm},
                 10,
                 mono,
                 {},
                 creteMono,
                 {}});

    const std::vector<int32_t> trois = SignalTest(4, 3);
    t.push_back({"trois canaux",
                 Description(3, 16, trois),
                 false,
                 {{Champ::NbCanaux, "Erreur"}, {Champ::NbEch, "4"}},
                 enCours,
                 {Canaux},
                 4,
                 {trois[0], trois[1], trois[2], trois[3]},
                 {},
                 std::max({trois[0], trois[1], trois[2], trois[3], 0}),
                 {}});

    t.push_back({"24 bits",
                 Description(2, 24, {8388607, -8388608, 1, -1, -300000, 300000}),
                 true,
                 {{Champ::Dyn, "24 bits"}, {Champ::NbEch, "3"}},
                 termine,
                 {},
                 3,
                 {8388607, 1, -300000},
                 {-8388608, -1, 300000},
                 8388607,
                 {}});

    t.push_back({"32 bits",
                 Description(1, 32, {INT32_MAX, INT32_MIN, -7}),
                 true,
                 {{Champ::Dyn, "32 bits"}, {Champ::NbEch, "3"}},
                 termine,
                 {},
                 3,
                 {INT32_MAX, INT32_MIN, -7},
                 {},
                 INT32_MAX,
                 {}});

    DescriptionWave douze = Description(1, 16, mono);
    douze.bits = 12;
    t.push_back({"12 bits refusé",
                 douze,
                 false,
                 {{Champ::Dyn, "12 bits"}, {Champ::NbEch, "10"}},
                 enCours,
                 {QStringLiteral("avertissement|Erreur de format : 12 bits par échantillon non "
                                 "pris en charge !")},
                 10,
                 {},
                 {},
                 0,
                 {}});

    // Coupé dans les octets par seconde : la fréquence a été lue, rien après.
    DescriptionWave coupe = Description(2, 16, stereo);
    coupe.tronquerA = 30;
    t.push_back({"en-tête coupé",
                 coupe,
                 true,
                 {{Champ::Format, "PCM"},
                  {Champ::NbCanaux, "stéréo"},
                  {Champ::FrEch, "44100"},
                  {Champ::Dyn, "ancien"}},
                 QStringLiteral("44100 Hz"),
                 {},
                 0,
                 {},
                 {},
                 Sentinelle,
                 FinFichier});

    // Dix trames annoncées, cinq présentes ; la taille RIFF couvre les dix.
    DescriptionWave court = Description(1, 16, {5, -6, 7, -8, 9});
    court.longueurData = 20;
    court.tailleRiff = 36 + 20;
    t.push_back({"data plus court que sa longueur",
                 court,
                 true,
                 {{Champ::NbEch, "10"}},
                 enCours,
                 {},
                 10,
                 {5, -6, 7, -8, 9},
                 {},
                 Sentinelle,
                 FinFichier});

    DescriptionWave sansData = Description(1, 16, mono);
    sansData.avecData = false;
    sansData.octetsSupplementaires = QByteArray();
    sansData.sections.push_back({"LIST", QByteArray("INFOdat")});
    t.push_back({"pas de data",
                 sansData,
                 false,
                 {{Champ::NbEch, "ancien"}},
                 enCours,
                 {DataAbsent},
                 0,
                 {},
                 {},
                 Sentinelle,
                 FinFichier});

    DescriptionWave trop = Description(2, 16, stereo);
    trop.tailleRiff = 36 + 40 - 2; // TailleFichier − 44 = 38 < 40
    t.push_back({"longueur > taille − 44",
                 trop,
                 false,
                 {{Champ::NbEch, "10"}},
                 enCours,
                 {LongueurErronee},
                 10,
                 stereo1,
                 stereo2,
                 creteStereo,
                 {}});

    DescriptionWave negative = Description(2, 16, stereo);
    negative.longueurData = -8;
    t.push_back({"longueur négative",
                 negative,
                 false,
                 {{Champ::NbEch, "-2"}},
                 enCours,
                 {Vide},
                 -2,
                 {},
                 {},
                 0,
                 {}});

    t.push_back({"data vide",
                 Description(2, 16, {}),
                 false,
                 {{Champ::NbEch, "0"}},
                 enCours,
                 {Vide},
                 0,
                 {},
                 {},
                 0,
                 {}});

    DescriptionWave alignNul = Description(1, 16, mono);
    alignNul.alignBloc = 0;
    t.push_back({"alignement de bloc nul",
                 alignNul,
                 false,
                 {{Champ::NbEch, "0"}},
                 enCours,
                 {QStringLiteral("avertissement|Erreur de format : alignement de bloc nul !")},
                 0,
                 {},
                 {},
                 0,
                 {}});

    DescriptionWave freqNulle = Description(1, 16, mono, 0);
    t.push_back(
        {"fréquence nulle",
         freqNulle,
         false,
         {{Champ::FrEch, "0"}, {Champ::Duree, "    0.00 sec"}},
         enCours,
         {QStringLiteral("avertissement|Erreur de format : fréquence d'échantillonnage nulle !")},
         10,
         mono,
         {},
         creteMono,
         {}});

    t.push_back({"silencieux",
                 Description(2, 16, std::vector<int32_t>(20, 0)),
                 true,
                 {},
                 termine,
                 {},
                 10,
                 std::vector<int32_t>(10, 0),
                 std::vector<int32_t>(10, 0),
                 0,
                 {}});

    t.push_back({"seulement négatif",
                 Description(2, 8, {-1, -128, -3, -4}),
                 true,
                 {},
                 termine,
                 {},
                 2,
                 {-1, -3},
                 {-128, -4},
                 0,
                 {}});

    DescriptionWave rifx = Description(2, 16, stereo);
    rifx.balRiff = "RIFX";
    t.push_back({"pas RIFF",
                 rifx,
                 false,
                 {{Champ::TailleFic, "84"},
                  {Champ::Format, "Non WAVE canonique"},
                  {Champ::NbCanaux, "ancien"}},
                 QStringLiteral("Ce fichier ne peut pas être traité par ce programme!"),
                 {Canonique},
                 0,
                 {},
                 {},
                 Sentinelle,
                 {}});

    DescriptionWave fmtMinuscule = Description(2, 16, stereo);
    fmtMinuscule.balFormat = "FMT ";
    t.push_back({"balise format en capitales",
                 fmtMinuscule,
                 false,
                 {{Champ::Format, "Non WAVE canonique"}},
                 QStringLiteral("Ce fichier ne peut pas être traité par ce programme!"),
                 {Canonique},
                 0,
                 {},
                 {},
                 Sentinelle,
                 {}});
    return t;
}

TEST(LireWave, TableDesFichiers) {
    for (const CasFichier& c : TableDesFichiers()) {
        SCOPED_TRACE(c.nom);
        Lecture l(c.description);
        const EtatAnalyse& e = *l.etat;
        EXPECT_EQ(l.erreur, c.erreur);
        EXPECT_EQ(e.SignalValide, c.valide);
        for (const auto& [champ, texte] : c.champs) {
            EXPECT_EQ(l.fenetre.texteChamp(champ), texte) << static_cast<int>(champ);
        }
        EXPECT_EQ(l.fenetre.dernierPanneau1(), c.dernierPanneau1);
        EXPECT_EQ(l.fenetre.boites(), c.boites);
        EXPECT_EQ(e.NbPoints, c.nbPoints);
        if (c.canal1.empty()) {
            EXPECT_EQ(e.Canal1[1], Sentinelle);
        }
        for (size_t j = 0; j < c.canal1.size(); ++j) {
            EXPECT_EQ(e.Canal1[j + 1], c.canal1[j]) << "trame " << j + 1;
        }
        for (size_t j = 0; j < c.canal2.size(); ++j) {
            EXPECT_EQ(e.Canal2[j + 1], c.canal2[j]) << "trame " << j + 1;
        }
        if (c.canal2.empty()) {
            EXPECT_EQ(e.Canal2[1], Sentinelle); // mono : le canal 2 garde l'ancien signal
        }
        // Les trames au-delà de celles lues gardent le chargement précédent.
        EXPECT_EQ(e.Canal1[c.canal1.size() + 1], Sentinelle);
        EXPECT_EQ(e.Crete, c.crete);
        EXPECT_EQ(l.fenetre.effacementsFrequence, c.valide && c.erreur.isEmpty() ? 1 : 0);
    }
}

TEST(LireWave, ChaqueTexteDeLaBarreDEtatDansLOrdre) {
    Lecture l(Description(2, 16, SignalTest(7, 2), 4));
    const QStringList attendu = {
        "0|Test RIFF",
        "1|en cours...",
        "1|RIFF OK",
        "0|Taille fichier",
        "1|en cours...",
        "1|72 octets",
        "0|Test WAVE",
        "1|en cours...",
        "1|WAVE OK",
        "0|Test section format",
        "1|en cours...",
        "1|Section format présente",
        "0|Détermination format",
        "1|en cours...",
        "1|PCM",
        "0|Test mono/stéréo",
        "1|en cours...",
        "1|stéréo",
        "0|Détermination taux d'échantillonnage",
        "1|en cours...",
        "1|4 Hz",
        "0|Détermination de la dynamique",
        "1|en cours...",
        "1|16 bits",
        "0|Test présence données",
        "1|en cours...",
        "1|données présentes",
        "0|Calcul volume données",
        "1|en cours...",
        "1|7 échantillons présents",
        "0|Détermination durée",
        "1|en cours...",
        "1|    1.50 sec",
        "0|Lecture des données",
        "1|en cours...",
        "1|Chargement terminé sans erreur.",
    };
    EXPECT_EQ(l.fenetre.evenements, attendu);
    EXPECT_EQ(l.fenetre.texteChamp(Champ::Duree), QStringLiteral("    1.50 sec"));
    EXPECT_EQ(l.fenetre.progressions, 7);
    EXPECT_EQ(l.fenetre.dernierLibelle, QStringLiteral("lues :"));
    EXPECT_FLOAT_EQ(l.fenetre.derniereFraction, 1.0F);
    const EtatAnalyse& e = *l.etat;
    EXPECT_EQ(e.TailleFichier, 72);
    EXPECT_EQ(e.CodeFormat, 1);
    EXPECT_EQ(e.NbVoies, 2);
    EXPECT_EQ(e.FreqEchant, 4);
    EXPECT_EQ(e.AlignBloc, 4);
    EXPECT_EQ(e.BitsEch, 16);
    EXPECT_EQ(e.LongData, 28);
    EXPECT_FLOAT_EQ(e.DureeSec, 1.5F);
}

TEST(LireWave, MessagesDesErreursDEnTeteALeurPlace) {
    DescriptionWave d = Description(3, 16, SignalTest(2, 3));
    d.codeFormat = 2;
    d.avecData = false;
    Lecture l(d);
    EXPECT_EQ(l.erreur, FinFichier);
    const QStringList& ev = l.fenetre.evenements;
    auto suit = [&](const QStringList& sequence) {
        for (qsizetype debut = 0; debut < ev.size(); ++debut) {
            if (ev.mid(debut, sequence.size()) == sequence) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(suit({NonPcm,
                      "1|Changer le format audio à l'aide du magnétophone de Windows (par "
                      "exemple)!",
                      "1|Microsoft ADPCM"}));
    EXPECT_TRUE(suit({Canaux, "1|" + NonRespecte, "1|Erreur",
                      "0|Détermination taux "
                      "d'échantillonnage"}));
    EXPECT_TRUE(suit({"1|" + NonRespecte, DataAbsent, "0|Calcul volume données"}));
    EXPECT_EQ(ev.last(), QStringLiteral("1|en cours..."));
}

TEST(LireWave, SignalTropLongCoupeA524288Trames) {
    DescriptionWave d = Description(1, 8, {});
    d.octetsSupplementaires = QByteArray(600000, '\x90');
    d.octetsSupplementaires[524287] = '\x01';
    d.octetsSupplementaires[524288] = '\xFF';
    Lecture l(d);
    const EtatAnalyse& e = *l.etat;
    EXPECT_TRUE(l.erreur.isEmpty());
    EXPECT_TRUE(e.SignalValide);
    EXPECT_EQ(e.NbPoints, 524288);
    EXPECT_EQ(l.fenetre.texteChamp(Champ::NbEch), QStringLiteral("524288"));
    EXPECT_TRUE(l.fenetre.panneau(1).contains(QStringLiteral("600000 échantillons présents")));
    EXPECT_EQ(l.fenetre.boites(), QStringList{Coupe});
    EXPECT_EQ(l.fenetre.progressions, 524288);
    EXPECT_EQ(e.Canal1[524288], 1 - 128);
    EXPECT_EQ(e.Crete, 0x90 - 128); // l'octet FF de la trame 524289 n'est pas lu
}

TEST(LireWave, FichierAbsentNeChangeRien) {
    DossierWave dossier;
    Lecture l(dossier.chemin(QStringLiteral("absent.wav")));
    EXPECT_EQ(l.erreur, QStringLiteral("Fichier introuvable"));
    EXPECT_TRUE(l.fenetre.evenements.isEmpty());
    EXPECT_EQ(l.fenetre.texteChamp(Champ::TailleFic), QStringLiteral("ancien"));
}

} // namespace
