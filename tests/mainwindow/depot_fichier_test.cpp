#include "common/nom_systeme.h"
#include "mainwindow/depot_fichier.h"
#include "support/dossier_octets.h"
#include "support/fabrique_wave.h"
#include "support/photo_ouverture.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

std::unique_ptr<QMimeData> Adresses(const QList<QUrl>& adresses) {
    auto donnees = std::make_unique<QMimeData>();
    donnees->setUrls(adresses);
    return donnees;
}

struct Glisser {
    bool entreeAcceptee;
    bool depotAccepte;
    Qt::DropAction action;
};

// Un glisser-déposer sur la vraie fenêtre, dans l'ordre où Qt le délivre : entrée, et
// seulement si elle est prise, mouvement et dépôt (Qt ne remet rien d'autre à une cible
// qui a refusé l'entrée) ; puis la boucle d'événements, où le dépôt lance l'ouverture.
Glisser Deposer(TSonagrix& fenetre, const QMimeData& donnees,
                Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction) {
    const QPoint centre = fenetre.rect().center();
    QDragEnterEvent entree(centre, actions, &donnees, Qt::LeftButton, Qt::NoModifier);
    entree.accept(); // un refus doit l'ignorer explicitement
    QApplication::sendEvent(&fenetre, &entree);
    if (!entree.isAccepted()) {
        QApplication::processEvents();
        return {false, false, Qt::IgnoreAction};
    }
    QDragMoveEvent mouvement(centre, actions, &donnees, Qt::LeftButton, Qt::NoModifier);
    mouvement.ignore();
    QApplication::sendEvent(&fenetre, &mouvement);
    EXPECT_TRUE(mouvement.isAccepted());
    QDropEvent depot(centre, actions, &donnees, Qt::LeftButton, Qt::NoModifier);
    depot.ignore();
    QApplication::sendEvent(&fenetre, &depot);
    QApplication::processEvents();
    return {true, depot.isAccepted(), depot.dropAction()};
}

QString Fichier(DossierWave& dossier, const QString& nom) {
    DescriptionWave d = DescriptionWave::Canonique(1, 16, 8000);
    d.echantillons = SignalTest(1000, 1);
    return dossier.ecrire(nom, OctetsWave(d));
}

TEST(DepotFichier, UnFichierDeposeSOuvreCommeParLeMenu) {
    DossierWave dossier;
    const QString chemin = Fichier(dossier, QStringLiteral("déposé.wav"));
    ProgrammeTest menu;
    menu.dialogues.choisirFichier(chemin);
    menu.menu(QStringLiteral("Ouvrir1"));

    ProgrammeTest depot;
    const auto donnees = Adresses({QUrl::fromLocalFile(chemin)});
    const Glisser g = Deposer(depot.fenetre(), *donnees);
    EXPECT_TRUE(g.entreeAcceptee);
    EXPECT_TRUE(g.depotAccepte);
    // Copie : la source ne doit jamais effacer le fichier qu'elle a prêté.
    EXPECT_EQ(g.action, Qt::CopyAction);
    EXPECT_EQ(PhotoOuverture(depot), PhotoOuverture(menu));
    EXPECT_TRUE(depot.etat().SignalValide);
    EXPECT_TRUE(QFile::exists(chemin));
}

TEST(DepotFichier, TransformeeNonEnregistreeDemandeDAbord) {
    DossierWave dossier;
    const QString chemin = Fichier(dossier, QStringLiteral("second.wav"));
    for (const bool oui : {true, false}) {
        SCOPED_TRACE(oui);
        ProgrammeTest menu;
        ProgrammeTest depot;
        for (ProgrammeTest* p : {&menu, &depot}) {
            p->etat().TransformeeSauvee = false;
            p->etat().NomCsv = p->dossier() + QStringLiteral("/avant.csv");
            p->fenetre().definirTexteChamp(Champ::NomTrans, p->etat().NomCsv);
            // Oui : la transformée (vide) s'enregistre sous ce nom avant l'ouverture.
            oui ? p->dialogues.repondreOui() : p->dialogues.repondreNon();
        }
        menu.dialogues.choisirFichier(chemin);
        menu.menu(QStringLiteral("Ouvrir1"));
        const auto donnees = Adresses({QUrl::fromLocalFile(chemin)});
        Deposer(depot.fenetre(), *donnees);

        ASSERT_FALSE(depot.dialogues.boites.isEmpty());
        EXPECT_EQ(depot.dialogues.boites.first().genre, DialoguesScript::Genre::Question);
        // Les journaux nomment chacun le CSV de son dossier : comparer le reste.
        QStringList attendu = PhotoOuverture(menu);
        attendu.replaceInStrings(menu.dossier(), depot.dossier());
        EXPECT_EQ(PhotoOuverture(depot), attendu);
        EXPECT_TRUE(depot.etat().SignalValide);
    }
}

TEST(DepotFichier, RefusSansRienChanger) {
    DossierWave dossier;
    const QString a = Fichier(dossier, QStringLiteral("a.wav"));
    const QString b = Fichier(dossier, QStringLiteral("b.wav"));
    QDir(dossier.chemin(QString())).mkdir(QStringLiteral("sons"));
    auto texte = std::make_unique<QMimeData>();
    texte->setText(a);
    struct Cas {
        const char* nom;
        std::unique_ptr<QMimeData> donnees;
        Qt::DropActions actions;
    };
    const Qt::DropActions toutes = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    Cas cas[] = {
        {"deux fichiers", Adresses({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)}), toutes},
        {"adresse distante", Adresses({QUrl(QStringLiteral("https://exemple.org/a.wav"))}), toutes},
        {"dossier", Adresses({QUrl::fromLocalFile(dossier.chemin(QStringLiteral("sons")))}),
         toutes},
        {"texte seul", std::move(texte), toutes},
        {"aucune adresse", Adresses({}), toutes},
        {"déplacement seul", Adresses({QUrl::fromLocalFile(a)}), Qt::MoveAction},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ProgrammeTest p;
        p.etat().TransformeeSauvee = false; // un dépôt pris poserait la question
        const QStringList avant = PhotoOuverture(p);
        const Glisser g = Deposer(p.fenetre(), *c.donnees, c.actions);
        EXPECT_FALSE(g.entreeAcceptee);
        EXPECT_TRUE(p.dialogues.boites.isEmpty());
        EXPECT_EQ(PhotoOuverture(p), avant);
    }
}

// Qt remet le glisser au contrôle sous le curseur s'il accepte les dépôts : seule la
// fenêtre doit les accepter, pour qu'un fichier lâché sur un champ l'ouvre aussi.
TEST(DepotFichier, SeuleLaFenetreAccepteLesDepots) {
    ProgrammeTest p;
    EXPECT_TRUE(p.fenetre().acceptDrops());
    for (const QWidget* w : p.fenetre().findChildren<QWidget*>()) {
        EXPECT_FALSE(w->acceptDrops()) << w->objectName().toStdString();
    }
}

} // namespace

// Un gestionnaire de fichiers glisse une adresse codée (%E9 pour l'octet 0xE9) : le chemin
// déposé garde les octets du nom et ouvre ce fichier-là, pas un voisin au nom décodé.
TEST(DepotFichier, NomEnOctetsGardeSesOctets) {
    DossierOctets racine;
    const QByteArray chemin = racine.chemin() + "/d\xe9pos\xe9.wav";
    DescriptionWave d = DescriptionWave::Canonique(1, 16, 8000);
    d.echantillons = SignalTest(1000, 1);
    const QByteArray octets = OctetsWave(d);
    const int fd = ::open(chemin.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, octets.constData(), static_cast<size_t>(octets.size())), octets.size());
    ::close(fd);
    const auto donnees = Adresses({QUrl::fromEncoded("file://" + chemin.toPercentEncoding("/"))});
    const std::optional<QString> depose = FichierDepose(donnees.get());
    ASSERT_TRUE(depose.has_value());
    EXPECT_EQ(OctetsDuNom(*depose), chemin);
    // Un nom en UTF-8 reste celui que Qt donne.
    const auto utf8 = Adresses({QUrl::fromLocalFile(QStringLiteral("/tmp/été à.wav"))});
    EXPECT_EQ(FichierDepose(utf8.get()), QStringLiteral("/tmp/été à.wav"));

    ProgrammeTest p;
    const Glisser g = Deposer(p.fenetre(), *donnees);
    EXPECT_TRUE(g.depotAccepte);
    EXPECT_EQ(p.dialogues.erreurs(), QStringList());
    EXPECT_TRUE(p.etat().SignalValide);
}
