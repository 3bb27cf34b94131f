/*
 * Tests what happens when the start point or the exponent of the analysis interval is edited in
 * the window. Each test loads a made-up signal into the state, changes a field's text as a user
 * would, then reads back the state, the dependent fields, the status bar and the recorded dialogs.
 * Out-of-range numbers are corrected with a status bar message, while malformed text and a missing
 * signal raise a dialog. Both routes are checked, so a message must appear in the right place and
 * not in the other.
 */
#include "signal_de_test.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString PasDeSignal = QStringLiteral("Il n'y a pas de fichier WAVE PCM valide chargé");
const QString BornePremier = QStringLiteral(
    "Avec la longueur d'analyse demandée, la valeur du premier point doit être entre 1 et ");
const QString BorneExposant = QStringLiteral(
    "Avec le premier point choisi, la valeur de l'exposant doit être un nombre entier entre 1 et ");

// Programme avec un signal chargé, les champs remplis par le code comme à l'ouverture.
struct Saisie {
    // charger always places the interval at point 1, so another start has to be written into the
    // field afterwards. The start and the exponent must fit the signal together.
    explicit Saisie(int32_t nbPoints, int32_t expo = 8, int32_t debut = 1) {
        SignalDeTest signal;
        signal.nbPoints = nbPoints;
        signal.expo = expo;
        signal.charger(p.etat());
        p.fenetre().definirTexteChamp(Champ::Ana1, QString::number(debut));
        p.fenetre().definirTexteChamp(Champ::Expo, QString::number(expo));
    }
    // Frappe de l'utilisateur : le signal de Qt, à travers le rapport général d'erreurs.
    void taper(Champ champ, const QString& texte) { ChampDe(p, champ).setText(texte); }
    QString texte(Champ champ) { return ChampDe(p, champ).text(); }
    QString panneau1() { return p.fenetre().barreEtat().textePanneau(1); }

    ProgrammeTest p;
};

} // namespace

TEST(SaisieIntervalle, PremierPoint) {
    struct Cas {
        const char* texte;
        int32_t debutAttendu;
        const char* champAttendu;
        const char* message; // borne attendue au panneau 1, ou rien
    };
    // 1000 points, longueur 256, premier point 1.
    const Cas cas[] = {
        {"745", 745, "745", nullptr},  {"746", 1, "1", "745"},        {"0", 1, "1", "745"},
        {"0012", 12, "0012", nullptr}, {"2147483647", 1, "1", "745"},
    };
    for (const Cas& c : cas) {
        // A new program for each case, so a refusal cannot leave its message or its values to the
        // next one.
        Saisie s(1000);
        s.taper(Champ::Ana1, QString::fromUtf8(c.texte));
        EXPECT_EQ(s.p.etat().DebutAna, c.debutAttendu) << c.texte;
        EXPECT_EQ(s.texte(Champ::Ana1), QString::fromUtf8(c.champAttendu)) << c.texte;
        EXPECT_EQ(s.p.etat().LongAna, 256) << c.texte;
        if (c.message) {
            EXPECT_EQ(s.panneau1(), BornePremier + QString::fromUtf8(c.message)) << c.texte;
            // Refus : AnaLong et AnaFin gardent leurs valeurs.
            EXPECT_EQ(s.texte(Champ::AnaFin), QStringLiteral("256")) << c.texte;
            EXPECT_EQ(s.texte(Champ::AnaLong), QStringLiteral("256")) << c.texte;
            EXPECT_EQ(s.p.etat().FinAna, 256) << c.texte;
        } else {
            // The end is inclusive: start 745 with length 256 ends at 745 + 255 = 1000, the last
            // point.
            EXPECT_EQ(s.p.etat().FinAna, c.debutAttendu + 255) << c.texte;
            EXPECT_EQ(s.texte(Champ::AnaFin), QString::number(c.debutAttendu + 255)) << c.texte;
            EXPECT_EQ(s.texte(Champ::AnaLong), QStringLiteral("256")) << c.texte;
        }
        EXPECT_TRUE(s.p.dialogues.boites.isEmpty()) << c.texte;
    }
}

TEST(SaisieIntervalle, Exposant) {
    struct Cas {
        int32_t nbPoints;
        int32_t debut;
        const char* texte;
        const char* champAttendu;
        int32_t longAttendue;
        int32_t borne; // 0 : accepté
    };
    // The bound is the largest n for which 2^n points fit from the start, capped at 12. From 3977
    // in 5000 points, 1024 remain, giving 10; from 990 in 1000, 11 remain, giving 3. A refused
    // exponent, even 0, is replaced by this bound, which is then applied.
    const Cas cas[] = {
        {1000, 1, "10", "9", 512, 9},      {1000, 1, "0", "9", 512, 9},
        {1000, 1, "3", "3", 8, 0},         {5000, 3977, "11", "10", 1024, 10},
        {5000, 3977, "10", "10", 1024, 0}, {100000, 1, "13", "12", 4096, 12},
        {1000, 990, "5", "3", 8, 3},       {1000, 1, "007", "007", 128, 0},
        {1000, 1, "99999", "9", 512, 9},
    };
    for (const Cas& c : cas) {
        // Starts with exponent 1 because a start such as 990 leaves no room for the default length
        // of 256.
        Saisie s(c.nbPoints, 1, c.debut);
        s.p.etat().Spectre1Re[0] = 5;
        s.taper(Champ::Expo, QString::fromUtf8(c.texte));
        const EtatAnalyse& e = s.p.etat();
        EXPECT_EQ(s.texte(Champ::Expo), QString::fromUtf8(c.champAttendu)) << c.texte;
        EXPECT_EQ(e.LongAna, c.longAttendue) << c.texte;
        EXPECT_EQ(1 << e.ExpoAna, c.longAttendue) << c.texte;
        // Position of the zero frequency in the centred spectrum: a length of 512 gives 255.
        EXPECT_EQ(e.IndiceZero, (c.longAttendue - 1) / 2) << c.texte;
        EXPECT_EQ(e.FinAna, c.debut + c.longAttendue - 1) << c.texte;
        EXPECT_EQ(s.texte(Champ::AnaLong), QString::number(c.longAttendue)) << c.texte;
        EXPECT_EQ(s.texte(Champ::AnaFin), QString::number(e.FinAna)) << c.texte;
        if (c.borne > 0) {
            // Le champ est fixé d'abord, le message ensuite : il reste affiché.
            EXPECT_EQ(s.panneau1(), BorneExposant + QString::number(c.borne)) << c.texte;
        }
        EXPECT_EQ(e.Spectre1Re[0], 5.0f) << c.texte; // la transformée précédente reste
        EXPECT_TRUE(s.p.dialogues.boites.isEmpty()) << c.texte;
    }
}

TEST(SaisieIntervalle, TextesVidesOuInvalides) {
    for (Champ champ : {Champ::Ana1, Champ::Expo}) {
        Saisie s(1000);
        // Malformed text gives a warning and stays in the field, so the user can correct it.
        s.taper(champ, QStringLiteral("12a"));
        EXPECT_EQ(s.p.dialogues.avertissements(),
                  QStringList{QStringLiteral("Entrer une expression valide de nombre entier")});
        EXPECT_EQ(s.texte(champ), QStringLiteral("12a"));
        // Clears the recorded dialogs, so that the next check sees only what the empty text
        // causes.
        s.p.dialogues.oublier();

        s.taper(champ, QString());
        EXPECT_TRUE(s.p.dialogues.boites.isEmpty());

        // Trop de chiffres pour un entier : la conversion échoue, la commande s'arrête.
        s.taper(champ, QStringLiteral("99999999999"));
        EXPECT_EQ(
            s.p.dialogues.erreurs(),
            QStringList{QStringLiteral("'99999999999' n'est pas une valeur entière correcte")});
        EXPECT_EQ(s.texte(champ), QStringLiteral("99999999999"));

        const EtatAnalyse& e = s.p.etat();
        // None of the three texts may alter the interval set up at the start.
        EXPECT_EQ(e.DebutAna, 1);
        EXPECT_EQ(e.LongAna, 256);
        EXPECT_EQ(e.ExpoAna, 8);
        EXPECT_EQ(s.texte(Champ::AnaFin), QStringLiteral("256"));
    }
}

TEST(SaisieIntervalle, UnChangementEffaceLesVuesFrequentielles) {
    Saisie s(1000);
    s.p.etat().MaxModule = 1;
    s.p.fenetre().tracerTFR();
    const BoiteDessin& module = *s.p.fenetre().fourier().Module1;
    // Reference image for a cleared view: same size and format as the real one, filled with the
    // window colour, so that whole images can be compared.
    QImage vide(module.image().size(), module.image().format());
    vide.fill(module.palette().color(QPalette::Window));
    // Without this check the test would also pass if nothing had ever been drawn.
    ASSERT_NE(module.image(), vide);
    // Even an empty text, which leaves the start point unchanged, must clear the view.
    s.taper(Champ::Ana1, QString());
    EXPECT_EQ(module.image(), vide);
    EXPECT_EQ(s.p.etat().DebutAna, 1);
}

TEST(SaisieIntervalle, SansSignalChaqueChangementEtChaqueClicAvertit) {
    ProgrammeTest p;
    ChampDe(p, Champ::Ana1).setText(QStringLiteral("12"));
    ChampDe(p, Champ::Expo).setText(QStringLiteral("3"));
    QTest::mouseClick(&ChampDe(p, Champ::Ana1), Qt::LeftButton);
    QTest::mouseClick(&ChampDe(p, Champ::Expo), Qt::LeftButton);
    // Two text changes and two clicks give four warnings, one for each action.
    EXPECT_EQ(p.dialogues.avertissements(), QStringList(4, PasDeSignal));
    EXPECT_EQ(p.etat().DebutAna, 0);
    EXPECT_EQ(p.etat().LongAna, 0);

    // Avec un signal, un clic ne fait rien.
    SignalDeTest().charger(p.etat());
    p.dialogues.oublier();
    QTest::mouseClick(&ChampDe(p, Champ::Ana1), Qt::LeftButton);
    QTest::mouseClick(&ChampDe(p, Champ::Expo), Qt::LeftButton);
    EXPECT_TRUE(p.dialogues.boites.isEmpty());
}
