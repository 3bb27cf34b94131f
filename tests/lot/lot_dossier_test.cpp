/*
 * Drives the batch mode that writes results for many signals into one output folder, and checks
 * its exit code, its messages and the bytes it leaves on disk. Signal and Corpus write small wave
 * files, ExecuterLotTest or the real executable processes them, and Contenu reads an output folder
 * back so that two runs can be compared whole. The single-signal form serves as the reference for
 * the expected bytes. Several tests rerun over the same folder, so the order of their steps
 * matters: outputs already present are refused unless --ecraser or --reprendre is given.
 */
#include "lot/lot_dossier.h"
#include "lot/options_lot.h"
#include "lot/progression_lot.h"
#include "support/fabrique_wave.h"
#include "support/fichiers_test.h"
#include "support/impression_qt.h"
#include "support/lot_test.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

// Writes a wave file of the given format under the test folder and returns its path, which the
// tests pass on as an argument and look for again at the head of messages. The name may hold a
// subfolder, as in "a/voix.wav".
QString Signal(const DossierWave& dossier, const QString& nom, uint16_t canaux, uint16_t bits,
               int32_t frequence, int trames) {
    DescriptionWave d = DescriptionWave::Canonique(canaux, bits, frequence);
    // The third argument depends on the sample width because 20000 could not be held in 8 bits.
    d.echantillons = SignalTest(trames, canaux, bits == 8 ? 200 : 20000);
    return dossier.ecrire(nom, OctetsWave(d));
}

// Un corpus varié (canaux, dynamique, fréquence, longueur), avec tous les quatre signaux
// un fichier inutilisable.
QStringList Corpus(const DossierWave& dossier, int nombre) {
    // The formats come from the index alone, so two calls with the same count give the same
    // signals. For example i = 5 gives stereo, 16 bits, 13000 Hz and 785 frames, while i = 6 gives
    // mono, 8 bits, 14000 Hz and 882 frames.
    QStringList signaux;
    for (int i = 0; i < nombre; ++i) {
        // The number is padded to three digits, s000 to s047 for 48 signals, so the order of the
        // names is also the order of the indexes.
        const QString nom = QStringLiteral("s%1.wav").arg(i, 3, 10, QLatin1Char('0'));
        // Indexes 3, 7, 11 and so on get three channels, which the program refuses. A corpus of 48
        // therefore holds 12 refused signals, one of 8 holds 2, and one of 6 holds 1; the counts
        // expected in the tests rest on this.
        if (i % 4 == 3) {
            DescriptionWave d = DescriptionWave::Canonique(3, 16, 8000);
            d.echantillons = SignalTest(50, 3);
            signaux << dossier.ecrire(nom, OctetsWave(d));
        } else {
            signaux << Signal(dossier, nom, static_cast<uint16_t>(1 + i % 2),
                              static_cast<uint16_t>(i % 3 == 0 ? 8 : 16), 8000 + 1000 * i,
                              300 + 97 * i);
        }
    }
    return signaux;
}

// Nom → octets de chaque fichier du dossier.
QMap<QString, QByteArray> Contenu(const QString& dossier) {
    // The map sorts its keys, so a list of expected names must be in alphabetical order, whatever
    // the order in which the files were written. Subfolders are neither listed nor entered, and a
    // folder that does not exist gives an empty map.
    QMap<QString, QByteArray> contenu;
    for (const QString& nom : QDir(dossier).entryList(QDir::Files)) {
        contenu.insert(nom, LireFichier(dossier + QLatin1Char('/') + nom));
    }
    return contenu;
}

} // namespace

// Chaque fichier du dossier a les octets qu'écrit la forme à un signal avec les mêmes
// options : CSV seul par défaut, CSV et image avec --images, intervalle donné. Un seul
// travailleur reprend son état d'un signal à l'autre : un long signal stéréo, puis un
// fichier coupé au milieu des données, ne laissent rien au suivant.
TEST(LotDossier, MemesOctetsQueLaFormeAUnSignal) {
    DossierWave dossier;
    DescriptionWave coupe = DescriptionWave::Canonique(2, 16, 8000);
    coupe.echantillons = SignalTest(4000, 2);
    // Keeps the 44 header bytes and 3000 of the 4000 stereo frames, at 4 bytes a frame (2 channels
    // of 2 bytes): the file ends at byte 12044 while its header still announces 16000 bytes of
    // data.
    coupe.tronquerA = 44 + 4 * 3000;
    // The order matters: the longest stereo signal comes first, and the cut file sits just before
    // the shortest signal, where samples left over from earlier ones would show up in the bytes.
    // The name stereo16.1.wav also checks that the base name stops at the first dot.
    const QStringList signaux = {
        Signal(dossier, QStringLiteral("stereo16.1.wav"), 2, 16, 44100, 5000),
        Signal(dossier, QStringLiteral("mono8.wav"), 1, 8, 11025, 700),
        dossier.ecrire(QStringLiteral("coupe.wav"), OctetsWave(coupe)),
        Signal(dossier, QStringLiteral("court.wav"), 2, 16, 22050, 300),
    };
    const QString sorties = dossier.chemin(QStringLiteral("sorties/profond"));
    // Exponent 7 asks for 2^7 = 128 points, which even the signal of 300 frames can supply from
    // point 3.
    const Lot lot = ExecuterLotTest(
        Arguments({"--images", "--debut", "3", "--exposant", "7", "--taches", "1", "--dossier"}) +
        QStringList{sorties} + signaux);
    EXPECT_EQ(lot.code, LotRefuse);
    // One line for the refused signal, then the tally. A signal that succeeds adds no line of its
    // own.
    EXPECT_EQ(lot.messages,
              (QStringList{
                  signaux[2] + QStringLiteral(" : Lecture au-delà de la fin de fichier."),
                  QStringLiteral("Signaux traités : 3 ; refusés : 1 ; en échec d'écriture : 0.")}));
    // Three good signals give two files each. The cut signal must leave neither a CSV nor an image
    // behind, not even a partial one.
    EXPECT_EQ(Contenu(sorties).keys(),
              (QStringList{QStringLiteral("court.bmp"), QStringLiteral("court.csv"),
                           QStringLiteral("mono8.bmp"), QStringLiteral("mono8.csv"),
                           QStringLiteral("stereo16.bmp"), QStringLiteral("stereo16.csv")}));
    // Index 2 is skipped: it is the cut signal and has no output to compare.
    for (const QString& signal : {signaux[0], signaux[1], signaux[3]}) {
        const QString base = QFileInfo(signal).fileName().section(QLatin1Char('.'), 0, 0);
        const QString csv = dossier.chemin(QStringLiteral("seul-") + base + QStringLiteral(".csv"));
        const QString bmp = dossier.chemin(QStringLiteral("seul-") + base + QStringLiteral(".bmp"));
        // The reference is made with the same start and exponent as the folder run; other values
        // would change the content and make the comparison meaningless. Both outputs are named
        // explicitly so that they land outside the folder under test.
        ASSERT_EQ(ExecuterLotTest(Arguments({"--debut", "3", "--exposant", "7", "--csv"}) +
                                  QStringList{csv, QStringLiteral("--bmp"), bmp, signal})
                      .code,
                  LotReussi);
        EXPECT_EQ(LireFichier(sorties + QLatin1Char('/') + base + QStringLiteral(".csv")),
                  LireFichier(csv))
            << base.toStdString();
        EXPECT_EQ(LireFichier(sorties + QLatin1Char('/') + base + QStringLiteral(".bmp")),
                  LireFichier(bmp))
            << base.toStdString();
    }

    // Sans option : l'intervalle par défaut, le CSV seul, comme la forme à un signal.
    const QString defaut = dossier.chemin(QStringLiteral("defaut"));
    // The code is still a refusal because the cut file remains in the list, even though the three
    // other signals are written.
    ASSERT_EQ(ExecuterLotTest(QStringList{QStringLiteral("--dossier"), defaut} + signaux).code,
              LotRefuse);
    // With no output named, the single-signal form writes its CSV beside the signal, under the
    // base name; that file is the reference read below.
    ASSERT_EQ(ExecuterLotTest({signaux[0]}).code, LotReussi);
    EXPECT_EQ(Contenu(defaut).size(), 3);
    EXPECT_EQ(LireFichier(defaut + QStringLiteral("/stereo16.csv")),
              LireFichier(dossier.chemin(QStringLiteral("stereo16.csv"))));
}

// Un, deux ou huit travailleurs : mêmes fichiers, mêmes octets, mêmes messages dans le
// même ordre, même code.
TEST(LotDossier, MemesOctetsQuelQueSoitLeNombreDeTravailleurs) {
    DossierWave dossier;
    const QStringList signaux = Corpus(dossier, 48);
    // Each run gets a folder of its own, such as taches-2. In a shared folder the second run would
    // find the outputs of the first and refuse them, since --ecraser is not given. Exponent 8
    // means 256 points, which fits the shortest signal of the corpus, 300 frames long.
    const auto executer = [&](const char* taches) {
        const QString sorties = dossier.chemin(QStringLiteral("taches-") + QLatin1String(taches));
        const Lot lot = ExecuterLotTest(
            Arguments({"--images", "--exposant", "8", "--taches", taches, "--dossier"}) +
            QStringList{sorties} + signaux);
        return std::tuple{lot.code, lot.messages, Contenu(sorties)};
    };
    // The run with one worker is the reference for the two others, so its own results are first
    // checked against fixed values; otherwise three runs wrong in the same way would still agree.
    const auto [code1, messages1, contenu1] = executer("1");
    EXPECT_EQ(code1, LotRefuse);
    // Of the 48 signals 12 are refused, which leaves 36 with a CSV and an image each, 72 files in
    // all.
    ASSERT_EQ(contenu1.size(), 2 * 36);
    // Twelve refusals and the tally. This check stops the test on a mismatch, because the next
    // lines index into the list.
    ASSERT_EQ(messages1.size(), 12 + 1);
    // The first line must concern index 3, the first refused signal: messages follow the order of
    // the signals, not the order in which the workers finish.
    EXPECT_EQ(messages1[0], signaux[3] + QStringLiteral(" : Ce fichier a 3 canaux ; ce programme "
                                                        "ne lit que les signaux mono et stéréo. "
                                                        "Pour en garder les deux premiers : sox "
                                                        "entree.wav sortie.wav remix 1 2"));
    EXPECT_EQ(messages1.last(),
              QStringLiteral("Signaux traités : 36 ; refusés : 12 ; en échec d'écriture : 0."));
    for (const char* taches : {"2", "8"}) {
        const auto [code, messages, contenu] = executer(taches);
        EXPECT_EQ(code, code1) << taches;
        EXPECT_EQ(messages, messages1) << taches;
        // The names are compared before the bytes: the loop below only goes through the reference,
        // so an extra file would go unseen there, and a missing one would read as empty content.
        EXPECT_EQ(contenu.keys(), contenu1.keys()) << taches;
        for (auto i = contenu1.cbegin(); i != contenu1.cend(); ++i) {
            EXPECT_EQ(contenu.value(i.key()), i.value()) << taches << " " << i.key().toStdString();
        }
    }
}

TEST(LotDossier, DeuxSignauxDeMemeNomDeBaseRienNEstEcrit) {
    DossierWave dossier;
    QDir().mkpath(dossier.chemin(QStringLiteral("a")));
    QDir().mkpath(dossier.chemin(QStringLiteral("b")));
    const QString un = Signal(dossier, QStringLiteral("a/voix.wav"), 1, 16, 8000, 600);
    const QString autre = Signal(dossier, QStringLiteral("autre.wav"), 1, 16, 8000, 600);
    const QString deux = Signal(dossier, QStringLiteral("b/voix.2.wav"), 1, 16, 8000, 600);
    const QString sorties = dossier.chemin(QStringLiteral("sorties"));
    const Lot lot = ExecuterLotTest({QStringLiteral("--dossier"), sorties, un, autre, deux});
    EXPECT_EQ(lot.code, LotRefuse);
    EXPECT_EQ(lot.messages, QStringList{QStringLiteral("Les signaux %1 et %2 ont le même nom de "
                                                       "base « voix » : rien n'est écrit.")
                                            .arg(un, deux)});
    EXPECT_FALSE(QFileInfo::exists(sorties));
}

// Un signal refusé ou une écriture impossible n'arrête pas les autres ; chaque ligne est
// précédée du chemin du signal ; le code dit le plus grave.
TEST(LotDossier, RefusEtEchecsParSignalLesAutresSontTraites) {
    DossierWave dossier;
    const QString sorties = dossier.chemin(QStringLiteral("sorties"));
    QDir().mkpath(sorties + QStringLiteral("/bloque.csv")); // un dossier à la place du CSV
    EcrireFichier(sorties + QStringLiteral("/present.csv"), "ancien");
    // One signal for each outcome, in this order: written, missing, too short for the exponent,
    // blocked output, output already present. The message checks below follow the same order.
    const QStringList signaux = {
        Signal(dossier, QStringLiteral("bon.wav"), 2, 16, 8000, 2000),
        dossier.chemin(QStringLiteral("absent.wav")),
        Signal(dossier, QStringLiteral("court.wav"), 1, 16, 8000, 100),
        Signal(dossier, QStringLiteral("bloque.wav"), 1, 16, 8000, 600),
        Signal(dossier, QStringLiteral("present.wav"), 1, 16, 8000, 600),
    };
    // Exponent 8 asks for 2^8 = 256 points. The signal of 100 frames can supply 2^6 = 64 but not
    // 2^7 = 128, hence the upper bound of 6 in its message; the others have at least 600 frames.
    const Lot lot = ExecuterLotTest(QStringList{QStringLiteral("--exposant"), QStringLiteral("8"),
                                                QStringLiteral("--dossier"), sorties} +
                                    signaux);
    // The run has both refusals and a write failure, and the write failure decides the code.
    EXPECT_EQ(lot.code, LotEchecEcriture);
    ASSERT_EQ(lot.messages.size(), 5) << lot.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lot.messages[0], signaux[1] + QStringLiteral(" : Fichier introuvable."));
    EXPECT_EQ(lot.messages[1],
              signaux[2] + QStringLiteral(" : Avec le premier point choisi, la valeur de "
                                          "l'exposant doit être un nombre entier entre 1 et 6"));
    EXPECT_TRUE(lot.messages[2].startsWith(signaux[3] + QStringLiteral(" : Écriture de ")));
    EXPECT_TRUE(lot.messages[3].startsWith(signaux[4] + QStringLiteral(" : Le fichier ")));
    EXPECT_TRUE(lot.messages[3].contains(QStringLiteral("existe déjà")));
    // An output already present counts as a refusal and not as a write failure, so the three
    // refusals are absent, court and present, and the one failure is bloque.
    EXPECT_EQ(lot.messages[4],
              QStringLiteral("Signaux traités : 1 ; refusés : 3 ; en échec d'écriture : 1."));
    // The refused output keeps its old bytes, while the signal listed first, before the problems,
    // has been written.
    EXPECT_EQ(LireFichier(sorties + QStringLiteral("/present.csv")), "ancien");
    EXPECT_TRUE(LireFichier(sorties + QStringLiteral("/bon.csv")).startsWith("Voies :;"));

    // Sans l'échec d'écriture, le refus donne le code 2 ; avec --ecraser, le fichier présent
    // est remplacé.
    const Lot refus = ExecuterLotTest({QStringLiteral("--ecraser"), QStringLiteral("--dossier"),
                                       sorties, signaux[4], signaux[1]});
    EXPECT_EQ(refus.code, LotRefuse);
    EXPECT_EQ(refus.messages.last(),
              QStringLiteral("Signaux traités : 1 ; refusés : 1 ; en échec d'écriture : 0."));
    EXPECT_TRUE(LireFichier(sorties + QStringLiteral("/present.csv")).startsWith("Voies :;"));
}

// Une exception dans le travail d'un signal (mémoire épuisée, faute du programme) n'arrête
// ni le lot ni les autres travailleurs : le signal est dit avec le texte de la boîte d'erreur
// de la fenêtre et compté en échec, les autres sont écrits.
TEST(LotDossier, ExceptionDansUnTravailleurLesAutresSontTraites) {
    DossierWave dossier;
    const QString sorties = dossier.chemin(QStringLiteral("sorties"));
    QStringList signaux;
    for (int i = 0; i < 6; ++i) {
        signaux << Signal(dossier, QStringLiteral("s%1.wav").arg(i), 1, 16, 8000, 600);
    }
    // Each case pairs a thrown value with the text that must follow the path of the signal. A
    // standard exception gives its own message, closed with a full stop; a value that is not an
    // exception object, such as 42, gets a general text.
    struct Cas {
        const char* nom;
        std::function<void()> lever;
        QString texte;
    } const cas[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }, QStringLiteral("Mémoire insuffisante.")},
        {"runtime_error", [] { throw std::runtime_error("panne d'essai"); },
         QStringLiteral("panne d'essai.")},
        {"autre", [] { throw 42; }, QStringLiteral("Erreur inattendue.")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Without this, the second case would find the CSV files of the first and report refusals
        // instead of the exception, since --ecraser is not given.
        QDir(sorties).removeRecursively();
        QStringList messages;
        QString erreur;
        // The options are read here and passed on by hand because the hook that throws is a
        // parameter of ExecuterDossier and cannot be reached from the command line.
        const auto options =
            LireOptionsLot(QStringList{QStringLiteral("--taches"), QStringLiteral("3"),
                                       QStringLiteral("--dossier"), sorties} +
                               signaux,
                           erreur);
        ASSERT_TRUE(options);
        // The last argument is called with the path of a signal during its processing. It throws
        // for index 2 alone, so with three workers the other five signals go on around the
        // failure.
        const int code = ExecuterDossier(
            *options, ReglagesRegionaux{}, [&messages](const QString& m) { messages << m; }, {},
            [&](const QString& signal) {
                if (signal == signaux[2]) {
                    c.lever();
                }
            });
        EXPECT_EQ(code, LotEchecEcriture);
        // The failed signal counts as a write failure, not as a refusal, which also explains the
        // code: 5 done, 0 refused, 1 failed.
        EXPECT_EQ(messages, (QStringList{signaux[2] + QStringLiteral(" : ") + c.texte,
                                         QStringLiteral("Signaux traités : 5 ; refusés : 0 ; en "
                                                        "échec d'écriture : 1.")}));
        // Only s2.csv may be missing; the signals after it must be written as well as those
        // before.
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(QFileInfo::exists(sorties + QStringLiteral("/s%1.csv").arg(i)), i != 2) << i;
        }
    }
}

// Une sortie qui serait le signal lui-même est refusée pour ce signal seulement.
TEST(LotDossier, SortieQuiEstLeSignalRefusee) {
    DossierWave dossier;
    // A wave file that carries a .csv name: with its own folder as the output folder, its CSV
    // would be piege.csv, the signal itself.
    const QString piege = Signal(dossier, QStringLiteral("piege.csv"), 1, 16, 8000, 600);
    const QByteArray avant = LireFichier(piege);
    const QString bon = Signal(dossier, QStringLiteral("bon.wav"), 1, 16, 8000, 600);
    // --ecraser is given on purpose: permission to replace outputs must not extend to the signal
    // being read.
    const Lot lot = ExecuterLotTest(
        {QStringLiteral("--ecraser"), QStringLiteral("--dossier"), dossier.racine(), piege, bon});
    EXPECT_EQ(lot.code, LotRefuse);
    ASSERT_EQ(lot.messages.size(), 2);
    EXPECT_TRUE(lot.messages[0].startsWith(piege + QStringLiteral(" : ")));
    EXPECT_EQ(LireFichier(piege), avant);
    EXPECT_TRUE(QFile::exists(dossier.chemin(QStringLiteral("bon.csv"))));
}

// Signals named in a list file are added to those given as arguments. A list that cannot be read
// refuses the whole run with a single message and no tally.
TEST(LotDossier, ListeDeSignaux) {
    DossierWave dossier;
    const QString a = Signal(dossier, QStringLiteral("a.wav"), 1, 16, 8000, 600);
    const QString b = Signal(dossier, QStringLiteral("b b.wav"), 2, 8, 8000, 600);
    const QString c = Signal(dossier, QStringLiteral("c.wav"), 2, 16, 8000, 600);
    const QString liste = dossier.chemin(QStringLiteral("liste.txt"));
    // The list mixes a CRLF ending, an empty line and an LF ending, and one name contains a space.
    // The carriage return must not stay in the name, the empty line must not count as a signal,
    // and the space must not split the name.
    EcrireFichier(liste, (b + QStringLiteral("\r\n\n") + c + QStringLiteral("\n")).toUtf8());
    const QString sorties = dossier.chemin(QStringLiteral("sorties"));
    const Lot lot = ExecuterLotTest(
        {QStringLiteral("--dossier"), sorties, QStringLiteral("--liste"), liste, a});
    EXPECT_EQ(lot.code, LotReussi) << lot.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(
        Contenu(sorties).keys(),
        (QStringList{QStringLiteral("a.csv"), QStringLiteral("b b.csv"), QStringLiteral("c.csv")}));

    const QString absente = dossier.chemin(QStringLiteral("absente.txt"));
    const Lot refus =
        ExecuterLotTest({QStringLiteral("--dossier"), sorties, QStringLiteral("--liste"), absente});
    EXPECT_EQ(refus.code, LotRefuse);
    EXPECT_EQ(refus.messages,
              QStringList{QStringLiteral("Lecture de la liste %1 impossible : Fichier introuvable.")
                              .arg(absente)});
}

// Checks the option reader alone, with no processing. Each case must give no options and one exact
// message, since that text is what the user sees.
TEST(LotDossier, OptionsQuiNeVontPasEnsemble) {
    struct Cas {
        QStringList arguments;
        const char* erreur;
    };
    // For --taches the cases take the values just outside the range, 0 and 1025, and "+3", which
    // is refused for its sign although the number itself is within range.
    const Cas cas[] = {
        {Arguments({"--dossier", "d", "--csv", "x.csv", "a.wav"}),
         "--csv ne va pas avec --dossier : chaque fichier y prend le nom de base de son signal"},
        {Arguments({"--bmp", "x.bmp", "--dossier", "d", "a.wav"}),
         "--bmp ne va pas avec --dossier : chaque fichier y prend le nom de base de son signal"},
        {Arguments({"--images", "a.wav"}), "--images ne sert qu'avec --dossier"},
        {Arguments({"--liste", "l.txt"}), "--liste ne sert qu'avec --dossier"},
        {Arguments({"--taches", "2", "a.wav"}), "--taches ne sert qu'avec --dossier"},
        {Arguments({"--reprendre", "a.wav"}), "--reprendre ne sert qu'avec --dossier"},
        {Arguments({"--arborescence", "r", "a.wav"}), "--arborescence ne sert qu'avec --dossier"},
        {Arguments({"--dossier", "d", "--reprendre", "--ecraser", "a.wav"}),
         "--reprendre ne va pas avec --ecraser : la reprise laisse intactes les sorties présentes"},
        {Arguments({"a.wav", "b.wav"}), "Un seul fichier signal est attendu (reçu aussi b.wav) ; "
                                        "pour plusieurs signaux : --dossier DOSSIER"},
        {Arguments({"--dossier", "d"}), "Fichier signal manquant"},
        {Arguments({"--dossier", "d", "--taches", "0", "a.wav"}),
         "La valeur de --taches doit être un nombre entier entre 1 et 1024 (reçu « 0 »)"},
        {Arguments({"--dossier", "d", "--taches", "+3", "a.wav"}),
         "La valeur de --taches doit être un nombre entier entre 1 et 1024 (reçu « +3 »)"},
        {Arguments({"--dossier", "d", "--taches", "1025", "a.wav"}),
         "La valeur de --taches doit être un nombre entier entre 1 et 1024 (reçu « 1025 »)"},
    };
    for (const Cas& c : cas) {
        QString erreur;
        EXPECT_FALSE(LireOptionsLot(c.arguments, erreur)) << c.erreur;
        EXPECT_EQ(erreur, QString::fromUtf8(c.erreur));
    }
    QString erreur;
    // After "--" a word that starts with dashes is a signal and no longer an option, which is the
    // way to name a file such as --a.wav.
    const auto options = LireOptionsLot(
        Arguments({"--dossier", "d", "--taches", "12", "--", "--a.wav", "b.wav"}), erreur);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->nombreTaches, 12);
    EXPECT_EQ(options->signaux, Arguments({"--a.wav", "b.wav"}));
    // A folder run draws an image only when asked: these options have no --images.
    EXPECT_FALSE(DessineUneImage(*options));
    EXPECT_GE(CoeursDisponibles(), 1);
}

TEST(LotDossier, TexteDAvancement) {
    // At the start nothing is done and no time has passed, so there is neither a rate nor a
    // remaining time to show.
    EXPECT_EQ(TexteProgression(0, 10, 0), QStringLiteral("0/10 signaux"));
    // 5 signals in 2 s make 2.5 a second, shown as 3; the 5 left at 2.5 a second take 2 s.
    EXPECT_EQ(TexteProgression(5, 10, 2.0), QStringLiteral("5/10 signaux, 3 signaux/s, reste 2 s"));
    // 1 signal in 0.01 s makes 100 a second; the 999 left take 9.99 s, shown as 10.
    EXPECT_EQ(TexteProgression(1, 1000, 0.01),
              QStringLiteral("1/1000 signaux, 100 signaux/s, reste 10 s"));
    EXPECT_EQ(TexteProgression(10, 10, 4.0),
              QStringLiteral("10/10 signaux, 3 signaux/s, reste 0 s"));
}

// Le vrai exécutable : ligne d'avancement sur un terminal seulement, et plate-forme
// graphique chargée seulement quand une image est demandée.
TEST(LotDossier, ExecutableAvancementEtPlateForme) {
    DossierWave dossier;
    const QStringList signaux = Corpus(dossier, 6);
    const QString sorties = dossier.chemin(QStringLiteral("sorties"));
    QProcess lot;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // Qt then reports its plugin searches on the error output, so the word "platforms" there shows
    // that the graphics platform was looked up.
    environnement.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    lot.setProcessEnvironment(environnement);
    // The same process object serves for both runs. Waiting for the end is required before the
    // next start, and also before the callers read the exit code.
    const auto lancer = [&](const QStringList& options) {
        lot.start(QStringLiteral(SONAGRIX_LOT),
                  options + QStringList{QStringLiteral("--dossier"), sorties} + signaux);
        EXPECT_TRUE(lot.waitForFinished(60000));
        return QString::fromLocal8Bit(lot.readAllStandardError());
    };
    // The error output is a pipe here, not a terminal, so no carriage return may appear. Of the 6
    // signals, index 3 is refused.
    const QString sansImage = lancer({});
    EXPECT_EQ(lot.exitCode(), LotRefuse);
    EXPECT_TRUE(sansImage.endsWith(
        QStringLiteral("Signaux traités : 5 ; refusés : 1 ; en échec d'écriture : 0.\n")))
        << sansImage.toStdString();
    EXPECT_FALSE(sansImage.contains(QLatin1Char('\r')));
    EXPECT_FALSE(sansImage.contains(QStringLiteral("platforms"))) << sansImage.toStdString();
    // --ecraser is needed because the first run left its CSV files in the same folder; without it
    // those five signals would be refused.
    const QString avecImage = lancer({QStringLiteral("--images"), QStringLiteral("--ecraser")});
    EXPECT_EQ(lot.exitCode(), LotRefuse);
    EXPECT_TRUE(avecImage.contains(QStringLiteral("platforms")));
    // Five good signals with a CSV and an image each; the CSV files were replaced, not doubled.
    EXPECT_EQ(Contenu(sorties).size(), 10);

    // Sous un terminal (script fournit un pseudo-terminal), la ligne est récrite sur place
    // puis effacée avant le décompte.
    QStringList commande{QStringLiteral(SONAGRIX_LOT), QStringLiteral("--ecraser"),
                         QStringLiteral("--dossier"), sorties};
    commande += signaux;
    QString ligne;
    // script hands the command to a shell as a single string, so each word is quoted to keep a
    // path with spaces in one piece.
    for (const QString& mot : commande) {
        ligne += QStringLiteral("'") + mot + QStringLiteral("' ");
    }
    QProcess terminal;
    // -q drops the banners of script, -e passes on the exit code of the command, -c gives the
    // command, and /dev/null discards the recording. What the program writes to its terminal comes
    // out on the standard output of script, which is why that stream is read below.
    terminal.start(QStringLiteral("script"),
                   {QStringLiteral("-qec"), ligne, QStringLiteral("/dev/null")});
    ASSERT_TRUE(terminal.waitForFinished(60000));
    const QString vu = QString::fromLocal8Bit(terminal.readAllStandardOutput());
    // The count reaches 6/6 although one signal is refused: progress counts signals finished with,
    // not signals written.
    EXPECT_TRUE(vu.contains(QStringLiteral("\r6/6 signaux, "))) << vu.toStdString();
    // The carriage return goes back to the start of the line and the escape sequence erases up to
    // its end, so no remainder of the longer progress text trails after the tally.
    EXPECT_TRUE(vu.contains(QStringLiteral("\r\033[KSignaux traités : 5 ;"))) << vu.toStdString();
}

// Un fichier ou un lien pendant au nom du dossier : rien n'est écrit, code 1.
TEST(LotDossier, DossierQuiNEstPasUnDossier) {
    DossierWave dossier;
    const QString signal = Signal(dossier, QStringLiteral("a.wav"), 1, 16, 8000, 600);
    const QString fichier = dossier.chemin(QStringLiteral("fichier"));
    EcrireFichier(fichier, "x");
    const QString pendant = dossier.chemin(QStringLiteral("pendant"));
    ASSERT_TRUE(QFile::link(dossier.chemin(QStringLiteral("nulle-part")), pendant));
    for (const QString& nom : {fichier, pendant}) {
        const Lot lot = ExecuterLotTest({QStringLiteral("--dossier"), nom, signal});
        // An output folder that cannot be made is a write failure, not a refusal, and the run ends
        // with that single message.
        EXPECT_EQ(lot.code, LotEchecEcriture);
        EXPECT_EQ(lot.messages,
                  QStringList{QStringLiteral("Création du dossier %1 impossible : ce nom est pris "
                                             "par un fichier qui n'est pas un dossier.")
                                  .arg(nom)});
    }
    // The file keeps its content, and the target of the dangling link must not come into being
    // through the link.
    EXPECT_EQ(LireFichier(fichier), "x");
    EXPECT_FALSE(QFileInfo::exists(dossier.chemin(QStringLiteral("nulle-part"))));
}

// --reprendre : un signal dont toutes les sorties sont là est passé sans être lu et compté à
// part ; un signal dont seul le CSV est là reçoit son image, le CSV reste intact (même
// fichier) ; un signal sans rien est fait. Le code reste 0.
TEST(LotDossier, ReprendreNeFaitQueCeQuiManque) {
    DossierWave dossier;
    const QStringList signaux = Corpus(dossier, 8);
    const QString sorties = dossier.chemin(QStringLiteral("sorties"));
    // Only the first three signals are used: index 3 has three channels and would be refused,
    // which would spoil the code 0 expected here.
    const QStringList bons = {signaux[0], signaux[1], signaux[2]};
    const QStringList arguments =
        QStringList{QStringLiteral("--images"), QStringLiteral("--dossier"), sorties} + bons;
    // A full run first, whose six files are the reference for the resumed one.
    ASSERT_EQ(ExecuterLotTest(arguments).code, LotReussi);
    const QMap<QString, QByteArray> complet = Contenu(sorties);
    ASSERT_EQ(complet.size(), 6);
    // s000 complet, s001 sans image (CSV marqué pour voir qu'il n'est pas réécrit), s002 rien.
    QFile::remove(sorties + QStringLiteral("/s001.bmp"));
    // A marker no real run would produce: if the CSV were written again, even with correct bytes,
    // the marker would be lost and the comparison below would fail.
    EcrireFichier(sorties + QStringLiteral("/s001.csv"), "csv présent");
    QFile::remove(sorties + QStringLiteral("/s002.bmp"));
    QFile::remove(sorties + QStringLiteral("/s002.csv"));
    // Le signal complet n'est pas lu : même absent, il est passé.
    QFile::rename(signaux[0], signaux[0] + QStringLiteral(".cache"));

    const Lot reprise = ExecuterLotTest(QStringList{QStringLiteral("--reprendre")} + arguments);
    EXPECT_EQ(reprise.code, LotReussi) << reprise.messages.join(u'\n').toStdString();
    // s001 and s002 count as done, s000 as already done, and the tally gains a fourth part to say
    // so.
    EXPECT_EQ(reprise.messages,
              QStringList{QStringLiteral("Signaux traités : 2 ; refusés : 0 ; en échec "
                                         "d'écriture : 0 ; déjà faits : 1.")});
    // Apart from the marker, the folder must be the same as after the full run, so the image of
    // s001 and both files of s002 are made again with identical bytes.
    QMap<QString, QByteArray> attendu = complet;
    attendu[QStringLiteral("s001.csv")] = "csv présent";
    EXPECT_EQ(Contenu(sorties), attendu);

    // Sans --reprendre, le refus d'aujourd'hui ; --reprendre ne va pas avec --ecraser.
    QFile::rename(signaux[0] + QStringLiteral(".cache"), signaux[0]);
    // The three signals now have their outputs, so each is refused; with the tally that makes four
    // messages.
    const Lot refus = ExecuterLotTest(arguments);
    EXPECT_EQ(refus.code, LotRefuse);
    EXPECT_EQ(refus.messages.size(), 4);
    EXPECT_TRUE(refus.messages[0].endsWith(QStringLiteral("existe déjà : il est laissé tel quel "
                                                          "(--ecraser pour le remplacer).")));
}

// --arborescence : les sorties suivent les dossiers des signaux sous la racine (créés au
// besoin), deux signaux de même nom dans deux dossiers ne se gênent plus, un signal hors de la
// racine est refusé avec son chemin, deux signaux de même nom dans un même dossier restent
// refusés avant toute écriture. La racine peut être donnée par un lien.
TEST(LotDossier, ArborescenceSuitLesDossiersDesSignaux) {
    DossierWave dossier;
    const QString racine = dossier.chemin(QStringLiteral("corpus"));
    for (const char* sous : {"locuteur1", "locuteur2/seance b"}) {
        ASSERT_TRUE(QDir().mkpath(racine + QLatin1Char('/') + QLatin1String(sous)));
    }
    // The first three share the base name 001 but lie in different folders, one of them directly
    // under the root, so their outputs do not meet. The fourth lies outside the root and has no
    // place in the tree.
    const QStringList signaux = {
        Signal(dossier, QStringLiteral("corpus/locuteur1/001.wav"), 1, 16, 8000, 600),
        Signal(dossier, QStringLiteral("corpus/locuteur2/seance b/001.wav"), 2, 16, 8000, 700),
        Signal(dossier, QStringLiteral("corpus/001.x.wav"), 1, 8, 8000, 800),
        Signal(dossier, QStringLiteral("dehors.wav"), 1, 16, 8000, 600),
    };
    const QString sorties = dossier.chemin(QStringLiteral("sorties"));
    const Lot lot = ExecuterLotTest(QStringList{QStringLiteral("--arborescence"), racine,
                                                QStringLiteral("--dossier"), sorties} +
                                    signaux);
    // A signal outside the root loses only its own output: the other three are written, unlike a
    // clash of names, which stops the whole run.
    EXPECT_EQ(lot.code, LotRefuse);
    EXPECT_EQ(lot.messages,
              (QStringList{signaux[3] + QStringLiteral(" : Le signal n'est pas sous la racine ") +
                               racine + QStringLiteral(" (--arborescence) : rien n'est écrit."),
                           QStringLiteral("Signaux traités : 3 ; refusés : 1 ; en échec "
                                          "d'écriture : 0.")}));
    // In the same order as the first three signals, since the loop below pairs them by index.
    // 001.x.wav lies at the root, so it gives 001.csv at the top of the output folder.
    const QStringList attendus = {QStringLiteral("locuteur1/001.csv"),
                                  QStringLiteral("locuteur2/seance b/001.csv"),
                                  QStringLiteral("001.csv")};
    for (int i = 0; i < 3; ++i) {
        const QString seul = dossier.chemin(QStringLiteral("seul%1.csv").arg(i));
        ASSERT_EQ(ExecuterLotTest({QStringLiteral("--csv"), seul, signaux[i]}).code, LotReussi);
        EXPECT_EQ(LireFichier(sorties + QLatin1Char('/') + attendus[i]), LireFichier(seul))
            << attendus[i].toStdString();
    }

    const QString lien = dossier.chemin(QStringLiteral("lien-corpus"));
    ASSERT_TRUE(QFile::link(racine, lien));
    const QString parLien = dossier.chemin(QStringLiteral("par-lien"));
    // The root is given through the link while the signal keeps its real path. Comparing the two
    // as plain text would place the signal outside the root, so the test fails unless the link is
    // resolved.
    EXPECT_EQ(ExecuterLotTest({QStringLiteral("--arborescence"), lien, QStringLiteral("--dossier"),
                               parLien, signaux[0]})
                  .code,
              LotReussi);
    EXPECT_TRUE(QFileInfo::exists(parLien + QStringLiteral("/locuteur1/001.csv")));

    // Made only now, after the runs above: its base name is 001 and it lies beside signaux[0], so
    // both would become locuteur1/001.csv.
    const QString double_ =
        Signal(dossier, QStringLiteral("corpus/locuteur1/001.b.wav"), 1, 16, 8000, 600);
    const QString refus = dossier.chemin(QStringLiteral("refus"));
    const Lot deux = ExecuterLotTest({QStringLiteral("--arborescence"), racine,
                                      QStringLiteral("--dossier"), refus, signaux[0], double_});
    EXPECT_EQ(deux.code, LotRefuse);
    EXPECT_EQ(deux.messages, QStringList{QStringLiteral("Les signaux %1 et %2 ont le même nom de "
                                                        "base « 001 » : rien n'est écrit.")
                                             .arg(signaux[0], double_)});
    EXPECT_FALSE(QFileInfo::exists(refus));
}
