#pragma once

#include "state/table_champs.h"
#include "support/programme_test.h"

#include <QStringList>

// Ce qu'une ouverture laisse voir : journal depuis le démarrage, boîtes montrées hors
// boîte de fichier, texte de chaque champ, barre d'état et état d'analyse. Deux façons
// d'ouvrir le même fichier doivent laisser la même photographie.
inline QStringList PhotoOuverture(ProgrammeTest& p) {
    QStringList photo = p.messagesJournal();
    for (const DialoguesScript::Boite& b : p.dialogues.boites) {
        if (b.genre != DialoguesScript::Genre::Ouverture) {
            photo << QStringLiteral("boîte %1 : %2").arg(static_cast<int>(b.genre)).arg(b.texte);
        }
    }
    for (const DescriptionChamp& d : TableChamps) {
        photo << QStringLiteral("champ %1 : %2")
                     .arg(static_cast<int>(d.champ))
                     .arg(p.fenetre().texteChamp(d.champ));
    }
    photo << p.fenetre().barreEtat().textePanneau(0) << p.fenetre().barreEtat().textePanneau(1);
    const EtatAnalyse& e = p.etat();
    photo << QStringLiteral("état %1 %2 %3 %4 %5 %6 %7 %8")
                 .arg(e.SignalValide)
                 .arg(e.TransformeeSauvee)
                 .arg(e.NbPoints)
                 .arg(e.DebutAna)
                 .arg(e.ExpoAna)
                 .arg(e.LongAna)
                 .arg(e.NomBase, e.NomCsv);
    return photo;
}
