// Récriture sur place sur un disque plein : la place est réservée avant d'écrire, l'ancien
// fichier reste intact si le nouveau ne tient pas.
#include "common/erreur_signalee.h"
#include "common/recriture_sur_place.h"
#include "dossier_essai.h"

#include <gtest/gtest.h>

TEST(RecritureSurPlace, DisquePleinLaisseLAncienFichierIntact) {
    DossierEssai d("1m");
    if (const std::string raison = EmpechementPlein(d); !raison.empty()) {
        GTEST_SKIP() << raison;
    }
    const QString image = d.chemin(QStringLiteral("image.bmp"));
    const QByteArray ancien(200 * 1024, 'a');
    EcrireFichier(image, ancien);
    ASSERT_EQ(d.remplir(), std::string());

    // Plus grand que l'ancien : la réservation échoue, rien n'est touché.
    try {
        RecrireSurPlace(image, QByteArray(600 * 1024, 'n'));
        FAIL() << "écriture réussie sur un disque plein";
    } catch (const ErreurSignalee& e) {
        EXPECT_EQ(e.texte(), QStringLiteral("Espace disque insuffisant"));
    }
    EXPECT_TRUE(MemesOctets(LireFichier(image), ancien));

    // Plus petit : il tient dans la place de l'ancien, même disque plein.
    const QByteArray petit(50 * 1024, 'p');
    EXPECT_NO_THROW(RecrireSurPlace(image, petit));
    EXPECT_TRUE(MemesOctets(LireFichier(image), petit));
    d.vider();
}
