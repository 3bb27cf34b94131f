/*
 * Encodes images in memory through Qt and saves the result image under a name settled with the
 * user. The name comes first: the base name if it is free or may be overwritten, otherwise a
 * numbered one. The image is then encoded before the writing function is entered, so an encoding
 * failure throws without an image file being written and without the success message.
 */
#include "rendu/enregistrer_image.h"

#include "common/erreur_signalee.h"
#include "common/fichier_atomique.h"
#include "rendu/fichier_existe.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/journal.h"

#include <QBuffer>

namespace {
// Inclusive: counting from 0, it allows 101 numbered names.
constexpr int DernierNumero = 100;
}

namespace {

// Octets de l'image RGB32 au format donné ; vide si Qt ne sait pas la coder.
QByteArray Coder(const QImage& image, const char* format) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB32).save(&tampon, format)) {
        // A failed save may leave partial bytes in the buffer; clearing them makes an empty result
        // the sign of failure that the callers test.
        octets.clear();
    }
    return octets;
}

} // namespace

QByteArray OctetsBmp(const QImage& image) {
    QByteArray octets = Coder(image, "BMP");
    if (octets.isEmpty()) {
        throw ErreurSignalee(QStringLiteral("L'image ne peut être codée en BMP"));
    }
    return octets;
}

QByteArray OctetsPng(const QImage& image) {
    QByteArray octets = Coder(image, "PNG");
    if (octets.isEmpty()) {
        throw ErreurSignalee(QStringLiteral("L'image ne peut être codée en PNG"));
    }
    return octets;
}

QByteArray OctetsImage(const QImage& image, FormatImage format) {
    return format == FormatImage::Png ? OctetsPng(image) : OctetsBmp(image);
}

void EnregistrerImage(EtatAnalyse& etat, Dialogues& dialogues, FormatImage format) {
    const QString base = LireNomBase(etat);
    const QString extension = ExtensionImage(format);
    QString nom = base + extension;
    bool ecraser = false;
    if (FichierExiste(nom)) {
        if (dialogues.question(QStringLiteral("Voulez vous écraser ") + nom +
                               QStringLiteral("?"))) {
            ecraser = true;
            EcrireTrace(etat, QStringLiteral(" : décision d'écraser le fichier ") + nom);
        } else {
            // The refused name exists, so the first pass builds base0. The loop ends on a free
            // name, or once base100 has been built but not yet tested, hence the test that
            // follows.
            for (int n = 0; FichierExiste(nom) && n <= DernierNumero; ++n) {
                nom = base + QString::number(n) + extension;
            }
            // Un fichier que l'utilisateur a refusé d'écraser ne l'est jamais.
            if (FichierExiste(nom)) {
                dialogues.avertissement(QStringLiteral("Aucun nom libre n'a été trouvé de ") +
                                        base + QStringLiteral("0") + extension +
                                        QStringLiteral(" à ") + base +
                                        QString::number(DernierNumero) + extension +
                                        QStringLiteral(" : l'image n'a pas été enregistrée"));
                return;
            }
        }
    }
    // Seul le fichier dont l'écrasement a été accepté est remplacé ; un nom libre est créé sans
    // remplacement possible, même si un autre programme le prend pendant l'écriture.
    if (ecraser) {
        EcrireFichierRemplace(nom, OctetsImage(etat.ImageResultat, format));
    } else {
        EcrireFichierNeuf(nom, OctetsImage(etat.ImageResultat, format));
    }
    // Reached after either kind of write, but not when encoding or writing throws.
    dialogues.avertissement(QStringLiteral("Image enregistrée sous le nom ") + nom);
}
