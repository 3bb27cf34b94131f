#include "app/fichier_aide.h"
#include "app/messages_du_code.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#ifndef SONAGRIX_AIDE_SOURCE
#error "SONAGRIX_AIDE_SOURCE doit nommer le fichier d'aide livré"
#endif
#ifndef SONAGRIX_SOURCES
#error "SONAGRIX_SOURCES doit nommer le dossier des sources du programme"
#endif

namespace {

QString TexteLivre() {
    QFile fichier(QStringLiteral(SONAGRIX_AIDE_SOURCE));
    return fichier.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichier.readAll()) : QString();
}

QSet<QString> Liens(const QString& html) {
    static const QRegularExpression lien(QStringLiteral("href=\"#([^\"]*)\""));
    QSet<QString> cibles;
    for (const QRegularExpressionMatch& m : lien.globalMatch(html)) {
        cibles.insert(m.captured(1));
    }
    return cibles;
}

// Le texte que l'aide écrit elle-même : sans les exemples de code (<code>, <pre>) ni les
// textes du programme cités en tête d'explication.
QString PhrasesDeLAide() {
    QString html = TexteLivre();
    html.remove(QRegularExpression(QStringLiteral("<(code|pre)>.*?</\\1>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    html.remove(QRegularExpression(QStringLiteral("<p class=\"message\">.*?</p>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    return TexteSansBalises(html);
}

} // namespace

TEST(AideLivree, SommaireMotCleEtLiensQuiMenentQuelquePart) {
    const FichierAide aide = LireFichierAide(QStringLiteral(SONAGRIX_AIDE_SOURCE));
    const RubriqueAide* tdm = aide.rubrique(QStringLiteral("IDH_tdm"));
    ASSERT_NE(tdm, nullptr);
    ASSERT_FALSE(aide.rubriquesDuMot(QStringLiteral("Sommaire")).isEmpty());
    EXPECT_EQ(aide.rubriquesDuMot(QStringLiteral("Sommaire")).constFirst(), tdm);
    const QSet<QString> duSommaire = Liens(tdm->html);
    for (const RubriqueAide& r : aide.rubriques()) {
        EXPECT_FALSE(r.motsCles.isEmpty()) << r.identifiant.toStdString();
        EXPECT_NE(r.titre, r.identifiant) << "rubrique sans <h1> : " << r.identifiant.toStdString();
        if (&r != tdm) {
            EXPECT_TRUE(duSommaire.contains(r.identifiant))
                << "absente du sommaire : " << r.identifiant.toStdString();
        }
        for (const QString& cible : Liens(r.html)) {
            EXPECT_NE(aide.rubrique(cible), nullptr)
                << r.identifiant.toStdString() << " -> " << cible.toStdString();
        }
    }
}

// La liste des messages vient des sources : un texte ajouté au programme sans son
// explication fait échouer ce test.
TEST(AideLivree, ExpliqueChaqueTexteQueLeProgrammeMontre) {
    const QString aide = TexteSansBalises(TexteLivre());
    ASSERT_FALSE(aide.isEmpty());
    const QList<MessageDuCode> messages = MessagesDuCode(QStringLiteral(SONAGRIX_SOURCES));
    QSet<QString> appels;
    for (const MessageDuCode& m : messages) {
        appels.insert(m.appel);
        EXPECT_TRUE(ContientDansLOrdre(aide, m.morceaux))
            << m.fichier.toStdString() << ":" << m.ligne << " " << m.appel.toStdString() << " : « "
            << m.morceaux.join(QStringLiteral(" … ")).toStdString() << " »";
    }
    // Une fonction renommée ne doit pas rendre le test aveugle.
    for (const QString& appel : FonctionsQuiMontrent()) {
        EXPECT_TRUE(appels.contains(appel)) << "aucun texte trouvé pour " << appel.toStdString();
    }
    EXPECT_GT(messages.size(), 100);
}

// Une explication de message parle d'un texte que le programme a encore.
TEST(AideLivree, ChaqueMessageExpliqueExisteDansLeProgramme) {
    const QString html = TexteLivre();
    QStringList morceauxDuCode;
    for (const MessageDuCode& m : MessagesDuCode(QStringLiteral(SONAGRIX_SOURCES))) {
        morceauxDuCode << m.morceaux;
    }
    static const QRegularExpression paragraphe(QStringLiteral("<p class=\"message\">(.*?)</p>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    int nombre = 0;
    for (const QRegularExpressionMatch& p : paragraphe.globalMatch(html)) {
        ++nombre;
        const QString texte = TexteSansBalises(p.captured(1));
        // Le premier morceau fixe de l'explication (avant un « … ») est un début de texte du
        // programme, ou en contient un entier suivi de la partie calculée.
        QString debut;
        for (const QString& morceau : texte.split(QChar(0x2026))) {
            if (std::any_of(morceau.begin(), morceau.end(), [](QChar c) { return c.isLetter(); })) {
                debut = morceau.trimmed();
                break;
            }
        }
        const bool connu =
            std::any_of(morceauxDuCode.begin(), morceauxDuCode.end(), [&](const QString& m) {
                return m.startsWith(debut) || debut.startsWith(m);
            });
        EXPECT_TRUE(connu) << "message inconnu du programme : " << texte.toStdString();
    }
    EXPECT_GT(nombre, 30);
}

// L'aide parle la langue de l'utilisateur : aucun nom du code (IndiceZero, PhaseParTable…)
// dans ses titres et ses phrases, hors des exemples de code et des textes du programme.
TEST(AideLivree, AucunNomInterneDuCode) {
    const QString texte = PhrasesDeLAide();
    const QSet<QString> noms = IdentifiantsDuCode(QStringLiteral(SONAGRIX_SOURCES));
    // Un mot à majuscule intérieure (IndiceZero) ou à soulignement (IDH_tdm).
    static const QRegularExpression mot(QStringLiteral("\\b\\w*([a-z][A-Z]|_)\\w*\\b"));
    for (const QRegularExpressionMatch& m : mot.globalMatch(texte)) {
        EXPECT_FALSE(noms.contains(m.captured(0)))
            << "nom du code : " << m.captured(0).toStdString();
    }
}

// Typographie française dans le texte de l'aide : espace insécable avant « : ; ? ! » et
// à l'intérieur des guillemets. Les textes du programme, cités tels quels, et le code
// (<code>) sont mis à part.
TEST(AideLivree, EspacesInsecablesHorsDesTextesDuProgramme) {
    QString texte = PhrasesDeLAide();
    QStringList morceaux;
    static const QRegularExpression ponctuation(QStringLiteral("[:;?!«»]"));
    for (const MessageDuCode& m : MessagesDuCode(QStringLiteral(SONAGRIX_SOURCES))) {
        for (const QString& morceau : m.morceaux) {
            if (morceau.contains(ponctuation)) {
                morceaux << morceau;
            }
        }
    }
    // Les plus longs d'abord, pour qu'un texte ne soit pas coupé par un de ses morceaux.
    std::sort(morceaux.begin(), morceaux.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& m : morceaux) {
        texte.replace(m, QStringLiteral("¤"));
    }
    // « ligne … : … » : le « : » qui suit une partie calculée est celui du programme.
    texte.replace(QStringLiteral("… :"), QStringLiteral("…¤"));
    // Espace ordinaire avant la ponctuation haute, ou guillemet sans espace insécable.
    static const QRegularExpression faute(
        QStringLiteral("(.{0,30})( [:;?!»]|«[^\u00a0]|[^\u00a0]»)(.{0,30})"));
    ASSERT_TRUE(faute.isValid()) << faute.errorString().toStdString();
    for (const QRegularExpressionMatch& f : faute.globalMatch(texte)) {
        ADD_FAILURE() << "espace ordinaire : « " << f.captured(0).toStdString() << " »";
    }
}

// Les nombres de l'aide se lisent d'un bloc : espace insécable entre un nombre et son unité et
// autour du « = » de « N = 4096 », milliers groupés par une espace fine insécable dès cinq
// chiffres. Les textes du programme cités entre guillemets gardent leurs espaces.
TEST(AideLivree, NombresEtUnitesSansCoupure) {
    QString html = TexteLivre();
    for (const char* mis : {"<!--.*?-->", "<style>.*?</style>", "<(code|pre)>.*?</\\1>",
                            "<p class=\"message\">.*?</p>", "«[^»]*»"}) {
        html.remove(QRegularExpression(QString::fromUtf8(mis),
                                       QRegularExpression::DotMatchesEverythingOption));
    }
    // Une balise sépare deux mots (cases d'un tableau).
    const QString texte = TexteSansBalises(
        html.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" ")));
    const struct {
        const char* faute;
        QRegularExpression motif;
    } regles[] = {
        {"espace ordinaire avant l'unité",
         QRegularExpression(QStringLiteral(
             "\\d (kHz|Hz|ms|s|dB|bits|octets|Ko|Mo|Go|pixels|px|%|échantillons|points)(?!\\w)"))},
        {"égalité coupable", QRegularExpression(QStringLiteral("(?<!\\w)[NkeHf] = "))},
        {"milliers non groupés",
         QRegularExpression(QStringLiteral("(?<![\\w,.])\\d{5,}(?!\\w)(?![,.]\\d)"))},
    };
    for (const auto& r : regles) {
        ASSERT_TRUE(r.motif.isValid()) << r.faute;
        for (const QRegularExpressionMatch& m : r.motif.globalMatch(texte)) {
            const qsizetype debut = std::max<qsizetype>(0, m.capturedStart() - 30);
            ADD_FAILURE() << r.faute << " : « " << texte.mid(debut, 60).toStdString() << " »";
        }
    }
}
