#include "common/nom_systeme.h"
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
