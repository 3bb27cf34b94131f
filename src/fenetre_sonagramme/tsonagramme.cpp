// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenetre_sonagramme/tsonagramme.h"

#include "fenetre_sonagramme/enregistrer_sonagramme.h"
#include "fenetre_sonagramme/vue_sonagramme.h"
#include "sonagramme/clic_sonagramme.h"
#include "sonagramme/geometrie_sonagramme.h"
#include "sonagramme/lecture_sonagramme.h"
#include "sonagramme/trames.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/rapport_erreur.h"
#include "state/signal_charge.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Noms montrés des fenêtres, dans l'ordre de FenetresAnalyse.
const char* const NomsFenetres[] = {"Rectangulaire", "Hann", "Hamming", "Blackman",
                                    "Blackman-Harris"};

// The parent owns the list and deletes it with itself.
QComboBox* Liste(const QString& nom, QWidget* parent) {
    auto* liste = new QComboBox(parent);
    liste->setObjectName(nom);
    return liste;
}

} // namespace

// connecter comes after creerControles because it dereferences the controls created there. It also
// comes after their first filling, so setting the initial values starts no calculation.
TSonagramme::TSonagramme(EtatAnalyse& etat, Fenetre& principale)
    : etat_(etat), principale_(principale) {
    setObjectName(QStringLiteral("Sonagramme"));
    setWindowTitle(QStringLiteral("Sonagramme"));
    // Sa fermeture ne termine jamais le programme : seule la fenêtre principale le fait.
    setAttribute(Qt::WA_QuitOnClose, false);
    creerControles();
    creerMenus();
    connecter();
    resize(820, 560);
}

// The callbacks handed to calcul_ capture this, so the calculation is cancelled before the members
// they use are destroyed.
TSonagramme::~TSonagramme() {
    calcul_.annuler();
}

void TSonagramme::creerControles() {
    auto* centre = new QWidget(this);
    auto* disposition = new QVBoxLayout(centre);
    auto* reglages = new QHBoxLayout;
    disposition->addLayout(reglages);
    // The buddy link makes the letter marked by & in the label give the focus to the control
    // beside it.
    const auto etiquette = [&](const QString& texte, QWidget* controle) {
        auto* e = new QLabel(texte, centre);
        e->setBuddy(controle);
        reglages->addWidget(e);
        reglages->addWidget(controle);
    };
    taille_ = Liste(QStringLiteral("TailleTrames"), centre);
    // Each size is twice the previous one. The number is also stored as item data, which findData
    // and currentData use instead of the displayed text.
    for (int n = ReglagesSonagramme::TailleMin; n <= ReglagesSonagramme::TailleMax; n *= 2) {
        taille_->addItem(QString::number(n), n);
    }
    pas_ = Liste(QStringLiteral("PasTrames"), centre);
    fenetre_ = Liste(QStringLiteral("FenetreSonagramme"), centre);
    // The item data is the index in FenetresAnalyse, which lireControles uses to find the window
    // again. NomsFenetres must therefore keep the same order and have a name for each entry.
    for (std::size_t i = 0; i < FenetresAnalyse.size(); ++i) {
        fenetre_->addItem(QString::fromUtf8(NomsFenetres[i]), static_cast<int>(i));
    }
    dynamique_ = new QSpinBox(centre);
    dynamique_->setObjectName(QStringLiteral("Dynamique"));
    dynamique_->setRange(ReglagesSonagramme::DynamiqueMin, ReglagesSonagramme::DynamiqueMax);
    dynamique_->setSingleStep(10);
    dynamique_->setSuffix(QStringLiteral(" dB"));
    palette_ = Liste(QStringLiteral("Palette"), centre);
    palette_->addItem(QStringLiteral("Couleurs"), static_cast<int>(Palette::Couleurs));
    palette_->addItem(QStringLiteral("Gris"), static_cast<int>(Palette::Gris));
    etiquette(QStringLiteral("&Taille :"), taille_);
    etiquette(QStringLiteral("&Pas :"), pas_);
    etiquette(QStringLiteral("Fe&nêtre :"), fenetre_);
    etiquette(QStringLiteral("&Dynamique :"), dynamique_);
    etiquette(QStringLiteral("Pa&lette :"), palette_);
    reglages->addStretch(1);
    vue_ = new VueSonagramme(centre);
    vue_->definirSeparateur(etat_.Reglages.separateurDecimal);
    disposition->addWidget(vue_, 1);
    setCentralWidget(centre);

    lecture_ = new QLabel(this);
    lecture_->setObjectName(QStringLiteral("LectureSonagramme"));
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("MessageSonagramme"));
    jauge_ = new QProgressBar(this);
    jauge_->setObjectName(QStringLiteral("JaugeSonagramme"));
    jauge_->setRange(0, 1000);
    jauge_->setTextVisible(false);
    jauge_->setMaximumWidth(200);
    jauge_->hide();
    statusBar()->addWidget(lecture_, 1);
    statusBar()->addPermanentWidget(message_);
    statusBar()->addPermanentWidget(jauge_);

    const QSignalBlocker b1(taille_), b2(pas_), b3(fenetre_), b4(dynamique_);
    // The size is selected before remplirPas, which reads N from the current entry of this list.
    taille_->setCurrentIndex(taille_->findData(reglages_.taille));
    remplirPas();
    // This entry must match the initial reglages_.fenetre; otherwise the first change of any
    // control would look like a change of window and start a calculation.
    fenetre_->setCurrentIndex(1); // Hann
    dynamique_->setValue(reglages_.dynamique);
}

void TSonagramme::creerMenus() {
    menuBar()->setObjectName(QStringLiteral("MenuSonagramme"));
    const auto entree = [this](const QString& nom, const QString& legende, QKeySequence touche,
                               const std::function<void()>& commande) {
        auto* action = new QAction(legende, menuBar());
        action->setObjectName(nom);
        action->setShortcut(touche);
        menuBar()->addAction(action);
        // The command is captured by copy: the parameter refers to a temporary that is gone once
        // entree returns, while the action may be triggered much later.
        connect(action, &QAction::triggered, this, [this, commande] { executer(commande); });
    };
    entree(QStringLiteral("Enregistrer1"), QStringLiteral("&Enregistrer"), QKeySequence::Save,
           [this] { Enregistrer1Click(); });
    entree(QStringLiteral("Fermer1"), QStringLiteral("&Fermer"), QKeySequence(),
           [this] { close(); });
}

void TSonagramme::connecter() {
    // The lambda is local, so the connections below copy it; it captures only this and stays valid
    // as long as the window.
    const auto changement = [this] { executer([this] { lireControles(); }); };
    connect(taille_, &QComboBox::currentIndexChanged, this, [this, changement] {
        // The steps are refilled first, because lireControles reads size and step together.
        // remplirPas blocks the signals of pas_, so one change of size leads to one reading of the
        // controls.
        remplirPas();
        changement();
    });
    for (QComboBox* liste : {pas_, fenetre_, palette_}) {
        connect(liste, &QComboBox::currentIndexChanged, this, changement);
    }
    connect(dynamique_, &QSpinBox::valueChanged, this, changement);
    // The click changes the state of the main window, so it goes through executer like the menu
    // commands.
    vue_->surClic = [this](double temps) {
        executer([this, temps] { PlacerIntervalle(etat_, principale_, temps); });
    };
    vue_->surSurvol = [this](const std::optional<PointSonagramme>& point) {
        lecture_->setText(SurvolSonagramme(point, etat_.Reglages.separateurDecimal));
    };
    // While a calculation runs, its progress is polled about sixty times a second; suivreCalcul
    // stops the timer once nothing is running.
    minuterie_.setInterval(16);
    connect(&minuterie_, &QTimer::timeout, this, [this] { suivreCalcul(); });
}

void TSonagramme::executer(const std::function<void()>& commande) {
    AvecRapportErreurs(principale_.dialogues(), commande);
}

void TSonagramme::remplirPas() {
    // Le pas garde sa part de la taille (N/8, N/4, N/2 ou N) quand la taille change.
    const int n = taille_->currentData().toInt();
    // On a change of size, reglages_ still holds the old pair, since lireControles has not run
    // yet. With size 1024 and step 256, part is 4; if the new size is 2048, the step selected
    // becomes 2048 / 4 = 512. The inner max avoids a division by zero.
    const int part =
        reglages_.taille > 0 ? std::max(1, reglages_.taille / std::max(reglages_.pas, 1)) : 4;
    // Clearing and filling the list change its current index; unblocked, they would make
    // lireControles read a half-filled list.
    const QSignalBlocker bloque(pas_);
    pas_->clear();
    for (const int diviseur : {8, 4, 2, 1}) {
        pas_->addItem(diviseur == 1 ? QStringLiteral("N (%1)").arg(n)
                                    : QStringLiteral("N/%1 (%2)").arg(diviseur).arg(n / diviseur),
                      n / diviseur);
    }
    // A share that is not offered falls back to index 1, N/4. For example, size 1024 and step 300
    // give part 3, and 1024 / 3 = 341 is not in the list.
    const int index = pas_->findData(n / std::clamp(part, 1, 8));
    pas_->setCurrentIndex(index >= 0 ? index : 1);
}

void TSonagramme::lireControles() {
    ReglagesSonagramme r;
    r.taille = taille_->currentData().toInt();
    r.pas = pas_->currentData().toInt();
    r.fenetre = FenetresAnalyse[static_cast<std::size_t>(fenetre_->currentData().toInt())];
    r.dynamique = dynamique_->value();
    // Compared before reglages_ is replaced. Size, step and window change the levels and need a
    // new calculation; the dynamic range only needs a new drawing.
    const bool recalcul =
        r.taille != reglages_.taille || r.pas != reglages_.pas || r.fenetre != reglages_.fenetre;
    const bool redessin = r.dynamique != reglages_.dynamique;
    reglages_ = r;
    // The palette is not part of ReglagesSonagramme, so it is passed to the view at each reading.
    vue_->definirPalette(static_cast<Palette>(palette_->currentData().toInt()));
    if (recalcul) {
        // If the window is hidden or no signal is valid, only this flag falls; Sonagramme1Click
        // sees it at the next opening and starts the calculation then.
        aJour_ = false;
        if (isVisible() && etat_.SignalValide) {
            relancer();
        }
    } else if (redessin && resultat_ && vue_->sonagramme()) {
        // La dynamique ne change que les teintes : les niveaux restent.
        resultat_->reglages.dynamique = r.dynamique;
        // The view already holds this same object, but it redraws its image only when told, so the
        // pointer is given again.
        vue_->definirSonagramme(resultat_);
    }
}

// The size must be set before the step: changing it refills pas_, and findData has to search the
// new list. Signals are not blocked, so each control that changes acts as a choice by the user.
// The values must be among those offered, since findData returns -1 for others.
void TSonagramme::choisir(const ReglagesSonagramme& r) {
    taille_->setCurrentIndex(taille_->findData(r.taille));
    pas_->setCurrentIndex(pas_->findData(r.pas));
    fenetre_->setCurrentIndex(
        static_cast<int>(std::find(FenetresAnalyse.begin(), FenetresAnalyse.end(), r.fenetre) -
                         FenetresAnalyse.begin()));
    dynamique_->setValue(r.dynamique);
}

void TSonagramme::Sonagramme1Click() {
    if (!SignalCharge(etat_, principale_.dialogues())) {
        return;
    }
    show();
    raise();
    activateWindow();
    suivreVueTemporelle();
    // An up-to-date image is shown again without recalculating, and a second click during a
    // calculation does not restart it.
    if (!aJour_ && !calcul_.enCours()) {
        relancer();
    }
}

// Everything tied to the former signal is dropped before the validity test, so a failed opening
// leaves an empty window rather than the old image.
void TSonagramme::signalOuvert() {
    calcul_.annuler();
    minuterie_.stop();
    jauge_->hide();
    aJour_ = false;
    resultat_.reset();
    vue_->definirSonagramme(nullptr);
    lecture_->clear();
    afficherMessage({});
    if (!etat_.SignalValide) {
        return;
    }
    // Size and step depend on the sampling frequency and start afresh; the window and the dynamic
    // range chosen by the user are kept.
    ReglagesSonagramme r = ReglagesParDefaut(etat_.FreqEchant);
    r.fenetre = reglages_.fenetre;
    r.dynamique = reglages_.dynamique;
    {
        // reglages_ is updated before the lists and their signals are blocked, so lireControles
        // does not see a difference and start a calculation midway. remplirPas then finds the
        // share of the new step from reglages_.
        const QSignalBlocker b1(taille_), b2(pas_);
        reglages_.taille = r.taille;
        reglages_.pas = r.pas;
        taille_->setCurrentIndex(taille_->findData(r.taille));
        remplirPas();
    }
    suivreVueTemporelle();
    if (isVisible()) {
        relancer();
    }
}

void TSonagramme::relancer() {
    afficherMessage({});
    // Without a single frame there is nothing to calculate: the view is emptied and marked up to
    // date, so reopening the window does not try again.
    if (NombreTrames(etat_.NbPoints, reglages_.taille, reglages_.pas) == 0) {
        calcul_.annuler();
        resultat_.reset();
        vue_->definirSonagramme(nullptr);
        afficherMessage(QStringLiteral("Aucune trame : le signal a moins de %1 échantillons")
                            .arg(reglages_.taille));
        aJour_ = true;
        return;
    }
    // Both callbacks touch widgets, so they must run on the interface thread. After an error
    // aJour_ stays false, and the next opening tries again.
    calcul_.lancer(
        etat_, reglages_, [this](std::shared_ptr<Sonagramme> s) { recu(std::move(s)); },
        [this](const QString& texte) {
            minuterie_.stop();
            jauge_->hide();
            principale_.dialogues().erreur(texte);
        });
    jauge_->setValue(0);
    minuterie_.start();
}

void TSonagramme::recu(std::shared_ptr<Sonagramme> sonagramme) {
    minuterie_.stop();
    jauge_->hide();
    aJour_ = true;
    // The dynamic range may have been changed since the launch, because that change does not
    // restart the calculation; the current value replaces the one the result carries.
    sonagramme->reglages.dynamique = reglages_.dynamique;
    resultat_ = std::move(sonagramme);
    vue_->definirSonagramme(resultat_);
}

void TSonagramme::suivreCalcul() {
    if (!calcul_.enCours()) {
        minuterie_.stop();
        return;
    }
    // La jauge n'apparaît que pour un calcul qui dure : au deuxième pas de la minuterie.
    jauge_->show();
    // The gauge runs from 0 to 1000, so a fraction of 0.25 shows as 250.
    jauge_->setValue(static_cast<int>(calcul_.fraction() * 1000));
}

void TSonagramme::suivreVueTemporelle() {
    if (!etat_.SignalValide) {
        return;
    }
    ReperesSonagramme r;
    r.debutAna = etat_.DebutAna;
    r.finAna = etat_.FinAna;
    // DebutVue counts the frames before the view, hence the + 1. With DebutVue 0, LargeurVue1 799
    // and TramesParColonne 10, the view runs from frame 1 to 800 × 10 = 8000, or to NbPoints if
    // that is smaller. The product is made in 64 bits so that it cannot overflow before being
    // capped.
    r.premiereVue = etat_.DebutVue + 1;
    // Les colonnes de la vue temporelle couvrent (LargeurVue1 + 1)·TramesParColonne trames.
    r.derniereVue = static_cast<int32_t>(std::min<int64_t>(
        int64_t{etat_.DebutVue} + (int64_t{etat_.LargeurVue1} + 1) * etat_.TramesParColonne,
        etat_.NbPoints));
    vue_->definirReperes(r);
}

void TSonagramme::Enregistrer1Click() {
    // The view decides: it holds nothing before the first result, after a new signal is opened, or
    // when the signal is too short for one frame.
    if (!vue_->sonagramme()) {
        afficherMessage(QStringLiteral("Rien à enregistrer : le sonagramme n'est pas encore "
                                       "calculé"));
        return;
    }
    EnregistrerSonagramme(etat_, vue_->image(), principale_.dialogues());
}

void TSonagramme::afficherMessage(const QString& texte) {
    message_->setText(texte);
}

QString TSonagramme::lecture() const {
    return lecture_->text();
}

QString TSonagramme::message() const {
    return message_->text();
}

void TSonagramme::closeEvent(QCloseEvent* evenement) {
    // Un calcul en cours s'arrête ; la vue montrera le signal de nouveau à la réouverture.
    if (calcul_.enCours()) {
        calcul_.annuler();
        aJour_ = false;
    }
    minuterie_.stop();
    jauge_->hide();
    QMainWindow::closeEvent(evenement);
}
