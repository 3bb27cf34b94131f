// Deux cents tours complets sur la vraie fenêtre : ouvrir, transformer, enregistrer le
// CSV, exporter, enregistrer l'image, fermer la fenêtre de résultats. La mémoire ne doit
// pas grandir d'un tour à l'autre, et le journal doit tenir exactement les entrées de
// chaque tour, ni plus ni moins.
#include "fiabilite/detecteur_blocage.h"
#include "support/fabrique_wave.h"
#include "support/programme_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define SONAGRIX_SOUS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SONAGRIX_SOUS_ASAN 1
#endif
#endif

namespace {

#ifdef SONAGRIX_SOUS_ASAN
// Sous AddressSanitizer la mémoire ne se mesure pas ainsi (quarantaine des blocs rendus) :
// seuls le journal et les boîtes sont vérifiés, sur moins de tours.
constexpr int Tours = 20;
#else
constexpr int Tours = 200;
#endif
// Chaque tour alloue et rend une image de 4196 × 658 (11 Mo en RGB32), son BMP (8 Mo) et
// un CSV d'environ 330 Ko. Mesuré sur 800 tours, la taille résidente reste plate, à des
// marches de 3,6 et 7 Mo près quand l'allocateur garde un grand tampon de plus. 24 Mo
// (deux images) laissent passer ces marches ; une fuite du plus petit de ces tampons à
// chaque tour ferait déjà 65 Mo en 200 tours.
constexpr long BorneCroissance = 24L * 1024 * 1024;

// Taille résidente du processus, en octets.
long TailleResidente() {
    long pages = 0;
    long residentes = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &residentes) != 2) {
            residentes = 0;
        }
        std::fclose(f);
    }
    return residentes * ::sysconf(_SC_PAGESIZE);
}

struct Signal {
    QString wav, csv, bmp;
    bool long_; // plus de 4096 trames : l'avertissement de la limite à chaque ouverture
};

class LongueSuite {
public:
    LongueSuite() {
        struct Fichier {
            const char* nom;
            uint16_t canaux;
            uint16_t bits;
            int trames;
        };
        // Un stéréo qui dépasse la plus grande transformée, un mono plus court que la vue.
        const Fichier fichiers[] = {{"stereo-16bits-8192", 2, 16, 8192},
                                    {"mono-8bits-300", 1, 8, 300}};
        for (const Fichier& f : fichiers) {
            DescriptionWave d = DescriptionWave::Canonique(f.canaux, f.bits, 44100);
            d.echantillons = SignalTest(f.trames, f.canaux, f.bits == 8 ? 200 : 20000);
            const QString base = dossier_.chemin(QString::fromLatin1(f.nom));
            dossier_.ecrire(QString::fromLatin1(f.nom) + QStringLiteral(".wav"), OctetsWave(d));
            signaux_.push_back({base + QStringLiteral(".wav"), base + QStringLiteral(".csv"),
                                base + QStringLiteral(".bmp"), f.trames > 4096});
        }
        attendu_ = {QStringLiteral(" : Création du fichier trace (ce fichier!)"),
                    QStringLiteral(" : fin d'initialisation des variables ")};
    }

    // Un tour complet ; rend la première différence entre les boîtes montrées et celles
    // attendues, ou rien.
    std::string tour(int i) {
        const Signal& s = signaux_[static_cast<std::size_t>(i % 2)];
        const bool dejaLa = i >= 2; // le CSV et l'image de ce signal existent déjà
        p_.dialogues.oublier();

        p_.dialogues.choisirFichier(s.wav);
        p_.menu(QStringLiteral("Ouvrir1"));
        p_.fenetre().fourier().LanceTFR->click();
        if (dejaLa) {
            p_.dialogues.repondreOui();
        }
        p_.menu(QStringLiteral("Enregistrer2"));
        p_.menu(QStringLiteral("ExporterBMP"));
        for (int k = 0; k < 3; ++k) {
            QCoreApplication::processEvents(); // la fenêtre montrée se peint
        }
        if (dejaLa) {
            p_.dialogues.repondreOui();
        }
        TGraphResultat& graphe = p_.programme->graphResultat();
        graphe.findChild<QAction*>(QStringLiteral("Enregistrer1"))->trigger();
        graphe.findChild<QAction*>(QStringLiteral("Fermer1"))->trigger();

        const QString cadre(67, QLatin1Char('='));
        attendu_ << QStringLiteral(" : Ouverture du fichier ") + s.wav << cadre
                 << QStringLiteral(" : Fin de chargement du signal temporel") << cadre << cadre
                 << QStringLiteral(" : Fin de paramétrage de l'environnement") << cadre
                 << QStringLiteral(" : début de calcul de transformation de Fourier")
                 << QStringLiteral(" : fin de calcul de transformation de Fourier");
        if (dejaLa) {
            attendu_ << QStringLiteral(" : décision d'écraser le fichier ") + s.csv;
        }
        attendu_ << QStringLiteral(" : enregistrement du fichier ") + s.csv << cadre
                 << QStringLiteral(" : Exportation graphe transformée dans ") + s.bmp +
                        QStringLiteral(" : ouverture de la fenêtre graphique")
                 << cadre;
        if (dejaLa) {
            attendu_ << QStringLiteral(" : décision d'écraser le fichier ") + s.bmp;
        }

        QStringList boites;
        for (const DialoguesScript::Boite& b : p_.dialogues.boites) {
            if (b.genre != DialoguesScript::Genre::Ouverture) {
                boites << b.texte;
            }
        }
        QStringList attendues;
        if (s.long_) {
            attendues << QStringLiteral(
                "La longueur d'analyse est limitée à 4096 points. Cliquez sur OK.");
        }
        if (dejaLa) {
            attendues << QStringLiteral("Voulez vous écraser ") + s.csv + QLatin1Char('?')
                      << QStringLiteral("Voulez vous écraser ") + s.bmp + QLatin1Char('?');
        }
        attendues << QStringLiteral("Image enregistrée sous le nom ") + s.bmp;
        if (boites != attendues || !p_.etat().TransformeeSauvee) {
            return "tour " + std::to_string(i) + " : boîtes « " +
                   boites.join(QStringLiteral(" | ")).toStdString() + " »";
        }
        return {};
    }

    // Chaque ligne du journal : un séparateur, ou une ligne datée de son message attendu.
    void verifierJournal() const {
        static const QRegularExpression date(
            QStringLiteral("^\\d\\d/\\d\\d/\\d{4} / \\d\\d:\\d\\d:\\d\\d(?= : )"));
        const QStringList lignes = p_.journal();
        ASSERT_EQ(lignes.size(), attendu_.size());
        const QString cadre(67, QLatin1Char('='));
        for (qsizetype k = 0; k < lignes.size(); ++k) {
            QString ligne = lignes[k];
            if (attendu_[k] != cadre) {
                ASSERT_TRUE(date.match(ligne).hasMatch()) << "ligne " << k << " sans date";
                ligne.remove(date);
            }
            ASSERT_EQ(ligne, attendu_[k]) << "ligne " << k;
        }
    }

private:
    DossierWave dossier_;
    ProgrammeTest p_;
    std::vector<Signal> signaux_;
    QStringList attendu_;
};

TEST(LongueSuite, ToursCompletsSansCroissanceNiLigneDeTrop) {
    LongueSuite suite;
    DetecteurBlocage detecteur; // bat aussi pendant les boucles des tours
    // Échauffement : un tour par signal, pour que les tampons durables (police, fenêtre
    // de résultats, cache des glyphes) existent avant la mesure.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(suite.tour(i), "");
    }
    const long avant = TailleResidente();
    for (int i = 2; i < Tours; ++i) {
        detecteur.battre();
        ASSERT_EQ(suite.tour(i), "");
    }
    const long apres = TailleResidente();
    suite.verifierJournal();
    std::printf("taille résidente : %ld Ko avant, %ld Ko après %d tours\n", avant / 1024,
                apres / 1024, Tours);
#ifdef SONAGRIX_SOUS_ASAN
    GTEST_SKIP() << "mesure de la mémoire sautée sous AddressSanitizer (blocs rendus mis en "
                    "quarantaine) ; journal et boîtes vérifiés sur "
                 << Tours << " tours";
#else
    ASSERT_GT(avant, 0) << "/proc/self/statm illisible";
    EXPECT_LE(apres - avant, BorneCroissance)
        << "de " << avant / 1024 << " Ko à " << apres / 1024 << " Ko";
#endif
}

} // namespace
