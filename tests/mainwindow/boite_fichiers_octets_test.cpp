// La vraie boîte de fichiers et un nom qui porte des octets bruts : le nom proposé, accepté
// tel quel, revient avec ses octets ; la boîte ne le montre qu'avec U+FFFD.
#include "common/nom_systeme.h"
#include "mainwindow/dialogues_qt.h"
#include "support/dossier_octets.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(BoiteFichiersOctets, NomProposeAccepteGardeSesOctets) {
    DossierOctets racine;
    const QByteArray dossier = racine.chemin() + "/dir \xe9";
    ASSERT_EQ(::mkdir(dossier.constData(), 0755), 0);
    const QString propose = NomDesOctets(dossier + "/latin\xe9"
                                                   "1.csv");
    QString montre;
    QTimer::singleShot(300, [&montre] {
        if (auto* boite = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            if (auto* champ = boite->findChild<QLineEdit*>()) {
                montre = champ->text();
            }
            QMetaObject::invokeMethod(boite, "accept");
        }
    });
    DialoguesQt dialogues;
    ParametresDialogueFichier parametres;
    parametres.fichierInitial = propose;
    const std::optional<QString> choisi = dialogues.enregistrerFichier(parametres);
    QTest::qWait(50);
    ASSERT_TRUE(choisi.has_value());
    EXPECT_EQ(OctetsDuNom(*choisi), OctetsDuNom(propose));
    EXPECT_FALSE(PorteDesOctetsBruts(montre)) << montre.toStdString();
}
