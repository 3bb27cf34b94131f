/*
 * Checks the conversion of text to Windows-1252 bytes and back, including what becomes a question
 * mark because the other side has no equivalent.
 */
#include "common/windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, CodageDesCaracteres) {
    struct Cas {
        QString texte;
        QByteArray attendu;
    };
    const Cas cas[] = {
        {QStringLiteral("Sonagrix.log ; 22050"), QByteArray("Sonagrix.log ; 22050")},
        {QStringLiteral("é"), QByteArray("\xE9")},
        {QStringLiteral("œ"), QByteArray("\x9C")},
        {QStringLiteral("€"), QByteArray("\x80")},
        {QStringLiteral("日本"), QByteArray("??")},
        {QStringLiteral("Création du fichier trace"), QByteArray("Cr\xE9"
                                                                 "ation du fichier trace")},
        {QStringLiteral("a日b€c"), QByteArray("a?b\x80"
                                              "c")},
        // Hors du plan de base : une paire de substitution, un seul « ? »
        {QStringLiteral("x\U0001F600y"), QByteArray("x?y")},
        {QString(), QByteArray()},
    };
    for (const Cas& c : cas) {
        // Comparing in hexadecimal makes a failure show the bytes themselves, whatever the
        // terminal's encoding.
        EXPECT_EQ(EnWindows1252(c.texte).toHex(), c.attendu.toHex()) << c.texte.toStdString();
    }
}

TEST(Windows1252, SubstitutIsoleDevientPointDInterrogation) {
    QString texte = QStringLiteral("a");
    // Half of a surrogate pair, followed by an ordinary letter: it must give one question mark
    // without swallowing the é after it.
    texte += QChar(0xD800);
    texte += QStringLiteral("é");
    EXPECT_EQ(EnWindows1252(texte).toHex(), QByteArray("a?\xE9").toHex());
}

TEST(Windows1252, RetourDesOctetsEnTexte) {
    EXPECT_EQ(DepuisWindows1252("abc;1,5\r\n"), QStringLiteral("abc;1,5\r\n"));
    // The explicit length counts bytes: 9 for the word, then a space, 0x80, a space and 0x9C make
    // 13.
    EXPECT_EQ(DepuisWindows1252(QByteArray("Fr\xE9quence \x80 \x9C", 13)),
              QStringLiteral("Fréquence € œ"));
    // Byte 0x81 has no character assigned in Windows-1252.
    EXPECT_EQ(DepuisWindows1252(QByteArray("a\x81z", 3)), QStringLiteral("a?z"));
    const QString texte = QStringLiteral("Fréquence (Hz);Partie réelle");
    EXPECT_EQ(DepuisWindows1252(EnWindows1252(texte)), texte);
}
