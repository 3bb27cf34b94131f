// Saisie au hasard sur le vrai programme avec ses vraies boîtes Qt (boîtes de fichiers
// comprises) : les actions partent d'une minuterie, donc aussi de l'intérieur des boucles
// modales, comme les clics d'un utilisateur. Le tirage penche vers une suite vue une fois
// se figer : aide ouverte et fermée, fenêtre de résultats agrandie, questions d'écrasement
// répondues « Non », puis « Enregistrer sous » de la fenêtre principale. Le détecteur de
// blocage garde le fil de l'interface ; chaque boîte montrée doit être peinte ; le journal
// doit rester bien formé.
#include "fiabilite/detecteur_blocage.h"
#include "fiabilite/saisie_aleatoire.h"
#include "fiabilite/session_fautes.h"
#include "fiabilite/textes_mechants.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Durée de la saisie, en secondes : SONAGRIX_DUREE_ALEATOIRE, 20 par défaut.
int DureeDemandee() {
    const QByteArray texte = qgetenv("SONAGRIX_DUREE_ALEATOIRE");
    return texte.isEmpty() ? 20 : std::atoi(texte.constData());
}

TEST(SaisieAleatoire, VraiesBoitesSansBlocageNiBoiteNonPeinte) {
    const uint32_t graine = GraineDesTests();
    const int duree = DureeDemandee();
    std::printf("graine %u, %d s (SONAGRIX_GRAINE, SONAGRIX_DUREE_ALEATOIRE), plate-forme %s\n",
                graine, duree, qPrintable(QGuiApplication::platformName()));
    // Rien ne s'écrit dans le dossier d'où l'on lance (un nom relatif tiré du champ du nom) :
    // lancée depuis un dossier vide, la saisie le laisse vide.
    QTemporaryDir depart;
    struct RetourAuDossier {
        QString chemin = QDir::currentPath();
        ~RetourAuDossier() { QDir::setCurrent(chemin); }
    } retour;
    QDir::setCurrent(depart.path());
    SaisieAleatoire saisie(graine);
    std::string faute;
    {
        // Le détecteur garde la saisie elle-même, pas l'effacement de son dossier.
        DetecteurBlocage detecteur;
        detecteur.decrireAvec([&saisie] { return saisie.derniersPas(); });
        faute = saisie.jouer(std::chrono::seconds(duree));
    }
    const SaisieAleatoire::Bilan b = saisie.bilan();
    std::printf("%ld actions, %ld suites vers « Enregistrer sous », %ld boîtes de fichiers, "
                "%ld questions, %ld aides ouvertes, profondeur modale maximale %d\n",
                b.actions, b.suites, b.boitesFichiers, b.questions, b.aides, b.profondeurMax);
    std::printf("plus grand retard d'un coup : %lld ms, après « %s »\n",
                static_cast<long long>(b.retardMax), b.avantRetardMax.c_str());
    ASSERT_TRUE(faute.empty()) << "graine " << graine << " : " << faute << "\n"
                               << saisie.derniersPas();
    QFile journal(saisie.journal());
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    EXPECT_TRUE(JournalBienForme(journal.readAll()));
    EXPECT_GT(b.suites, 0);
    EXPECT_GT(b.boitesFichiers, 0);
    EXPECT_EQ(QDir(depart.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{});
}

} // namespace
