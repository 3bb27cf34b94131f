#include "app/fichier_aide.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#ifndef SONAGRIX_AIDE_SOURCE
#error "SONAGRIX_AIDE_SOURCE doit nommer le fichier d'aide livré"
#endif

namespace {

QString TexteLivre() {
    QFile fichier(QStringLiteral(SONAGRIX_AIDE_SOURCE));
    return fichier.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichier.readAll()) : QString();
}

QSet<QString> Liens(const QString& html) {
    static const QRegularExpression lien(QStringLiteral("href=\"#([^\"]*)\""));
    QSet<QString> cibles;
    for (const QRegularExpressionMatch& m : lien.globalMatch(html)) {
        cibles.insert(m.captured(1));
    }
    return cibles;
}

} // namespace

TEST(AideLivree, SommaireMotCleEtLiensQuiMenentQuelquePart) {
    const FichierAide aide = LireFichierAide(QStringLiteral(SONAGRIX_AIDE_SOURCE));
    const RubriqueAide* tdm = aide.rubrique(QStringLiteral("IDH_tdm"));
    ASSERT_NE(tdm, nullptr);
    ASSERT_FALSE(aide.rubriquesDuMot(QStringLiteral("Sommaire")).isEmpty());
    EXPECT_EQ(aide.rubriquesDuMot(QStringLiteral("Sommaire")).constFirst(), tdm);
    const QSet<QString> duSommaire = Liens(tdm->html);
    for (const RubriqueAide& r : aide.rubriques()) {
        EXPECT_FALSE(r.motsCles.isEmpty()) << r.identifiant.toStdString();
        EXPECT_NE(r.titre, r.identifiant) << "rubrique sans <h1> : " << r.identifiant.toStdString();
        if (&r != tdm) {
            EXPECT_TRUE(duSommaire.contains(r.identifiant))
                << "absente du sommaire : " << r.identifiant.toStdString();
        }
        for (const QString& cible : Liens(r.html)) {
            EXPECT_NE(aide.rubrique(cible), nullptr)
                << r.identifiant.toStdString() << " -> " << cible.toStdString();
        }
    }
}

// Chaque boîte que le programme peut montrer a son explication dans l'aide.
TEST(AideLivree, ExpliqueLesMessagesDesBoites) {
    const QString texte = TexteLivre();
    ASSERT_FALSE(texte.isEmpty());
    const char* const messages[] = {
        "Il n'y a pas de fichier WAVE PCM valide chargé",
        "La transformée de Fourier n'est pas enregistrée ! La sauvegarder ?",
        "ATTENTION: ce programme fonctionne seulement avec les fichiers au format WAV canonique",
        "ATTENTION: ce programme fonctionne seulement avec les fichiers au format audio PCM",
        "Erreur de format: nombre de canaux erroné !",
        "Erreur de format : mot \"data\" absent !",
        "Erreur de format : longueur du bloc data erronée !",
        "Fichier vide ou erreur de format !",
        "Longueur du signal supérieure à la valeur autorisée, seuls les 524288 premiers "
        "échantillons sont pris en compte. Cliquer sur OK et patientez...",
        "La longueur d'analyse est limitée à 4096 points. Cliquez sur OK.",
        "Entrer une expression valide de nombre entier",
        "n'est pas une valeur entière correcte",
        "Module du canal 1 constamment nul !!",
        "Voulez vous écraser",
        "Image enregistrée sous le nom",
        "L'impression directe n'est pas incluse dans cette version.",
        "Propriété barre de défilement hors limites",
        "Lecture au-delà de la fin de fichier",
        "Fichier introuvable",
        "Accès au fichier refusé",
        "Sonagrix fonctionnera sans journal",
        "Changer le format audio à l'aide du magnétophone de Windows (par exemple)!",
        "Ce fichier ne peut pas être traité par ce programme!",
        "Avec la longueur d'analyse demandée, la valeur du premier point doit être entre 1 et",
        "Avec le premier point choisi, la valeur de l'exposant doit être un nombre entier "
        "entre 1 et",
        "Le fichier d'aide Sonag102.hlp est introuvable",
    };
    const QString aplati = texte.simplified();
    for (const char* message : messages) {
        EXPECT_TRUE(aplati.contains(QString::fromUtf8(message))) << message;
    }
}
