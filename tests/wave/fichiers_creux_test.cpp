// Un fichier énorme qui n'est pas un WAVE (ou dont l'en-tête s'arrête tôt) est refusé sur
// ses premiers octets : la lecture ne va jamais jusqu'à sa fin. Fichiers creux de 3 Gio :
// aucun octet n'occupe le disque.
#include "wave/cas_fichier.h"

#include "support/lot_test.h"
#include "wave/entete_wave.h"
#include "wave/lecteur_octets.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace essais_lecture;

constexpr qint64 TroisGio = qint64{3} << 30;

struct CasCreux {
    const char* nom;
    QByteArray debut; // le reste du fichier est fait de zéros
    QStringList boites;
    QString erreur;
    qint64 octetsAuPlus; // lus du fichier par le lecteur
};

QByteArray FormatSeul() {
    DescriptionWave d = DescriptionWave::Canonique(2, 16, 44100);
    d.avecData = false;
    return OctetsWave(d);
}

TEST(FichiersCreux, RefusesSurLeursPremiersOctets) {
    const CasCreux cas[] = {
        {"zéros", {}, {Canonique}, {}, LecteurOctets::TailleTampon},
        {"RIFF puis zéros", "RIFF", {Canonique}, {}, LecteurOctets::TailleTampon},
        {"RIFF et WAVE puis zéros",
         QByteArray("RIFF\0\0\0\0WAVE", 12),
         {Canonique},
         {},
         2 * LecteurOctets::TailleTampon},
        // Le parcours des sections s'arrête après un nombre borné de sections vides, la
        // recherche du mot après un nombre borné d'octets.
        {"section format valide puis zéros",
         FormatSeul(),
         {DataAbsent},
         FinFichier,
         OctetsCherchesAuPlus + 4 * LecteurOctets::TailleTampon},
    };
    DossierWave dossier;
    for (const CasCreux& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString chemin = dossier.ecrire(QStringLiteral("creux.wav"), c.debut);
        ASSERT_TRUE(QFile::resize(chemin, TroisGio));

        ProgrammeTest programme;
        FenetreTemoin fenetre(programme.fenetre());
        SuiviLecture suivi;
        QString erreur;
        try {
            LireWave(chemin, programme.etat(), fenetre, suivi);
        } catch (const ErreurSignalee& e) {
            erreur = e.texte();
        }
        EXPECT_EQ(fenetre.boites(), c.boites);
        EXPECT_EQ(erreur, c.erreur);
        EXPECT_FALSE(programme.etat().SignalValide);
        EXPECT_LE(suivi.octetsObtenus, c.octetsAuPlus);

        // Le lot refuse le signal avec les mêmes messages, sans rien écrire.
        const QString csv = dossier.chemin(QStringLiteral("creux.csv"));
        const Lot lot = ExecuterLotTest({QStringLiteral("--csv"), csv, chemin});
        EXPECT_EQ(lot.code, LotRefuse);
        QStringList attendus;
        for (const QString& boite : c.boites) {
            attendus << boite.section(QLatin1Char('|'), 1);
        }
        if (!c.erreur.isEmpty()) {
            attendus << c.erreur + QLatin1Char('.');
        }
        EXPECT_EQ(lot.messages, attendus);
        EXPECT_FALSE(QFile::exists(csv));
    }
}

} // namespace
