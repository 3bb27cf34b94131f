// Une boîte de fichiers fermée pendant qu'un autre processus vivant tient le verrou du
// fichier de réglages Qt de l'utilisateur : sans réglages propres au processus, sa destruction
// endort le fil de l'interface (la fenêtre ne peint ni ne répond) ; avec, rien n'attend.
#include "demarrage_fenetre/reglages_boites_fichiers.h"
#include "fiabilite/detecteur_blocage.h"
#include "mainwindow/dialogues_qt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Le dossier des réglages Qt de l'utilisateur, et son verrou tenu comme par un processus vivant
// du même nom (ce processus-ci) : Qt l'attend jusqu'à ce qu'il ait 30 s.
class ReglagesPartagesVerrouilles {
public:
    ReglagesPartagesVerrouilles() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier_.path());
        QFile verrou(verrou_);
        if (verrou.open(QIODevice::WriteOnly)) {
            verrou.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                         QCoreApplication::applicationName().toUtf8() + '\n' +
                         QSysInfo::machineHostName().toUtf8() + '\n');
        }
    }
    ~ReglagesPartagesVerrouilles() { IsolerReglagesDesBoitesDeFichiers(); }
    const QString& verrou() const { return verrou_; }

private:
    QTemporaryDir dossier_;
    QString verrou_ = dossier_.path() + QStringLiteral("/QtProject.conf.lock");
};

// Ouvre la boîte « Enregistrer sous » du programme, la ferme par Échap, laisse sa destruction
// différée se faire.
void OuvrirEtFermerUneBoite() {
    DialoguesQt dialogues;
    QTimer::singleShot(300, [] {
        if (QWidget* boite = QApplication::activeModalWidget()) {
            QTest::keyClick(boite, Qt::Key_Escape);
        }
    });
    EXPECT_FALSE(dialogues.enregistrerFichier({}).has_value());
    QTest::qWait(300);
}

TEST(VerrouReglages, SansReglagesPropresLaFermetureDUneBoiteFigeLaFenetre) {
    ReglagesPartagesVerrouilles partages;
    DetecteurBlocage detecteur;
    // Le blocage vu, le verrou disparaît : Qt le prend à son essai suivant (au plus 6,4 s après).
    std::atomic<bool> fini{false};
    std::thread liberer([&] {
        while (!fini && detecteur.blocages() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        QFile::remove(partages.verrou());
    });
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(OuvrirEtFermerUneBoite(), "fil de l'interface bloqué");
    fini = true;
    liberer.join();
    EXPECT_NE(detecteur.dernieresPiles().find("QLockFile"), std::string::npos)
        << detecteur.dernieresPiles();
}

TEST(VerrouReglages, AvecReglagesPropresLaBoiteSeFermeSansAttendre) {
    ReglagesPartagesVerrouilles partages;
    ASSERT_FALSE(IsolerReglagesDesBoitesDeFichiers().isEmpty());
    DetecteurBlocage detecteur;
    OuvrirEtFermerUneBoite();
    EXPECT_EQ(detecteur.blocages(), 0);
    EXPECT_TRUE(QFile::exists(partages.verrou())); // jamais touché
}

} // namespace
