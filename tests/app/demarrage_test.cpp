/*
 * Checks the state the program is in right after construction: default values, cosine table, and
 * the two lines written to the journal. It then covers a second start in the same folder and a
 * start where the journal cannot be created, which must end in one error message and a program
 * that still runs.
 */
#include "state/journal.h"
#include "support/programme_test.h"

#include <QDir>
#include <cmath>
#include <gtest/gtest.h>

TEST(Demarrage, EtatInitialEtDeuxLignesDeJournal) {
    ProgrammeTest programme;
    const EtatAnalyse& e = programme.etat();
    EXPECT_EQ(e.RepDepart, programme.dossier());
    EXPECT_EQ(e.NomTrace, programme.dossier() + QStringLiteral("/Sonagrix.log"));
    EXPECT_TRUE(e.TransformeeSauvee);
    EXPECT_FALSE(e.EcrasementAccepte);
    EXPECT_FALSE(e.SignalValide);
    EXPECT_FALSE(e.GrapheActive);
    EXPECT_FALSE(e.JournalDesactive);
    EXPECT_EQ(e.DebutVue, 0);
    // Copies the integer fields into one list so that a single loop can check they all start at
    // zero.
    for (int32_t v : {e.TailleFichier, e.CodeFormat, e.NbVoies, e.FreqEchant, e.AlignBloc,
                      e.BitsEch, e.LongData, e.NbPoints, e.Max1, e.Max2, e.Crete, e.DebutAna,
                      e.FinAna, e.ExpoAna, e.ExpoMax, e.LongAna, e.IndiceZero}) {
        EXPECT_EQ(v, 0);
    }
    EXPECT_EQ(e.MaxModule, 0.0f);
    EXPECT_TRUE(e.NomBase.isEmpty() && e.NomCsv.isEmpty() && e.NomBmp.isEmpty());
    EXPECT_EQ(e.TableCos[0], 1.0);
    // Entry i holds the cosine of i/100 radians, so entry 314 is cos(3.14). The value is computed
    // in long double, then rounded to double, and must match exactly.
    EXPECT_EQ(e.TableCos[314], static_cast<double>(std::cos(3.14L)));
    for (int i = 1; i < 315; ++i) {
        // Cosine falls steadily from 0 to pi, and 3.14 is just below pi, so all 315 entries must
        // strictly decrease.
        ASSERT_LT(e.TableCos[static_cast<std::size_t>(i)],
                  e.TableCos[static_cast<std::size_t>(i - 1)]);
    }
    EXPECT_EQ(programme.messagesJournal(),
              (QStringList{QStringLiteral(" : Création du fichier trace (ce fichier!)"),
                           QStringLiteral(" : fin d'initialisation des variables ")}));
    EXPECT_TRUE(programme.dialogues.boites.isEmpty());
}

TEST(Demarrage, UnSecondDemarrageVideLeJournal) {
    ProgrammeTest programme;
    programme.programme->sonagrix().executer([&] { programme.menu(QStringLiteral("Imprimer1")); });
    // The first program is destroyed before the next is built. Assigning directly would construct
    // the new one while the old was still alive on the same folder.
    programme.programme.reset();
    programme.programme =
        std::make_unique<Programme>(programme.dialogues, programme.dossier(), ReglagesRegionaux{});
    EXPECT_EQ(programme.journal().size(), 2);
}

TEST(Demarrage, JournalImpossibleACreer) {
    // Un dossier à la place du fichier : la création échoue, aussi pour root.
    QTemporaryDir dossier;
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Sonagrix.log")));
    DialoguesScript dialogues;
    // Built without ProgrammeTest, because the obstacle must be in the folder before the program
    // starts.
    Programme programme(dialogues, dossier.path(), ReglagesRegionaux{});
    const EtatAnalyse& e = programme.etat();
    EXPECT_TRUE(e.JournalDesactive);
    EXPECT_TRUE(e.TransformeeSauvee);
    EXPECT_EQ(e.TableCos[0], 1.0);
    ASSERT_EQ(dialogues.erreurs().size(), 1);
    EXPECT_TRUE(dialogues.erreurs()[0].contains(QStringLiteral("Accès au fichier refusé")));
    EXPECT_TRUE(dialogues.erreurs()[0].contains(QStringLiteral("sans journal")));
    // Les entrées suivantes sont omises sans rien signaler.
    EXPECT_NO_THROW(EcrireTrace(e, QStringLiteral(" : fermeture de Sonagrix.")));
    EXPECT_EQ(dialogues.erreurs().size(), 1);
}
