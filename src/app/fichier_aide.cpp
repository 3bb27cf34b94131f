/*
 * Turns an XHTML help text into a list of sections plus a sorted keyword index, and answers
 * lookups by identifier or by keyword. File bytes become UTF-8 text, then an XML token loop hands
 * each section element to a sub-reader that advances the same stream reader; the finished list
 * moves into the index object, whose constructor gathers the keywords. Malformed input leaves by
 * exception, so an object returned by the parser has at least one section and no repeated
 * identifier. Comparisons that ignore case and accents go through one folding function.
 */
#include "app/fichier_aide.h"

#include "common/erreur_signalee.h"
#include "common/erreur_systeme.h"
#include "common/ouverture_ordinaire.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

// Compatibility decomposition splits an accented letter into its base letter and a combining mark,
// and the marks are then dropped: « Été » becomes E, mark, t, e, mark, and comes out as « ete ».
QString FormeSansAccents(const QString& mot) {
    const QString decompose = mot.normalized(QString::NormalizationForm_KD);
    QString forme;
    forme.reserve(decompose.size());
    for (const QChar c : decompose) {
        if (c.category() != QChar::Mark_NonSpacing) {
            forme.append(c.toLower());
        }
    }
    return forme;
}

QStringList FiltrerMotsCles(const QStringList& mots, const QString& filtre) {
    const QString cherche = FormeSansAccents(filtre.trimmed());
    QStringList gardes;
    for (const QString& mot : mots) {
        if (FormeSansAccents(mot).contains(cherche)) {
            gardes << mot;
        }
    }
    return gardes;
}

FichierAide::FichierAide(QList<RubriqueAide> rubriques) : rubriques_(std::move(rubriques)) {
    QSet<QString> vus;
    // Walks the member, not the parameter, which has already been moved from.
    for (const RubriqueAide& r : rubriques_) {
        for (const QString& mot : r.motsCles) {
            // Duplicates are judged on the exact spelling, so « Écho » and « echo » would both
            // stay in the index.
            if (!vus.contains(mot)) {
                vus.insert(mot);
                motsCles_ << mot;
            }
        }
    }
    // Ordre d'un index imprimé : « échantillon » parmi les « e », pas après « z ».
    std::stable_sort(motsCles_.begin(), motsCles_.end(), [](const QString& a, const QString& b) {
        // The folded forms decide first; the raw spelling only separates equal forms, so that «
        // Echo » comes before « Écho » whatever the order in the file.
        const QString fa = FormeSansAccents(a);
        const QString fb = FormeSansAccents(b);
        return fa != fb ? fa < fb : a < b;
    });
}

// The pointer leads into this object's own list and must not outlive it.
const RubriqueAide* FichierAide::rubrique(const QString& identifiant) const {
    for (const RubriqueAide& r : rubriques_) {
        if (r.identifiant == identifiant) {
            return &r;
        }
    }
    return nullptr;
}

QString FichierAide::motCle(const QString& mot) const {
    // The exact spelling is tried first: when two keywords fold to the same form, each must still
    // find itself rather than the first of the pair.
    if (motsCles_.contains(mot)) {
        return mot;
    }
    const QString forme = FormeSansAccents(mot);
    for (const QString& m : motsCles_) {
        if (FormeSansAccents(m) == forme) {
            return m;
        }
    }
    return {};
}

QList<const RubriqueAide*> FichierAide::rubriquesDuMot(const QString& mot) const {
    // Sections store keywords as written, so the request is first brought back to the index
    // spelling: « FREQUENCE » becomes « Fréquence », then sections listing exactly that word are
    // kept.
    const QString exact = motCle(mot);
    QList<const RubriqueAide*> trouvees;
    if (exact.isEmpty()) {
        return trouvees;
    }
    for (const RubriqueAide& r : rubriques_) {
        if (r.motsCles.contains(exact)) {
            trouvees << &r;
        }
    }
    return trouvees;
}

namespace {

// The line given is where the reader stands at the time of the call. Since this never returns,
// LireSection may end on it without a return value.
[[noreturn]] void Refuser(const QXmlStreamReader& lecteur, const QString& raison) {
    throw ErreurSignalee(QStringLiteral("Fichier d'aide mal formé, ligne %1 : %2")
                             .arg(lecteur.lineNumber())
                             .arg(raison));
}

// Blank pieces are dropped: « écho; ;durée » gives two words, « écho » and « durée ».
QStringList MotsDeListe(QStringView liste) {
    QStringList mots;
    for (QStringView mot : liste.split(QLatin1Char(';'))) {
        mot = mot.trimmed();
        if (!mot.isEmpty()) {
            mots << mot.toString();
        }
    }
    return mots;
}

// Lit une section déjà ouverte jusqu'à sa balise fermante ; le contenu est recopié
// tel quel depuis le texte source, entre la fin de la balise ouvrante et le début
// de la fermante.
RubriqueAide LireSection(QXmlStreamReader& lecteur, const QString& texte) {
    RubriqueAide rubrique;
    rubrique.identifiant = lecteur.attributes().value(QStringLiteral("id")).toString();
    rubrique.motsCles = MotsDeListe(lecteur.attributes().value(QStringLiteral("data-mots")));
    if (rubrique.identifiant.isEmpty()) {
        Refuser(lecteur, QStringLiteral("section sans identifiant"));
    }
    // Offsets are used directly as indexes into texte, so the reader must have been built on that
    // same string. With <section id="a"><p>x</p></section>, debut is 16, the end of </p> is 24,
    // and mid(16, 8) gives <p>x</p>.
    const qint64 debut = lecteur.characterOffset();
    qint64 finPrecedente = debut;
    // Counts the elements open inside the section; an end tag met at zero is therefore the
    // section's own.
    int profondeur = 0;
    bool dansTitre = false;
    while (!lecteur.atEnd()) {
        const QXmlStreamReader::TokenType jeton = lecteur.readNext();
        if (jeton == QXmlStreamReader::StartElement) {
            ++profondeur;
            // Once some title text has been collected, later h1 elements no longer change it.
            if (lecteur.name() == QLatin1String("h1") && rubrique.titre.isEmpty()) {
                dansTitre = true;
            } else if (lecteur.name() == QLatin1String("section")) {
                Refuser(lecteur, QStringLiteral("section dans une section"));
            }
        } else if (jeton == QXmlStreamReader::EndElement) {
            if (profondeur == 0) {
                rubrique.html = texte.mid(debut, finPrecedente - debut).trimmed();
                rubrique.titre = rubrique.titre.simplified();
                if (rubrique.titre.isEmpty()) {
                    rubrique.titre = rubrique.identifiant;
                }
                return rubrique;
            }
            --profondeur;
            if (lecteur.name() == QLatin1String("h1")) {
                dansTitre = false;
            }
        } else if (jeton == QXmlStreamReader::Characters && dansTitre) {
            // Text inside elements nested in the h1 is added too, since the flag only drops at the
            // closing h1.
            rubrique.titre += lecteur.text();
        }
        // Updated after the token is handled, so that when the closing tag is read this still
        // holds the offset just before it.
        finPrecedente = lecteur.characterOffset();
    }
    Refuser(lecteur,
            lecteur.hasError() ? lecteur.errorString() : QStringLiteral("section non refermée"));
}

} // namespace

FichierAide AnalyserFichierAide(const QString& texte) {
    QXmlStreamReader lecteur(texte);
    QList<RubriqueAide> rubriques;
    QSet<QString> identifiants;
    while (!lecteur.atEnd()) {
        if (lecteur.readNext() == QXmlStreamReader::StartElement &&
            lecteur.name() == QLatin1String("section")) {
            RubriqueAide rubrique = LireSection(lecteur, texte);
            if (identifiants.contains(rubrique.identifiant)) {
                Refuser(
                    lecteur,
                    QStringLiteral("identifiant %1 employé deux fois").arg(rubrique.identifiant));
            }
            identifiants.insert(rubrique.identifiant);
            rubriques << std::move(rubrique);
        }
    }
    // atEnd() is also true after an error: without this test, a text cut short between two
    // sections would pass with the sections read so far. Testing it before the empty list also
    // reports a syntax error as such.
    if (lecteur.hasError()) {
        Refuser(lecteur, lecteur.errorString());
    }
    if (rubriques.isEmpty()) {
        throw ErreurSignalee(QStringLiteral("Fichier d'aide sans aucune rubrique"));
    }
    return FichierAide(std::move(rubriques));
}

FichierAide LireFichierAide(const QString& chemin) {
    // Un tube ou un dossier au nom du fichier d'aide est refusé sans attendre.
    const int descripteur = OuvrirFichierOrdinaire(chemin, O_RDONLY);
    // Once fdopen succeeds, the stream owns the descriptor and fclose closes both; if it fails,
    // the descriptor must still be closed by hand.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> fichier(::fdopen(descripteur, "rb"),
                                                                  &std::fclose);
    if (!fichier) {
        // Saved at once, because close may overwrite errno.
        const int numeroErreur = errno;
        ::close(descripteur);
        throw ErreurSignalee(TexteErreurSysteme(numeroErreur));
    }
    QByteArray octets;
    char tampon[8192];
    std::size_t lus = 0;
    while ((lus = std::fread(tampon, 1, sizeof tampon, fichier.get())) > 0) {
        octets.append(tampon, static_cast<qsizetype>(lus));
    }
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
    if (std::ferror(fichier.get())) {
        throw ErreurSignalee(TexteErreurSysteme(errno));
    }
    // Invalid UTF-8 bytes do not fail here: they become replacement characters.
    return AnalyserFichierAide(QString::fromUtf8(octets));
}
