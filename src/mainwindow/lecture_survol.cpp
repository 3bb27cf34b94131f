/*
 * Turns a mouse abscissa over a view into tooltip text, reading the analysis state without
 * changing it. SurvolTemps computes the frame straight from the column, while SurvolFrequence
 * relies on CalculerGeometrie to find the nearest cell. Both return an empty string when x falls
 * on no data, and they test the range before they index any array.
 */
#include "mainwindow/lecture_survol.h"

#include "common/format_nombre.h"
#include "fourier/echelle_module.h"
#include "fourier/module_case.h"
#include "fourier/phase_table.h"
#include "mainwindow/geometrie_frequence.h"
#include "state/etat_analyse.h"

#include <cmath>

QString SurvolTemps(const EtatAnalyse& etat, int x, int tramesParColonne) {
    const int k = x - 10;
    // Plus d'une trame par colonne : la première trame de la colonne.
    const int64_t trame = etat.DebutVue + 1 + int64_t{k} * tramesParColonne;
    if (!etat.SignalValide || k < 0 || k > etat.LargeurVue1 || trame < 1 || trame > etat.NbPoints) {
        return {};
    }
    // Frames count from 1 and index the channels directly, so element 0 is never shown.
    const auto j = static_cast<std::size_t>(trame);
    QString texte = QStringLiteral("Trame %1\ncanal 1 : %2").arg(trame).arg(etat.Canal1[j]);
    if (etat.NbVoies == 2) {
        texte += QStringLiteral("\ncanal 2 : %1").arg(etat.Canal2[j]);
    }
    return texte;
}

namespace {

// Niveau de la case sous le plus grand module de son canal, comme le trace la vue.
float NiveauCase(const EtatAnalyse& etat, int canal, std::size_t i) {
    const auto& re = canal == 1 ? etat.Spectre1Re : etat.Spectre2Re;
    const auto& im = canal == 1 ? etat.Spectre1Im : etat.Spectre2Im;
    const float maximum = PlusGrandModule(re.data(), im.data(), etat.LongAna);
    // Written as a negation so that a NaN maximum also takes this path; a silent channel gets the
    // floor level instead of a ratio to zero.
    if (!(maximum > 0)) {
        return static_cast<float>(PlancherDecibels);
    }
    return static_cast<float>(NiveauDecibels(ModuleCase<long double>(re[i], im[i]), maximum));
}

} // namespace

QString SurvolFrequence(const EtatAnalyse& etat, int canal, int x, int largeurVue, int position) {
    const int N = etat.LongAna;
    if (!etat.SignalValide || N < 1 || (canal == 2 && etat.NbVoies != 2)) {
        return {};
    }
    // largeurVue and position must be those the view was drawn with, or the cell found is not the
    // one under the cursor.
    const Geometrie g = CalculerGeometrie(largeurVue, N, position);
    if (g.first > g.last) {
        return {};
    }
    // Case la plus proche : les cases sont à d pixels l'une de l'autre depuis x0.
    const int k =
        g.first + static_cast<int>(std::floor((x - g.x0) / static_cast<double>(g.d) + 0.5));
    if (k < g.first || k > g.last) {
        return {};
    }
    const auto i = static_cast<std::size_t>(k);
    const float re = canal == 1 ? etat.Spectre1Re[i] : etat.Spectre2Re[i];
    const float im = canal == 1 ? etat.Spectre1Im[i] : etat.Spectre2Im[i];
    const QChar sep = etat.Reglages.separateurDecimal;
    // Case comptée depuis la fréquence nulle, signée, comme la case k de l'aide (k·Fe/N).
    const int caseSignee = k - etat.IndiceZero;
    const auto frequence =
        static_cast<float>(static_cast<long double>(caseSignee) * etat.FreqEchant / N);
    const auto module = static_cast<float>(ModuleCase<double>(re, im));
    QString texte =
        QStringLiteral("Case %1 : %2 Hz\nréel : %3\nimaginaire : %4\nmodule : %5\nphase : %6 rad")
            .arg(caseSignee > 0 ? QStringLiteral("+%1").arg(caseSignee)
                                : QString::number(caseSignee))
            .arg(FormatNombre(frequence, 5, sep), FormatNombre(re, 7, sep),
                 FormatNombre(im, 7, sep), FormatNombre(module, 7, sep),
                 FormatNombre(PhaseParTable(etat.TableCos, re, im), 5, sep));
    if (etat.Echelle == EchelleModule::Decibels) {
        texte += QStringLiteral("\nniveau : %1 dB")
                     .arg(FormatNombre(NiveauCase(etat, canal, i), 5, sep));
    }
    return texte;
}
