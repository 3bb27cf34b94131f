/*
 * Assembles the main window and links its controls, views and menus to the program's commands. The
 * constructor creates the controls and the views that refer to them, then the menus and the
 * connections. Commands run inside executer, which reports errors and holds back automatic redraws
 * until they end; opening a signal also goes through ouvrir, which announces the possible change.
 * The window passes itself to the views and handlers, which read fields, write texts and ask for
 * traces through its short forwarding methods.
 */
#include "mainwindow/tsonagrix.h"

#include "demarrage/police_traduction.h"
#include "fourier/choix_analyse.h"
#include "fourier/commande_tfr.h"
#include "fourier/moteur_tfr.h"
#include "fourier/saisie_intervalle.h"
#include "mainwindow/depot_fichier.h"
#include "mainwindow/disposition_domaines.h"
#include "mainwindow/icone.h"
#include "mainwindow/lecture_survol.h"
#include "mainwindow/menu_affichage.h"
#include "mainwindow/menu_analyse.h"
#include "mainwindow/noms_accessibles.h"
#include "state/entier_valide.h"
#include "state/etat_analyse.h"
#include "state/rapport_erreur.h"
#include "state/table_champs.h"
#include "wave/commande_ouvrir.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

TSonagrix::TSonagrix(EtatAnalyse& etat, Dialogues& dialogues, CommandesProgramme& commandes)
    : etat_(etat), dialogues_(dialogues), commandes_(commandes),
      espaceTFR_(std::make_unique<EspaceTFR>()) {
    setObjectName(QStringLiteral("Sonagrix"));
    setWindowTitle(QStringLiteral("Sonagrix V1.02"));
    setWindowIcon(IconeSonagrix());
    setFont(PoliceDuProgramme());
    // The order matters: connecter and ordreTabulation dereference the controls and views made
    // here, and NommerControles looks widgets up by object name.
    creerControles();
    creerMenus();
    connecter();
    ordreTabulation();
    NommerControles(*this);
    new DepotFichier(*this, [this](const QString& chemin) { ouvrirChemin(chemin); });
    move(0, 4);
    resize(782, 544 + menuBar()->sizeHint().height());
    // Zone cliente de 782 × 544 sous le menu, quelle que soit la hauteur réelle du menu.
    layout()->activate();
    // The first resize relies on an estimated menu height; once the layout is active, the real
    // heights give the correction. If the central widget measures 500 and the status bar 22, the
    // window grows by 22, so that both together make 544.
    resize(782, height() + 544 - centralWidget()->height() - statusBar()->height());
}

TSonagrix::~TSonagrix() = default;

void TSonagrix::creerControles() {
    auto* centre = new QWidget(this);
    Fichiers = new GroupeFichiers(centre);
    Signaux = new GroupeSignaux(centre);
    Fourier = new GroupeFourier(centre);
    new DispositionDomaines(centre, *Fichiers, *Signaux, *Fourier);
    Fichiers->creerChampsDeFenetre(centre);
    setCentralWidget(centre);
    // Fills the table that champ() reads, indexed by the Champ value. The search must follow the
    // creation of the groups and of the window's own fields, since a name not found leaves a null
    // pointer that texteChamp and definirTexteChamp would dereference.
    for (const DescriptionChamp& description : TableChamps) {
        champs_[static_cast<std::size_t>(description.champ)] =
            findChild<ChampTexte*>(TexteDeTable(description.objet));
    }
    StatusBar1 = new BarreEtat(this);
    setStatusBar(StatusBar1);

    // The views receive references to controls, not pointers, so the groups must already be built
    // and the controls must outlive the use the views make of them.
    vueTemporelle_ = std::make_unique<VueTemporelle>(
        etat_, *this,
        VueTemporelle::Controles{*Signaux->GraphTemp1, *Signaux->GraphTemp2, *Signaux->ScrollBar1,
                                 *Signaux->PremierPoint, *Signaux->DernierPoint});
    vueFrequentielle_ = std::make_unique<VueFrequentielle>(
        etat_, *this,
        VueFrequentielle::Controles{*Fourier->Module1, *Fourier->Phase1, *Fourier->Module2,
                                    *Fourier->Phase2, *Fourier->ScrollBar2, *Fourier->PremFreq,
                                    *Fourier->DernFreq});
    zoom_ = std::make_unique<ZoomVue>(etat_, *this, *vueTemporelle_);
    // Built after both views because it keeps references to them. Its redraws go through executer,
    // so a drawing error is reported like that of a command, and an image lost meanwhile is dealt
    // with when the command ends.
    redessin_ =
        std::make_unique<RedessinVues>(*vueTemporelle_, *vueFrequentielle_,
                                       [this](const std::function<void()>& f) { executer(f); });
    for (BoiteDessin* b : {Signaux->GraphTemp1, Signaux->GraphTemp2}) {
        brancher(b, &BoiteDessin::imageRefaite, [this] { redessin_->tempsPerdu(); });
    }
    for (BoiteDessin* b : {Fourier->Module1, Fourier->Phase1, Fourier->Module2, Fourier->Phase2}) {
        brancher(b, &BoiteDessin::imageRefaite, [this] { redessin_->frequencePerdue(); });
    }
}

QAction* TSonagrix::action(QWidget* menu, const QString& nomObjet, const QString& legende,
                           const std::function<void()>& commande) {
    auto* entree = new QAction(legende, menu);
    entree->setObjectName(nomObjet);
    menu->addAction(entree);
    brancher(entree, &QAction::triggered, commande);
    return entree;
}

void TSonagrix::creerMenus() {
    QMenuBar* barre = menuBar();
    barre->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* fichier = barre->addMenu(QStringLiteral("&Fichier"));
    fichier->setObjectName(QStringLiteral("Fichier1"));
    // The extra ouvrir layer makes signalOuvert run after the handler, whether it succeeds or
    // throws.
    action(fichier, QStringLiteral("Ouvrir1"), QStringLiteral("&Ouvrir signal (*.wav)"),
           [this] { ouvrir([this] { Ouvrir1Click(etat_, *this); }); });
    action(fichier, QStringLiteral("Enregistrer2"),
           QStringLiteral("Enregistrer &transformée (*.csv)"),
           [this] { commandes_.enregistrer(); });
    action(fichier, QStringLiteral("Enregistrersous2"),
           QStringLiteral("Enregistrer trans&formée sous..."),
           [this] { commandes_.enregistrerSous(); });
    action(fichier, QStringLiteral("Quitter1"), QStringLiteral("&Quitter"),
           [this] { commandes_.quitter(); });
    QMenu* donnees = barre->addMenu(QStringLiteral("&Données"));
    donnees->setObjectName(QStringLiteral("Donnes1"));
    action(donnees, QStringLiteral("ExporterBMP"), QStringLiteral("E&xporter BMP"),
           [this] { commandes_.exporterBmp(); });
    donnees->addSeparator();
    action(donnees, QStringLiteral("EcouterIntervalle"), QStringLiteral("É&couter l'intervalle"),
           [this] { commandes_.ecouterIntervalle(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    action(donnees, QStringLiteral("EcouterSignal"), QStringLiteral("Écouter le &signal"),
           [this] { commandes_.ecouterSignal(); });
    // Échap n'arrête que pendant l'écoute : l'entrée n'est active qu'alors.
    QAction* arreter =
        action(donnees, QStringLiteral("ArreterEcoute"), QStringLiteral("&Arrêter l'écoute"),
               [this] { commandes_.arreterEcoute(); });
    arreter->setShortcut(QKeySequence(Qt::Key_Escape));
    arreter->setEnabled(false);
    // The menu takes its starting ticks from etat_ at this moment. CreerMenuAnalyse connects its
    // actions directly to Qt, so these callbacks call executer themselves to get error reports and
    // delayed redraws.
    QMenu* analyse = CreerMenuAnalyse(
        *barre,
        {etat_.Fenetre, etat_.Echelle,
         [this](FenetreAnalyse f) {
             executer([this, f] {
                 // La bande des vues temporelles montre sa forme.
                 ChoisirFenetreAnalyse(etat_, *this, f, [this] { vueTemporelle_->redessiner(); });
             });
         },
         [this](EchelleModule e) {
             executer([this, e] { ChoisirEchelleModule(etat_, e, [this] { retracerModules(); }); });
         }});
    analyse->addSeparator();
    action(analyse, QStringLiteral("Sonagramme1"), QStringLiteral("&Sonagramme"), [this] {
        commandes_.montrerSonagramme();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    // The lambdas look up zoom_ when triggered rather than now. As with the analysis menu,
    // executer has to be called here because the builder connects the commands as they are.
    CreerMenuAffichage(*barre, {[this] { executer([this] { zoom_->ZoomArriere(); }); },
                                [this] { executer([this] { zoom_->ZoomAvant(); }); },
                                [this] { executer([this] { zoom_->ToutLeSignal(); }); },
                                [this] { executer([this] { zoom_->UnPointParColonne(); }); }});
    // Added to the bar itself and not to a menu, so a click on it acts at once.
    action(barre, QStringLiteral("Imprimer1"), QStringLiteral("Im&primer"),
           [this] { Imprimer1Click(); });
    QMenu* aide = barre->addMenu(QStringLiteral("Aide"));
    aide->setObjectName(QStringLiteral("A1"));
    action(aide, QStringLiteral("Indexdelaide1"), QStringLiteral("Index de l'aide"),
           [this] { commandes_.indexAide(); });
    action(aide, QStringLiteral("Sommairedelaide1"), QStringLiteral("Sommaire de l'aide"),
           [this] { commandes_.sommaireAide(); });
}

void TSonagrix::connecter() {
    // The handler is looked up once, at connection time, and stored in the lambda; etat_ and the
    // window are passed to it at each change.
    for (const Champ saisie : {Champ::Ana1, Champ::Expo}) {
        brancher(
            champ(saisie), &ChampTexte::change,
            [this, gestionnaire = GestionnaireDeSaisie(saisie)] { gestionnaire(etat_, *this); });
    }
    brancher(Signaux->Ana1, &ChampTexte::clic, [this] { Ana1Click(etat_, *this); });
    brancher(Signaux->Expo, &ChampTexte::clic, [this] { ExpoClick(etat_, *this); });
    brancher(Signaux->PremierPoint, &ChampTexte::change,
             [this] { vueTemporelle_->PremierPointChange(); });
    brancher(Signaux->DernierPoint, &ChampTexte::change,
             [this] { vueTemporelle_->DernierPointChange(); });
    brancher(Signaux->ScrollBar1, &BarreDefilement::positionChangee,
             [this] { vueTemporelle_->ScrollBar1Change(); });
    brancher(Fourier->ScrollBar2, &BarreDefilement::positionChangee,
             [this] { vueFrequentielle_->ScrollBar2Change(); });
    for (BoiteDessin* b : {Signaux->GraphTemp1, Signaux->GraphTemp2}) {
        // Tout le signal montré, un clic place l'intervalle ; sinon il redessine.
        brancher(b, &BoiteDessin::clicEn, [this](QPoint p) { zoom_->clic(p.x()); });
        brancher(b, &BoiteDessin::moletteCtrl,
                 [this](QPoint p, int crans) { zoom_->molette(p.x(), crans); });
    }
    for (BoiteDessin* b : {Fourier->Module1, Fourier->Phase1, Fourier->Module2, Fourier->Phase2}) {
        brancher(b, &BoiteDessin::clic, [this] { vueFrequentielle_->TraceTFR(); });
    }
    // This is a plain member and not a signal: assigning another function later would replace this
    // one, not add to it.
    vueTemporelle_->apresTrace = [this] { commandes_.vueTemporelleTracee(); };
    connecterLectures();
    // The work space belongs to the window and is made once in the constructor, so successive
    // transforms share the same object.
    brancher(Fourier->LanceTFR, &QPushButton::clicked,
             [this] { LanceTFRClick(etat_, *this, *espaceTFR_); });
}

void TSonagrix::connecterLectures() {
    // Lectures au survol : rien d'autre ne change, ni tracé ni barre d'état.
    for (BoiteDessin* b : {Signaux->GraphTemp1, Signaux->GraphTemp2}) {
        // The number of frames per column is read at hover time, so the reading follows the
        // current zoom.
        brancher(b, &BoiteDessin::survolee, [this, b](QPoint p) {
            b->definirInfobulle(SurvolTemps(etat_, p.x(), vueTemporelle_->tramesParColonne()));
        });
    }
    const std::pair<BoiteDessin*, int> frequences[] = {
        {Fourier->Module1, 1}, {Fourier->Phase1, 1}, {Fourier->Module2, 2}, {Fourier->Phase2, 2}};
    for (const auto& [boite, canal] : frequences) {
        // The structured bindings are copied into named captures, since C++17 does not allow
        // capturing them directly; the copies also outlive the loop.
        brancher(boite, &BoiteDessin::survolee, [this, boite = boite, canal = canal](QPoint p) {
            // The width of Module1 serves for all four boxes, which assumes that they are equally
            // wide.
            boite->definirInfobulle(SurvolFrequence(etat_, canal, p.x(), Fourier->Module1->width(),
                                                    Fourier->ScrollBar2->value()));
        });
    }
}

void TSonagrix::ordreTabulation() {
    const QList<QWidget*> ordre{
        Fichiers->NomWave,     Fichiers->NomTrans,    Fichiers->TailleFic, Fichiers->Format,
        Fichiers->NbCanaux,    Fichiers->FrEch,       Fichiers->NbEch,     Signaux->ScrollBar1,
        Signaux->PremierPoint, Signaux->DernierPoint, Signaux->Ana1,       Signaux->Expo,
        Signaux->AnaLong,      Signaux->AnaFin,       Fourier->ScrollBar2, Fourier->PremFreq,
        Fourier->DernFreq,     Fourier->LanceTFR,     Fichiers->Dyn,       Fichiers->Duree};
    // Each call places the second widget just after the first, so the pairs must be chained from
    // first to last: NomWave to NomTrans, then NomTrans to TailleFic, and so on.
    for (qsizetype i = 1; i < ordre.size(); ++i) {
        setTabOrder(ordre[i - 1], ordre[i]);
    }
}

void TSonagrix::ouvrirChemin(const QString& chemin) {
    // The path is captured by reference, so the command must run before this method returns.
    // executer stays outermost to catch the error that ouvrir throws again.
    executer([this, &chemin] { ouvrir([this, &chemin] { OuvrirChemin(etat_, *this, chemin); }); });
}

void TSonagrix::ouvrir(const std::function<void()>& commande) {
    // Même une ouverture interrompue par une erreur a pu changer le signal.
    try {
        commande();
    } catch (...) {
        // Announces the change first, then passes the same exception on, so that the caller still
        // reports the error.
        commandes_.signalOuvert();
        throw;
    }
    // Kept outside the try block: if this call itself threw there, the handler would announce the
    // signal a second time.
    commandes_.signalOuvert();
}

// Calls can be nested: an inner command raises the count to 2, and redraws wait until the
// outermost one brings it back to 0. The pairing relies on AvecRapportErreurs returning normally
// after an error; otherwise the count would stay up and automatic redraws would keep waiting.
void TSonagrix::executer(const std::function<void()>& commande) {
    redessin_->debutCommande();
    AvecRapportErreurs(dialogues_, commande);
    redessin_->finCommande();
}

void TSonagrix::Imprimer1Click() {
    dialogues_.avertissement(QStringLiteral(
        "L'impression directe n'est pas incluse dans cette version. Pour imprimer les résultats "
        "numériques ou graphiques, il faut d'abord les enregistrer au format csv et les lire dans "
        "un tableur ou exporter le graphe au format BMP et le lire dans un logiciel graphique."));
}

void TSonagrix::closeEvent(QCloseEvent* evenement) {
    // Fermer la fenêtre principale termine le programme, sans question ni journal.
    evenement->accept();
    commandes_.terminer();
}

// Qt offers a key to the focused control first and then to its parents, so F1 arrives here when no
// control has consumed it. Other keys keep the standard behaviour.
void TSonagrix::keyPressEvent(QKeyEvent* evenement) {
    if (evenement->key() == Qt::Key_F1) {
        executer([this] { commandes_.aideContextuelle(); });
        return;
    }
    QMainWindow::keyPressEvent(evenement);
}

// There is no bounds or null check: the value must be a valid index of the table filled by
// creerControles.
ChampTexte* TSonagrix::champ(Champ champ) const {
    return champs_[static_cast<std::size_t>(champ)];
}

void TSonagrix::panneau(int index, const QString& texte) {
    StatusBar1->panneau(index, texte);
}

void TSonagrix::afficherProgression(const QString& libelle, float fraction) {
    StatusBar1->afficherProgression(libelle, fraction);
}

void TSonagrix::terminerProgression() {
    StatusBar1->terminerProgression();
}

void TSonagrix::repeindreBarreEtat() {
    StatusBar1->repeindre();
}

QString TSonagrix::texteChamp(Champ c) const {
    return champ(c)->texte();
}

void TSonagrix::definirTexteChamp(Champ c, const QString& texte) {
    champ(c)->definirTexte(texte);
}

bool TSonagrix::entierValide(const QString& texte) {
    return EntierValide(texte, dialogues_);
}

void TSonagrix::tracerTemps() {
    vueTemporelle_->TraceTemp();
}

void TSonagrix::tracerTFR() {
    vueFrequentielle_->TraceTFR();
}

// Runs as the follow-up to a change of scale: the frequency views are redrawn first, then the
// results are refreshed through commandes_.
void TSonagrix::retracerModules() {
    vueFrequentielle_->redessiner();
    commandes_.actualiserResultats();
}

void TSonagrix::effacerVuesFrequence() {
    vueFrequentielle_->effacer();
}

// Both scroll bars share one page step, so a change made for the time views also affects the
// frequency bar.
void TSonagrix::definirPasPage(int pas) {
    Signaux->ScrollBar1->definirPasPage(pas);
    Fourier->ScrollBar2->definirPasPage(pas);
}

// The bounds go before the position so that it is judged against the new range. With an old
// maximum of 100, a position of 300 set first would be cut to 100 by a slider that clamps its
// value.
void TSonagrix::definirBarreFrequence(int minimum, int maximum, int position) {
    Fourier->ScrollBar2->definirMinimum(minimum);
    Fourier->ScrollBar2->definirMaximum(maximum);
    Fourier->ScrollBar2->definirPosition(position);
}
