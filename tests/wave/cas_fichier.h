#pragma once

// Table des cas du lecteur : un fichier fabriqué et tout ce que sa lecture doit laisser.
#include "wave/lecture_temoin.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace essais_lecture {

// Écrit avec des champs nommés (.valide = true…) ; un champ omis vaut vide, faux ou zéro.
struct CasFichier {
    std::string nom{};
    DescriptionWave description{};
    bool valide = false;
    std::map<Champ, QString> champs{};
    QString dernierPanneau1{};
    QStringList boites{};
    int32_t nbPoints = 0;
    // Échantillons attendus aux trames 1, 2… ; vides : aucun échantillon lu.
    std::vector<int32_t> canal1{};
    std::vector<int32_t> canal2{};
    int32_t crete = 0;
    QString erreur{};
};

// Nom d'un cas pour un test paramétré : lettres sans accents et chiffres ASCII, le reste en
// « _ » (« stéréo 16 bits » → « stereo_16_bits »).
inline std::string NomDeCas(const std::string& nom) {
    std::string resultat;
    for (const QChar c : QString::fromStdString(nom).normalized(QString::NormalizationForm_D)) {
        if (c.isMark()) {
            continue; // l'accent, séparé de sa lettre
        }
        const bool ascii = c.unicode() < 128 && c.isLetterOrNumber();
        resultat += ascii ? static_cast<char>(c.unicode()) : '_';
    }
    return resultat;
}

inline QByteArray Petit32(uint32_t v) {
    QByteArray o;
    for (int i = 0; i < 4; ++i) {
        o.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    return o;
}

inline int32_t Maximum(const std::vector<int32_t>& v) {
    return v.empty() ? 0 : std::max(0, *std::max_element(v.begin(), v.end()));
}

// Lit le fichier du cas par la vraie fenêtre et compare tout ce que le cas décrit.
inline void VerifierCas(const CasFichier& c) {
    SCOPED_TRACE(c.nom);
    Lecture l(c.description);
    const EtatAnalyse& e = *l.etat;
    EXPECT_EQ(l.erreur, c.erreur);
    EXPECT_EQ(e.SignalValide, c.valide);
    for (const auto& [champ, texte] : c.champs) {
        EXPECT_EQ(l.fenetre.texteChamp(champ), texte) << static_cast<int>(champ);
    }
    EXPECT_EQ(l.fenetre.dernierPanneau1(), c.dernierPanneau1);
    // Le vrai panneau 1 : le dernier texte, ou la jauge qui l'a remplacé.
    const QString reel = l.programme.fenetre().barreEtat().textePanneau(1);
    if (l.fenetre.progressions > 0 && c.dernierPanneau1 == QStringLiteral("en cours...")) {
        EXPECT_TRUE(reel.startsWith(QStringLiteral("lues :"))) << reel.toStdString();
    } else {
        EXPECT_EQ(reel, c.dernierPanneau1);
    }
    EXPECT_EQ(l.fenetre.boites(), c.boites);
    EXPECT_EQ(e.NbPoints, c.nbPoints);
    if (c.canal1.empty()) {
        EXPECT_EQ(e.Canal1[1], Sentinelle);
    }
    for (size_t j = 0; j < c.canal1.size(); ++j) {
        EXPECT_EQ(e.Canal1[j + 1], c.canal1[j]) << "trame " << j + 1;
    }
    for (size_t j = 0; j < c.canal2.size(); ++j) {
        EXPECT_EQ(e.Canal2[j + 1], c.canal2[j]) << "trame " << j + 1;
    }
    if (c.canal2.empty()) {
        EXPECT_EQ(e.Canal2[1], Sentinelle); // mono : le canal 2 garde l'ancien signal
    }
    // Les trames au-delà de celles lues gardent le chargement précédent.
    EXPECT_EQ(e.Canal1[c.canal1.size() + 1], Sentinelle);
    EXPECT_EQ(e.Crete, c.crete);
    EXPECT_EQ(l.fenetre.effacementsFrequence, c.valide && c.erreur.isEmpty() ? 1 : 0);
}

} // namespace essais_lecture
