/*
 * Fixes how a command line becomes either an OptionsLot or a refusal with its message. The first
 * test reads the fields directly and compares only the start of each refusal. The second passes
 * each command line through Photo, which flattens the whole outcome into one line of text, so a
 * table row can pin the accepted values, the exact message and which refusal wins when several
 * could apply. Changing the wording of a message or the order of the checks therefore shows up as
 * a text difference.
 */
#include "lot/options_lot.h"
#include "support/impression_qt.h"

#include <gtest/gtest.h>

TEST(OptionsLot, ArgumentsReconnusEtRefuses) {
    QString erreur;
    // Values are kept as the text typed: --debut 5 gives the string "5", not a number.
    auto o =
        LireOptionsLot({QStringLiteral("--debut"), QStringLiteral("5"),
                        QStringLiteral("--exposant"), QStringLiteral("10"), QStringLiteral("--csv"),
                        QStringLiteral("a.csv"), QStringLiteral("--bmp"), QStringLiteral("a.bmp"),
                        QStringLiteral("--ecraser"), QStringLiteral("son.wav")},
                       erreur);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->signal, QStringLiteral("son.wav"));
    EXPECT_EQ(o->debut, QStringLiteral("5"));
    EXPECT_EQ(o->exposant, QStringLiteral("10"));
    EXPECT_EQ(o->csv, QStringLiteral("a.csv"));
    EXPECT_EQ(o->bmp, QStringLiteral("a.bmp"));
    EXPECT_TRUE(o->ecraser);

    // Help needs no signal, whereas the empty command line in the table below is refused for
    // lacking one.
    ASSERT_TRUE(LireOptionsLot({QStringLiteral("--aide")}, erreur));
    // Après « -- », un nom qui ressemble à une option est le signal.
    o = LireOptionsLot(
        {QStringLiteral("--ecraser"), QStringLiteral("--"), QStringLiteral("--aide")}, erreur);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->signal, QStringLiteral("--aide"));
    EXPECT_FALSE(o->aide);
    // The separator only affects what follows it: --ecraser, read before it, still counts.
    EXPECT_TRUE(o->ecraser);
    struct Cas {
        QStringList arguments;
        const char* debutErreur;
    };
    // Only the first « -- » is a separator. In the fifth case the second one is taken as a signal,
    // which makes two with a.wav and causes the refusal.
    const Cas refus[] = {
        {{}, "Fichier signal manquant"},
        {{QStringLiteral("--debut")}, "Valeur manquante après --debut"},
        {{QStringLiteral("--vite"), QStringLiteral("a.wav")}, "Option inconnue : --vite"},
        {{QStringLiteral("a.wav"), QStringLiteral("b.wav")}, "Un seul fichier signal"},
        {{QStringLiteral("--"), QStringLiteral("a.wav"), QStringLiteral("--")},
         "Un seul fichier signal"},
        {{QStringLiteral("--csv"), QStringLiteral("x"), QStringLiteral("--csv"),
          QStringLiteral("y"), QStringLiteral("a.wav")},
         "Option donnée deux fois : --csv"},
    };
    for (const Cas& c : refus) {
        EXPECT_FALSE(LireOptionsLot(c.arguments, erreur)) << c.debutErreur;
        // The same string serves every call, so each refusal has to replace the text left by the
        // previous one.
        EXPECT_TRUE(erreur.startsWith(QString::fromUtf8(c.debutErreur))) << erreur.toStdString();
    }
}

namespace {

// Ce que la lecture retient, en une ligne : le refus et son message, ou les options.
QString Photo(const QStringList& arguments) {
    QString erreur;
    const std::optional<OptionsLot> o = LireOptionsLot(arguments, erreur);
    if (!o) {
        // On a refusal there are no options to read, so the message is the whole result.
        return QStringLiteral("refus : ") + erreur;
    }
    QStringList champs;
    // Absent and empty stay distinct: without --debut nothing is added, while --debut followed by
    // an empty argument gives debut=«».
    const auto valeur = [&champs](const char* nom, const std::optional<QString>& v) {
        if (v) {
            champs << QStringLiteral("%1=«%2»").arg(QLatin1String(nom), *v);
        }
    };
    if (o->aide) {
        champs << QStringLiteral("aide");
    }
    if (o->version) {
        champs << QStringLiteral("version");
    }
    // An empty signal is normal with --aide, --version or --dossier, and is left out there. In
    // other cases it is printed as signal=«», so that a parser accepting a line without a signal
    // would be seen.
    if (!o->signal.isEmpty() || (!o->aide && !o->version && !o->dossier)) {
        champs << QStringLiteral("signal=«%1»").arg(o->signal);
    }
    if (!o->signaux.isEmpty()) {
        // The outer guillemets come from the pattern and the inner ones from the separator: a.wav
        // and b.wav give «a.wav»«b.wav». A list holding one empty path gives «», unlike an empty
        // list, which prints nothing.
        champs << QStringLiteral("signaux=«%1»").arg(o->signaux.join(QStringLiteral("»«")));
    }
    // The order of these lines sets the order in the expected texts, whatever the order on the
    // command line. A field appears in the table only if it is printed here.
    valeur("debut", o->debut);
    valeur("exposant", o->exposant);
    valeur("csv", o->csv);
    valeur("bmp", o->bmp);
    valeur("dossier", o->dossier);
    valeur("liste", o->liste);
    valeur("taches", o->taches);
    valeur("fenetre", o->fenetre);
    valeur("echelle", o->echelle);
    // fenetre holds the text typed and fenetreAnalyse the value decoded from it. The default is
    // not printed, so --fenetre rectangulaire shows only the text, while hann shows both.
    if (o->fenetreAnalyse != FenetreAnalyse::Rectangulaire) {
        champs << QStringLiteral("fenetreAnalyse=%1")
                      .arg(QLatin1String(NomFenetre(o->fenetreAnalyse)));
    }
    if (o->echelleModule != EchelleModule::Lineaire) {
        champs
            << QStringLiteral("echelleModule=%1").arg(QLatin1String(NomEchelle(o->echelleModule)));
    }
    // Zero stands for no count given, since accepted values start at 1. The text 0012 is kept as
    // typed in taches and gives nombreTaches=12.
    if (o->nombreTaches != 0) {
        champs << QStringLiteral("nombreTaches=%1").arg(o->nombreTaches);
    }
    if (o->images) {
        champs << QStringLiteral("images");
    }
    if (o->ecraser) {
        champs << QStringLiteral("ecraser");
    }
    return champs.join(QLatin1Char(' '));
}

} // namespace

// Les écritures acceptées et refusées, l'ordre des refus et les messages, tels quels : une autre
// façon de lire la ligne ne doit rien y changer.
TEST(OptionsLot, EcrituresOrdreEtMessages) {
    struct Cas {
        QStringList arguments;
        const char* attendu;
    };
    // An option takes the next argument as its value, whatever it looks like: --csv --bmp a.wav
    // gives a CSV named --bmp. Reading errors come in command-line order, so the repeated --csv is
    // reported before the later --inconnue. Rules between options have their own order: with
    // --taches 2 --liste l and no --dossier, the refusal names --liste. --aide does not hide an
    // unknown option or a missing value, but it lifts the later checks: --fenetre x, two signals,
    // or --csv with --dossier are then accepted.
    const Cas cas[] = {
        // Valeur manquante, valeur qui ressemble à une option.
        {{"--debut"}, "refus : Valeur manquante après --debut"},
        {{"a.wav", "--csv"}, "refus : Valeur manquante après --csv"},
        {{"--csv", "--bmp", "a.wav"}, "signal=«a.wav» csv=«--bmp»"},
        {{"--debut", "--", "a.wav"}, "signal=«a.wav» debut=«--»"},
        {{"--debut", "", "a.wav"}, "signal=«a.wav» debut=«»"},
        // Options répétées.
        {{"--debut", "1", "--debut", "2", "a.wav"}, "refus : Option donnée deux fois : --debut"},
        {{"--ecraser", "--ecraser", "a.wav"}, "signal=«a.wav» ecraser"},
        {{"--aide", "--aide"}, "aide"},
        {{"--csv", "x", "--csv", "y", "--inconnue"}, "refus : Option donnée deux fois : --csv"},
        // Écritures voisines : seules les écritures --nom, et -h, sont des options.
        {{"--debut=5", "a.wav"}, "refus : Option inconnue : --debut=5"},
        {{"--Debut", "5", "a.wav"}, "refus : Option inconnue : --Debut"},
        {{"--deb", "5", "a.wav"}, "refus : Option inconnue : --deb"},
        {{"--h"}, "refus : Option inconnue : --h"},
        {{"-debut", "a.wav"},
         "refus : Un seul fichier signal est attendu (reçu aussi a.wav) ; pour plusieurs "
         "signaux : --dossier DOSSIER"},
        {{"-hh"}, "signal=«-hh»"},
        {{"-aide"}, "signal=«-aide»"},
        {{"-"}, "signal=«-»"},
        {{"-h"}, "aide"},
        {{"--help"}, "aide"},
        // --version, une option comme les autres : ni après « -- », ni comme valeur.
        {{"--version"}, "version"},
        {{"--", "--version"}, "signal=«--version»"},
        {{"--csv", "--version", "x.wav"}, "signal=«x.wav» csv=«--version»"},
        {{"--aide", "--version"}, "aide version"},
        {{"--version", "--inconnue"}, "refus : Option inconnue : --inconnue"},
        {{"--version=2"}, "refus : Option inconnue : --version=2"},
        // Ordre entre --aide, options inconnues, valeurs manquantes et chemins.
        {{"--aide", "--inconnue"}, "refus : Option inconnue : --inconnue"},
        {{"--inconnue", "--aide"}, "refus : Option inconnue : --inconnue"},
        {{"--aide", "--debut"}, "refus : Valeur manquante après --debut"},
        {{"--aide", "a.wav", "b.wav"}, "aide signaux=«a.wav»«b.wav»"},
        {{"--aide", "--csv", "x", "--dossier", "d"}, "aide csv=«x» dossier=«d»"},
        {{"", "--aide"}, "aide signaux=«»"},
        // Un chemin vide ne désigne aucun fichier : refusé comme tel, comme dans sonagrix.
        {{""}, "refus : Chemin de fichier vide"},
        {{"", "b.wav"}, "refus : Chemin de fichier vide"},
        {{"--csv", "", "a.wav"}, "refus : Chemin vide après --csv"},
        {{"--dossier", "", "a.wav"}, "refus : Chemin vide après --dossier"},
        {{"--dossier", "d", "--liste", ""}, "refus : Chemin vide après --liste"},
        // « -- » : la suite n'est faite que de signaux.
        {{"--"}, "refus : Fichier signal manquant"},
        {{"--", "--aide"}, "signal=«--aide»"},
        {{"--", "--"}, "signal=«--»"},
        {{"--", "-h", "--dossier", "d"},
         "refus : Un seul fichier signal est attendu (reçu aussi --dossier) ; pour plusieurs "
         "signaux : --dossier DOSSIER"},
        {{"--dossier", "d", "--", "--x", "-"}, "signaux=«--x»«-» dossier=«d»"},
        // Options qui vont ensemble ou non, nombre de travailleurs.
        {{"--dossier", "d", "--csv", "x", "a.wav"},
         "refus : --csv ne va pas avec --dossier : chaque fichier y prend le nom de base de son "
         "signal"},
        {{"--images", "a.wav"}, "refus : --images ne sert qu'avec --dossier"},
        {{"--taches", "2", "--liste", "l", "a.wav"}, "refus : --liste ne sert qu'avec --dossier"},
        {{"--dossier", "d", "--taches", "0", "a.wav"},
         "refus : La valeur de --taches doit être un nombre entier entre 1 et 1024 (reçu « 0 »)"},
        {{"--dossier", "d", "--taches", "+3", "a.wav"},
         "refus : La valeur de --taches doit être un nombre entier entre 1 et 1024 (reçu « +3 »)"},
        {{"--dossier", "d", "--taches", "0012", "a.wav"},
         "signaux=«a.wav» dossier=«d» taches=«0012» nombreTaches=12"},
        {{"--dossier", "d"}, "refus : Fichier signal manquant"},
        // Fenêtre d'analyse et échelle : les noms du lot, dans les deux formes.
        {{"--fenetre", "blackman-harris", "--echelle", "db", "a.wav"},
         "signal=«a.wav» fenetre=«blackman-harris» echelle=«db» fenetreAnalyse=blackman-harris "
         "echelleModule=db"},
        {{"--fenetre", "rectangulaire", "--echelle", "lineaire", "a.wav"},
         "signal=«a.wav» fenetre=«rectangulaire» echelle=«lineaire»"},
        {{"--dossier", "d", "--fenetre", "hann", "a.wav"},
         "signaux=«a.wav» dossier=«d» fenetre=«hann» fenetreAnalyse=hann"},
        {{"--fenetre", "Hann", "a.wav"},
         "refus : La valeur de --fenetre doit être rectangulaire, hann, hamming, blackman ou "
         "blackman-harris (reçu « Hann »)"},
        {{"--dossier", "d", "--fenetre", "", "a.wav"},
         "refus : La valeur de --fenetre doit être rectangulaire, hann, hamming, blackman ou "
         "blackman-harris (reçu «  »)"},
        {{"--echelle", "dB", "a.wav"},
         "refus : La valeur de --echelle doit être lineaire ou db (reçu « dB »)"},
        {{"--echelle", "linéaire", "a.wav"},
         "refus : La valeur de --echelle doit être lineaire ou db (reçu « linéaire »)"},
        {{"--fenetre"}, "refus : Valeur manquante après --fenetre"},
        {{"--fenetre", "hann", "--fenetre", "hann", "a.wav"},
         "refus : Option donnée deux fois : --fenetre"},
        {{"--aide", "--fenetre", "x"}, "aide fenetre=«x»"},
        {{"--dossier", "d", "--liste", "-", "--images"}, "dossier=«d» liste=«-» images"},
    };
    for (const Cas& c : cas) {
        // The expected text is decoded as UTF-8 because it contains accents and guillemets. The
        // command line is added to the failure output, since the table rows have no name.
        EXPECT_EQ(Photo(c.arguments), QString::fromUtf8(c.attendu))
            << c.arguments.join(' ').toStdString();
    }
}
