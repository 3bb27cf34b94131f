// Le CSV de la transformée et l'image BMP ne peuvent être écrits : boîte d'erreur en
// français, fichiers précédents intacts octet pour octet, drapeaux et journal comme si
// rien n'avait été enregistré ; après la faute, l'enregistrement suivant aboutit.
#include "fiabilite/dossier_essai.h"
#include "fiabilite/session_fautes.h"
#include "results/csv_transformee.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

enum class Sortie { Csv, Bmp };
enum class Faute { LectureSeule, Dossier, DossierAbsent, Plein };

struct Cas {
    const char* id;
    Sortie sortie;
    Faute faute;
    const char* erreur;
};

const Cas TousLesCas[] = {
    {"CsvLectureSeule", Sortie::Csv, Faute::LectureSeule, "Accès au fichier refusé."},
    {"CsvDossier", Sortie::Csv, Faute::Dossier, "Accès au fichier refusé."},
    {"CsvDossierAbsent", Sortie::Csv, Faute::DossierAbsent, "Fichier introuvable."},
    {"CsvPlein", Sortie::Csv, Faute::Plein, "Espace disque insuffisant."},
    {"BmpLectureSeule", Sortie::Bmp, Faute::LectureSeule, "Accès au fichier refusé."},
    {"BmpDossier", Sortie::Bmp, Faute::Dossier, "Accès au fichier refusé."},
    {"BmpDossierAbsent", Sortie::Bmp, Faute::DossierAbsent, "Fichier introuvable."},
    {"BmpPlein", Sortie::Bmp, Faute::Plein, "Espace disque insuffisant."},
};

const QString Ecraser = QStringLiteral("Voulez vous écraser ");
const QString Decision = QStringLiteral(" : décision d'écraser le fichier ");
const QString Choix = QStringLiteral(" : choix d'enregistrer sous... ");
const QString Enregistre = QStringLiteral(" : enregistrement du fichier ");
const QString ImageEnregistree = QStringLiteral("Image enregistrée sous le nom ");

// Fichiers d'un dossier, cachés compris (un temporaire oublié se verrait), sans le
// remplissage du test.
QStringList Contenu(const QString& dossier) {
    QStringList noms =
        QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    noms.removeAll(QStringLiteral(".remplissage"));
    return noms;
}

// Le programme avec un CSV et une image déjà enregistrés à côté du signal, puis une
// nouvelle transformée sur un autre intervalle (donc d'autres octets), non enregistrée.
struct Sorties {
    explicit Sorties(DossierEssai& d)
        : signaux(d.chemin(QStringLiteral("signaux"))), s(travail.path(), signaux) {
        s.ouvrir();
        s.transformer();
        s.menu(QStringLiteral("Enregistrer2"));
        s.exporterEtEnregistrerImage();
        s.menuGraphe(QStringLiteral("Fermer1"));
        csv = s.base + QStringLiteral(".csv");
        bmp = s.base + QStringLiteral(".bmp");
        csvAvant = LireFichier(csv);
        bmpAvant = LireFichier(bmp);
        s.fenetre().champ(Champ::Expo)->setText(QStringLiteral("5")); // N = 32 au lieu de 64
        s.transformer();
        // L'exportation repeint la fenêtre : son image est celle de la nouvelle transformée.
        s.menu(QStringLiteral("ExporterBMP"));
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
        s.dialogues.oublier();
        dejaVus = s.messagesJournal().size();
    }
    QStringList nouveauxMessages() const { return s.messagesJournal().mid(dejaVus); }

    QTemporaryDir travail; // le journal, hors des fautes
    QString signaux;
    SessionFautes s;
    QString csv, bmp;
    QByteArray csvAvant, bmpAvant;
    qsizetype dejaVus = 0;
};

class FautesSorties : public ::testing::TestWithParam<Cas> {};

TEST_P(FautesSorties, ErreurFichiersIntactsPuisReprise) {
    const Cas& c = GetParam();
    DossierEssai d;
    const bool tmpfs = ::geteuid() == 0 && d.indisponible().empty();
    if (c.faute == Faute::Plein && !tmpfs) {
        GTEST_SKIP() << c.id << " : " << d.remplir();
    }
    if (c.faute == Faute::LectureSeule && !d.indisponible().empty()) {
        GTEST_SKIP() << c.id << " : " << d.indisponible();
    }
    Sorties o(d);
    SessionFautes& s = o.s;
    ASSERT_FALSE(o.csvAvant.startsWith("<absent>"));
    ASSERT_FALSE(o.bmpAvant.startsWith("<absent>"));
    ASSERT_FALSE(s.etat().TransformeeSauvee);
    ASSERT_FALSE(OctetsTransformee(s.etat()) == o.csvAvant);

    const QString ailleurs = o.signaux + QStringLiteral("-ailleurs");
    const QString dossierCsv = o.signaux + QStringLiteral("/dossier.csv");
    QString cible = c.sortie == Sortie::Csv ? o.csv : o.bmp; // fichier visé par la commande
    bool question = false; // l'écrasement du fichier précédent est demandé, et accepté
    switch (c.faute) {
    case Faute::LectureSeule:
        // Le fichier aussi : dans un dossier protégé, un fichier modifiable est récrit.
        ASSERT_EQ(d.proteger(cible), "");
        question = true;
        break;
    case Faute::Plein:
        ASSERT_EQ(d.remplir(), "");
        question = true;
        break;
    case Faute::Dossier:
        if (c.sortie == Sortie::Csv) {
            cible = dossierCsv;
        } else {
            // L'image précédente rangée dans un dossier qui prend son nom.
            ASSERT_TRUE(QFile::rename(o.bmp, o.signaux + QStringLiteral("/garde.bmp")));
            ASSERT_TRUE(QDir().mkdir(o.bmp));
            ASSERT_TRUE(QFile::rename(o.signaux + QStringLiteral("/garde.bmp"),
                                      o.bmp + QStringLiteral("/garde.bmp")));
        }
        if (c.sortie == Sortie::Csv) {
            ASSERT_TRUE(QDir().mkdir(dossierCsv));
            EcrireFichier(dossierCsv + QStringLiteral("/garde.txt"), "garde");
        }
        break;
    case Faute::DossierAbsent:
        if (c.sortie == Sortie::Csv) {
            cible = d.chemin(QStringLiteral("absent/t.csv"));
        } else {
            ASSERT_TRUE(QDir().rename(o.signaux, ailleurs));
        }
        break;
    }
    const QString dossierSignaux =
        c.faute == Faute::DossierAbsent && c.sortie == Sortie::Bmp ? ailleurs : o.signaux;
    const QStringList fichiersAvant = Contenu(dossierSignaux);

    if (question) {
        s.dialogues.repondreOui();
    }
    if (c.sortie == Sortie::Csv) {
        if (c.faute == Faute::Dossier || c.faute == Faute::DossierAbsent) {
            s.dialogues.choisirFichier(cible);
            s.menu(QStringLiteral("Enregistrersous2"));
        } else {
            s.menu(QStringLiteral("Enregistrer2"));
        }
    } else {
        s.menuGraphe(QStringLiteral("Enregistrer1"));
    }

    // La question (s'il y en a une), puis l'erreur ; jamais l'annonce d'une image écrite.
    QStringList boites;
    if (question) {
        boites << QStringLiteral("Q:") + Ecraser + cible + QLatin1Char('?');
    }
    boites << QStringLiteral("E:") + QString::fromUtf8(c.erreur);
    EXPECT_EQ(s.boites(), boites);
    // Le journal note la décision de l'utilisateur, jamais l'enregistrement raté.
    QStringList messages;
    if (question) {
        messages << Decision + cible;
    } else if (c.sortie == Sortie::Csv) {
        messages << Choix + cible;
    }
    EXPECT_EQ(o.nouveauxMessages(), messages);
    EXPECT_FALSE(s.etat().TransformeeSauvee);
    // Rien d'abîmé ni d'oublié à côté.
    EXPECT_EQ(Contenu(dossierSignaux), fichiersAvant);
    const QString bmpAvantPlace = c.faute == Faute::Dossier && c.sortie == Sortie::Bmp
                                      ? o.bmp + QStringLiteral("/garde.bmp")
                                  : c.faute == Faute::DossierAbsent && c.sortie == Sortie::Bmp
                                      ? ailleurs + QStringLiteral("/essai.bmp")
                                      : o.bmp;
    const QString csvAvantPlace = c.faute == Faute::DossierAbsent && c.sortie == Sortie::Bmp
                                      ? ailleurs + QStringLiteral("/essai.csv")
                                      : o.csv;
    EXPECT_TRUE(MemesOctets(LireFichier(csvAvantPlace), o.csvAvant));
    EXPECT_TRUE(MemesOctets(LireFichier(bmpAvantPlace), o.bmpAvant));
    if (c.faute == Faute::Dossier && c.sortie == Sortie::Csv) {
        EXPECT_EQ(LireFichier(dossierCsv + QStringLiteral("/garde.txt")), QByteArray("garde"));
    }

    // La faute levée (ou un autre nom choisi), la même sortie aboutit.
    d.liberer();
    d.vider();
    s.dialogues.oublier();
    o.dejaVus = s.messagesJournal().size();
    if (c.faute == Faute::DossierAbsent && c.sortie == Sortie::Bmp) {
        ASSERT_TRUE(QDir().rename(ailleurs, o.signaux));
    }
    if (c.faute == Faute::Dossier && c.sortie == Sortie::Bmp) {
        ASSERT_TRUE(QDir(o.bmp).removeRecursively());
    }
    if (c.sortie == Sortie::Csv) {
        QString nom = o.csv;
        if (c.faute == Faute::Dossier || c.faute == Faute::DossierAbsent) {
            nom = o.signaux + QStringLiteral("/autre.csv");
            s.dialogues.choisirFichier(nom);
            s.menu(QStringLiteral("Enregistrersous2"));
        } else {
            s.menu(QStringLiteral("Enregistrer2")); // écrasement déjà accepté
        }
        EXPECT_TRUE(s.boites().isEmpty()) << s.boites().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(MemesOctets(LireFichier(nom), OctetsTransformee(s.etat())));
        EXPECT_TRUE(s.etat().TransformeeSauvee);
        EXPECT_EQ(o.nouveauxMessages().value(o.nouveauxMessages().size() - 1), Enregistre + nom);
    } else {
        if (c.faute != Faute::Dossier) {
            s.dialogues.repondreOui(); // l'image précédente est là de nouveau
        }
        s.menuGraphe(QStringLiteral("Enregistrer1"));
        EXPECT_EQ(s.boites().value(s.boites().size() - 1),
                  QStringLiteral("A:") + ImageEnregistree + o.bmp);
        QImage relue(o.bmp);
        EXPECT_EQ(relue.convertToFormat(QImage::Format_RGB32), s.etat().ImageResultat);
    }
}

void PrintTo(const Cas& c, std::ostream* flux) {
    *flux << c.id;
}

std::string NomDuCas(const ::testing::TestParamInfo<Cas>& info) {
    return info.param.id;
}

INSTANTIATE_TEST_SUITE_P(Fautes, FautesSorties, ::testing::ValuesIn(TousLesCas), NomDuCas);

// Un enregistrement raté avant de quitter ou d'ouvrir arrête la commande : le programme
// reste ouvert, le signal chargé, la transformée toujours à enregistrer.
TEST(FautesSorties, EnregistrementRateAvantDeQuitterOuDOuvrir) {
    DossierEssai d;
    if (!d.indisponible().empty()) {
        GTEST_SKIP() << d.indisponible();
    }
    Sorties o(d);
    SessionFautes& s = o.s;
    ASSERT_EQ(d.proteger(o.csv), "");
    const QString question =
        QStringLiteral("Q:La transformée de Fourier n'est pas enregistrée ! La sauvegarder ?");
    const QString refus = QStringLiteral("E:Accès au fichier refusé.");

    s.dialogues.repondreOui();
    s.dialogues.repondreOui();
    s.menu(QStringLiteral("Quitter1"));
    EXPECT_EQ(
        s.boites(),
        (QStringList{question, QStringLiteral("Q:") + Ecraser + o.csv + QLatin1Char('?'), refus}));
    EXPECT_EQ(s.programme->demandesDeFin(), 0);
    EXPECT_EQ(o.nouveauxMessages(), QStringList{Decision + o.csv});

    s.dialogues.oublier();
    o.dejaVus = s.messagesJournal().size();
    s.dialogues.repondreOui();
    s.menu(QStringLiteral("Ouvrir1"));
    EXPECT_EQ(s.boites(), (QStringList{question, refus}));
    EXPECT_TRUE(s.etat().SignalValide);
    EXPECT_FALSE(s.etat().TransformeeSauvee);
    EXPECT_TRUE(o.nouveauxMessages().isEmpty());
    EXPECT_TRUE(MemesOctets(LireFichier(o.csv), o.csvAvant));

    d.liberer();
    s.dialogues.oublier();
    o.dejaVus = s.messagesJournal().size();
    s.dialogues.repondreOui();
    s.menu(QStringLiteral("Quitter1"));
    EXPECT_EQ(s.boites(), QStringList{question});
    EXPECT_EQ(s.programme->demandesDeFin(), 1);
    EXPECT_TRUE(MemesOctets(LireFichier(o.csv), OctetsTransformee(s.etat())));
    EXPECT_EQ(o.nouveauxMessages(), (QStringList{Enregistre + o.csv,
                                                 QStringLiteral(" : décision d'enregistrer ") +
                                                     o.csv + QStringLiteral(" avant de quitter"),
                                                 QStringLiteral(" : fermeture de Sonagrix.")}));
}

} // namespace
