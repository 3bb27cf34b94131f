// La lecture d'une ligne d'après une table, sur une table d'essai : ce que les deux programmes
// partagent, vu sans eux (leurs propres écritures sont figées dans leurs tests).
#include "options/lecture_options.h"
#include "options/usage_options.h"
#include "support/impression_qt.h"

#include <gtest/gtest.h>

namespace {

struct Essai {
    std::optional<QString> taille;
    bool vite = false;
};

using Option = OptionDeclaree<Essai>;
// The position in this table is the number carried by the elements read: 0 for taille, 1 for vite.
// The last field lists other spellings separated by a space, so -v and --rapide both give vite.
constexpr Option TableEssai[] = {
    {"taille", "N", 1, &Essai::taille, "taille\nsur deux lignes"},
    {"vite", "", 1, &Essai::vite, "vite", "v rapide"},
};
static_assert(TableCoherente<Essai>(TableEssai));

// Des tables fautives, refusées à la compilation.
constexpr Option NomEnDouble[] = {{"vite", "", 1, &Essai::vite, "a"},
                                  {"lent", "", 1, &Essai::vite, "b", "vite"}};
// An extra spelling counts as a name: vite in the second row collides with the first row.
static_assert(!TableCoherente<Essai>(NomEnDouble));
constexpr Option DrapeauAValeur[] = {{"vite", "N", 1, &Essai::vite, "a"}};
// A bool target takes no value, so naming one is refused; the next table shows the reverse, a text
// target without a value name.
static_assert(!TableCoherente<Essai>(DrapeauAValeur));
constexpr Option ValeurSansNom[] = {{"taille", "", 1, &Essai::taille, "a"}};
static_assert(!TableCoherente<Essai>(ValeurSansNom));

// Reduces a parsed line to one comparable text: option:text for each element, with −1 for a plain
// argument, then the fault and the number of elements read before it. The fault kind is printed as
// its enum number, so reordering the enum breaks the expected texts.
QString Photo(const QStringList& arguments, ArgumentsOptions regle) {
    const LigneLue ligne = DecouperLigne<Essai>(arguments, TableEssai, regle);
    QStringList morceaux;
    for (const ElementLu& element : ligne.elements) {
        morceaux << QStringLiteral("%1:%2").arg(element.option).arg(element.texte);
    }
    if (ligne.faute) {
        morceaux << QStringLiteral("faute %1 %2 après %3")
                        .arg(static_cast<int>(ligne.faute->genre))
                        .arg(ligne.faute->argument)
                        .arg(ligne.faute->elementsAvant);
    }
    return morceaux.join(QLatin1Char(' '));
}

TEST(LectureOptions, EcrituresValeursEtFautes) {
    const auto tout = ArgumentsOptions::ToutTiret;
    const auto double_ = ArgumentsOptions::DoubleTiret;
    struct Cas {
        QStringList arguments;
        ArgumentsOptions regle;
        const char* attendu;
    } const cas[] = {
        {{"--taille", "-3", "a"}, double_, "0:-3 -1:a"},
        {{"-v", "--rapide", "--vite"}, double_, "1: 1: 1:"},
        {{"-x", "--"}, double_, "-1:-x"},
        {{"-x"}, tout, "faute 0 -x après 0"},
        {{"a", "--taille"}, tout, "-1:a faute 2 --taille après 1"},
        {{"--taille", "1", "--taille", "2"}, tout, "0:1 faute 1 --taille après 1"},
        {{"--", "--vite", "--"}, tout, "-1:--vite -1:--"},
        {{"--taille=1"}, double_, "faute 0 --taille=1 après 0"},
        {{"-rapide"}, tout, "faute 0 -rapide après 0"},
    };
    // The rows fix these rules: a valued option takes the next word even if it is -3; a flag may
    // be repeated but a valued option may not (fault 1); only the first -- is swallowed. An
    // unknown -x is a plain argument under DoubleTiret and fault 0 under ToutTiret.
    for (const Cas& c : cas) {
        EXPECT_EQ(Photo(c.arguments, c.regle), QString::fromUtf8(c.attendu))
            << c.arguments.join(' ').toStdString();
    }
}

TEST(LectureOptions, ValeursReporteesDansLesOptions) {
    const LigneLue ligne = DecouperLigne<Essai>({"--vite", "--taille", "7"}, TableEssai,
                                                ArgumentsOptions::DoubleTiret);
    Essai essai;
    ReporterOptions<Essai>(ligne, TableEssai, essai);
    EXPECT_TRUE(essai.vite);
    EXPECT_EQ(essai.taille, QStringLiteral("7"));
    EXPECT_TRUE(OptionDonnee(essai, TableEssai[0]));
}

TEST(LectureOptions, UsageAligneEtEcrituresTropLongues) {
    std::vector<LigneUsage> lignes = LignesUsageDesOptions<Essai>(TableEssai);
    lignes.push_back({QStringLiteral("--une-tres-longue X"), "seule"});
    // Help starts after 2 + 12 = 14 characters: the 10 of --taille N are padded by two, while a
    // spelling of 19 pushes its help to the next line.
    EXPECT_EQ(TexteLignesUsage(lignes, 12), QStringLiteral("  --taille N  taille\n"
                                                           "              sur deux lignes\n"
                                                           "  --vite      vite\n"
                                                           "  --une-tres-longue X\n"
                                                           "              seule\n"));
}

} // namespace
