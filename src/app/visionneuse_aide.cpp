/*
 * Shows help sections in a non-modal dialog: a contents list, a filtered keyword index and a text
 * pane. List rows, links, filter, Back button and public calls all lead to afficher, which finds
 * the section and updates history, text and button. affichee_ is the section on screen and
 * ouverte_ the last one really opened; they differ only while a section is previewed during
 * typing. Because row changes themselves trigger display, code that fills or selects in the lists
 * usually blocks their signals. Until charger has supplied a help file, requests to show something
 * have no effect.
 */
#include "app/visionneuse_aide.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char* const StyleRubriques = "h1 { color: #000080; font-size: x-large; }"
                                   "h2 { color: #000080; font-size: large; }"
                                   "code { font-family: monospace; }"
                                   ".message { color: #800000; font-weight: bold; }";

QListWidget* Liste(const QString& nomObjet, QWidget* parent) {
    auto* liste = new QListWidget(parent);
    liste->setObjectName(nomObjet);
    return liste;
}

} // namespace

VisionneuseAide::VisionneuseAide(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RubriquesAide"));
    setWindowTitle(QStringLiteral("Rubriques d'aide"));
    setModal(false);
    resize(860, 580);
    creerControles();
    connecter();
}

void VisionneuseAide::creerControles() {
    onglets_ = new QTabWidget(this);
    onglets_->setObjectName(QStringLiteral("Onglets"));
    sommaire_ = Liste(QStringLiteral("ListeSommaire"), onglets_);
    onglets_->addTab(sommaire_, QStringLiteral("&Sommaire"));

    auto* index = new QWidget(onglets_);
    auto* colonne = new QVBoxLayout(index);
    auto* invite = new QLabel(QStringLiteral("&Tapez une partie du mot cherché :"), index);
    filtre_ = new QLineEdit(index);
    filtre_->setObjectName(QStringLiteral("FiltreIndex"));
    filtre_->setClearButtonEnabled(true);
    invite->setBuddy(filtre_);
    motsCles_ = Liste(QStringLiteral("MotsCles"), index);
    rubriquesTrouvees_ = Liste(QStringLiteral("RubriquesTrouvees"), index);
    rubriquesTrouvees_->setMaximumHeight(110);
    colonne->addWidget(invite);
    colonne->addWidget(filtre_);
    colonne->addWidget(motsCles_, 1);
    colonne->addWidget(new QLabel(QStringLiteral("Rubriques trouvées :"), index));
    colonne->addWidget(rubriquesTrouvees_);
    onglets_->addTab(index, QStringLiteral("&Index"));

    texte_ = new QTextBrowser(this);
    texte_->setObjectName(QStringLiteral("TexteAide"));
    // The browser must not follow links itself; suivreLien receives the click and looks the
    // section up in the loaded help.
    texte_->setOpenLinks(false);
    // Applies only to HTML set afterwards, so it has to be in place before the first section is
    // shown.
    texte_->document()->setDefaultStyleSheet(QString::fromUtf8(StyleRubriques));

    auto* separateur = new QSplitter(Qt::Horizontal, this);
    separateur->addWidget(onglets_);
    separateur->addWidget(texte_);
    // Extra width goes to the text pane, not to the tabs.
    separateur->setStretchFactor(1, 1);
    separateur->setSizes({300, 560});

    auto* boutons = new QDialogButtonBox(this);
    precedent_ = boutons->addButton(QStringLiteral("&Précédent"), QDialogButtonBox::ActionRole);
    precedent_->setObjectName(QStringLiteral("Precedent"));
    precedent_->setEnabled(false);
    // An auto-default button would be pressed by Enter in the dialog, whereas Enter in the filter
    // has to open the first keyword.
    precedent_->setAutoDefault(false);
    QPushButton* fermer =
        boutons->addButton(QStringLiteral("&Fermer"), QDialogButtonBox::RejectRole);
    fermer->setObjectName(QStringLiteral("Fermer"));
    fermer->setAutoDefault(false);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject); // Fermer et Échap

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(separateur, 1);
    disposition->addWidget(boutons);
}

void VisionneuseAide::connecter() {
    connect(sommaire_, &QListWidget::currentRowChanged, this, [this](int ligne) {
        // The row is -1 when the list has no current row, hence the lower bound.
        if (aide_ && ligne >= 0 && ligne < aide_->rubriques().size()) {
            afficher(aide_->rubriques().at(ligne).identifiant, Affichage::Ouvrir);
        }
    });
    connect(filtre_, &QLineEdit::textChanged, this, &VisionneuseAide::filtrer);
    // Entrée dans le filtre : le premier mot retenu, comme un clic sur lui.
    connect(filtre_, &QLineEdit::returnPressed, this, [this] {
        if (motsCles_->count() > 0) {
            motsCles_->setCurrentRow(0);
            // While typing, filtrer has already made row 0 current, so setCurrentRow emits nothing
            // and this direct call does the opening. If the signal did fire, the second call finds
            // the same section open and adds nothing to the history.
            choisirMotCle(0);
        }
    });
    // A lambda, because the signal carries only the row and a member pointer would not supply the
    // optional second argument.
    connect(motsCles_, &QListWidget::currentRowChanged, this,
            [this](int ligne) { choisirMotCle(ligne); });
    connect(rubriquesTrouvees_, &QListWidget::currentRowChanged, this,
            &VisionneuseAide::choisirRubriqueTrouvee);
    connect(texte_, &QTextBrowser::anchorClicked, this, &VisionneuseAide::suivreLien);
    connect(precedent_, &QPushButton::clicked, this, &VisionneuseAide::revenir);
}

void VisionneuseAide::charger(FichierAide aide) {
    aide_.emplace(std::move(aide));
    // Identifiers kept from a previous file may not exist in the new one, so the whole navigation
    // state starts again from nothing.
    affichee_.clear();
    ouverte_.clear();
    historique_.clear();
    precedent_->setEnabled(false);
    texte_->clear();
    {
        const QSignalBlocker bloque(sommaire_);
        sommaire_->clear();
        for (const RubriqueAide& r : aide_->rubriques()) {
            sommaire_->addItem(r.titre);
        }
    }
    // Clearing a non-empty field would emit textChanged; with the signal blocked, the explicit
    // call below refreshes the index exactly once in either case.
    const QSignalBlocker bloque(filtre_);
    filtre_->clear();
    filtrer(QString());
}

void VisionneuseAide::montrerIndex() {
    onglets_->setCurrentIndex(1);
    filtre_->clear();
    // Called directly because clearing a field that is already empty emits no signal.
    filtrer(QString());
    filtre_->setFocus();
    if (affichee_.isEmpty() && aide_) {
        // Relies on a non-empty list, which AnalyserFichierAide ensures by refusing a text without
        // sections.
        const QString premiere = aide_->rubriques().constFirst().identifiant;
        afficher(aide_->rubrique(QStringLiteral("IDH_tdm")) ? QStringLiteral("IDH_tdm") : premiere,
                 Affichage::Ouvrir);
    }
}

// An unknown identifier returns false before anything changes in the dialog.
bool VisionneuseAide::montrerRubrique(const QString& identifiant) {
    if (!aide_ || !aide_->rubrique(identifiant)) {
        return false;
    }
    onglets_->setCurrentIndex(0);
    afficher(identifiant, Affichage::Ouvrir);
    return true;
}

bool VisionneuseAide::montrerMotCle(const QString& mot) {
    if (!aide_) {
        return false;
    }
    const QString exact = aide_->motCle(mot);
    if (exact.isEmpty()) {
        return false;
    }
    onglets_->setCurrentIndex(1);
    {
        const QSignalBlocker bloque(filtre_);
        // Blocked so that the filter runs once, through the call that follows, and not a second
        // time through textChanged.
        filtre_->setText(exact);
    }
    filtrer(exact);
    // The filter keeps every word that contains the text, so the wanted one is not always first:
    // for « son », an « infrason » would sit in row 0 and « son » in row 1.
    const QList<QListWidgetItem*> lignes = motsCles_->findItems(exact, Qt::MatchExactly);
    const int ligne = lignes.isEmpty() ? 0 : motsCles_->row(lignes.constFirst());
    {
        const QSignalBlocker bloque(motsCles_);
        motsCles_->setCurrentRow(ligne);
    }
    // The row was set silently, so the opening is requested here; it replaces the preview that
    // filtrer may have shown.
    choisirMotCle(ligne);
    return true;
}

// With A open, typing that previews B then C leaves ouverte_ at A and the history untouched.
// Opening C then stores A in the history and sets ouverte_ to C. An unknown identifier changes
// nothing.
void VisionneuseAide::afficher(const QString& identifiant, Affichage affichage) {
    const RubriqueAide* rubrique = aide_ ? aide_->rubrique(identifiant) : nullptr;
    if (!rubrique) {
        return;
    }
    // Une rubrique entrevue pendant la frappe n'entre pas dans l'historique ; celle que
    // l'on ouvre ensuite (Entrée, clic) y range la dernière vraiment ouverte.
    if (affichage == Affichage::Ouvrir && identifiant != ouverte_) {
        if (!ouverte_.isEmpty()) {
            historique_ << ouverte_;
        }
        ouverte_ = identifiant;
    } else if (affichage == Affichage::Retour) {
        // Nothing is pushed on the way back; otherwise Back would swap between two sections
        // forever.
        ouverte_ = identifiant;
    }
    // A section already on screen is not loaded again, which keeps the reader's scroll position.
    if (identifiant != affichee_) {
        affichee_ = identifiant;
        texte_->setHtml(rubrique->html);
        const QSignalBlocker bloque(sommaire_);
        // The pointer leads into the same array that filled the contents list, so its distance
        // from the start is the row. The signal is blocked because it would call afficher again
        // with Ouvrir and turn a preview into a real opening.
        sommaire_->setCurrentRow(static_cast<int>(rubrique - aide_->rubriques().constData()));
    }
    precedent_->setEnabled(!historique_.isEmpty() || affichee_ != ouverte_);
}

void VisionneuseAide::filtrer(const QString& filtre) {
    if (!aide_) {
        return;
    }
    {
        const QSignalBlocker bloque(motsCles_);
        motsCles_->clear();
        motsCles_->addItems(FiltrerMotsCles(aide_->motsCles(), filtre));
    }
    // Tant qu'un mot est tapé, le premier mot retenu est choisi et sa rubrique montrée.
    if (!filtre.trimmed().isEmpty() && motsCles_->count() > 0) {
        // Blocked so that selecting the row does not open the section; the explicit call asks for
        // a preview only.
        const QSignalBlocker bloque(motsCles_);
        motsCles_->setCurrentRow(0);
        choisirMotCle(0, Affichage::Apercu);
    } else {
        // With a blank filter or no match, the found list is emptied but the text pane keeps its
        // section.
        const QSignalBlocker bloque(rubriquesTrouvees_);
        rubriquesTrouvees_->clear();
        trouvees_.clear();
    }
}

void VisionneuseAide::choisirMotCle(int ligne, Affichage affichage) {
    QListWidgetItem* element = motsCles_->item(ligne);
    // item() gives null for row -1 or past the end, which covers an emptied list.
    if (!aide_ || !element) {
        return;
    }
    // trouvees_ holds the identifiers of the rows of rubriquesTrouvees_ in the same order; both
    // must be filled and cleared together, since a row number is turned into a section through it.
    trouvees_.clear();
    {
        const QSignalBlocker bloque(rubriquesTrouvees_);
        rubriquesTrouvees_->clear();
        for (const RubriqueAide* r : aide_->rubriquesDuMot(element->text())) {
            trouvees_ << r->identifiant;
            rubriquesTrouvees_->addItem(r->titre);
        }
        // Selected silently, because the display below must use the mode received and not always
        // Ouvrir.
        rubriquesTrouvees_->setCurrentRow(trouvees_.isEmpty() ? -1 : 0);
    }
    if (!trouvees_.isEmpty()) {
        afficher(trouvees_.constFirst(), affichage);
    }
}

void VisionneuseAide::choisirRubriqueTrouvee(int ligne) {
    if (ligne >= 0 && ligne < trouvees_.size()) {
        afficher(trouvees_.at(ligne), Affichage::Ouvrir);
    }
}

void VisionneuseAide::suivreLien(const QUrl& lien) {
    // Les liens entre rubriques s'écrivent « #identifiant », comme dans un navigateur.
    if (lien.hasFragment()) {
        afficher(lien.fragment(), Affichage::Ouvrir);
    }
}

void VisionneuseAide::revenir() {
    // Depuis une rubrique entrevue, on revient d'abord à celle qui était ouverte.
    if (!ouverte_.isEmpty() && affichee_ != ouverte_) {
        afficher(ouverte_, Affichage::Retour);
    } else if (!historique_.isEmpty()) {
        afficher(historique_.takeLast(), Affichage::Retour);
    }
}
