// Les mêmes fautes de fichiers pour le traitement par lot, qui écrit le CSV puis l'image :
// code de sortie d'échec d'écriture, message en français, fichiers précédents intacts,
// et le lot suivant réussit une fois la faute levée.
#include "fiabilite/dossier_essai.h"
#include "lot/execution_lot.h"
#include "support/fabrique_wave.h"
#include "support/lot_test.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Chemins de la commande qui échoue, et le fichier dont l'écriture échoue.
struct Demande {
    QString csv;
    QString bmp;
    QString rate;
};

struct Cas {
    const char* id;
    // Pourquoi le cas ne peut tourner sur cette machine ; vide s'il le peut.
    std::string (*empeche)(DossierEssai& d);
    // Met la faute en place, dans le dossier des signaux ou à côté.
    void (*preparer)(DossierEssai& d, const QString& signaux, Demande& demande);
    const char* erreur;
    bool rateEstUnDossier; // le fichier raté est un dossier, qui doit le rester
};

const Cas TousLesCas[] = {
    {"LectureSeule", EmpechementLectureSeule,
     [](DossierEssai& d, const QString&, Demande& demande) {
         // Le fichier aussi : sinon il serait récrit sur place.
         ASSERT_EQ(d.proteger(demande.csv), "");
     },
     "Accès au fichier refusé", false},
    {"Dossier", AucunEmpechement,
     [](DossierEssai&, const QString& signaux, Demande& demande) {
         demande.bmp = demande.rate = signaux + QStringLiteral("/dossier.bmp");
         ASSERT_TRUE(QDir().mkdir(demande.bmp));
     },
     "Accès au fichier refusé", true},
    {"DossierAbsent", AucunEmpechement,
     [](DossierEssai& d, const QString&, Demande& demande) {
         demande.csv = demande.rate = d.chemin(QStringLiteral("absent/essai.csv"));
     },
     "Fichier introuvable", false},
    {"Plein", EmpechementPlein,
     [](DossierEssai& d, const QString&, Demande&) { ASSERT_EQ(d.remplir(), ""); },
     "Espace disque insuffisant", false},
};

void PrintTo(const Cas& c, std::ostream* flux) {
    *flux << c.id;
}

class FautesLot : public ::testing::TestWithParam<Cas> {};

TEST_P(FautesLot, EchecDEcritureSansRienAbimer) {
    const Cas& c = GetParam();
    DossierEssai d;
    if (const std::string raison = c.empeche(d); !raison.empty()) {
        GTEST_SKIP() << c.id << " : " << raison;
    }
    const QString signaux = d.chemin(QStringLiteral("signaux"));
    ASSERT_TRUE(QDir().mkpath(signaux));
    DescriptionWave description = DescriptionWave::Canonique(2, 16, 22050);
    description.echantillons = SignalTest(300, 2);
    const QString wav = signaux + QStringLiteral("/essai.wav");
    EcrireFichier(wav, OctetsWave(description));
    const QString csv = signaux + QStringLiteral("/essai.csv");
    const QString bmp = signaux + QStringLiteral("/essai.bmp");
    ASSERT_EQ(
        ExecuterLotTest({QStringLiteral("--csv"), csv, QStringLiteral("--bmp"), bmp, wav}).code,
        LotReussi);
    const QByteArray csvAvant = LireFichier(csv);
    const QByteArray bmpAvant = LireFichier(bmp);

    Demande demande{csv, bmp, csv};
    ASSERT_NO_FATAL_FAILURE(c.preparer(d, signaux, demande));
    const QStringList avant =
        QDir(signaux).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const Lot echec = ExecuterLotTest({QStringLiteral("--ecraser"), QStringLiteral("--csv"),
                                       demande.csv, QStringLiteral("--bmp"), demande.bmp, wav});
    EXPECT_EQ(echec.code, LotEchecEcriture);
    EXPECT_EQ(echec.messages, QStringList{QStringLiteral("Écriture de %1 impossible : %2.")
                                              .arg(demande.rate, QString::fromUtf8(c.erreur))});
    EXPECT_EQ(QDir(signaux).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              avant);
    // Le CSV réécrit avant l'image refusée est celui du même calcul : mêmes octets.
    EXPECT_TRUE(MemesOctets(LireFichier(csv), csvAvant));
    EXPECT_TRUE(MemesOctets(LireFichier(bmp), bmpAvant));
    if (c.rateEstUnDossier) {
        EXPECT_TRUE(QFileInfo(demande.rate).isDir());
    }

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
