#include "app/messages_du_code.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

enum class Genre { Identifiant, Chaine, Autre };

struct Jeton {
    Genre genre;
    QString texte; // une chaîne : son contenu, séquences d'échappement traduites
    int ligne;
};

struct Source {
    QString fichier;
    QList<Jeton> jetons;
};

// Séquence d'échappement commencée en s[i] (après la barre oblique) : le caractère et la
// longueur lue.
std::pair<QChar, qsizetype> Echappement(const QString& s, qsizetype i) {
    const QChar c = s[i];
    switch (c.unicode()) {
    case 'n':
        return {QLatin1Char('\n'), 1};
    case 't':
        return {QLatin1Char('\t'), 1};
    case 'r':
        return {QLatin1Char('\r'), 1};
    default:
        break;
    }
    if (c >= QLatin1Char('0') && c <= QLatin1Char('7')) {
        qsizetype n = 0;
        int valeur = 0;
        while (n < 3 && i + n < s.size() && s[i + n] >= QLatin1Char('0') &&
               s[i + n] <= QLatin1Char('7')) {
            valeur = valeur * 8 + (s[i + n].unicode() - '0');
            ++n;
        }
        return {QChar(valeur), n};
    }
    return {c, 1}; // \" \\ \'
}

// Découpage C++ juste assez fin pour suivre les appels : commentaires et directives du
// préprocesseur sautés, littéraux (chaînes et caractères) lus avec leur contenu.
QList<Jeton> Decouper(const QString& s) {
    QList<Jeton> jetons;
    int ligne = 1;
    bool debutLigne = true;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c == QLatin1Char('\n')) {
            ++ligne;
            ++i;
            debutLigne = true;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (debutLigne && c == QLatin1Char('#')) {
            while (i < s.size() && (s[i] != QLatin1Char('\n') || s[i - 1] == QLatin1Char('\\'))) {
                ligne += s[i] == QLatin1Char('\n') ? 1 : 0;
                ++i;
            }
            continue;
        }
        debutLigne = false;
        if (s.mid(i, 2) == QLatin1String("//")) {
            while (i < s.size() && s[i] != QLatin1Char('\n')) {
                ++i;
            }
            continue;
        }
        if (s.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype fin = s.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype arret = fin < 0 ? s.size() : fin + 2;
            ligne += static_cast<int>(s.mid(i, arret - i).count(QLatin1Char('\n')));
            i = arret;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            QString contenu;
            qsizetype j = i + 1;
            while (j < s.size() && s[j] != c) {
                if (s[j] == QLatin1Char('\\') && j + 1 < s.size()) {
                    const auto [caractere, longueur] = Echappement(s, j + 1);
                    contenu += caractere;
                    j += 1 + longueur;
                } else {
                    contenu += s[j++];
                }
            }
            jetons.push_back({Genre::Chaine, contenu, ligne});
            i = j + 1;
            continue;
        }
        if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
            qsizetype j = i;
            while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('_'))) {
                ++j;
            }
            const QString mot = s.mid(i, j - i);
            // Préfixes de littéraux (u8"…", u"…", L"…") : le littéral suit.
            const bool prefixe = j < s.size() && s[j] == QLatin1Char('"') &&
                                 (mot == QLatin1String("u8") || mot == QLatin1String("u") ||
                                  mot == QLatin1String("L"));
            if (!prefixe) {
                jetons.push_back({Genre::Identifiant, mot, ligne});
            }
            i = j;
            continue;
        }
        const QString deux = s.mid(i, 2);
        if (deux == QLatin1String("::") || deux == QLatin1String("->") ||
            deux == QLatin1String("==") || deux == QLatin1String("+=") ||
            deux == QLatin1String("!=")) {
            jetons.push_back({Genre::Autre, deux, ligne});
            i += 2;
            continue;
        }
        jetons.push_back({Genre::Autre, QString(c), ligne});
        ++i;
    }
    return jetons;
}

bool Est(const QList<Jeton>& j, qsizetype i, const char* texte) {
    return i >= 0 && i < j.size() && j[i].genre != Genre::Chaine &&
           j[i].texte == QLatin1String(texte);
}

// Indice de la parenthèse (ou accolade) qui ferme celle de l'indice ouvrant.
qsizetype Fermante(const QList<Jeton>& j, qsizetype ouvrant) {
    const QString ouvre = j[ouvrant].texte;
    const QString ferme = ouvre == QLatin1String("(") ? QStringLiteral(")") : QStringLiteral("}");
    int profondeur = 0;
    for (qsizetype i = ouvrant; i < j.size(); ++i) {
        if (j[i].genre == Genre::Chaine) {
            continue;
        }
        profondeur += j[i].texte == ouvre ? 1 : j[i].texte == ferme ? -1 : 0;
        if (profondeur == 0) {
            return i;
        }
    }
    return j.size();
}

// Indice de la parenthèse qui ouvre celle, fermante, de l'indice ferme.
qsizetype Ouvrante(const QList<Jeton>& j, qsizetype ferme) {
    int profondeur = 0;
    for (qsizetype i = ferme; i >= 0; --i) {
        if (j[i].genre == Genre::Chaine) {
            continue;
        }
        profondeur += j[i].texte == QLatin1String(")")   ? 1
                      : j[i].texte == QLatin1String("(") ? -1
                                                         : 0;
        if (profondeur == 0) {
            return i;
        }
    }
    return -1;
}

// Fin d'une expression commencée à debut : le « ; » hors de toute parenthèse.
qsizetype FinExpression(const QList<Jeton>& j, qsizetype debut) {
    int profondeur = 0;
    for (qsizetype i = debut; i < j.size(); ++i) {
        if (j[i].genre == Genre::Chaine) {
            continue;
        }
        const QString& t = j[i].texte;
        if (t == QLatin1String("(") || t == QLatin1String("{")) {
            ++profondeur;
        } else if (t == QLatin1String(")") || t == QLatin1String("}")) {
            if (--profondeur < 0) {
                return i;
            }
        } else if (t == QLatin1String(";") && profondeur == 0) {
            return i;
        }
    }
    return j.size();
}

// Mots qui ne font que porter un littéral ou enchaîner des morceaux.
bool Transparent(const Jeton& t) {
    static const QSet<QString> mots{QStringLiteral("QStringLiteral"),
                                    QStringLiteral("QLatin1String"),
                                    QStringLiteral("QLatin1Char"),
                                    QStringLiteral("QString"),
                                    QStringLiteral("QChar"),
                                    QStringLiteral("("),
                                    QStringLiteral(")"),
                                    QStringLiteral("+"),
                                    QStringLiteral("fromUtf8"),
                                    QStringLiteral("::")};
    return t.genre != Genre::Chaine && mots.contains(t.texte);
}

// Vrai si le jeton i commence une instruction (une affectation, pas une déclaration).
bool DebutInstruction(const QList<Jeton>& j, qsizetype i) {
    return i == 0 || Est(j, i - 1, ";") || Est(j, i - 1, "{") || Est(j, i - 1, "}");
}

// Début de la fonction qui contient le jeton i : l'accolade ouvrante la plus extérieure
// qui suit une liste de paramètres (les lambdas en font partie), 0 hors de toute fonction.
qsizetype DebutFonction(const QList<Jeton>& j, qsizetype i) {
    qsizetype debut = 0;
    int profondeur = 0;
    for (qsizetype k = i; k >= 0; --k) {
        if (j[k].genre == Genre::Chaine) {
            continue;
        }
        if (j[k].texte == QLatin1String("}")) {
            ++profondeur;
        } else if (j[k].texte == QLatin1String("{") && --profondeur < 0) {
            profondeur = 0;
            qsizetype avant = k - 1;
            while (Est(j, avant, "const") || Est(j, avant, "noexcept") ||
                   Est(j, avant, "override") || Est(j, avant, "mutable")) {
                --avant;
            }
            if (!Est(j, avant, ")")) {
                break; // espace de noms ou classe : la fonction commence plus bas
            }
            debut = k;
        }
    }
    return debut;
}

bool MotCle(const QString& mot) {
    static const QSet<QString> mots{QStringLiteral("return"), QStringLiteral("throw"),
                                    QStringLiteral("else"), QStringLiteral("case"),
                                    QStringLiteral("co_return")};
    return mots.contains(mot);
}

class Analyse {
public:
    explicit Analyse(QList<Source> sources) : sources_(std::move(sources)) {}

    QList<MessageDuCode> messages() {
        trouverRelais();
        QList<MessageDuCode> tous;
        pourChaqueAppel(false, [&](const Source& source, qsizetype i, qsizetype fin) {
            // Les textes passés en arguments ; pour une infobulle, ceux que rend la fonction.
            QList<QStringList> textes = possibilites(source, i + 1, fin, 0);
            if (Infobulles().contains(source.jetons[i].texte)) {
                textes += retours(source.jetons[i].texte, 0);
            }
            for (const QStringList& morceaux : textes) {
                tous.push_back(
                    {source.fichier, source.jetons[i].ligne, source.jetons[i].texte, morceaux});
            }
        });
        return tous;
    }

private:
    // Les fonctions qui passent l'un de leurs paramètres de texte (QString) à une fonction
    // de la liste : un nouvel intermédiaire est suivi sans être ajouté à la main. Un seul
    // niveau, pour ne pas suivre les chemins de fichiers jusqu'au journal ; une fonction
    // qu'aucun en-tête ne déclare ne vaut que dans son fichier (deux fonctions locales de
    // même nom ne se confondent pas).
    void trouverRelais() {
        pourChaqueAppel(true, [&](const Source& source, qsizetype i, qsizetype fin) {
            const QString nom = relaisDeParametre(source.jetons, i, fin);
            if (!nom.isEmpty()) {
                relais_[nom].insert(source.fichier);
            }
        });
        for (const Source& source : sources_) {
            if (!source.fichier.endsWith(QLatin1String(".h"))) {
                continue;
            }
            for (qsizetype i = 0; i + 1 < source.jetons.size(); ++i) {
                if (relais_.contains(source.jetons[i].texte) && Est(source.jetons, i + 1, "(")) {
                    publics_.insert(source.jetons[i].texte);
                }
            }
        }
    }

    bool montre(const QString& nom, const QString& fichier, bool listeSeule) const {
        if (FonctionsQuiMontrent().contains(nom)) {
            return true;
        }
        return !listeSeule && relais_.contains(nom) &&
               (publics_.contains(nom) || relais_[nom].contains(fichier));
    }

    // f(source, i, fin) pour chaque appel d'une fonction qui montre (de la liste seule, ou
    // relais compris).
    template <typename F> void pourChaqueAppel(bool listeSeule, F f) const {
        for (const Source& source : sources_) {
            for (qsizetype i = 0; i < source.jetons.size(); ++i) {
                qsizetype fin = 0;
                if (source.jetons[i].genre == Genre::Identifiant &&
                    montre(source.jetons[i].texte, source.fichier, listeSeule) &&
                    appel(source.jetons, i, fin)) {
                    f(source, i, fin);
                }
            }
        }
    }

    // Vrai si le jeton i appelle la fonction qu'il nomme (ou donne sa valeur à une sortie
    // d'erreur de ce nom) ; fin : la fin de ses arguments.
    static bool appel(const QList<Jeton>& j, qsizetype i, qsizetype& fin) {
        if (definition(j, i)) {
            return false;
        }
        const bool membre = Est(j, i - 1, ".") || Est(j, i - 1, "->");
        if (Est(j, i + 1, "(")) {
            fin = Fermante(j, i + 1);
        } else if (Est(j, i + 1, "=") && DebutInstruction(j, membre ? i - 2 : i)) {
            fin = FinExpression(j, i + 2); // texte d'erreur rendu à l'appelant
        } else {
            return false;
        }
        // La sortie standard porte des résultats (l'usage), pas des messages.
        return std::none_of(j.begin() + i + 1, j.begin() + fin, [](const Jeton& t) {
            return t.genre == Genre::Identifiant && t.texte == QLatin1String("stdout");
        });
    }

    // Nom de la fonction qui contient l'appel i si elle lui passe l'un de ses paramètres de
    // texte, vide sinon.
    static QString relaisDeParametre(const QList<Jeton>& j, qsizetype i, qsizetype fin) {
        const qsizetype corps = DebutFonction(j, i);
        qsizetype ferme = corps - 1;
        while (Est(j, ferme, "const") || Est(j, ferme, "noexcept") || Est(j, ferme, "override") ||
               Est(j, ferme, "mutable")) {
            --ferme;
        }
        if (corps == 0 || !Est(j, ferme, ")")) {
            return {};
        }
        const qsizetype ouvre = Ouvrante(j, ferme);
        if (ouvre < 1 || j[ouvre - 1].genre != Genre::Identifiant) {
            return {}; // lambda
        }
        // Paramètres de type QString : le dernier nom de chaque déclaration qui le cite.
        QSet<QString> textes;
        bool texte = false;
        bool valeurParDefaut = false;
        QString dernier;
        for (qsizetype k = ouvre + 1; k <= ferme; ++k) {
            if (Est(j, k, ",") || k == ferme) {
                if (texte && !dernier.isEmpty()) {
                    textes.insert(dernier);
                }
                texte = false;
                valeurParDefaut = false;
                dernier.clear();
            } else if (Est(j, k, "=")) {
                valeurParDefaut = true;
            } else if (j[k].genre == Genre::Identifiant && !valeurParDefaut) {
                texte = texte || j[k].texte == QLatin1String("QString");
                dernier = j[k].texte;
            }
        }
        for (qsizetype k = i + 1; k < fin; ++k) {
            if (j[k].genre == Genre::Identifiant && textes.contains(j[k].texte) &&
                !Est(j, k - 1, ".") && !Est(j, k - 1, "->") && !Est(j, k + 1, "::")) {
                return j[ouvre - 1].texte;
            }
        }
        return {};
    }

    // Vrai pour la déclaration ou la définition d'une fonction de ce nom, pas un appel.
    static bool definition(const QList<Jeton>& j, qsizetype i) {
        if (i > 0 && j[i - 1].genre == Genre::Identifiant && !MotCle(j[i - 1].texte)) {
            return true;
        }
        return Est(j, i - 1, "::") && i >= 3 && j[i - 2].genre == Genre::Identifiant &&
               (j[i - 3].genre == Genre::Identifiant || Est(j, i - 3, "&") || Est(j, i - 3, "*") ||
                Est(j, i - 3, ">"));
    }

    // Les textes possibles de l'expression [debut, fin[ : ses propres morceaux, puis ceux
    // des fonctions appelées et des variables lues qui en fournissent.
    QList<QStringList> possibilites(const Source& source, qsizetype debut, qsizetype fin,
                                    int profondeur) {
        const QList<Jeton>& j = source.jetons;
        QList<QStringList> resultat;
        QStringList morceaux;
        QString courant;
        auto couper = [&] {
            // Les commandes du terminal (effacer la ligne…) ne se lisent pas.
            static const QRegularExpression terminal(QStringLiteral("\x1b\\[[0-9;]*[A-Za-z]"));
            const QString m = ReduireBlancs(QString(courant).remove(terminal));
            if (std::any_of(m.begin(), m.end(), [](QChar c) { return c.isLetterOrNumber(); })) {
                morceaux << m;
            }
            courant.clear();
        };
        for (qsizetype i = debut; i < fin; ++i) {
            if (j[i].genre == Genre::Chaine) {
                // %1, %2… : une partie calculée au milieu du littéral.
                const QStringList parties =
                    j[i].texte.split(QRegularExpression(QStringLiteral("%\\d")));
                for (qsizetype p = 0; p < parties.size(); ++p) {
                    if (p > 0) {
                        couper();
                    }
                    courant += parties[p];
                }
                continue;
            }
            if (Transparent(j[i])) {
                continue;
            }
            couper();
            const bool libre = j[i].genre == Genre::Identifiant && !Est(j, i - 1, ".") &&
                               !Est(j, i - 1, "->") && !Est(j, i + 1, "::");
            if (libre && Est(j, i + 1, "(")) {
                // Une fonction appelée : ce qu'elle rend, pas ce qu'elle reçoit (le nom de la
                // variable d'environnement lue, par exemple).
                if (!Est(j, i - 1, "::") && profondeur < 4) {
                    resultat += retours(j[i].texte, profondeur);
                }
                i = Fermante(j, i + 1);
            } else if (libre && !Est(j, i - 1, "::") && profondeur < 4) {
                resultat += affectations(source, j[i].texte, i, profondeur);
            }
        }
        couper();
        if (!morceaux.isEmpty()) {
            resultat.prepend(morceaux);
        }
        return resultat;
    }

    // Ce que rendent les return de la fonction nom, où qu'elle soit définie.
    QList<QStringList> retours(const QString& nom, int profondeur) {
        QList<QStringList> resultat;
        if (vues_.contains(nom)) {
            return resultat;
        }
        vues_.insert(nom);
        for (const Source& source : sources_) {
            const QList<Jeton>& j = source.jetons;
            for (qsizetype i = 0; i + 1 < j.size(); ++i) {
                if (j[i].genre != Genre::Identifiant || j[i].texte != nom || !Est(j, i + 1, "(")) {
                    continue;
                }
                qsizetype apres = Fermante(j, i + 1) + 1;
                while (Est(j, apres, "const") || Est(j, apres, "noexcept") ||
                       Est(j, apres, "override")) {
                    ++apres;
                }
                if (!Est(j, apres, "{")) {
                    continue;
                }
                const qsizetype finCorps = Fermante(j, apres);
                for (qsizetype k = apres; k < finCorps; ++k) {
                    if (j[k].genre == Genre::Identifiant && j[k].texte == QLatin1String("return")) {
                        resultat +=
                            possibilites(source, k + 1, FinExpression(j, k + 1), profondeur + 1);
                    }
                }
            }
        }
        vues_.remove(nom);
        return resultat;
    }

    // Ce qu'a reçu la variable nom avant l'indice avant, dans la même fonction.
    QList<QStringList> affectations(const Source& source, const QString& nom, qsizetype avant,
                                    int profondeur) {
        const QList<Jeton>& j = source.jetons;
        QList<QStringList> resultat;
        for (qsizetype i = DebutFonction(j, avant); i < avant; ++i) {
            if (j[i].genre == Genre::Identifiant && j[i].texte == nom && !Est(j, i - 1, ".") &&
                !Est(j, i - 1, "->") && (Est(j, i + 1, "=") || Est(j, i + 1, "+="))) {
                resultat += possibilites(source, i + 2, FinExpression(j, i + 2), profondeur + 1);
            }
        }
        return resultat;
    }

    QList<Source> sources_;
    QSet<QString> vues_;
    QHash<QString, QSet<QString>> relais_; // nom → fichiers où il est défini
    QSet<QString> publics_;
};

} // namespace

QString ReduireBlancs(const QString& texte) {
    static const QRegularExpression blancs(QStringLiteral("[ \\t\\r\\n]+"));
    return QString(texte).replace(blancs, QStringLiteral(" ")).trimmed();
}

const QStringList& Infobulles() {
    static const QStringList noms{QStringLiteral("SurvolTemps"), QStringLiteral("SurvolFrequence"),
                                  QStringLiteral("SurvolSonagramme")};
    return noms;
}

const QStringList& FonctionsQuiMontrent() {
    static const QStringList noms{
        // Boîtes « Avertissement », « Erreur » et « Information » (Oui, Non).
        QStringLiteral("avertissement"), QStringLiteral("erreur"), QStringLiteral("question"),
        // Barre d'état : panneaux et jauge ; infobulles des vues.
        QStringLiteral("panneau"), QStringLiteral("afficherProgression"),
        QStringLiteral("SurvolTemps"), QStringLiteral("SurvolFrequence"),
        // Lecture sous le pointeur et message de la fenêtre du sonagramme.
        QStringLiteral("SurvolSonagramme"), QStringLiteral("afficherMessage"),
        // Échecs montrés par le rapport général d'erreurs.
        QStringLiteral("ErreurSignalee"),
        // Sorties de sonagrix-lot (sa fonction d'écriture des messages) et du programme
        // lancé sans affichage.
        QStringLiteral("ecrire"), QStringLiteral("fputs")};
    return noms;
}

namespace {

QList<Source> LireSources(const QString& racine) {
    QList<Source> sources;
    QDirIterator it(racine, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        QFile fichier(chemin);
        if (fichier.open(QIODevice::ReadOnly)) {
            sources.push_back(
                {chemin.mid(racine.size() + 1), Decouper(QString::fromUtf8(fichier.readAll()))});
        }
    }
    std::sort(sources.begin(), sources.end(),
              [](const Source& a, const Source& b) { return a.fichier < b.fichier; });
    return sources;
}

} // namespace

QList<MessageDuCode> MessagesDuCode(const QString& racine) {
    return Analyse(LireSources(racine)).messages();
}

QSet<QString> IdentifiantsDuCode(const QString& racine) {
    QSet<QString> noms;
    for (const Source& source : LireSources(racine)) {
        for (const Jeton& jeton : source.jetons) {
            if (jeton.genre == Genre::Identifiant) {
                noms.insert(jeton.texte);
            }
        }
    }
    return noms;
}

QString TexteSansBalises(const QString& html) {
    QString texte = html;
    texte.remove(QRegularExpression(QStringLiteral("<!--.*?-->"),
                                    QRegularExpression::DotMatchesEverythingOption));
    texte.remove(QRegularExpression(QStringLiteral("<style>.*?</style>"),
                                    QRegularExpression::DotMatchesEverythingOption));
    texte.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    texte.replace(QLatin1String("&lt;"), QLatin1String("<"));
    texte.replace(QLatin1String("&gt;"), QLatin1String(">"));
    texte.replace(QLatin1String("&quot;"), QLatin1String("\""));
    texte.replace(QLatin1String("&apos;"), QLatin1String("'"));
    texte.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return ReduireBlancs(texte);
}

bool ContientDansLOrdre(const QString& texte, const QStringList& morceaux, int ecart) {
    if (morceaux.isEmpty()) {
        return true;
    }
    for (qsizetype debut = texte.indexOf(morceaux[0]); debut >= 0;
         debut = texte.indexOf(morceaux[0], debut + 1)) {
        qsizetype fin = debut + morceaux[0].size();
        bool suivi = true;
        for (qsizetype m = 1; m < morceaux.size() && suivi; ++m) {
            const qsizetype p = texte.indexOf(morceaux[m], fin);
            suivi = p >= 0 && p - fin <= ecart;
            fin = p + morceaux[m].size();
        }
        if (suivi) {
            return true;
        }
    }
    return false;
}
