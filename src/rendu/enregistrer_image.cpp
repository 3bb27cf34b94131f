#include "rendu/enregistrer_image.h"

#include "common/erreur_signalee.h"
#include "common/fichier_atomique.h"
#include "rendu/fichier_existe.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/journal.h"

#include <QBuffer>

namespace {
constexpr int DernierNumero = 100;
}

QByteArray OctetsBmp(const QImage& image) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB32).save(&tampon, "BMP")) {
        throw ErreurSignalee(QStringLiteral("L'image ne peut être codée en BMP"));
    }
    return octets;
}

void EnregistrerImage(EtatAnalyse& etat, Dialogues& dialogues) {
    const QString base = LireNomBase(etat);
    QString nom = base + QStringLiteral(".bmp");
    bool ecraser = false;
    if (FichierExiste(nom)) {
        if (dialogues.question(QStringLiteral("Voulez vous écraser ") + nom +
                               QStringLiteral("?"))) {
            ecraser = true;
            EcrireTrace(etat, QStringLiteral(" : décision d'écraser le fichier ") + nom);
        } else {
            for (int n = 0; FichierExiste(nom) && n <= DernierNumero; ++n) {
                nom = base + QString::number(n) + QStringLiteral(".bmp");
            }
            // Un fichier que l'utilisateur a refusé d'écraser ne l'est jamais.
            if (FichierExiste(nom)) {
                dialogues.avertissement(QStringLiteral("Aucun nom libre n'a été trouvé de ") +
                                        base + QStringLiteral("0.bmp à ") + base +
                                        QString::number(DernierNumero) +
                                        QStringLiteral(".bmp : l'image n'a pas été enregistrée"));
                return;
            }
        }
    }
    // Seul le fichier dont l'écrasement a été accepté est remplacé ; un nom libre est créé sans
    // remplacement possible, même si un autre programme le prend pendant l'écriture.
    if (ecraser) {
        EcrireFichierRemplace(nom, OctetsBmp(etat.ImageResultat));
    } else {
        EcrireFichierNeuf(nom, OctetsBmp(etat.ImageResultat));
    }
    dialogues.avertissement(QStringLiteral("Image enregistrée sous le nom ") + nom);
}
