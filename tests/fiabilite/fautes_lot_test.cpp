// Les mêmes fautes de fichiers pour le traitement par lot, qui écrit le CSV puis l'image :
// code de sortie d'échec d'écriture, message en français, fichiers précédents intacts,
// et le lot suivant réussit une fois la faute levée.
#include "fiabilite/dossier_essai.h"
#include "lot/execution_lot.h"
#include "support/fabrique_wave.h"
#include "support/lot_test.h"

#include <QDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

enum class Faute { LectureSeule, Dossier, DossierAbsent, Plein };

struct Cas {
    const char* id;
    Faute faute;
    const char* erreur;
};

// The expected reasons carry no final full stop, because the message compared below, « Écriture de
// %1 impossible : %2. », adds its own.
const Cas TousLesCas[] = {
    {"LectureSeule", Faute::LectureSeule, "Accès au fichier refusé"},
    {"Dossier", Faute::Dossier, "Accès au fichier refusé"},
    {"DossierAbsent", Faute::DossierAbsent, "Fichier introuvable"},
    {"Plein", Faute::Plein, "Espace disque insuffisant"},
};

// GoogleTest finds this by argument-dependent lookup and prints the id in place of the raw bytes
// of the structure.
void PrintTo(const Cas& c, std::ostream* flux) {
    *flux << c.id;
}

class FautesLot : public ::testing::TestWithParam<Cas> {};

TEST_P(FautesLot, EchecDEcritureSansRienAbimer) {
    const Cas& c = GetParam();
    DossierEssai d;
    // Filling the disk is tried only as root and when indisponible() gives no reason against it;
    // otherwise the « Plein » case is skipped.
    const bool tmpfs = ::geteuid() == 0 && d.indisponible().empty();
    if (c.faute == Faute::Plein && !tmpfs) {
        GTEST_SKIP() << c.id << " : " << d.remplir();
    }
    if (c.faute == Faute::LectureSeule && !d.indisponible().empty()) {
        GTEST_SKIP() << c.id << " : " << d.indisponible();
    }
    const QString signaux = d.chemin(QStringLiteral("signaux"));
    ASSERT_TRUE(QDir().mkpath(signaux));
    DescriptionWave description = DescriptionWave::Canonique(2, 16, 22050);
    description.echantillons = SignalTest(300, 2);
    const QString wav = signaux + QStringLiteral("/essai.wav");
    EcrireFichier(wav, OctetsWave(description));
    const QString csv = signaux + QStringLiteral("/essai.csv");
    const QString bmp = signaux + QStringLiteral("/essai.bmp");
    // This first run needs no --ecraser, since neither output exists yet. It supplies the
    // reference bytes for every later comparison.
    ASSERT_EQ(
        ExecuterLotTest({QStringLiteral("--csv"), csv, QStringLiteral("--bmp"), bmp, wav}).code,
        LotReussi);
    const QByteArray csvAvant = LireFichier(csv);
    const QByteArray bmpAvant = LireFichier(bmp);

    QString csvDemande = csv;
    QString bmpDemande = bmp;
    QString rate = csv; // le fichier dont l'écriture échoue
    switch (c.faute) {
    case Faute::LectureSeule:
        ASSERT_EQ(d.proteger(csv), ""); // le fichier aussi : sinon il serait récrit sur place
        break;
    case Faute::Plein:
        ASSERT_EQ(d.remplir(), "");
        break;
    case Faute::Dossier:
        // Only the image fails here: the CSV path stays valid and --ecraser lets the batch rewrite
        // it before it reaches the image.
        bmpDemande = rate = signaux + QStringLiteral("/dossier.bmp");
        ASSERT_TRUE(QDir().mkdir(bmpDemande));
        break;
    case Faute::DossierAbsent:
        // The parent folder « absent » is not created, so the CSV is the output that fails; the
        // earlier CSV in « signaux » is not even the target.
        csvDemande = rate = d.chemin(QStringLiteral("absent/essai.csv"));
        break;
    }
    // Listed once the fault is in place, so that dossier.bmp counts as already there. Hidden
    // entries are included: a temporary file left by the failed run would make the two lists
    // differ.
    const QStringList avant =
        QDir(signaux).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const Lot echec = ExecuterLotTest({QStringLiteral("--ecraser"), QStringLiteral("--csv"),
                                       csvDemande, QStringLiteral("--bmp"), bmpDemande, wav});
    EXPECT_EQ(echec.code, LotEchecEcriture);
    // Comparing the whole list also proves that one failure gives one message, naming the file
    // that failed.
    EXPECT_EQ(echec.messages, QStringList{QStringLiteral("Écriture de %1 impossible : %2.")
                                              .arg(rate, QString::fromUtf8(c.erreur))});
    EXPECT_EQ(QDir(signaux).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              avant);
    // Le CSV réécrit avant l'image refusée est celui du même calcul : mêmes octets.
    EXPECT_TRUE(MemesOctets(LireFichier(csv), csvAvant));
    EXPECT_TRUE(MemesOctets(LireFichier(bmp), bmpAvant));
    if (c.faute == Faute::Dossier) {
        EXPECT_TRUE(QFileInfo(rate).isDir());
    }

    // The retry goes back to the first csv and bmp paths, so the « Dossier » and « DossierAbsent »
    // cases succeed by avoiding the bad path, while the other two rely on these two calls.
    d.liberer();
    d.vider();
    const Lot reprise = ExecuterLotTest({QStringLiteral("--ecraser"), QStringLiteral("--csv"), csv,
                                         QStringLiteral("--bmp"), bmp, wav});
    EXPECT_EQ(reprise.code, LotReussi);
    EXPECT_TRUE(reprise.messages.isEmpty());
    EXPECT_TRUE(MemesOctets(LireFichier(bmp), bmpAvant));
}

std::string NomDuCas(const ::testing::TestParamInfo<Cas>& info) {
    return info.param.id;
}

INSTANTIATE_TEST_SUITE_P(Fautes, FautesLot, ::testing::ValuesIn(TousLesCas), NomDuCas);

} // namespace
