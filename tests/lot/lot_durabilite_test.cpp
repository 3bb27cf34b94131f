// Le vrai sonagrix-lot sous un enregistreur d'appels (LD_PRELOAD) : l'ordre des appels qui
// font la durabilité des sorties, les fautes de syncfs et de disque plein, deux exécutions
// dans un même dossier, l'arrêt brutal et la reprise.
#include "lot/execution_lot.h"
#include "support/environnement_lot.h"
#include "support/fabrique_wave.h"
#include "support/instantane_dossier.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>

namespace {

struct Execution {
    int code = -1;
    QString erreurs;
};

QProcessEnvironment Environnement(const QMap<QString, QString>& ajouts) {
    QProcessEnvironment environnement = EnvironnementLot();
    // L'enregistreur passe avant le runtime d'AddressSanitizer dans une construction ASan.
    environnement.insert(QStringLiteral("ASAN_OPTIONS"),
                         QStringLiteral("verify_asan_link_order=0"));
    for (auto i = ajouts.cbegin(); i != ajouts.cend(); ++i) {
        environnement.insert(i.key(), i.value());
    }
    return environnement;
}

// descripteurs : s'il n'est pas nul, la limite RLIMIT_NOFILE du processus lancé.
Execution Lancer(const QStringList& arguments, const QMap<QString, QString>& environnement = {},
                 rlim_t descripteurs = 0) {
    QProcess lot;
    lot.setProcessEnvironment(Environnement(environnement));
    if (descripteurs != 0) {
        lot.setChildProcessModifier([descripteurs] {
            const struct rlimit limite { descripteurs, descripteurs };
            ::setrlimit(RLIMIT_NOFILE, &limite);
        });
    }
    lot.start(QStringLiteral(SONAGRIX_LOT), arguments);
    if (!lot.waitForFinished(120000) || lot.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {lot.exitCode(), QString::fromLocal8Bit(lot.readAllStandardError())};
}

// Des signaux variés, de mêmes noms dans chaque famille (graine différente par famille).
QStringList Corpus(const QString& dossier, int nombre, int graine = 0) {
    QDir().mkpath(dossier);
    QStringList signaux;
    for (int i = 0; i < nombre; ++i) {
        DescriptionWave d =
            DescriptionWave::Canonique(static_cast<uint16_t>(1 + i % 2), 16, 8000 + 10 * i);
        d.echantillons = SignalTest(600 + 37 * i + 101 * graine, 1 + i % 2, 5000 + 700 * graine);
        const QString chemin = dossier + QStringLiteral("/s%1.wav").arg(i, 2, 10, QLatin1Char('0'));
        EcrireFichier(chemin, OctetsWave(d));
        signaux << chemin;
    }
    return signaux;
}

// Les appels notés par l'enregistreur, dans leur ordre.
struct Appel {
    long numero;
    QStringList champs; // opération puis arguments
};

QList<Appel> LireAppels(const QString& journal) {
    QList<Appel> appels;
    for (const QByteArray& ligne : LireFichier(journal).split('\n')) {
        const QStringList champs = QString::fromLocal8Bit(ligne).split(QLatin1Char(' '));
        if (champs.size() >= 2) {
            appels.append({champs[0].toLong(), champs.mid(1)});
        }
    }
    std::sort(appels.begin(), appels.end(),
              [](const Appel& a, const Appel& b) { return a.numero < b.numero; });
    return appels;
}

// Pour chaque nom visible posé par l'exécution (linkat vers un nom qui n'est pas caché, ou
// renameat d'un nom caché vers lui) : un syncfs réussi, ou un fdatasync du fichier, a eu lieu
// après sa dernière écriture et avant son premier lien ; et un fsync suit le dernier nom posé
// quand demandeFsync. Rend les fautes, une par ligne, et les noms posés.
std::pair<QStringList, QSet<QString>> VerifierOrdre(const QList<Appel>& appels, bool demandeFsync) {
    QStringList fautes;
    QSet<QString> poses;
    QMap<int, long> derniereEcriture; // descripteur → numéro de sa dernière écriture
    QMap<int, long> premierLien;      // descripteur → numéro de son premier lien
    QMap<QString, int> cache;         // nom caché → descripteur qui le porte
    QList<long> syncs;                // numéros des syncfs réussis
    QMap<int, QList<long>> datasyncs; // fdatasync de chaque descripteur
    long dernierNom = -1;
    long dernierFsync = -1;
    const auto verifier = [&](int fd, long numero, const QString& nom) {
        if (!derniereEcriture.contains(fd)) {
            fautes << QStringLiteral("%1 : aucun fichier écrit derrière le descripteur %2")
                          .arg(nom)
                          .arg(fd);
            return;
        }
        const long ecrit = derniereEcriture.value(fd);
        const long lie = premierLien.value(fd, numero);
        const auto entre = [ecrit, lie](long n) { return n > ecrit && n < lie; };
        if (std::none_of(syncs.begin(), syncs.end(), entre) &&
            std::none_of(datasyncs[fd].begin(), datasyncs[fd].end(), entre)) {
            fautes << QStringLiteral("%1 : lien %2 sans synchronisation depuis l'écriture %3")
                          .arg(nom)
                          .arg(numero)
                          .arg(ecrit);
        }
        poses << nom;
        dernierNom = numero;
    };
    for (const Appel& appel : appels) {
        const QString& op = appel.champs[0];
        const auto champ = [&appel](int i) { return appel.champs.value(i); };
        if (op == QLatin1String("tmpfile")) {
            derniereEcriture.remove(champ(1).toInt());
            premierLien.remove(champ(1).toInt());
        } else if (op == QLatin1String("cache")) {
            derniereEcriture.remove(champ(1).toInt());
            premierLien.remove(champ(1).toInt());
            cache.insert(champ(2), champ(1).toInt());
        } else if (op == QLatin1String("write")) {
            derniereEcriture.insert(champ(1).toInt(), appel.numero);
        } else if (op == QLatin1String("syncfs") && champ(2) == QLatin1String("0")) {
            syncs << appel.numero;
        } else if (op == QLatin1String("fdatasync") && champ(2) == QLatin1String("0")) {
            datasyncs[champ(1).toInt()] << appel.numero;
        } else if (op == QLatin1String("fsync") && champ(2) == QLatin1String("0")) {
            dernierFsync = appel.numero;
        } else if (op == QLatin1String("linkat") && champ(4) == QLatin1String("0")) {
            const int fd = champ(1).toInt() >= 0 ? champ(1).toInt() : cache.value(champ(2), -1);
            const QString nom = champ(3);
            if (!premierLien.contains(fd)) {
                premierLien.insert(fd, appel.numero);
            }
            if (nom.section(QLatin1Char('/'), -1).startsWith(QLatin1Char('.'))) {
                cache.insert(nom, fd);
            } else {
                verifier(fd, appel.numero, nom);
            }
        } else if (op == QLatin1String("renameat") && champ(3) == QLatin1String("0")) {
            verifier(cache.value(champ(1), -1), appel.numero, champ(2));
        }
    }
    if (demandeFsync && dernierNom >= 0 && dernierFsync < dernierNom) {
        fautes
            << QStringLiteral("aucun fsync du dossier après le dernier nom (%1)").arg(dernierNom);
    }
    return {fautes, poses};
}

QStringList Noms(const InstantaneDossier& contenu) {
    return contenu.keys();
}

// Les sorties attendues de chaque signal, écrites par la forme à un signal.
InstantaneDossier References(const QStringList& signaux, const QString& dossier, bool images) {
    QStringList arguments{QStringLiteral("--taches"), QStringLiteral("1")};
    if (images) {
        arguments << QStringLiteral("--images");
    }
    const Execution e =
        Lancer(arguments + QStringList{QStringLiteral("--dossier"), dossier} + signaux);
    EXPECT_EQ(e.code, LotReussi) << e.erreurs.toStdString();
    return Instantane(dossier);
}

} // namespace

// Chaque nom posé vient après un syncfs (ou un fdatasync de son fichier) qui suit sa dernière
// écriture ; le dossier est synchronisé après ; rien de caché ne reste. Fichiers neufs,
// remplacés (--ecraser), sur un système sans O_TMPFILE, et forme à un signal.
TEST(LotDurabilite, ChaqueNomSuitLaSynchronisationDeSesOctets) {
    QTemporaryDir racine;
    const QStringList signaux = Corpus(racine.filePath(QStringLiteral("signaux")), 24);
    const InstantaneDossier attendu =
        References(signaux, racine.filePath(QStringLiteral("reference")), true);
    ASSERT_EQ(attendu.size(), 48);
    struct Cas {
        const char* nom;
        QStringList options;
        QMap<QString, QString> environnement;
        bool rempliAvant;
    };
    const Cas cas[] = {
        {"neufs", {QStringLiteral("--taches"), QStringLiteral("4")}, {}, false},
        {"remplaces", {QStringLiteral("--ecraser")}, {}, true},
        {"sans-o-tmpfile",
         {},
         {{QStringLiteral("SONAGRIX_FAUTE_TMPFILE"), QStringLiteral("1")}},
         false},
        {"sans-o-tmpfile-remplaces",
         {QStringLiteral("--ecraser")},
         {{QStringLiteral("SONAGRIX_FAUTE_TMPFILE"), QStringLiteral("1")}},
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString sortie = racine.filePath(QString::fromUtf8(c.nom));
        if (c.rempliAvant) {
            ASSERT_EQ(Lancer(QStringList{QStringLiteral("--images"), QStringLiteral("--exposant"),
                                         QStringLiteral("6"), QStringLiteral("--dossier"), sortie} +
                             signaux)
                          .code,
                      LotReussi);
        }
        const QString journal = racine.filePath(QString::fromUtf8(c.nom) + QStringLiteral(".log"));
        QMap<QString, QString> environnement = c.environnement;
        environnement.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SONAGRIX_ENREGISTREUR));
        environnement.insert(QStringLiteral("SONAGRIX_ENREGISTREUR"), journal);
        const Execution e = Lancer(
            c.options +
                QStringList{QStringLiteral("--images"), QStringLiteral("--dossier"), sortie} +
                signaux,
            environnement);
        EXPECT_EQ(e.code, LotReussi) << e.erreurs.toStdString();
        EXPECT_EQ(Instantane(sortie), attendu);
        const auto [fautes, poses] = VerifierOrdre(LireAppels(journal), true);
        EXPECT_TRUE(fautes.isEmpty()) << fautes.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(poses.size(), 48);
    }

    // La forme à un signal : chaque fichier est synchronisé seul avant d'avoir son nom.
    const QString journal = racine.filePath(QStringLiteral("seul.log"));
    const Execution seul =
        Lancer({QStringLiteral("--csv"), racine.filePath(QStringLiteral("seul.csv")),
                QStringLiteral("--bmp"), racine.filePath(QStringLiteral("seul.bmp")), signaux[3]},
               {{QStringLiteral("LD_PRELOAD"), QStringLiteral(SONAGRIX_ENREGISTREUR)},
                {QStringLiteral("SONAGRIX_ENREGISTREUR"), journal}});
    EXPECT_EQ(seul.code, LotReussi) << seul.erreurs.toStdString();
    const auto [fautes, poses] = VerifierOrdre(LireAppels(journal), false);
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(poses, (QSet<QString>{QStringLiteral("seul.csv"), QStringLiteral("seul.bmp")}));
    EXPECT_EQ(LireFichier(racine.filePath(QStringLiteral("seul.bmp"))),
              attendu.value(QStringLiteral("s03.bmp")));
}

// Un syncfs en échec : aucun fichier du groupe n'apparaît, chacun est compté en échec avec
// son message, code 1 ; des fichiers déjà là restent tels quels ; la même commande, la faute
// levée, fait tout.
TEST(LotDurabilite, SyncfsEnEchecRienNApparait) {
    QTemporaryDir racine;
    const QStringList signaux = Corpus(racine.filePath(QStringLiteral("signaux")), 6);
    const QString sortie = racine.filePath(QStringLiteral("sortie"));
    const QStringList arguments =
        QStringList{QStringLiteral("--images"), QStringLiteral("--dossier"), sortie} + signaux;
    const QMap<QString, QString> faute{
        {QStringLiteral("LD_PRELOAD"), QStringLiteral(SONAGRIX_ENREGISTREUR)},
        {QStringLiteral("SONAGRIX_FAUTE_SYNCFS"), QString::number(EIO)}};
    const Execution echec = Lancer(arguments, faute);
    EXPECT_EQ(echec.code, LotEchecEcriture);
    QString attendu;
    for (const QString& signal : signaux) {
        attendu += signal + QStringLiteral(" : Écriture de %1/%2.csv impossible : Erreur "
                                           "d'entrée/sortie.\n")
                                .arg(sortie, QFileInfo(signal).completeBaseName());
    }
    attendu += QStringLiteral("Signaux traités : 0 ; refusés : 0 ; en échec d'écriture : 6.\n");
    EXPECT_EQ(echec.erreurs, attendu);
    EXPECT_TRUE(Instantane(sortie).isEmpty()) << Noms(Instantane(sortie)).join(u' ').toStdString();

    const Execution reprise = Lancer(arguments);
    EXPECT_EQ(reprise.code, LotReussi) << reprise.erreurs.toStdString();
    const InstantaneDossier faits = Instantane(sortie);
    EXPECT_EQ(faits.size(), 12);

    // Remplacements refusés par la même faute : les fichiers présents restent entiers.
    const Execution ecraser =
        Lancer(QStringList{QStringLiteral("--ecraser"), QStringLiteral("--exposant"),
                           QStringLiteral("5")} +
                   arguments,
               faute);
    EXPECT_EQ(ecraser.code, LotEchecEcriture);
    EXPECT_EQ(Instantane(sortie), faits);
}

// Le disque se remplit au milieu d'un groupe : les signaux touchés sont en échec, rien de
// ce qui était visible n'est perdu ni abîmé (chaque nom garde l'ancien fichier ou le nouveau,
// entier), rien de caché ne reste, et la reprise refait le reste.
TEST(LotDurabilite, DisquePleinAuMilieuDUnGroupe) {
    QTemporaryDir racine;
    const QStringList signaux = Corpus(racine.filePath(QStringLiteral("signaux")), 16);
    const QString sortie = racine.filePath(QStringLiteral("sortie"));
    const QStringList anciens{QStringLiteral("--images"), QStringLiteral("--exposant"),
                              QStringLiteral("6")};
    const QStringList nouveaux{QStringLiteral("--images"), QStringLiteral("--exposant"),
                               QStringLiteral("8")};
    ASSERT_EQ(Lancer(anciens + QStringList{QStringLiteral("--dossier"), sortie} + signaux).code,
              LotReussi);
    const InstantaneDossier avant = Instantane(sortie);
    ASSERT_EQ(avant.size(), 32);
    const QString reference = racine.filePath(QStringLiteral("reference"));
    ASSERT_EQ(Lancer(nouveaux + QStringList{QStringLiteral("--dossier"), reference} + signaux).code,
              LotReussi);
    const InstantaneDossier apres = Instantane(reference);

    const Execution plein =
        Lancer(nouveaux +
                   QStringList{QStringLiteral("--ecraser"), QStringLiteral("--taches"),
                               QStringLiteral("3"), QStringLiteral("--dossier"), sortie} +
                   signaux,
               {{QStringLiteral("LD_PRELOAD"), QStringLiteral(SONAGRIX_ENREGISTREUR)},
                {QStringLiteral("SONAGRIX_FAUTE_ECRITURE"), QStringLiteral("13")}});
    EXPECT_EQ(plein.code, LotEchecEcriture);
    EXPECT_TRUE(plein.erreurs.contains(QStringLiteral("impossible : Espace disque insuffisant.")))
        << plein.erreurs.toStdString();
    const InstantaneDossier vu = Instantane(sortie);
    EXPECT_EQ(Noms(vu), Noms(avant));
    int remplaces = 0;
    for (auto i = vu.cbegin(); i != vu.cend(); ++i) {
        EXPECT_TRUE(i.value() == avant.value(i.key()) || i.value() == apres.value(i.key()))
            << i.key().toStdString();
        remplaces += i.value() == apres.value(i.key()) ? 1 : 0;
    }
    EXPECT_GT(remplaces, 0);
    EXPECT_LT(remplaces, 32);
}

// Peu de descripteurs permis (ulimit -n 64, 24, 16) : les travailleurs, les fichiers qui
// attendent leur groupe et les fichiers remplacés encore tenus restent sous la limite ; rien
// n'échoue faute de descripteur, en dossier neuf comme avec --ecraser, quitte à prendre moins
// de travailleurs que demandés.
TEST(LotDurabilite, PeuDeDescripteursPermis) {
    QTemporaryDir racine;
    const QStringList signaux = Corpus(racine.filePath(QStringLiteral("signaux")), 150);
    const InstantaneDossier attendu =
        References(signaux, racine.filePath(QStringLiteral("reference")), true);
    const struct {
        int limite;
        QStringList taches;
    } cas[] = {
        {64, {QStringLiteral("--taches"), QStringLiteral("4")}},
        {24, {}}, // un travailleur par cœur demandé
        {16, {QStringLiteral("--taches"), QStringLiteral("4")}},
    };
    for (const auto& c : cas) {
        const QString sortie = racine.filePath(QStringLiteral("sortie-%1").arg(c.limite));
        for (const QStringList& options :
             {QStringList{}, QStringList{QStringLiteral("--ecraser")}}) {
            SCOPED_TRACE(QStringLiteral("ulimit -n %1 %2 %3")
                             .arg(c.limite)
                             .arg(c.taches.join(u' '), options.join(u' '))
                             .toStdString());
            const Execution e = Lancer(
                options + c.taches +
                    QStringList{QStringLiteral("--images"), QStringLiteral("--dossier"), sortie} +
                    signaux,
                {}, c.limite);
            EXPECT_EQ(e.code, LotReussi) << e.erreurs.toStdString();
            EXPECT_EQ(Instantane(sortie), attendu);
        }
    }
}

// Une limite où même un seul travailleur ne tient pas : un message clair avant tout travail,
// plutôt que des signaux en échec un à un.
TEST(LotDurabilite, TropPeuDeDescripteursPourUnTravailleur) {
    QTemporaryDir racine;
    const QStringList signaux = Corpus(racine.filePath(QStringLiteral("signaux")), 3);
    const QString sortie = racine.filePath(QStringLiteral("sortie"));
    const Execution e = Lancer(
        QStringList{QStringLiteral("--images"), QStringLiteral("--dossier"), sortie} + signaux, {},
        10);
    EXPECT_EQ(e.code, LotEchecEcriture);
    EXPECT_TRUE(e.erreurs.contains(
        QStringLiteral("Trop peu de fichiers ouverts permis au processus (10) : il en faut au "
                       "moins ")))
        << e.erreurs.toStdString();
    EXPECT_TRUE(Instantane(sortie).isEmpty());
}

// Deux exécutions sur des signaux différents de mêmes noms, dans le même dossier et en même
// temps : sans --ecraser, chaque nom n'est écrit qu'une fois, le second écrivain reçoit
// « existe déjà », et le CSV et l'image d'un nom viennent toujours du même signal ; avec
// --ecraser, le dernier écrivain l'emporte, entier.
TEST(LotDurabilite, DeuxExecutionsDansUnMemeDossierNeSeMelentJamais) {
    QTemporaryDir racine;
    constexpr int Nombre = 40;
    const QStringList a = Corpus(racine.filePath(QStringLiteral("a")), Nombre, 1);
    const QStringList b = Corpus(racine.filePath(QStringLiteral("b")), Nombre, 2);
    const InstantaneDossier refA = References(a, racine.filePath(QStringLiteral("ref-a")), true);
    const InstantaneDossier refB = References(b, racine.filePath(QStringLiteral("ref-b")), true);
    const QString commun = racine.filePath(QStringLiteral("commun"));
    const auto ensemble = [&](const QStringList& options) {
        QProcess un;
        QProcess deux;
        for (auto [processus, signaux] : {std::pair{&un, &a}, std::pair{&deux, &b}}) {
            processus->setProcessEnvironment(Environnement({}));
            processus->start(QStringLiteral(SONAGRIX_LOT),
                             options +
                                 QStringList{QStringLiteral("--images"), QStringLiteral("--taches"),
                                             QStringLiteral("4"), QStringLiteral("--dossier"),
                                             commun} +
                                 *signaux);
        }
        EXPECT_TRUE(un.waitForFinished(120000) && deux.waitForFinished(120000));
        return QString::fromLocal8Bit(un.readAllStandardError() + deux.readAllStandardError());
    };
    const auto verifierPaires = [&](const char* quand) {
        const InstantaneDossier vu = Instantane(commun);
        EXPECT_EQ(vu.size(), 2 * Nombre) << quand;
        for (int i = 0; i < Nombre; ++i) {
            const QString base = QStringLiteral("s%1").arg(i, 2, 10, QLatin1Char('0'));
            const QByteArray csv = vu.value(base + QStringLiteral(".csv"));
            const QByteArray bmp = vu.value(base + QStringLiteral(".bmp"));
            const bool deA = csv == refA.value(base + QStringLiteral(".csv")) &&
                             bmp == refA.value(base + QStringLiteral(".bmp"));
            const bool deB = csv == refB.value(base + QStringLiteral(".csv")) &&
                             bmp == refB.value(base + QStringLiteral(".bmp"));
            EXPECT_TRUE(deA || deB) << quand << " : " << base.toStdString() << " mêlé";
        }
    };
    for (int tour = 0; tour < 3; ++tour) {
        QDir(commun).removeRecursively();
        const QString erreurs = ensemble({});
        verifierPaires("sans --ecraser");
        EXPECT_EQ(erreurs.count(QStringLiteral("existe déjà")), Nombre) << erreurs.toStdString();
    }
    for (int tour = 0; tour < 3; ++tour) {
        const QString erreurs = ensemble({QStringLiteral("--ecraser")});
        EXPECT_FALSE(erreurs.contains(QStringLiteral("existe déjà"))) << erreurs.toStdString();
        verifierPaires("avec --ecraser");
    }
}

// Un autre programme prend un nom juste avant que le lot ne le pose : rien n'est remplacé,
// « existe déjà », et les autres sorties de ce signal sont retirées ; dans les deux formes.
TEST(LotDurabilite, NomPrisPendantLEcritureRienNEstRemplace) {
    QTemporaryDir racine;
    const QStringList signaux = Corpus(racine.filePath(QStringLiteral("signaux")), 4);
    const QString csv = racine.filePath(QStringLiteral("seul.csv"));
    const QString bmp = racine.filePath(QStringLiteral("seul.bmp"));
    const Execution seul =
        Lancer({QStringLiteral("--csv"), csv, QStringLiteral("--bmp"), bmp, signaux[0]},
               {{QStringLiteral("LD_PRELOAD"), QStringLiteral(SONAGRIX_ENREGISTREUR)},
                {QStringLiteral("SONAGRIX_PRENDRE_NOM"), QStringLiteral("seul.bmp")}});
    EXPECT_EQ(seul.code, LotRefuse);
    EXPECT_EQ(seul.erreurs, QStringLiteral("Le fichier %1 existe déjà : il est laissé tel quel "
                                           "(--ecraser pour le remplacer).\n")
                                .arg(bmp));
    EXPECT_EQ(LireFichier(bmp), "autre");
    EXPECT_FALSE(QFileInfo::exists(csv));

    const QString sortie = racine.filePath(QStringLiteral("sortie"));
    const Execution dossier = Lancer(
        QStringList{QStringLiteral("--images"), QStringLiteral("--dossier"), sortie} + signaux,
        {{QStringLiteral("LD_PRELOAD"), QStringLiteral(SONAGRIX_ENREGISTREUR)},
         {QStringLiteral("SONAGRIX_PRENDRE_NOM"), QStringLiteral("s02.bmp")}});
    EXPECT_EQ(dossier.code, LotRefuse);
    EXPECT_TRUE(dossier.erreurs.endsWith(
        QStringLiteral("Signaux traités : 3 ; refusés : 1 ; en échec d'écriture : 0.\n")))
        << dossier.erreurs.toStdString();
    const InstantaneDossier vu = Instantane(sortie);
    EXPECT_EQ(vu.value(QStringLiteral("s02.bmp")), "autre");
    EXPECT_FALSE(vu.contains(QStringLiteral("s02.csv")));
    EXPECT_EQ(vu.size(), 7);
}

// Tué à des instants répartis sur toute l'exécution : le dossier ne garde que des fichiers
// entiers, identiques à ceux d'une exécution complète, et rien de caché ; la même commande
// avec --reprendre fait ce qui manque et seulement cela.
TEST(LotDurabilite, ArretBrutalPuisReprise) {
    QTemporaryDir racine;
    const QStringList signaux = Corpus(racine.filePath(QStringLiteral("signaux")), 40);
    const InstantaneDossier attendu =
        References(signaux, racine.filePath(QStringLiteral("reference")), true);
    const QString sortie = racine.filePath(QStringLiteral("sortie"));
    const QStringList arguments =
        QStringList{QStringLiteral("--images"), QStringLiteral("--dossier"), sortie} + signaux;
    QElapsedTimer chrono;
    chrono.start();
    ASSERT_EQ(Lancer(arguments).code, LotReussi);
    const qint64 duree = chrono.nsecsElapsed();

    constexpr int Essais = 16;
    int partiels = 0;
    for (int i = 0; i < Essais; ++i) {
        QDir(sortie).removeRecursively();
        QProcess lot;
        lot.setProcessEnvironment(Environnement({}));
        lot.start(QStringLiteral(SONAGRIX_LOT), arguments);
        ASSERT_TRUE(lot.waitForStarted(10000));
        std::this_thread::sleep_for(std::chrono::nanoseconds(duree * i / Essais));
        ::kill(static_cast<pid_t>(lot.processId()), SIGKILL);
        ASSERT_TRUE(lot.waitForFinished(10000));

        const InstantaneDossier vu = Instantane(sortie);
        for (auto f = vu.cbegin(); f != vu.cend(); ++f) {
            EXPECT_EQ(f.value(), attendu.value(f.key()))
                << "essai " << i << " : " << f.key().toStdString();
        }
        partiels += vu.size() < attendu.size() ? 1 : 0;
        const Execution reprise = Lancer(QStringList{QStringLiteral("--reprendre")} + arguments);
        EXPECT_EQ(reprise.code, LotReussi) << reprise.erreurs.toStdString();
        EXPECT_TRUE(reprise.erreurs.endsWith(
            QStringLiteral("déjà faits : %1.\n")
                .arg(std::count_if(signaux.begin(), signaux.end(),
                                   [&vu](const QString& s) {
                                       const QString b = QFileInfo(s).completeBaseName();
                                       return vu.contains(b + QStringLiteral(".csv")) &&
                                              vu.contains(b + QStringLiteral(".bmp"));
                                   }))))
            << reprise.erreurs.toStdString();
        EXPECT_EQ(Instantane(sortie), attendu) << "essai " << i;
    }
    EXPECT_GT(partiels, 0);
}
