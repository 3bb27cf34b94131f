#include "common/nom_systeme.h"
#include "lot/descripteurs_lot.h"
#include "lot/fenetre_lot.h"
#include "lot/liste_signaux.h"
#include "lot/lot_dossier.h"
#include "support/fichiers_test.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Ce que la liste donne : un chemin par ligne non blanche, gardé comme ses octets ; un dossier,
// un octet nul ou un fichier absent refusent toute la liste avec leur raison.
TEST(ListeSignaux, LignesGardeesEtRefus) {
    QTemporaryDir dossier;
    const struct {
        const char* nom;
        QByteArray contenu; // vide : rien n'est écrit (chemin absent ou dossier)
        QStringList signaux;
        QString erreur;
    } cas[] = {
        {"simple.txt", "a.wav\r\nb b.wav\n\nc.wav", {"a.wav", "b b.wav", "c.wav"}, {}},
        {"blancs.txt", "   \n\t\n a.wav\n  \r\n", {" a.wav"}, {}},
        {"latin1.txt", "a.wav\nlatin\xe9.wav\n", {"a.wav", NomDesOctets("latin\xe9.wav")}, {}},
        {"nul.txt",
         QByteArray("a.wav\nb\0c.wav\n", 13),
         {},
         QStringLiteral("ligne 2 : un chemin ne peut pas contenir d'octet nul")},
        {"absente.txt", {}, {}, QStringLiteral("Fichier introuvable")},
        {"", {}, {}, QStringLiteral("c'est un dossier, pas un fichier de chemins")},
    };
    for (const auto& c : cas) {
        const QString chemin =
            c.nom[0] ? dossier.filePath(QString::fromUtf8(c.nom)) : dossier.path();
        SCOPED_TRACE(chemin.toStdString());
        if (!c.contenu.isEmpty()) {
            EcrireFichier(chemin, c.contenu);
        }
        QString erreur;
        const std::optional<QStringList> lus = LireListeSignaux(chemin, erreur);
        if (c.erreur.isEmpty()) {
            ASSERT_TRUE(lus.has_value()) << erreur.toStdString();
            EXPECT_EQ(*lus, c.signaux);
        } else {
            EXPECT_FALSE(lus.has_value());
            EXPECT_EQ(erreur, c.erreur);
        }
    }
}

// Sur l'erreur standard du lot, les messages ne parlent pas d'un bouton qui n'existe pas.
TEST(DialoguesLot, MessagesSansLesMotsDuBouton) {
    const std::pair<const char*, const char*> cas[] = {
        {"La longueur d'analyse est limitée à 4096 points. Cliquez sur OK.",
         "La longueur d'analyse est limitée à 4096 points."},
        {"Longueur du signal supérieure à la valeur autorisée, seuls les 524288 premiers "
         "échantillons sont pris en compte. Cliquer sur OK et patientez...",
         "Longueur du signal supérieure à la valeur autorisée, seuls les 524288 premiers "
         "échantillons sont pris en compte."},
        {"Fichier introuvable.", "Fichier introuvable."},
    };
    for (const auto& [texte, attendu] : cas) {
        DialoguesLot dialogues;
        dialogues.avertissement(QString::fromUtf8(texte));
        EXPECT_EQ(dialogues.messages, QStringList{QString::fromUtf8(attendu)});
    }
}

// Travailleurs lancés : un par cœur par défaut, --taches plafonné à quatre par cœur (chacun
// tient son état), jamais plus que de signaux.
TEST(NombreDeTravailleurs, PlafondParCoeurEtParSignal) {
    const struct {
        int demandes, coeurs;
        std::size_t signaux, attendus;
    } cas[] = {
        {0, 8, 1000, 8},   {0, 8, 3, 3},       {3, 8, 1000, 3}, {32, 8, 1000, 32},
        {33, 8, 1000, 32}, {1024, 2, 1000, 8}, {1024, 1, 2, 2}, {1, 15, 0, 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(NombreDeTravailleurs(c.demandes, c.coeurs, c.signaux), c.attendus)
            << c.demandes << " " << c.coeurs << " " << c.signaux;
    }
}

// Partage des descripteurs : sans limite ou sous une limite large, tous les travailleurs
// voulus et le plafond d'attente (rien ne change) ; sous une limite basse, moins de
// travailleurs, jamais aucun ; sous le minimum d'un travailleur, rien.
TEST(PartageDescripteurs, LimiteBasseBorneLesTravailleurs) {
    constexpr std::size_t Voulus = 15;
    constexpr std::size_t Ouverts = 8;
    const struct {
        std::optional<std::size_t> permis;
        std::size_t sorties;
        bool sousDossiers;
        std::size_t travailleursMin, travailleursMax, attenteMin, attenteMax;
    } cas[] = {
        {std::nullopt, 2, false, Voulus, Voulus, 1024, 1024},
        {1048576, 3, true, Voulus, Voulus, 1024, 1024},
        {1024, 2, false, Voulus, Voulus, 100, 1024},
        {64, 2, false, Voulus, Voulus, 1, 1024},
        {40, 2, false, 4, Voulus - 1, 1, 1024},
        {24, 2, false, 1, 4, 1, 1024},
        {24, 3, true, 1, 2, 1, 1024},
        {16, 2, false, 1, 1, 1, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.permis.value_or(0));
        const std::optional<PartageDescripteurs> p =
            PartagerDescripteurs(Voulus, c.permis, Ouverts, c.sorties, c.sousDossiers);
        ASSERT_TRUE(p);
        EXPECT_GE(p->travailleurs, c.travailleursMin);
        EXPECT_LE(p->travailleurs, c.travailleursMax);
        EXPECT_GE(p->attente, c.attenteMin);
        EXPECT_LE(p->attente, c.attenteMax);
    }
    for (const std::size_t sorties : {1, 2, 3}) {
        const std::size_t minimum = DescripteursMinimum(Ouverts, sorties, false);
        EXPECT_GT(minimum, Ouverts + sorties);
        EXPECT_TRUE(PartagerDescripteurs(Voulus, minimum, Ouverts, sorties, false));
        EXPECT_FALSE(PartagerDescripteurs(Voulus, minimum - 1, Ouverts, sorties, false));
    }
    // Une limite d'abord levée, puis lue : elle reste au moins ce qu'elle était.
    const std::optional<std::size_t> avant = DescripteursPermis();
    LeverLimiteDescripteurs();
    if (avant) {
        EXPECT_GE(DescripteursPermis().value_or(SIZE_MAX), *avant);
    }
    EXPECT_GE(DescripteursOuverts().value_or(3), 3U); // au moins l'entrée et les sorties
}
