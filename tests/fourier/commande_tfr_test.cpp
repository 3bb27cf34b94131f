#include "banc_tfr.h"
#include "mainwindow/progression.h"
#include "signal_de_test.h"

#include <QEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

namespace {

const QString PasDeSignal = QStringLiteral("Il n'y a pas de fichier WAVE PCM valide chargé");
const QString Debut = QStringLiteral(" : début de calcul de transformation de Fourier");
const QString Fin = QStringLiteral(" : fin de calcul de transformation de Fourier");

// Lignes de journal écrites depuis le repère.
QStringList NouvellesLignes(const ProgrammeTest& p, qsizetype repere) {
    return p.messagesJournal().mid(repere);
}

template <typename T> bool MemesBits(const T& a, const T& b) {
    return std::memcmp(a.data(), b.data(), sizeof(a)) == 0;
}

int32_t Bruit(int canal, int32_t trame) {
    uint32_t x = static_cast<uint32_t>(trame * 2654435761u + static_cast<uint32_t>(canal) * 97u);
    x ^= x >> 13;
    return static_cast<int32_t>(x % 65536u) - 32768;
}

// Textes successifs que montre un panneau de la barre d'état à chaque repeinture.
class TextesPeints : public QObject {
public:
    explicit TextesPeints(QLabel* panneau) : panneau_(panneau) {
        panneau->installEventFilter(this);
    }
    QStringList textes;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint &&
            (textes.isEmpty() || textes.constLast() != panneau_->text())) {
            textes << panneau_->text();
        }
        return false;
    }

private:
    QLabel* panneau_;
};

} // namespace

TEST(LanceTFR, SansSignalAvertitPuisTermineAvecLaSeuleLigneDeFin) {
    ProgrammeTest p;
    EtatAnalyse& etat = p.etat();
    etat.MaxModule = 3;
    etat.Spectre1Re.fill(7);
    const auto repere = p.messagesJournal().size();
    const int position = p.fenetre().fourier().ScrollBar2->value();

    CliquerLanceTFR(p);

    EXPECT_EQ(p.dialogues.avertissements(), QStringList{PasDeSignal});
    EXPECT_EQ(p.fenetre().barreEtat().textePanneau(1), QStringLiteral("calcul terminé"));
    EXPECT_EQ(NouvellesLignes(p, repere), QStringList{Fin});
    EXPECT_EQ(etat.MaxModule, 3.0f);
    EXPECT_EQ(etat.Spectre1Re[0], 7.0f);
    EXPECT_TRUE(etat.TransformeeSauvee);
    EXPECT_EQ(p.fenetre().fourier().ScrollBar2->value(), position);
}

TEST(LanceTFR, MonoSurLIntervalleSeulLaisseLeCanal2Intact) {
    ProgrammeTest p;
    EtatAnalyse& etat = p.etat();
    SignalDeTest signal;
    signal.nbPoints = 300;
    signal.expo = 6;
    // Des valeurs hors de l'intervalle qui fausseraient tout si elles étaient lues.
    signal.echantillon = [](int canal, int32_t j) {
        return j >= 5 && j < 5 + 64 ? Bruit(canal, j) : 1000000000;
    };
    signal.charger(etat);
    etat.DebutAna = 5;
    etat.FinAna = 68;
    etat.Spectre2Re.fill(-9);
    etat.Spectre2Im.fill(-9);
    const auto repere = p.messagesJournal().size();

    CliquerLanceTFR(p);

    std::vector<int32_t> intervalle(64);
    for (int n = 0; n < 64; ++n) {
        intervalle[static_cast<std::size_t>(n)] = Bruit(1, 5 + n);
    }
    BancTFR attendu;
    attendu.Transformer(intervalle);
    for (int k = 0; k < 64; ++k) {
        ASSERT_EQ(etat.Spectre1Re[static_cast<std::size_t>(k)], (*attendu.SpectreRe)[k]) << k;
        ASSERT_EQ(etat.Spectre1Im[static_cast<std::size_t>(k)], (*attendu.SpectreIm)[k]) << k;
        ASSERT_EQ(etat.TravailRe[static_cast<std::size_t>(k)], (*attendu.TravailRe)[k]) << k;
    }
    EXPECT_EQ(etat.MaxModule, attendu.MaxModule);
    EXPECT_EQ(etat.Spectre2Re[0], -9.0f);
    EXPECT_EQ(etat.Spectre2Im[63], -9.0f);
    EXPECT_FALSE(etat.TransformeeSauvee);
    EXPECT_TRUE(p.dialogues.boites.isEmpty());
    EXPECT_EQ(p.fenetre().barreEtat().textePanneau(0), QStringLiteral("Calcul TFR"));
    EXPECT_EQ(p.fenetre().barreEtat().textePanneau(1), QStringLiteral("calcul terminé"));
    EXPECT_EQ(NouvellesLignes(p, repere), (QStringList{Debut, Fin}));
}

TEST(LanceTFR, DeuxExecutionsStereoDonnentLesMemesSpectres) {
    ProgrammeTest p;
    EtatAnalyse& etat = p.etat();
    SignalDeTest signal;
    signal.nbPoints = 5000;
    signal.nbVoies = 2;
    signal.expo = 12;
    signal.echantillon = Bruit;
    signal.charger(etat);

    CliquerLanceTFR(p);
    const auto re1 = etat.Spectre1Re;
    const auto im1 = etat.Spectre1Im;
    const auto re2 = etat.Spectre2Re;
    const auto im2 = etat.Spectre2Im;
    const float maximum = etat.MaxModule;
    CliquerLanceTFR(p);

    EXPECT_TRUE(MemesBits(re1, etat.Spectre1Re));
    EXPECT_TRUE(MemesBits(im1, etat.Spectre1Im));
    EXPECT_TRUE(MemesBits(re2, etat.Spectre2Re));
    EXPECT_TRUE(MemesBits(im2, etat.Spectre2Im));
    EXPECT_EQ(maximum, etat.MaxModule);

    // Le canal 2 est bien le sien, et le maximum couvre les deux canaux.
    std::vector<int32_t> canal2(4096);
    for (int n = 0; n < 4096; ++n) {
        canal2[static_cast<std::size_t>(n)] = Bruit(2, 1 + n);
    }
    BancTFR attendu;
    attendu.Transformer(canal2);
    EXPECT_EQ(etat.Spectre2Re[100], (*attendu.SpectreRe)[100]);
    EXPECT_GE(etat.MaxModule, attendu.MaxModule);
}

TEST(LanceTFR, LaBarreFrequentielleCouvreLesCasesEtSeCentreSurLaFrequenceNulle) {
    ProgrammeTest p;
    EtatAnalyse& etat = p.etat();
    SignalDeTest signal;
    signal.expo = 5;
    signal.echantillon = Bruit;
    signal.charger(etat);
    BarreDefilement& barre = *p.fenetre().fourier().ScrollBar2;
    barre.definirMaximum(4095);
    barre.definirPosition(4000);

    CliquerLanceTFR(p);

    EXPECT_EQ(barre.minimum(), 0);
    EXPECT_EQ(barre.maximum(), 31);
    EXPECT_EQ(barre.value(), 15);
    // La vue est tracée autour du centre : cases 0 à 31.
    EXPECT_EQ(ChampDe(p, Champ::PremFreq).text(), QStringLiteral("0"));
    EXPECT_EQ(ChampDe(p, Champ::DernFreq).text(), QStringLiteral("31"));
}

TEST(LanceTFR, DeuxEchantillonsEtUnSeulSansErreur) {
    {
        ProgrammeTest p;
        SignalDeTest signal;
        signal.nbPoints = 2;
        signal.expo = 1;
        signal.echantillon = [](int, int32_t j) { return j == 1 ? 3 : 10; };
        signal.charger(p.etat());
        CliquerLanceTFR(p);
        EXPECT_EQ(p.etat().Spectre1Re[0], 6.5f);
        EXPECT_EQ(p.etat().Spectre1Re[1], -3.5f);
        EXPECT_EQ(p.etat().MaxModule, 6.5f);
        EXPECT_TRUE(p.dialogues.boites.isEmpty());
    }
    {
        ProgrammeTest p;
        SignalDeTest signal;
        signal.nbPoints = 1;
        signal.expo = 0;
        signal.echantillon = [](int, int32_t) { return -42; };
        signal.charger(p.etat());
        CliquerLanceTFR(p);
        EXPECT_EQ(p.etat().Spectre1Re[0], -42.0f);
        EXPECT_EQ(p.etat().Spectre1Im[0], 0.0f);
        EXPECT_EQ(p.etat().MaxModule, 42.0f);
        EXPECT_TRUE(p.dialogues.boites.isEmpty());
        EXPECT_EQ(p.fenetre().fourier().ScrollBar2->maximum(), 0);
        EXPECT_EQ(p.fenetre().barreEtat().textePanneau(1), QStringLiteral("calcul terminé"));
    }
}

TEST(LanceTFR, LaBarreDEtatMontreLeCalculPuisLesJaugesDesDeuxCanaux) {
    ProgrammeTest p;
    SignalDeTest signal;
    signal.nbVoies = 2;
    signal.expo = 3; // 3 jauges par canal : 50 %, 67 %, 100 %
    signal.echantillon = Bruit;
    signal.charger(p.etat());
    // Les repeintures immédiates n'ont lieu que sur une fenêtre exposée.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.fenetre()));
    TextesPeints panneau0(p.fenetre().findChild<QLabel*>(QStringLiteral("Panneau0")));
    TextesPeints panneau1(p.fenetre().findChild<QLabel*>(QStringLiteral("Panneau1")));
    // Une image d'écran passe entre deux lectures de l'horloge : chaque état est peint.
    std::chrono::nanoseconds maintenant{};
    p.fenetre().barreEtat().definirHorloge(
        [&maintenant] { return maintenant += BarreEtat::IntervalleJauge; });

    CliquerLanceTFR(p);

    ASSERT_FALSE(panneau0.textes.isEmpty());
    EXPECT_EQ(panneau0.textes.first(), QStringLiteral("Calcul TFR"));
    const QString canal1 = QStringLiteral("canal 1 réalisé : ");
    const QString canal2 = QStringLiteral("canal 2 réalisé : ");
    QStringList attendu;
    for (const QString& libelle : {canal1, canal2}) {
        for (int64_t pourcent : {50, 67, 100}) {
            attendu << TexteProgression(libelle, pourcent);
        }
    }
    EXPECT_EQ(panneau1.textes.mid(panneau1.textes.indexOf(attendu[0]), 6), attendu);
}
