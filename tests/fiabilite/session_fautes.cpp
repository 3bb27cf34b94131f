/*
 * Drives the real program with scripted dialog answers on a generated WAV file, then reads back
 * what it logged and which boxes it raised. The constructor prepares the folders and the signal
 * before it builds the program and shows its main window. The action methods then trigger menu
 * entries or click a button, and the reading methods turn the log and the recorded boxes into
 * string lists. Reading the log and checking its form share one date pattern.
 */
#include "fiabilite/session_fautes.h"

#include "common/windows1252.h"
#include "fiabilite/dossier_essai.h"
#include "support/fabrique_wave.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <stdexcept>

namespace {

const QRegularExpression& DateHeure() {
    // The leading anchor limits removal to the start of a line, so a date quoted inside a message
    // survives.
    static const QRegularExpression motif(
        QStringLiteral("^\\d\\d/\\d\\d/\\d{4} / \\d\\d:\\d\\d:\\d\\d"));
    return motif;
}

QAction* Action(QWidget& fenetre, const QString& nomObjet) {
    auto* action = fenetre.findChild<QAction*>(nomObjet);
    if (action == nullptr) {
        throw std::runtime_error("entrée de menu absente : " + nomObjet.toStdString());
    }
    return action;
}

} // namespace

SessionFautes::SessionFautes(const QString& travail_, const QString& dossierSignal, int trames)
    : travail(travail_) {
    QDir().mkpath(travail);
    QDir().mkpath(dossierSignal);
    DescriptionWave d = DescriptionWave::Canonique(2, 16, 8000);
    d.echantillons = SignalTest(trames, 2);
    base = dossierSignal + QStringLiteral("/essai");
    wav = base + QStringLiteral(".wav");
    EcrireFichier(wav, OctetsWave(d));
    programme = std::make_unique<Programme>(dialogues, travail, ReglagesRegionaux{});
    programme->sonagrix().show();
}

void SessionFautes::menu(const QString& nomObjet) {
    Action(fenetre(), nomObjet)->trigger();
}

void SessionFautes::menuGraphe(const QString& nomObjet) {
    Action(graphe(), nomObjet)->trigger();
}

void SessionFautes::ouvrir() {
    // The answer is set first because trigger() runs directly connected slots before it returns.
    dialogues.choisirFichier(wav);
    menu(QStringLiteral("Ouvrir1"));
}

void SessionFautes::transformer() {
    fenetre().fourier().LanceTFR->click();
}

void SessionFautes::exporterEtEnregistrerImage() {
    menu(QStringLiteral("ExporterBMP"));
    // La fenêtre montrée se peint d'elle-même, à son exposition.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    menuGraphe(QStringLiteral("Enregistrer1"));
}

QStringList SessionFautes::messagesJournal() const {
    QStringList messages;
    const QString texte = QString::fromLatin1(LireFichier(journal()));
    for (QString ligne : texte.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // Only the date and time go: a dated line keeps its " : " prefix, and separator lines come
        // through unchanged.
        messages << ligne.remove(DateHeure());
    }
    return messages;
}

QStringList SessionFautes::boites() const {
    QStringList liste;
    for (const DialoguesScript::Boite& b : dialogues.boites) {
        using G = DialoguesScript::Genre;
        if (b.genre == G::Avertissement) {
            liste << QStringLiteral("A:") + b.texte;
        } else if (b.genre == G::Erreur) {
            liste << QStringLiteral("E:") + b.texte;
        } else if (b.genre == G::Question) {
            liste << QStringLiteral("Q:") + b.texte;
        }
    }
    return liste;
}

bool JournalBienForme(const QByteArray& octets) {
    // An empty log fails here.
    if (!octets.endsWith("\r\n")) {
        return false;
    }
    const QString separateur(67, QLatin1Char('='));
    // Dropping the final CR LF avoids an empty last piece; a blank line elsewhere still yields one
    // and is rejected.
    const QStringList lignes = QString::fromLatin1(octets.chopped(2)).split(QStringLiteral("\r\n"));
    for (const QString& ligne : lignes) {
        if (ligne != separateur &&
            !QRegularExpression(DateHeure().pattern() + QStringLiteral(" : [^\r\n]*$"))
                 .match(ligne)
                 .hasMatch()) {
            return false;
        }
    }
    return true;
}

qsizetype LongueurLigneDatee(const QString& message) {
    // The message must include its leading " : ", as messagesJournal() returns it: " : abc" gives
    // 10 + 3 + 8 + 6 + 2 = 29.
    return 10 + 3 + 8 + EnWindows1252(message).size() + 2;
}
