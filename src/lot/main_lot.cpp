#include "app/environnement.h"
#include "lot/execution_lot.h"
#include "lot/options_lot.h"

#include <QGuiApplication>
#include <cstdio>

namespace {
void Afficher(std::FILE* flux, const QString& texte) {
    std::fputs(texte.toLocal8Bit().constData(), flux);
    if (!texte.endsWith(QLatin1Char('\n'))) {
        std::fputc('\n', flux);
    }
}
} // namespace

int main(int argc, char** argv) {
    // Aucun affichage n'est nécessaire : l'image est dessinée en mémoire. Même un
    // QT_QPA_PLATFORM choisi pour les fenêtres ne doit pas faire dépendre le lot d'un écran.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PreparerRepertoireExecution();
    QGuiApplication application(argc, argv); // appelle setlocale(LC_ALL, "")
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QString erreur;
    const std::optional<OptionsLot> options = LireOptionsLot(arguments, erreur);
    if (!options) {
        Afficher(stderr, QStringLiteral("sonagrix-lot : ") + erreur + QLatin1Char('.'));
        Afficher(stderr, QStringLiteral("Pour l'usage : sonagrix-lot --aide"));
        return LotRefuse;
    }
    if (options->aide) {
        Afficher(stdout, UsageLot());
        return LotReussi;
    }
    return ExecuterLot(*options, LireReglagesRegionaux(),
                       [](const QString& message) { Afficher(stderr, message); });
}
