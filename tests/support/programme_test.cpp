/*
 * Runs a complete program inside a test and gives access to its log and menu actions.
 */
#include "support/programme_test.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

ProgrammeTest::ProgrammeTest() {
    programme = std::make_unique<Programme>(dialogues, repertoire.path(), ReglagesRegionaux{});
    programme->sonagrix().show();
}

QStringList ProgrammeTest::journal() const {
    QFile fichier(repertoire.path() + QStringLiteral("/Sonagrix.log"));
    if (!fichier.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString texte = QString::fromLatin1(fichier.readAll());
    QStringList lignes = texte.split(QStringLiteral("\r\n"));
    // Each CRLF ends a line, so splitting « a\r\nb\r\n » leaves an empty third piece to remove. An
    // empty log likewise gives an empty list.
    if (!lignes.isEmpty() && lignes.constLast().isEmpty()) {
        lignes.removeLast();
    }
    return lignes;
}

QStringList ProgrammeTest::messagesJournal() const {
    static const QRegularExpression date(
        QStringLiteral("^\\d\\d/\\d\\d/\\d{4} / \\d\\d:\\d\\d:\\d\\d"));
    QStringList messages;
    for (QString ligne : journal()) {
        // Without the leading date, logs written at different times can be compared.
        messages << ligne.remove(date);
    }
    return messages;
}

void ProgrammeTest::menu(const QString& nomObjet) {
    auto* action = programme->sonagrix().findChild<QAction*>(nomObjet);
    // On failure this leaves only the current function; the calling test continues.
    ASSERT_NE(action, nullptr) << nomObjet.toStdString();
    action->trigger();
}
