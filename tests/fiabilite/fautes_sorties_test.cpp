// Le CSV de la transformée et l'image BMP ne peuvent être écrits : boîte d'erreur en
// français, fichiers précédents intacts octet pour octet, drapeaux et journal comme si
// rien n'avait été enregistré ; après la faute, l'enregistrement suivant aboutit.
#include "fiabilite/dossier_essai.h"
#include "fiabilite/session_fautes.h"
#include "rendu/csv_transformee.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

enum class Sortie { Csv, Bmp };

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

// Lieux et attentes d'un cas, une fois sa faute posée.
struct Mise {
    QString cible;                  // fichier visé par la commande
    bool question = false;          // l'écrasement du précédent est demandé, et accepté
    bool parBoite = false;          // CSV : « Enregistrer sous », la boîte donnant cible
    QString dossierSignaux;         // dossier où rien ne doit changer
    QString csvAvant;               // où est alors le CSV précédent
    QString bmpAvant;               // où est alors l'image précédente
    QString garde;                  // témoin qui doit rester intact (vide : aucun)
    bool questionALaReprise = true; // image : l'écrasement est redemandé à la reprise
};

void ProtegerCible(DossierEssai& d, const Sorties&, Mise& m) {
    // Le fichier aussi : dans un dossier protégé, un fichier modifiable est récrit.
    ASSERT_EQ(d.proteger(m.cible), "");
    m.question = true;
}

void Remplir(DossierEssai& d, const Sorties&, Mise& m) {
    ASSERT_EQ(d.remplir(), "");
    m.question = true;
}

void CsvSurUnDossier(DossierEssai&, const Sorties& o, Mise& m) {
    m.cible = o.signaux + QStringLiteral("/dossier.csv");
    m.parBoite = true;
    ASSERT_TRUE(QDir().mkdir(m.cible));
    m.garde = m.cible + QStringLiteral("/garde.txt");
    EcrireFichier(m.garde, "garde");
}

void CsvDansUnDossierAbsent(DossierEssai& d, const Sorties&, Mise& m) {
    m.cible = d.chemin(QStringLiteral("absent/t.csv"));
    m.parBoite = true;
}

// L'image précédente rangée dans un dossier qui prend son nom.
void ImageSurUnDossier(DossierEssai&, const Sorties& o, Mise& m) {
    ASSERT_TRUE(QFile::rename(o.bmp, o.signaux + QStringLiteral("/garde.bmp")));
    ASSERT_TRUE(QDir().mkdir(o.bmp));
    m.bmpAvant = o.bmp + QStringLiteral("/garde.bmp");
    ASSERT_TRUE(QFile::rename(o.signaux + QStringLiteral("/garde.bmp"), m.bmpAvant));
    m.questionALaReprise = false;
}

QString Ailleurs(const Sorties& o) {
    return o.signaux + QStringLiteral("-ailleurs");
}

// Le dossier des signaux déplacé : celui de l'image n'existe plus.
void ImageDansUnDossierAbsent(DossierEssai&, const Sorties& o, Mise& m) {
    ASSERT_TRUE(QDir().rename(o.signaux, Ailleurs(o)));
    m.dossierSignaux = Ailleurs(o);
    m.csvAvant = Ailleurs(o) + QStringLiteral("/essai.csv");
    m.bmpAvant = Ailleurs(o) + QStringLiteral("/essai.bmp");
}

void RienALever(const Sorties&) {}

struct Cas {
    const char* id;
    Sortie sortie;
    std::string (*empeche)(DossierEssai& d);
    // Pose la faute ; la mise arrive remplie des lieux ordinaires.
    void (*poser)(DossierEssai& d, const Sorties& o, Mise& m);
    // Ce qu'il reste à défaire, après le dossier libéré et vidé, pour que la sortie aboutisse.
    void (*lever)(const Sorties& o);
    const char* erreur;
};

const Cas TousLesCas[] = {
    {"CsvLectureSeule", Sortie::Csv, EmpechementLectureSeule, ProtegerCible, RienALever,
     "Accès au fichier refusé."},
    {"CsvDossier", Sortie::Csv, AucunEmpechement, CsvSurUnDossier, RienALever,
     "Accès au fichier refusé."},
    {"CsvDossierAbsent", Sortie::Csv, AucunEmpechement, CsvDansUnDossierAbsent, RienALever,
     "Fichier introuvable."},
    {"CsvPlein", Sortie::Csv, EmpechementPlein, Remplir, RienALever, "Espace disque insuffisant."},
    {"BmpLectureSeule", Sortie::Bmp, EmpechementLectureSeule, ProtegerCible, RienALever,
     "Accès au fichier refusé."},
    {"BmpDossier", Sortie::Bmp, AucunEmpechement, ImageSurUnDossier,
     [](const Sorties& o) { ASSERT_TRUE(QDir(o.bmp).removeRecursively()); },
     "Accès au fichier refusé."},
    {"BmpDossierAbsent", Sortie::Bmp, AucunEmpechement, ImageDansUnDossierAbsent,
     [](const Sorties& o) { ASSERT_TRUE(QDir().rename(Ailleurs(o), o.signaux)); },
     "Fichier introuvable."},
    {"BmpPlein", Sortie::Bmp, EmpechementPlein, Remplir, RienALever, "Espace disque insuffisant."},
};

class FautesSorties : public ::testing::TestWithParam<Cas> {};

TEST_P(FautesSorties, ErreurFichiersIntactsPuisReprise) {
    const Cas& c = GetParam();
    DossierEssai d;
    if (const std::string raison = c.empeche(d); !raison.empty()) {
        GTEST_SKIP() << c.id << " : " << raison;
    }
    Sorties o(d);
    SessionFautes& s = o.s;
    ASSERT_FALSE(o.csvAvant.startsWith("<absent>"));
    ASSERT_FALSE(o.bmpAvant.startsWith("<absent>"));
    ASSERT_FALSE(s.etat().TransformeeSauvee);
    ASSERT_FALSE(OctetsTransformee(s.etat()) == o.csvAvant);

    Mise m;
    m.cible = c.sortie == Sortie::Csv ? o.csv : o.bmp;
    m.dossierSignaux = o.signaux;
    m.csvAvant = o.csv;
    m.bmpAvant = o.bmp;
    ASSERT_NO_FATAL_FAILURE(c.poser(d, o, m));
    const QStringList fichiersAvant = Contenu(m.dossierSignaux);

    if (m.question) {
        s.dialogues.repondreOui();
    }
    if (c.sortie == Sortie::Bmp) {
        s.menuGraphe(QStringLiteral("Enregistrer1"));
    } else if (m.parBoite) {
        s.dialogues.choisirFichier(m.cible);
        s.menu(QStringLiteral("Enregistrersous2"));
    } else {
        s.menu(QStringLiteral("Enregistrer2"));
    }

    // La question (s'il y en a une), puis l'erreur ; jamais l'annonce d'une image écrite.
    QStringList boites;
    if (m.question) {
        boites << QStringLiteral("Q:") + Ecraser + m.cible + QLatin1Char('?');
    }
    boites << QStringLiteral("E:") + QString::fromUtf8(c.erreur);
    EXPECT_EQ(s.boites(), boites);
    // Le journal note la décision de l'utilisateur, jamais l'enregistrement raté.
    QStringList messages;
    if (m.question) {
        messages << Decision + m.cible;
    } else if (m.parBoite) {
        messages << Choix + m.cible;
    }
    EXPECT_EQ(o.nouveauxMessages(), messages);
    EXPECT_FALSE(s.etat().TransformeeSauvee);
    // Rien d'abîmé ni d'oublié à côté.
    EXPECT_EQ(Contenu(m.dossierSignaux), fichiersAvant);
    EXPECT_TRUE(MemesOctets(LireFichier(m.csvAvant), o.csvAvant));
    EXPECT_TRUE(MemesOctets(LireFichier(m.bmpAvant), o.bmpAvant));
    if (!m.garde.isEmpty()) {
        EXPECT_EQ(LireFichier(m.garde), QByteArray("garde"));
    }

    // La faute levée (ou un autre nom choisi), la même sortie aboutit.
    d.liberer();
    d.vider();
    s.dialogues.oublier();
    o.dejaVus = s.messagesJournal().size();
    ASSERT_NO_FATAL_FAILURE(c.lever(o));
    if (c.sortie == Sortie::Csv) {
        QString nom = o.csv;
        if (m.parBoite) {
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
        if (m.questionALaReprise) {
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
