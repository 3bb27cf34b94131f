/*
 * Follows whole readings through a recording window, where the table of files only looks at the
 * final result. Constructing a Lecture performs the reading; the tests then examine the recorded
 * events, the resulting state and the error text. In an event, the prefix 0 or 1 is the panel
 * written to, and a message box appears as its own entry in the same list, so the order between
 * messages and boxes can be checked.
 */
#include "wave/lecture_temoin.h"

#include <gtest/gtest.h>

namespace {

using namespace essais_lecture;

// Comparing the full list also catches a repeated or additional message. The numbers follow from
// the signal: 44 + 7 × 4 = 72 bytes, and (7 − 1) / 4 Hz = 1.50 s.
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
    // Progress is reported once per frame, not per sample: 7 calls for 14 samples, the last one at
    // fraction 1.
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

// Combines three faults to show that the first two do not stop the reading and that each box falls
// at a fixed place among the messages.
TEST(LireWave, MessagesDesErreursDEnTeteALeurPlace) {
    DescriptionWave d = Description(3, 16, SignalTest(2, 3));
    d.codeFormat = 2;
    d.avecData = false;
    Lecture l(d);
    EXPECT_EQ(l.erreur, FinFichier);
    const QStringList& ev = l.fenetre.evenements;
    // Looks for the sequence as a contiguous run, so an event slipped in between makes it fail.
    // Near the end mid() returns a shorter list, which cannot be equal.
    auto suit = [&](const QStringList& sequence) {
        for (qsizetype debut = 0; debut < ev.size(); ++debut) {
            if (ev.mid(debut, sequence.size()) == sequence) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(
        suit({"avertissement|Ce fichier WAVE est codé en Microsoft ADPCM (code de format "
              "2), que ce programme ne lit pas. Il lit le PCM entier et le flottant IEEE. "
              "Pour le convertir en PCM 16 bits : sox entree.wav -b 16 sortie.wav",
              "1|Pour convertir en PCM : sox entree.wav -b 16 sortie.wav", "1|Microsoft ADPCM"}));
    EXPECT_TRUE(suit({TroisCanaux, "1|" + NonRespecte, "1|Erreur",
                      "0|Détermination taux "
                      "d'échantillonnage"}));
    // Here the panel message comes before the box, the reverse of the channel error above.
    EXPECT_TRUE(suit({"1|" + NonRespecte, DataAbsent, "0|Calcul volume données"}));
    // The volume step had opened when the bytes ran out, so its closing text never came.
    EXPECT_EQ(ev.last(), QStringLiteral("1|en cours..."));
}

TEST(LireWave, SignalTropLongCoupeA524288Trames) {
    DescriptionWave d = Description(1, 8, {});
    d.octetsSupplementaires = QByteArray(600000, '\x90');
    // Offsets count from 0: 524287 is the last frame kept and 524288 the first one dropped. Their
    // distinct values show on which side the cut falls.
    d.octetsSupplementaires[524287] = '\x01';
    d.octetsSupplementaires[524288] = '\xFF';
    Lecture l(d);
    const EtatAnalyse& e = *l.etat;
    EXPECT_TRUE(l.erreur.isEmpty());
    EXPECT_TRUE(e.SignalValide);
    EXPECT_EQ(e.NbPoints, 524288);
    EXPECT_EQ(l.fenetre.texteChamp(Champ::NbEch), QStringLiteral("524288"));
    // The panel gives the count found in the file, while the field above gives the count kept.
    EXPECT_TRUE(l.fenetre.panneau(1).contains(QStringLiteral("600000 échantillons présents")));
    EXPECT_EQ(l.fenetre.boites(), QStringList{Coupe});
    EXPECT_EQ(l.fenetre.progressions, 524288);
    // Canal1 is indexed from 1, so the last frame kept sits at index 524288, not 524287.
    EXPECT_EQ(e.Canal1[524288], 1 - 128);
    EXPECT_EQ(e.Crete, 0x90 - 128); // l'octet FF de la trame 524289 n'est pas lu
}

// Opening fails before anything is displayed, so the window keeps its earlier texts.
TEST(LireWave, FichierAbsentNeChangeRien) {
    DossierWave dossier;
    Lecture l(dossier.chemin(QStringLiteral("absent.wav")));
    EXPECT_EQ(l.erreur, QStringLiteral("Fichier introuvable"));
    EXPECT_TRUE(l.fenetre.evenements.isEmpty());
    EXPECT_EQ(l.fenetre.texteChamp(Champ::TailleFic), QStringLiteral("ancien"));
}

} // namespace
