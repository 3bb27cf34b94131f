/*
 * Feeds a small fabricated C++ source to MessagesDuCode and checks which texts come back. The
 * source is written under a temporary directory, scanned from that directory's root, and the
 * messages are flattened to plain strings so that they can be compared by content. A second test
 * runs the text helpers on a short XHTML paragraph held in memory.
 */
#include "app/messages_du_code.h"
#include "support/fichiers_test.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sources fabriquées : chaque forme par laquelle un texte atteint l'utilisateur, et celles
// qui n'en sont pas.
const char* const Sources = R"SRC(
namespace {
QString Raison(int code) {
    switch (code) {
    case 1:
        return QStringLiteral("raison rendue une");
    default:
        return QStringLiteral("raison rendue deux");
    }
}
void avertirLocal(const QString& texte) { dialogues.avertissement(texte); }
} // namespace

void Commande(Dialogues& dialogues, int n) {
    dialogues.avertissement(QStringLiteral("Direct %1 au milieu").arg(n)); // commentaire "non"
    /* "non plus" */ avertirLocal(QStringLiteral("Par un relais local"));
    const QString etape = QStringLiteral("Par une variable");
    fenetre.panneau(0, etape);
    throw ErreurSignalee(Raison(n));
}

bool Options(QString& erreur) {
    erreur = QStringLiteral("Sortie d'erreur");
    const QByteArray ecran = qgetenv("VARIABLE_LUE");
    std::fputs(ecran.constData(), stderr);
    std::fputs("usage sur la sortie standard", stdout);
    return false;
}
)SRC";

// A computed part shows up as the joint between two fragments: "Direct %1 au milieu" is held as
// "Direct" and "au milieu", and comes out as "Direct … au milieu".
QStringList Textes(const QList<MessageDuCode>& messages) {
    QStringList textes;
    for (const MessageDuCode& m : messages) {
        textes << m.morceaux.join(QStringLiteral(" … "));
    }
    return textes;
}

} // namespace

TEST(MessagesDuCode, SuitAppelsRelaisFonctionsEtVariables) {
    const QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // Placing the source one level down makes the test also require that the scan enters
    // subdirectories.
    QDir().mkpath(dossier.filePath(QStringLiteral("sous")));
    EcrireFichier(dossier.filePath(QStringLiteral("sous/commande.cpp")), Sources);
    const QStringList textes = Textes(MessagesDuCode(dossier.path()));
    for (const char* attendu : {"Direct … au milieu", "Par un relais local", "Par une variable",
                                "raison rendue une", "raison rendue deux", "Sortie d'erreur"}) {
        EXPECT_TRUE(textes.contains(QString::fromUtf8(attendu))) << attendu;
    }
    // VARIABLE_LUE is the subtle case: ecran does reach stderr, but the literal is only the
    // argument of qgetenv, not a text shown.
    for (const char* absent : {"non", "non plus", "VARIABLE_LUE", "usage sur la sortie standard"}) {
        EXPECT_FALSE(textes.contains(QString::fromUtf8(absent))) << absent;
    }
    // The total catches what contains() cannot, such as a duplicate or an unforeseen extra: three
    // texts from Commande, two returns of Raison, one assignment to erreur.
    EXPECT_EQ(textes.size(), 6) << textes.join(QStringLiteral(" | ")).toStdString();
}

TEST(MessagesDuCode, MorceauxDansLOrdreEtBlancs) {
    const QString aide = TexteSansBalises(QStringLiteral(
        "<p>Erreur de format : <b>12</b> bits\n   par échantillon &amp; «\u00a0x\u00a0»</p>"));
    EXPECT_EQ(aide, QStringLiteral("Erreur de format : 12 bits par échantillon & «\u00a0x\u00a0»"));
    EXPECT_TRUE(ContientDansLOrdre(
        aide, {QStringLiteral("Erreur de format"), QStringLiteral("bits par échantillon")}));
    EXPECT_FALSE(ContientDansLOrdre(
        aide, {QStringLiteral("bits par échantillon"), QStringLiteral("Erreur de format")}));
    // The order is right here, so the gap alone causes the refusal: about 40 characters separate
    // "Erreur" from "x", over the limit of 10 but under the default of 60.
    EXPECT_FALSE(ContientDansLOrdre(aide, {QStringLiteral("Erreur"), QStringLiteral("x")}, 10));
    // Une espace insécable n'est pas un blanc : elle ne se confond pas avec une espace.
    EXPECT_FALSE(aide.contains(QStringLiteral("« x »")));
}
