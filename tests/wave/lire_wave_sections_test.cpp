// Fichiers tels que les écrivent les enregistreurs et les éditeurs : format extensible,
// sections avant la section format (Broadcast WAVE, JUNK) ou entre elle et la section data,
// trouvées par leur parcours.
#include "wave/cas_fichier.h"

#include <gtest/gtest.h>

namespace {

using namespace essais_lecture;

const QString Termine = QStringLiteral("Chargement terminé sans erreur.");
const QString EnCours = QStringLiteral("en cours...");

DescriptionWave Extensible(uint16_t canaux, uint16_t bits, std::vector<int32_t> echantillons,
                           const QByteArray& sousFormat = SousFormat(1)) {
    DescriptionWave d = DescriptionWave::Extensible(canaux, bits, 44100, sousFormat);
    d.echantillons = std::move(echantillons);
    return d;
}

// Cas d'un signal lu sans faute : champs, échantillons, crête.
CasFichier Lu(std::string nom, const DescriptionWave& d, std::map<Champ, QString> champs = {}) {
    const size_t trames = d.echantillons.size() / d.nbCanaux;
    CasFichier c{std::move(nom),
                 d,
                 true,
                 std::move(champs),
                 Termine,
                 {},
                 static_cast<int32_t>(trames),
                 Canal(d.echantillons, d.nbCanaux, 0, trames),
                 {},
                 0,
                 {}};
    if (d.nbCanaux == 2) {
        c.canal2 = Canal(d.echantillons, 2, 1, trames);
    }
    c.crete = std::max(Maximum(c.canal1), Maximum(c.canal2));
    c.champs[Champ::NbEch] = QString::number(trames);
    return c;
}

// Le même signal déclaré inutilisable par l'avertissement PCM : échantillons lus quand même.
CasFichier NonPcmLu(std::string nom, const DescriptionWave& d, const QString& format) {
    CasFichier c = Lu(std::move(nom), d, {{Champ::Format, format}});
    c.valide = false;
    c.dernierPanneau1 = EnCours;
    c.boites = {NonPcm};
    return c;
}

std::vector<CasFichier> CasExtensibles() {
    std::vector<CasFichier> t;
    const std::map<int, std::vector<int32_t>> valeurs = {
        {16, {32767, -32768, 1, -1, 12345, -54}},
        {24, {8388607, -8388608, 1, -1, 300000, -70000}},
        {32, {INT32_MAX, INT32_MIN, 1, -1, 1 << 30, -7}},
    };
    for (const uint16_t canaux : {1, 2}) {
        for (const auto& [bits, v] : valeurs) {
            const auto b = static_cast<uint16_t>(bits);
            t.push_back(Lu("extensible PCM " + std::to_string(bits) + " bits, " +
                               std::to_string(canaux) + " canal(aux)",
                           Extensible(canaux, b, v),
                           {{Champ::TailleFic, QString::number(68 + 6 * bits / 8)},
                            {Champ::Format, "PCM"},
                            {Champ::NbCanaux, canaux == 1 ? "mono" : "stéréo"},
                            {Champ::Dyn, QString::number(bits) + " bits"}}));
        }
    }

    // Les valeurs sont celles du conteneur : rien n'est décalé ni masqué.
    DescriptionWave vingt = DescriptionWave::Extensible(2, 24, 48000, SousFormat(1), 20);
    vingt.echantillons = {8388597, -8388605, 241, -17};
    t.push_back(Lu("extensible 24 bits dont 20 valides", vingt,
                   {{Champ::Format, "PCM"}, {Champ::Dyn, "24 bits"}, {Champ::FrEch, "48000"}}));

    // 1,0, −1,0 et 0 en flottant de 32 bits : ±2^23, à l'échelle de 24 bits.
    const std::vector<int32_t> flottants = {0x3F800000, static_cast<int32_t>(0xBF800000u), 0};
    CasFichier extensibleFlottant =
        Lu("extensible flottant", Extensible(1, 32, flottants, SousFormat(3)),
           {{Champ::Format, "Flottant IEEE"}, {Champ::Dyn, "32 bits flottants"}});
    extensibleFlottant.canal1 = {8388608, -8388608, 0};
    extensibleFlottant.crete = 8388608;
    t.push_back(extensibleFlottant);
    // Un extensible dont le sous-format est un code du tableau en porte le nom.
    t.push_back(
        NonPcmLu("extensible A-Law", Extensible(1, 16, {5, -5}, SousFormat(6)), "CCITT A-Law"));
    t.back().boites = {QStringLiteral(
        "avertissement|Ce fichier WAVE est codé en CCITT A-Law (code de format 6), que ce "
        "programme ne lit pas. Il lit le PCM entier et le flottant IEEE. Pour le convertir en "
        "PCM 16 bits : sox entree.wav -b 16 sortie.wav")};
    QByteArray presquePcm = SousFormat(1);
    presquePcm[15] = '\x72';
    t.push_back(NonPcmLu("extensible au GUID presque PCM", Extensible(1, 16, {5, -5}, presquePcm),
                         "Format inconnu"));
    // 40 octets écrits, 24 annoncés : le code dit extensible, la section est trop courte. Le
    // parcours tombe dans le GUID et s'arrête ; la recherche trouve data après.
    DescriptionWave court = Extensible(1, 16, {7, -7, 9});
    court.tailleFormatAnnoncee = 24;
    t.push_back(NonPcmLu("extensible à section format de 24 octets", court, "Format inconnu"));
    DescriptionWave flottant3 = Description(1, 32, flottants);
    flottant3.codeFormat = 3;
    CasFichier code3 = extensibleFlottant;
    code3.nom = "code 3, flottant";
    code3.description = flottant3;
    t.push_back(code3);

    const std::vector<int32_t> trois = SignalTest(4, 3);
    t.push_back({"extensible à trois canaux",
                 Extensible(3, 16, trois),
                 false,
                 {{Champ::Format, "PCM"}, {Champ::NbCanaux, "Erreur"}, {Champ::NbEch, "4"}},
                 EnCours,
                 {TroisCanaux},
                 4,
                 {trois[0], trois[1], trois[2], trois[3]},
                 {},
                 Maximum({trois[0], trois[1], trois[2], trois[3]}),
                 {}});
    return t;
}

// « data » au milieu d'une section : la recherche octet par octet s'y arrêtait.
QByteArray Piege() {
    return QByteArray("xxdata") + Petit32(4) + CoderEchantillons({258, -2}, 16);
}

// Ce que la recherche octet par octet lit quand le parcours ne peut rien : le piège.
CasFichier PiegeLu(std::string nom, const DescriptionWave& d) {
    return {std::move(nom), d, true, {{Champ::NbEch, "2"}}, Termine, {}, 2, {258, -2}, {}, 258, {}};
}

std::vector<CasFichier> CasParcours() {
    std::vector<CasFichier> t;
    const std::vector<int32_t> mono = SignalTest(10, 1);
    auto avec = [&](std::vector<SectionRiff> sections) {
        DescriptionWave d = Description(1, 16, mono);
        d.sections = std::move(sections);
        return d;
    };
    t.push_back(Lu("LIST contenant data", avec({{"LIST", Piege()}})));
    t.push_back(Lu("fact contenant data", avec({{"fact", "data"}})));
    t.push_back(Lu("fact puis LIST", avec({{"fact", Petit32(10)}, {"LIST", "INFOISFTessai"}})));
    t.push_back(Lu("section impaire et son octet de bourrage", avec({{"LIST", Piege() + "z"}})));
    // Au-delà du premier tampon de lecture.
    t.push_back(Lu("LIST de 100 Kio", avec({{"LIST", QByteArray("data").repeated(25000)}})));
    DescriptionWave sox = Extensible(2, 24, {8388607, -8388608, 5, -5});
    sox.sections = {{"fact", Petit32(2)}, {"LIST", Piege() + "z"}};
    t.push_back(Lu("extensible, fact et LIST contenant data", sox, {{Champ::Format, "PCM"}}));

    // Le parcours ne peut rien : la recherche d'avant, ses messages et ses lectures.
    t.push_back(
        PiegeLu("longueur de section au-delà de la fin", avec({{"LIST", Piege(), 0x7FFFFFF0u}})));
    DescriptionWave formatImmense = avec({{"LIST", Piege()}});
    formatImmense.tailleFormatAnnoncee = -256;
    t.push_back(PiegeLu("longueur de la section format au-delà de la fin", formatImmense));
    DescriptionWave formatMinuscule = avec({{"LIST", Piege()}});
    formatMinuscule.tailleFormatAnnoncee = 4;
    t.push_back(PiegeLu("section format plus courte que ses champs", formatMinuscule));
    DescriptionWave coupe = avec({});
    coupe.tronquerA = 36 + 6;
    t.push_back({"en-tête data coupé",
                 coupe,
                 true,
                 {{Champ::NbEch, "ancien"}},
                 EnCours,
                 {},
                 0,
                 {},
                 {},
                 Sentinelle,
                 FinFichier});
    return t;
}

// Section bext de Broadcast WAVE : 602 octets (description, auteur, date, UMID…), dont le
// texte contient les quatre lettres des deux balises cherchées.
QByteArray Bext() {
    QByteArray b("Notes de terrain : fmt et data enregistrés en 24 bits");
    b.append(QByteArray(602 - b.size(), '\0'));
    return b;
}

// Ce que laisse un fichier dont la section format ne peut être atteinte.
CasFichier NonCanonique(std::string nom, const DescriptionWave& d) {
    return {std::move(nom),
            d,
            false,
            {{Champ::TailleFic, QString::number(OctetsWave(d).size())},
             {Champ::Format, "Non WAVE canonique"},
             {Champ::NbCanaux, "ancien"},
             {Champ::NbEch, "ancien"}},
            QStringLiteral("Ce fichier ne peut pas être traité par ce programme!"),
            {Canonique},
            0,
            {},
            {},
            Sentinelle,
            {}};
}

std::vector<CasFichier> CasAvantFormat() {
    std::vector<CasFichier> t;
    DescriptionWave bwf = Description(1, 24, {8388607, -8388608, 4660, -1, 0, 99});
    bwf.sectionsAvantFormat = {{"bext", Bext()}};
    t.push_back(Lu("bext avant fmt, mono 24 bits", bwf,
                   {{Champ::TailleFic, QString::number(44 + 610 + 18)},
                    {Champ::Format, "PCM"},
                    {Champ::NbCanaux, "mono"},
                    {Champ::Dyn, "24 bits"}}));
    DescriptionWave stereo = Description(2, 16, SignalTest(5, 2));
    stereo.sectionsAvantFormat = {{"bext", Bext()}};
    t.push_back(Lu("bext avant fmt, stéréo 16 bits", stereo, {{Champ::NbCanaux, "stéréo"}}));
    DescriptionWave junk = Description(1, 16, SignalTest(5, 1));
    junk.sectionsAvantFormat = {{"JUNK", QByteArray(27, 'f')}};
    t.push_back(Lu("JUNK impaire et son octet de bourrage avant fmt", junk));
    DescriptionWave extensible = Extensible(2, 24, {8388607, -8388608, 5, -5});
    extensible.sectionsAvantFormat = {{"JUNK", QByteArray(28, '\0')}, {"bext", Bext()}};
    extensible.sections = {{"fact", Petit32(2)}, {"LIST", Piege()}};
    t.push_back(
        Lu("JUNK et bext avant un format extensible", extensible, {{Champ::Format, "PCM"}}));

    // La section format n'est pas atteinte : l'avertissement d'un fichier non canonique.
    DescriptionWave horsFichier = Description(1, 16, SignalTest(5, 1));
    horsFichier.sectionsAvantFormat = {{"JUNK", "abcd", 0x7FFFFFF0u}};
    t.push_back(NonCanonique("longueur au-delà de la fin avant fmt", horsFichier));
    DescriptionWave sansFormat = Description(1, 16, SignalTest(5, 1));
    sansFormat.sectionsAvantFormat = {{"bext", Bext()}};
    sansFormat.balFormat = "FMT ";
    t.push_back(NonCanonique("aucune section fmt", sansFormat));

    // Section format atteinte mais coupée : la fin du fichier arrive dans ses champs.
    DescriptionWave coupe = Description(1, 16, SignalTest(5, 1));
    coupe.sectionsAvantFormat = {{"bext", Bext()}};
    coupe.tronquerA = 12 + 610 + 12;
    t.push_back({"section format coupée après bext",
                 coupe,
                 true,
                 {{Champ::Format, "PCM"}, {Champ::NbCanaux, "mono"}, {Champ::FrEch, "ancien"}},
                 EnCours,
                 {},
                 0,
                 {},
                 {},
                 Sentinelle,
                 FinFichier});
    return t;
}

TEST(LireWave, SectionsAvantLaSectionFormat) {
    for (const CasFichier& c : CasAvantFormat()) {
        VerifierCas(c);
    }
}

TEST(LireWave, FormatExtensible) {
    for (const CasFichier& c : CasExtensibles()) {
        VerifierCas(c);
    }
}

TEST(LireWave, SectionDataTrouveeParLeParcours) {
    for (const CasFichier& c : CasParcours()) {
        VerifierCas(c);
    }
}

// Un fichier extensible PCM ou Broadcast WAVE passe par les mêmes étapes, aux mêmes textes,
// que le fichier canonique des mêmes échantillons ; seule la taille du fichier diffère.
TEST(LireWave, AuxMemesTextesQueLeCanonique) {
    const std::vector<int32_t> v = SignalTest(9, 2, 1 << 23);
    DescriptionWave extensible = Extensible(2, 24, v);
    extensible.sections = {{"fact", Petit32(9)}};
    DescriptionWave bwf = Description(2, 24, v);
    bwf.sectionsAvantFormat = {{"bext", Bext()}};
    DescriptionWave lesDeux = extensible;
    lesDeux.sectionsAvantFormat = {{"JUNK", QByteArray(28, '\0')}, {"bext", Bext()}};
    const Lecture canonique(Description(2, 24, v));
    const auto texteTaille = [](const DescriptionWave& d) {
        return QStringLiteral("1|%1 octets").arg(OctetsWave(d).size());
    };
    for (const DescriptionWave& d : {extensible, bwf, lesDeux}) {
        Lecture l(d);
        QStringList attendu = canonique.fenetre.evenements;
        const qsizetype taille = attendu.indexOf(texteTaille(Description(2, 24, v)));
        ASSERT_GE(taille, 0) << attendu.join(QLatin1Char('\n')).toStdString();
        attendu[taille] = texteTaille(d);
        EXPECT_EQ(l.fenetre.evenements, attendu) << texteTaille(d).toStdString();
        EXPECT_EQ(l.etat->LongData, canonique.etat->LongData);
        EXPECT_EQ(l.etat->CodeFormat, d.codeFormat);
    }
}

} // namespace
