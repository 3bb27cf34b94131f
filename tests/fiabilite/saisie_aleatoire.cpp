/*
 * Drives the real program with random clicks, keys and paths, drawn from a seeded generator, to
 * find freezes and boxes that pile up or are never painted. A chain of single-shot timers runs one
 * step at a time; each step checks the open boxes, schedules its successor, then acts on whatever
 * is in front: popup menu, modal box, help or main windows. An application-wide event filter notes
 * when dialogs are shown and painted, which feeds those checks. The first fault found, or the end
 * of the allotted time, switches the steps to closing boxes one by one until the loop can stop. A
 * short log of recent steps stays readable while a step is stuck.
 */
#include "fiabilite/saisie_aleatoire.h"

#include "mainwindow/groupe_fourier.h"
#include "mainwindow/groupe_signaux.h"
#include "mainwindow/tsonagrix.h"
#include "results/tgraph_resultat.h"
#include "support/fabrique_wave.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

namespace {

// Tailles vues juste avant le blocage, et d'autres.
const QSize TaillesPrincipale[] = {{1059, 576}, {800, 600}, {1400, 900}, {640, 480}};
// Drawn with entre(0, 3), like the table above: both need four entries as long as those bounds
// stand.
const QSize TaillesResultat[] = {{865, 701}, {400, 300}, {1200, 800}, {300, 900}};

QString Decrire(const QWidget& w) {
    return w.metaObject()->className() + QStringLiteral(" « ") + w.windowTitle() +
           QStringLiteral(" »");
}

// Visible modal windows counted together give the nesting depth, since a box opened from another
// leaves the first one visible.
int Modales() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        n += w->isVisible() && w->isModal() ? 1 : 0;
    }
    return n;
}

} // namespace

// The working folder becomes the current directory, so relative paths land in it too. Files are
// laid down before the program is built, and the dialogs receive their parent only afterwards,
// because that parent is the program's main window.
SaisieAleatoire::SaisieAleatoire(uint32_t graine)
    : alea_(graine), dossierCourantAvant_(QDir::currentPath()) {
    const QString d = dossier_.path();
    QDir::setCurrent(d);
    struct Fichier {
        const char* nom;
        uint16_t canaux, bits;
        int trames;
    };
    const Fichier fichiers[] = {{"stereo-16bits-5000.wav", 2, 16, 5000},
                                {"mono-8bits-300.wav", 1, 8, 300},
                                {"long-stereo-9000.wav", 2, 16, 9000}};
    for (const Fichier& f : fichiers) {
        DescriptionWave w = DescriptionWave::Canonique(f.canaux, f.bits, 8000);
        w.echantillons = SignalTest(f.trames, f.canaux, f.bits == 8 ? 200 : 20000);
        QFile sortie(d + QLatin1Char('/') + QString::fromLatin1(f.nom));
        if (sortie.open(QIODevice::WriteOnly)) {
            sortie.write(OctetsWave(w));
        }
        signaux_ << sortie.fileName();
    }
    // Pièges à côté : un tube, un lien vers lui, un sous-dossier.
    ::mkfifo(QFile::encodeName(d + QStringLiteral("/tube.csv")).constData(), 0600);
    // The link gives the pipe an image extension, so the image output can meet it as well as the
    // CSV. A plain open for writing on a pipe waits until a reader comes, which would stop the
    // event loop.
    QFile::link(d + QStringLiteral("/tube.csv"), d + QStringLiteral("/lien-tube.bmp"));
    QDir(d).mkdir(QStringLiteral("sous"));
    QFile::copy(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../aide/Sonag102.hlp"),
                d + QStringLiteral("/Sonag102.hlp"));

    programme_ = std::make_unique<Programme>(dialogues_, d, ReglagesRegionaux{});
    dialogues_.definirParent(&programme_->sonagrix());
    programme_->sonagrix().show();
    // Installed on the application, the filter sees the events of dialogs that do not exist yet.
    qApp->installEventFilter(this);
}

// The destructor body runs before the members are destroyed, so the current directory is restored
// while the working folder still exists.
SaisieAleatoire::~SaisieAleatoire() {
    qApp->removeEventFilter(this);
    QDir::setCurrent(dossierCourantAvant_);
}

// Returns the first fault, or an empty string. The zero-delay timer fires only once exec() is
// running, so boucle_ is already set when the first step may need to quit the loop.
std::string SaisieAleatoire::jouer(std::chrono::seconds duree) {
    QEventLoop boucle;
    horloge_.start();
    fin_ = std::chrono::duration_cast<std::chrono::milliseconds>(duree).count();
    QTimer::singleShot(0, this, [this] { coup(); });
    boucle_ = &boucle;
    boucle.exec();
    boucle_ = nullptr;
    return faute_;
}

// The lock allows a call from another thread. A step does not hold it while acting, so the log can
// be read even if the action never returns; a non-negative debutCoup_ then shows when that step
// began.
std::string SaisieAleatoire::derniersPas() const {
    const std::lock_guard<std::mutex> verrou(mutexPas_);
    std::string texte = "derniers pas de la saisie :\n";
    for (const std::string& p : pas_) {
        texte += "  " + p + "\n";
    }
    if (debutCoup_ >= 0) {
        texte += "  coup commencé à " + std::to_string(debutCoup_) + " ms, pas encore fini\n";
    }
    return texte;
}

// Keeps in montrees_ the dialogs shown but not yet painted, with their show time. It returns false
// on every path, so it observes events without swallowing them.
bool SaisieAleatoire::eventFilter(QObject* objet, QEvent* evenement) {
    if (!objet->isWidgetType()) {
        return false;
    }
    auto* w = static_cast<QWidget*>(objet);
    if (evenement->type() == QEvent::Show && w->isWindow() && qobject_cast<QDialog*>(w)) {
        montrees_.insert(w, horloge_.elapsed());
        bilan_.boitesFichiers += qobject_cast<QFileDialog*>(w) ? 1 : 0;
        bilan_.aides += w->objectName() == QStringLiteral("RubriquesAide") ? 1 : 0;
    } else if (evenement->type() == QEvent::Paint) {
        // The painting of a child counts for its whole window: one painted widget proves that the
        // box is being drawn.
        montrees_.remove(w->window());
    } else if (evenement->type() == QEvent::Hide && w->isWindow()) {
        montrees_.remove(w);
    }
    return false;
}

// Une action par coup. Le coup suivant est programmé avant d'agir : si l'action ouvre une
// boîte modale, il part de la boucle de cette boîte.
void SaisieAleatoire::coup() {
    // A step already scheduled may still fire after the end; it must neither act nor schedule
    // another.
    if (finie_) {
        return;
    }
    const qint64 t = horloge_.elapsed();
    // Le retard d'un coup est le temps que la boucle d'événements n'a pas tourné.
    {
        const std::lock_guard<std::mutex> verrou(mutexPas_);
        // With no finished step in the log there is nothing to blame, so the first delay is not
        // counted. The step recorded is the last one finished before the late start.
        if (t - prevu_ > bilan_.retardMax && !pas_.empty()) {
            bilan_.retardMax = t - prevu_;
            bilan_.avantRetardMax = pas_.back();
        }
        debutCoup_ = t;
    }
    verifierBoites();
    bilan_.profondeurMax = std::max(bilan_.profondeurMax, Modales());
    std::string quoi;
    // Past the end, or after a fault, each step closes one box instead of acting. The loop is left
    // only when nothing remains open, because nested modal loops must return before the outer one
    // can.
    if (t >= fin_ || !faute_.empty()) {
        quoi = fermerUneBoite();
        if (quoi.empty()) {
            finie_ = true;
            const std::lock_guard<std::mutex> verrou(mutexPas_);
            debutCoup_ = -1;
            boucle_->quit();
            return;
        }
        // Boxes that keep coming back would prolong the closing phase for ever unnoticed; after
        // 60000 ms this becomes the fault, unless an earlier one is already recorded.
        if (t > fin_ + 60000 && faute_.empty()) {
            faute_ = "boîtes encore ouvertes une minute après la fin";
        }
    }
    // One step in ten leaves a pause of 50 to 400 ms; the others follow within 20 ms, so actions
    // also arrive before the previous one has settled.
    const int attente = entre(0, 9) == 0 ? entre(50, 400) : entre(0, 20);
    // For example, with t = 1000 and a wait of 15, the next step is due at 1015; starting at 1300
    // it records a delay of 285 ms.
    prevu_ = t + attente;
    QTimer::singleShot(attente, this, [this] { coup(); });
    if (quoi.empty()) {
        quoi = agir();
    }
    ++bilan_.actions;
    // Steps run inside a modal box finish before the step that opened it, so entries follow the
    // order of ending; the two times show the overlap. Only the last 40 are kept.
    const std::lock_guard<std::mutex> verrou(mutexPas_);
    pas_.push_back(std::to_string(t) + "–" + std::to_string(horloge_.elapsed()) + " ms : " + quoi);
    if (pas_.size() > 40) {
        pas_.pop_front();
    }
    debutCoup_ = -1;
}

void SaisieAleatoire::verifierBoites() {
    if (!faute_.empty()) {
        return;
    }
    int messages = 0;
    int fichiers = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            messages += qobject_cast<QMessageBox*>(w) ? 1 : 0;
            fichiers += qobject_cast<QFileDialog*>(w) ? 1 : 0;
        }
    }
    // One message box over one file box is allowed, as for an overwrite question; two of the same
    // kind are not.
    if (messages > 1 || fichiers > 1) {
        faute_ = std::to_string(messages) + " boîtes de message et " + std::to_string(fichiers) +
                 " boîtes de fichiers ouvertes ensemble";
    }
    // Hidden boxes are passed over, and the walk stops at the first fault so that its text is not
    // replaced.
    for (auto i = montrees_.cbegin(); i != montrees_.cend() && faute_.empty(); ++i) {
        if (i.key()->isVisible() && horloge_.elapsed() - i.value() > 3000) {
            faute_ = Decrire(*i.key()).toStdString() + " montrée depuis " +
                     std::to_string(horloge_.elapsed() - i.value()) + " ms sans être peinte";
        }
    }
}

// The order follows what can receive input: a popup menu first, then the modal box, and only then
// the windows behind. Visible help is not treated as blocking, so it takes about half of the steps
// and leaves the rest to the other windows.
std::string SaisieAleatoire::agir() {
    if (QWidget* menu = QApplication::activePopupWidget()) {
        const Qt::Key touches[] = {Qt::Key_Down,   Qt::Key_Down,  Qt::Key_Up,  Qt::Key_Return,
                                   Qt::Key_Escape, Qt::Key_Right, Qt::Key_Left};
        const Qt::Key touche = touches[entre(0, 6)];
        QTest::keyClick(menu, touche);
        return "menu surgi " + std::string(menu->metaObject()->className()) + " : touche " +
               std::to_string(touche);
    }
    if (QWidget* modale = QApplication::activeModalWidget()) {
        if (qobject_cast<QMessageBox*>(modale)) {
            return agirSurMessage(*modale);
        }
        if (qobject_cast<QFileDialog*>(modale)) {
            return agirSurFichiers(*modale);
        }
        QTest::keyClick(modale, Qt::Key_Escape);
        return "Échap sur " + Decrire(*modale).toStdString();
    }
    auto* aide = programme_->sonagrix().findChild<QDialog*>(QStringLiteral("RubriquesAide"));
    if (aide != nullptr && aide->isVisible() && entre(0, 1) == 0) {
        return agirSurAide(*aide);
    }
    if (!suite_.empty()) {
        // The action is copied and removed before it runs: it may open a modal box whose nested
        // steps reach suite_ again, and they must not find the same action there.
        const Action a = suite_.front();
        suite_.pop_front();
        return "suite : " + a();
    }
    // Reached only with an empty queue, so two prepared sequences never mix.
    if (entre(0, 29) == 0) {
        preparerSuite();
        return "début d'une suite vers « Enregistrer sous »";
    }
    return agirSurFenetres();
}

std::string SaisieAleatoire::agirSurMessage(QWidget& boite) {
    auto& m = static_cast<QMessageBox&>(boite);
    const std::string texte = m.text().toStdString();
    const bool ecraser = m.text().startsWith(QStringLiteral("Voulez vous écraser"));
    bilan_.questions += ecraser ? 1 : 0;
    const int tirage = entre(0, 9);
    if (tirage < 6) {
        QList<QAbstractButton*> boutons = m.buttons();
        QAbstractButton* b = boutons.at(entre(0, static_cast<int>(boutons.size()) - 1));
        // Three overwrite questions in four have their click moved to « &Non », which leads back
        // to saving again. If no button bears that text, the drawn one is kept.
        if (ecraser && entre(0, 3) != 0) {
            for (QAbstractButton* c : boutons) {
                b = c->text() == QStringLiteral("&Non") ? c : b;
            }
        }
        QTest::mouseClick(b, Qt::LeftButton);
        return "clic sur « " + b->text().toStdString() + " » de « " + texte + " »";
    }
    const Qt::Key touche = tirage < 8 ? Qt::Key_Escape : Qt::Key_Return;
    QTest::keyClick(&m, touche);
    return std::string(tirage < 8 ? "Échap" : "Entrée") + " sur « " + texte + " »";
}

// Twelve equal draws: two give an existing signal, one the empty path, and the others ordinary
// outputs or awkward targets such as the pipe, a folder or a missing parent.
QString SaisieAleatoire::cheminTire() {
    const QString d = dossier_.path() + QLatin1Char('/');
    switch (entre(0, 11)) {
    case 0:
    case 1:
        return signaux_.at(entre(0, static_cast<int>(signaux_.size()) - 1));
    case 2:
        return d + QStringLiteral("sortie.csv");
    case 3:
        return d + QStringLiteral("image.bmp");
    case 4:
        return d + QStringLiteral("tube.csv");
    case 5:
        return d + QStringLiteral("lien-tube.bmp");
    case 6:
        return d + QStringLiteral("sous");
    case 7:
        return d + QStringLiteral("inexistant/x.csv");
    case 8:
        // 300 characters exceed the 255-byte limit that common Linux file systems put on a name.
        return d + QString(300, QLatin1Char('n'));
    case 9:
        return d + QStringLiteral("sans-extension");
    case 10:
        return d + QStringLiteral("sous/") + QStringLiteral("stereo-16bits-5000");
    default:
        return {};
    }
}

std::string SaisieAleatoire::agirSurFichiers(QWidget& boite) {
    auto& d = static_cast<QFileDialog&>(boite);
    // Une boîte sortie du dossier de travail n'écrit rien ailleurs : fermée.
    if (!d.directory().absolutePath().startsWith(dossier_.path())) {
        d.reject();
        return "boîte de fichiers sortie du dossier de travail : fermée";
    }
    const int tirage = entre(0, 19);
    // These object names belong to Qt's own file dialog. When a widget is not found, the draw
    // falls through to a later branch: 5 without a name field ends as Escape.
    auto* nom = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (tirage < 8 && nom != nullptr) {
        const QString chemin = cheminTire();
        // Selecting first makes the typed path replace the old one. With an empty path nothing is
        // typed, so the old name stays and Enter submits it.
        nom->selectAll();
        QTest::keyClicks(nom, chemin);
        const bool entree = entre(0, 9) < 7;
        if (entree) {
            QTest::keyClick(nom, Qt::Key_Return);
        }
        return "boîte de fichiers : « " + chemin.toStdString() + " »" + (entree ? " + Entrée" : "");
    }
    if (tirage < 11) {
        QTest::keyClick(&d, Qt::Key_Escape);
        return "boîte de fichiers : Échap";
    }
    if (tirage < 13) {
        QTest::keyClick(&d, Qt::Key_Return);
        return "boîte de fichiers : Entrée";
    }
    if (tirage < 16) {
        if (auto* boutons = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
            const QList<QAbstractButton*> liste = boutons->buttons();
            QAbstractButton* b = liste.at(entre(0, static_cast<int>(liste.size()) - 1));
            QTest::mouseClick(b, Qt::LeftButton);
            return "boîte de fichiers : clic sur « " + b->text().toStdString() + " »";
        }
    }
    if (auto* vue = d.findChild<QListView*>(QStringLiteral("listView")); vue && vue->isVisible()) {
        QWidget* surface = vue->viewport();
        // The height is capped at 120 pixels to aim at the top of the list, where a short folder
        // has its entries.
        const QPoint p(entre(0, surface->width() - 1), entre(0, std::min(surface->height(), 120)));
        if (tirage < 18) {
            QTest::mouseClick(surface, Qt::LeftButton, {}, p);
        } else {
            QTest::mouseDClick(surface, Qt::LeftButton, {}, p);
        }
        return "boîte de fichiers : clic dans la liste en (" + std::to_string(p.x()) + ", " +
               std::to_string(p.y()) + ")";
    }
    return "boîte de fichiers : rien";
}

std::string SaisieAleatoire::agirSurAide(QWidget& aide) {
    switch (entre(0, 3)) {
    case 0:
        QTest::keyClick(&aide, Qt::Key_Escape);
        return "aide : Échap";
    case 1:
        if (auto* filtre = aide.findChild<QLineEdit*>(QStringLiteral("FiltreIndex"))) {
            // The text is not cleared first, so repeated draws lengthen the filter: « ph », then «
            // phph ».
            QTest::keyClicks(filtre, QStringLiteral("ph"));
        }
        return "aide : frappe dans le filtre";
    case 2:
        if (auto* fermer = aide.findChild<QPushButton*>(QStringLiteral("Fermer"))) {
            QTest::mouseClick(fermer, Qt::LeftButton);
        }
        return "aide : Fermer";
    default:
        aide.resize(entre(200, 900), entre(200, 700));
        return "aide : taille changée";
    }
}

// One draw out of 100 sets the weight of each action. Draws 30 to 39 need the results window;
// while it is hidden they pass to the resizing branch, which then covers 30 to 49.
std::string SaisieAleatoire::agirSurFenetres() {
    TSonagrix& f = programme_->sonagrix();
    TGraphResultat& g = programme_->graphResultat();
    const int tirage = entre(0, 99);
    if (tirage < 20) {
        const char* entrees[] = {"Ouvrir1",     "Enregistrer2",  "Enregistrersous2",
                                 "ExporterBMP", "Indexdelaide1", "Sommairedelaide1"};
        const char* nom = entrees[entre(0, 5)];
        f.findChild<QAction*>(QString::fromLatin1(nom))->trigger();
        return std::string("menu ") + nom;
    }
    if (tirage < 30) {
        // The key goes to the focused widget, as a real keystroke would, and to the window itself
        // when nothing has focus.
        QWidget* cible = f.focusWidget() != nullptr ? f.focusWidget() : &f;
        QTest::keyClick(cible, Qt::Key_F1);
        return "F1";
    }
    if (tirage < 40 && g.isVisible()) {
        const bool enregistrer = entre(0, 3) != 0;
        g.findChild<QAction*>(QString::fromLatin1(enregistrer ? "Enregistrer1" : "Fermer1"))
            ->trigger();
        return enregistrer ? "résultats : Enregistrer" : "résultats : Fermer";
    }
    if (tirage < 50) {
        const bool resultat = entre(0, 1) == 0;
        const QSize t = resultat ? TaillesResultat[entre(0, 3)] : TaillesPrincipale[entre(0, 3)];
        (resultat ? static_cast<QWidget&>(g) : static_cast<QWidget&>(f)).resize(t);
        return std::string(resultat ? "résultats" : "principale") + " en " +
               std::to_string(t.width()) + " × " + std::to_string(t.height());
    }
    if (tirage < 62) {
        f.fourier().LanceTFR->click();
        return "LanceTFR";
    }
    if (tirage < 70) {
        const QString chemin = signaux_.at(entre(0, static_cast<int>(signaux_.size()) - 1));
        f.ouvrirChemin(chemin);
        return "ouverture de " + chemin.toStdString();
    }
    if (tirage < 85) {
        QLineEdit* champ = entre(0, 1) ? static_cast<QLineEdit*>(f.signaux().Ana1)
                                       : static_cast<QLineEdit*>(f.signaux().Expo);
        // Expo is an exponent, 5 giving 32 points: 12 reaches 4096 and the draws 13 and 14 go
        // beyond it.
        const QString texte = QString::number(entre(0, 14));
        champ->selectAll();
        QTest::keyClicks(champ, texte);
        return champ->objectName().toStdString() + " ← « " + texte.toStdString() + " »";
    }
    // Menus au clavier : Alt+F ou Alt+D ouvre un menu, les coups suivants y naviguent.
    const bool fichier = entre(0, 1) == 0;
    QTest::keyClick(&f, fichier ? Qt::Key_F : Qt::Key_D, Qt::AltModifier);
    return fichier ? "Alt+F" : "Alt+D";
}

// Closes from the front backwards, one thing per call. An empty result means that no popup, modal
// box or help remains, which coup() takes as leave to stop; the main and results windows may stay
// open.
std::string SaisieAleatoire::fermerUneBoite() {
    if (QWidget* menu = QApplication::activePopupWidget()) {
        menu->close();
        return "fin : menu surgi fermé";
    }
    if (QWidget* modale = QApplication::activeModalWidget()) {
        if (auto* d = qobject_cast<QDialog*>(modale)) {
            d->reject();
        } else {
            modale->close();
        }
        return "fin : " + Decrire(*modale).toStdString() + " fermée";
    }
    auto* aide = programme_->sonagrix().findChild<QDialog*>(QStringLiteral("RubriquesAide"));
    if (aide != nullptr && aide->isVisible()) {
        aide->reject();
        return "fin : aide fermée";
    }
    return {};
}

// La suite vue avant le blocage : aide ouverte puis fermée, résultats montrés et agrandis,
// fenêtre principale redimensionnée, image enregistrée plusieurs fois (les questions
// d'écrasement sont surtout répondues « Non »), puis « Enregistrer sous » de la principale.
void SaisieAleatoire::preparerSuite() {
    TSonagrix& f = programme_->sonagrix();
    TGraphResultat& g = programme_->graphResultat();
    // Drawn now but used in a later step, so the lambda copies it; f and g refer to windows of the
    // program, which outlive this call.
    const QString signal = signaux_.at(entre(0, static_cast<int>(signaux_.size()) - 1));
    suite_.push_back([&f, signal] {
        f.ouvrirChemin(signal);
        return "ouverture";
    });
    suite_.push_back([&f] {
        f.fourier().LanceTFR->click();
        return "LanceTFR";
    });
    suite_.push_back([&f] {
        QTest::keyClick(&f, Qt::Key_F1);
        return "F1";
    });
    suite_.push_back([&f] {
        if (auto* aide = f.findChild<QDialog*>(QStringLiteral("RubriquesAide"))) {
            QTest::keyClick(aide, Qt::Key_Escape);
        }
        return "Échap sur l'aide";
    });
    suite_.push_back([&f] {
        f.findChild<QAction*>(QStringLiteral("ExporterBMP"))->trigger();
        return "ExporterBMP";
    });
    suite_.push_back([&g] {
        g.resize(865, 701);
        return "résultats en 865 × 701";
    });
    suite_.push_back([&f] {
        f.resize(1059, 576);
        return "principale en 1059 × 576";
    });
    // With one to four saves, the whole sequence has 9 to 12 steps.
    const int fois = entre(1, 4);
    for (int i = 0; i < fois; ++i) {
        suite_.push_back([&g] {
            // Visibility is tested when the step runs, since random steps inside a modal box may
            // have changed the state since the queue was filled.
            if (g.isVisible()) {
                g.findChild<QAction*>(QStringLiteral("Enregistrer1"))->trigger();
            }
            return "résultats : Enregistrer";
        });
    }
    suite_.push_back([this, &f] {
        // Counted at the last step, so the tally holds sequences played to their end, and before
        // the trigger, which may not return until its box closes.
        ++bilan_.suites;
        f.findChild<QAction*>(QStringLiteral("Enregistrersous2"))->trigger();
        return "Enregistrer transformée sous";
    });
}
