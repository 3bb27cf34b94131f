// Frappes hostiles dans les quatre champs numériques, barres de défilement poussées
// n'importe où, transformée lancée au hasard, sur des signaux ouverts par le vrai menu :
// après chaque pas, l'état et la fenêtre doivent rester d'accord, et seules les boîtes
// que le texte tapé justifie ont le droit d'apparaître.
#include "fiabilite/detecteur_blocage.h"
#include "fiabilite/textes_mechants.h"
#include "mainwindow/groupe_fourier.h"
#include "mainwindow/groupe_signaux.h"
#include "mainwindow/tsonagrix.h"
#include "mainwindow/vue_temporelle.h"
#include "support/fabrique_wave.h"
#include "support/programme_test.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Nature = LectureTexte::Nature;

// The boxes shown by the program are compared with these texts character for character, so
// rewording a message there means rewording it here.
const QString PasEntier = QStringLiteral("Entrer une expression valide de nombre entier");
const QString ModuleNul = QStringLiteral("Module du canal 1 constamment nul !!");
const QString Question =
    QStringLiteral("La transformée de Fourier n'est pas enregistrée ! La sauvegarder ?");
const QString Limite =
    QStringLiteral("La longueur d'analyse est limitée à 4096 points. Cliquez sur OK.");

// trames serves twice: it sizes the generated samples, and ouvrir uses it to foresee the limit
// warning.
struct FichierSignal {
    const char* nom;
    uint16_t canaux;
    uint16_t bits;
    int trames;
};
// Mono, stéréo, plus courts que la vue (362 trames) ou juste à sa taille, une seule
// trame, et plus long que la plus grande transformée.
const FichierSignal Signaux[] = {
    {"mono-8bits-3000.wav", 1, 8, 3000},     {"stereo-16bits-5000.wav", 2, 16, 5000},
    {"court-mono-200.wav", 1, 16, 200},      {"court-stereo-361.wav", 2, 8, 361},
    {"juste-mono-362.wav", 1, 16, 362},      {"une-trame-stereo.wav", 2, 16, 1},
    {"stereo-16bits-8192.wav", 2, 16, 8192},
};

// pas draws an index from 0 to 3 in this table, so one more field also needs a wider draw, a name
// in NomChamp and bounds in taper.
const Champ ChampsSaisis[] = {Champ::Ana1, Champ::Expo, Champ::PremierPoint, Champ::DernierPoint};

// The test recognises typing in a view edge by the prefixes "PremierPoint" and "DernierPoint" of
// the step description, so these names are more than message text. A field without its own case is
// reported as DernierPoint.
const char* NomChamp(Champ c) {
    switch (c) {
    case Champ::Ana1:
        return "Ana1";
    case Champ::Expo:
        return "Expo";
    case Champ::PremierPoint:
        return "PremierPoint";
    default:
        return "DernierPoint";
    }
}

// An unset or empty variable gives 3000 steps. A text atoi cannot read gives 0: the loop then does
// nothing and the final expectation, 0 > 0, fails.
int PasDemandes() {
    const QByteArray texte = qgetenv("SONAGRIX_PAS_HOSTILES");
    return texte.isEmpty() ? 3000 : std::atoi(texte.constData());
}

// Copie des quatre spectres : les saisies et les défilements ne doivent pas y toucher.
struct Spectres {
    explicit Spectres(const EtatAnalyse& e)
        : r1(e.Spectre1Re), i1(e.Spectre1Im), r2(e.Spectre2Re), i2(e.Spectre2Im) {}
    // Floats are compared element by element, so a NaN would count as a change even if nothing had
    // touched it.
    bool operator==(const Spectres&) const = default;
    std::array<float, EtatAnalyse::CapaciteSpectre> r1, i1, r2, i2;
};

// Performs one action per call and remembers which boxes it should provoke. The test calls ouvrir
// or pas, then verifierBoites, then verifierEtat; vus_ and the three flags carry the expectations
// from the action to the check. The returned descriptions also act as codes, since the test reads
// them to learn what kind of step was made.
class Hostile {
public:
    // textes_ is built from alea_, so alea_ must stay declared before it: members are initialised
    // in declaration order, whatever this list says.
    explicit Hostile(uint32_t graine) : alea_(graine), textes_(alea_) {
        for (const FichierSignal& s : Signaux) {
            DescriptionWave d = DescriptionWave::Canonique(s.canaux, s.bits, 8000);
            d.echantillons = SignalTest(s.trames, s.canaux, s.bits == 8 ? 200 : 20000);
            chemins_ << dossier_.ecrire(QString::fromUtf8(s.nom), OctetsWave(d));
        }
        // Les textes que le champ reçoit par son signal, comme d'une frappe ; ceux que le
        // programme écrit lui-même passent sans signal et ne sont pas vus ici.
        for (const Champ c : ChampsSaisis) {
            // Each key that edits the field emits textChanged, so intermediate texts are recorded
            // too: 12a typed over a selection gives "1", "12" and "12a", unless the program
            // rewrites the field meanwhile.
            QObject::connect(p_.fenetre().champ(c), &QLineEdit::textChanged, p_.fenetre().champ(c),
                             [this](const QString& t) { vus_ << t; });
        }
    }

    // Un pas au hasard ; rend sa description, pour le message d'échec.
    std::string pas() {
        // Both records are emptied before acting, so that verifierBoites judges this step alone.
        vus_.clear();
        p_.dialogues.oublier();
        // Of the 200 values, 1 opens a file, 109 edit a field, 40 scroll, 25 transform, 10 click a
        // time view, 3 click Module1, 6 hover and 6 click Ana1 or Expo. The thresholds are
        // cumulative: moving one also changes the share of the next branch.
        const int tirage = textes_.entre(0, 199);
        if (tirage == 0) {
            return ouvrir(textes_.entre(0, static_cast<int>(chemins_.size()) - 1));
        }
        if (tirage < 110) {
            return taper(ChampsSaisis[textes_.entre(0, 3)]);
        }
        if (tirage < 150) {
            return defiler(tirage < 130 ? *signaux().ScrollBar1 : *fourier().ScrollBar2);
        }
        if (tirage < 175) {
            fourier().LanceTFR->click();
            // The test compares this text for equality to recognise a transform. Altered here
            // alone, it would make freshly computed spectra look like an unwanted change.
            return "clic sur LanceTFR";
        }
        if (tirage < 185) {
            QTest::mouseClick(tirage < 180 ? signaux().GraphTemp1 : signaux().GraphTemp2,
                              Qt::LeftButton);
            return "clic sur une vue temporelle";
        }
        if (tirage < 188) {
            QTest::mouseClick(fourier().Module1, Qt::LeftButton);
            return "clic sur Module1";
        }
        if (tirage < 194) {
            return survoler();
        }
        QTest::mouseClick(textes_.entre(0, 1) ? signaux().Ana1 : signaux().Expo, Qt::LeftButton);
        return "clic sur Ana1 ou Expo";
    }

    // The expectations are worked out before the menu call because opening can alter
    // TransformeeSauvee, and the scripted answers must be ready before the command asks for them.
    std::string ouvrir(int index) {
        questionAttendue_ = !p_.etat().TransformeeSauvee;
        // 5000 frames hold 4096 points but not 8192, so no warning is due; 8192 frames reach the
        // threshold. Only the last entry of Signaux does.
        limiteAttendue_ = Signaux[index].trames >= 2 * 4096; // exposant 13 ou plus
        ouverture_ = true;
        if (questionAttendue_) {
            p_.dialogues.repondreNon(); // la transformée non enregistrée est abandonnée
        }
        p_.dialogues.choisirFichier(chemins_[index]);
        p_.menu(QStringLiteral("Ouvrir1"));
        return std::string("ouverture de ") + Signaux[index].nom;
    }

    // Les boîtes montrées sont exactement celles qu'attendent les textes vus, plus au
    // plus l'avertissement du module nul quand aucune échelle n'existait encore.
    std::string verifierBoites(bool moduleNulPermis) {
        // The two lists are compared in order, so the sequence is checked as well: question,
        // limit, then one box per rejected text in the order the texts arrived.
        QStringList attendues;
        if (ouverture_ && questionAttendue_) {
            attendues << QStringLiteral("Q:") + Question;
        }
        if (ouverture_ && limiteAttendue_) {
            attendues << QStringLiteral("A:") + Limite;
        }
        // A text of any other nature adds nothing, so a box raised for a readable number, even one
        // out of range, is reported as unexpected.
        for (const QString& t : vus_) {
            const LectureTexte l = LireTexte(t);
            if (l.nature == Nature::NonDecimal) {
                attendues << QStringLiteral("A:") + PasEntier;
            } else if (l.nature == Nature::TropGrand) {
                attendues << QStringLiteral("E:'") + t +
                                 QStringLiteral("' n'est pas une valeur entière correcte");
            }
        }
        QStringList montrees;
        bool moduleNulVu = false;
        for (const DialoguesScript::Boite& b : p_.dialogues.boites) {
            using G = DialoguesScript::Genre;
            // Only the first such warning is set aside; a second one goes into montrees and fails
            // the comparison.
            if (b.genre == G::Avertissement && b.texte == ModuleNul && moduleNulPermis &&
                !moduleNulVu) {
                moduleNulVu = true;
                continue;
            }
            // The file chooser is recorded along with the boxes but carries no message to compare.
            if (b.genre == G::Ouverture) {
                continue;
            }
            const char* prefixe = b.genre == G::Avertissement ? "A:"
                                  : b.genre == G::Erreur      ? "E:"
                                                              : "Q:";
            montrees << QString::fromLatin1(prefixe) + b.texte;
        }
        // pas does not reset this flag; left true, it would make the next step expect the boxes of
        // the opening again.
        ouverture_ = false;
        if (montrees == attendues) {
            return {};
        }
        return "boîtes montrées « " + montrees.join(QStringLiteral(" | ")).toStdString() +
               " », attendues « " + attendues.join(QStringLiteral(" | ")).toStdString() + " »";
    }

    std::string verifierEtat(bool traceFait, bool saisieDeBord);

    ProgrammeTest p_;
    std::mt19937 alea_;
    TextesMechants textes_;

private:
    GroupeSignaux& signaux() { return p_.fenetre().signaux(); }
    GroupeFourier& fourier() { return p_.fenetre().fourier(); }

    // Derives the bounds of the field from the current state, hands them to tirer, then edits the
    // field in one of five ways. Each description starts with the field name, which the test
    // relies on.
    std::string taper(Champ champ) {
        const EtatAnalyse& e = p_.etat();
        ChampTexte& edit = *p_.fenetre().champ(champ);
        int32_t bas = 1;
        int32_t haut = e.NbPoints;
        if (champ == Champ::Expo) {
            bas = 0;
            // 13 is one above the largest exponent verifierEtat accepts, so the range includes a
            // value the program has to turn down.
            haut = 13;
        } else if (champ == Champ::Ana1) {
            // Last start whose interval still fits: 5000 frames with LongAna 4096 give 905, and
            // 905 + 4096 - 1 = 5000.
            haut = e.NbPoints - e.LongAna + 1;
        } else if (champ == Champ::PremierPoint) {
            // With LargeurVue1 at 361, 5000 frames give 4639, the first point of a view ending on
            // the last frame. With 200 frames the result is -161, below bas, and tirer receives
            // the pair as it is.
            haut = e.NbPoints - e.LargeurVue1;
        } else {
            bas = e.LargeurVue1 + 1;
        }
        const int mode = textes_.entre(0, 4);
        const QString texte = textes_.tirer(bas, haut, mode != 0);
        std::string quoi = std::string(NomChamp(champ)) + " ← « " + texte.toStdString() + " »";
        switch (mode) {
        case 0: // coller : un seul changement
            edit.setText(texte);
            return quoi + " (setText)";
        case 1: // tout sélectionner et taper par-dessus, touche après touche
            // The first key replaces the whole selection. An empty text sends no key and leaves
            // the field as it was.
            edit.selectAll();
            QTest::keyClicks(&edit, texte);
            return quoi + " (frappe sur sélection)";
        case 2:
            // end(false) drops any selection and puts the cursor last, so the keys extend the
            // text: "12" followed by 5 becomes "125".
            edit.end(false);
            QTest::keyClicks(&edit, texte);
            return quoi + " (frappe à la fin)";
        case 3: {
            const int n = textes_.entre(1, 4);
            edit.end(false);
            for (int i = 0; i < n; ++i) {
                // Backspace in an empty field changes nothing and emits nothing, so surplus
                // presses call for no box.
                QTest::keyClick(&edit, Qt::Key_Backspace);
            }
            return std::string(NomChamp(champ)) + " : " + std::to_string(n) + " retours arrière";
        }
        default: // annuler ou refaire : l'historique du champ revient, frappes comprises
            if (textes_.entre(0, 1)) {
                // Undo also goes through textChanged, so a rejected text that comes back is
                // expected to raise its box again.
                QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
                return std::string(NomChamp(champ)) + " : Ctrl+Z";
            }
            QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            return std::string(NomChamp(champ)) + " : Ctrl+Maj+Z";
        }
    }

    // Infobulle d'une vue à un point quelconque, bords et au-delà compris.
    std::string survoler() {
        BoiteDessin* boites[] = {signaux().GraphTemp1, signaux().GraphTemp2, fourier().Module1,
                                 fourier().Phase1,     fourier().Module2,    fourier().Phase2};
        BoiteDessin& boite = *boites[textes_.entre(0, 5)];
        const QPoint point(textes_.entre(-5, boite.width() + 5),
                           textes_.entre(-5, boite.height() + 5));
        QHelpEvent aide(QEvent::ToolTip, point, boite.mapToGlobal(point));
        // sendEvent delivers the event before returning and does not take ownership, so a local
        // object is enough; postEvent would need one allocated on the heap.
        QCoreApplication::sendEvent(&boite, &aide);
        return "survol de " + boite.objectName().toStdString() + " en (" +
               std::to_string(point.x()) + ", " + std::to_string(point.y()) + ")";
    }

    std::string defiler(QScrollBar& barre) {
        const std::string nom = barre.objectName().toStdString();
        // Six draws in ten set a value in the range or up to 3 beyond it, one sets an integer
        // extreme, and three trigger a slider action.
        const int mode = textes_.entre(0, 9);
        if (mode < 6) {
            const int v = textes_.entre(barre.minimum() - 3, barre.maximum() + 3);
            // setValue clamps to the range: -3 on a bar starting at 0 ends at 0. The description
            // therefore gives the value requested, not the one reached.
            barre.setValue(v);
            return nom + ".setValue(" + std::to_string(v) + ")";
        }
        if (mode == 6) {
            const int v = textes_.entre(0, 1) ? INT32_MAX : INT32_MIN;
            barre.setValue(v);
            return nom + ".setValue(" + std::to_string(v) + ")";
        }
        const QAbstractSlider::SliderAction actions[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
        const int a = textes_.entre(0, 5);
        barre.triggerAction(actions[a]);
        // The number is the position in the array above, not the Qt enum value: 0 means
        // SliderSingleStepAdd.
        return nom + ".triggerAction(" + std::to_string(a) + ")";
    }

    DossierWave dossier_;
    QStringList chemins_;
    QStringList vus_;
    bool ouverture_ = false;
    bool questionAttendue_ = false;
    bool limiteAttendue_ = false;
};

// Premier désaccord trouvé, ou rien.
std::string Hostile::verifierEtat(bool traceFait, bool saisieDeBord) {
    const EtatAnalyse& e = p_.etat();
    const TSonagrix& f = p_.fenetre();
    std::ostringstream o;
    auto texte = [&](Champ c) { return f.texteChamp(c); };
    if (!e.SignalValide) {
        return "signal devenu invalide";
    }
    // Frames count from 1 and FinAna is included, so a start at 905 with N = 4096 ends at 5000.
    if (e.DebutAna < 1 || e.FinAna != e.DebutAna + e.LongAna - 1 || e.FinAna > e.NbPoints) {
        o << "intervalle " << e.DebutAna << "…" << e.FinAna << " (N = " << e.LongAna
          << ") hors du signal de " << e.NbPoints << " trames";
    } else if (e.ExpoAna < 0 || e.ExpoAna > e.ExpoMax || e.ExpoMax > 12 ||
               e.LongAna != (1 << e.ExpoAna) || (e.ExpoAna == 0 && e.NbPoints != 1)) {
        // N must be exactly 2 to the power ExpoAna, hence 4096 at most, and exponent 0 is accepted
        // only for a one-frame signal.
        o << "exposant " << e.ExpoAna << " (max " << e.ExpoMax << "), N = " << e.LongAna;
    } else if (e.IndiceZero != (e.LongAna - 1) / 2) {
        // The division is an integer one: N = 4096 gives 2047 and N = 1 gives 0.
        o << "IndiceZero " << e.IndiceZero << " pour N = " << e.LongAna;
    } else if (texte(Champ::AnaLong) != QString::number(e.LongAna) ||
               texte(Champ::AnaFin) != QString::number(e.FinAna)) {
        o << "AnaLong « " << texte(Champ::AnaLong).toStdString() << " », AnaFin « "
          << texte(Champ::AnaFin).toStdString() << " » pour N = " << e.LongAna << ", fin "
          << e.FinAna;
    }
    // Un nombre lisible dans Ana1 ou Expo est forcément celui que l'état a retenu.
    const LectureTexte ana1 = LireTexte(texte(Champ::Ana1));
    const LectureTexte expo = LireTexte(texte(Champ::Expo));
    // No range is tolerated here, unlike for the view edges below: an out-of-range number left
    // standing in Ana1 is a disagreement.
    if (o.tellp() == 0 && ana1.nature == Nature::Nombre && ana1.valeur != e.DebutAna) {
        o << "Ana1 montre " << ana1.valeur << ", DebutAna = " << e.DebutAna;
    }
    if (o.tellp() == 0 && expo.nature == Nature::Nombre && expo.valeur != e.ExpoAna) {
        o << "Expo montre " << expo.valeur << ", ExpoAna = " << e.ExpoAna;
    }

    const GroupeSignaux& s = const_cast<TSonagrix&>(f).signaux();
    const int largeur = s.GraphTemp1->width() - 20;
    // DebutVue counts from 0. With a width of 361, 5000 frames give 4638, a view covering 4638 to
    // 4999; 200 frames give 0, so the bar cannot move.
    const int maximum = std::max(0, e.NbPoints - 1 - largeur);
    if (o.tellp() == 0 &&
        (e.LargeurVue1 != largeur || s.ScrollBar1->minimum() != 0 ||
         s.ScrollBar1->maximum() != maximum || s.ScrollBar1->value() != e.DebutVue ||
         e.DebutVue < 0 || e.DebutVue > maximum)) {
        o << "vue : DebutVue " << e.DebutVue << ", ScrollBar1 " << s.ScrollBar1->value() << " dans "
          << s.ScrollBar1->minimum() << "…" << s.ScrollBar1->maximum() << " (attendu 0…" << maximum
          << "), LargeurVue1 " << e.LargeurVue1;
    }
    const LectureTexte premier = LireTexte(texte(Champ::PremierPoint));
    const LectureTexte dernier = LireTexte(texte(Champ::DernierPoint));
    // A number outside the possible range may remain while it is being typed. With 5000 frames and
    // a width of 361, "4" is ignored, but "400" requires DebutVue to be 38.
    if (o.tellp() == 0 && premier.nature == Nature::Nombre && premier.valeur >= 1 &&
        premier.valeur <= e.NbPoints - largeur && premier.valeur != e.DebutVue + 1) {
        o << "PremierPoint montre " << premier.valeur << ", DebutVue = " << e.DebutVue;
    }
    if (o.tellp() == 0 && dernier.nature == Nature::Nombre && dernier.valeur >= largeur + 1 &&
        dernier.valeur <= e.NbPoints && dernier.valeur != e.DebutVue + 1 + largeur) {
        o << "DernierPoint montre " << dernier.valeur << ", DebutVue = " << e.DebutVue;
    }
    // Après un tracé que le pas n'a pas suivi d'une frappe dans un bord, les deux bords
    // montrent exactement la vue.
    const QString premierAttendu = QString::number(e.DebutVue + 1);
    // The minimum matters for signals shorter than the view: 200 frames give min(362, 200), so the
    // last edge reads 200.
    const QString dernierAttendu = QString::number(std::min(e.DebutVue + 1 + largeur, e.NbPoints));
    if (o.tellp() == 0 && traceFait && !saisieDeBord &&
        (texte(Champ::PremierPoint) != premierAttendu ||
         texte(Champ::DernierPoint) != dernierAttendu)) {
        o << "bords « " << texte(Champ::PremierPoint).toStdString() << " » et « "
          << texte(Champ::DernierPoint).toStdString()
          << " » après un tracé, DebutVue = " << e.DebutVue;
    }
    return o.str();
}

TEST(EntreesHostiles, ChampsBarresEtTransformeeGardentLEtatCoherent) {
    const uint32_t graine = GraineDesTests();
    const int total = PasDemandes();
    std::printf("graine %u, %d pas (SONAGRIX_GRAINE, SONAGRIX_PAS_HOSTILES)\n", graine, total);
    Hostile h(graine);
    // Les pas ne rendent pas la main à la boucle : le test bat lui-même, une fois par pas.
    DetecteurBlocage detecteur;
    int transformees = 0;
    for (int i = 0; i < total; ++i) {
        detecteur.battre();
        const EtatAnalyse& e = h.p_.etat();
        // Read before the step, because e follows the live state and the step itself may give
        // MaxModule a value. The copy of the spectra and the trace count are taken early for the
        // same reason.
        const bool moduleNulPermis = e.MaxModule == 0;
        const Spectres avant(e);
        const long tracesAvant = h.p_.fenetre().vueTemporelle().traces();
        // Step 0 must open a file, since verifierEtat rejects a state without a valid signal.
        const std::string quoi =
            i == 0 ? h.ouvrir(h.textes_.entre(0, static_cast<int>(std::size(Signaux)) - 1))
                   : h.pas();
        const bool transformee = quoi == "clic sur LanceTFR";
        const bool ouverture = quoi.rfind("ouverture", 0) == 0;
        const bool saisieDeBord =
            quoi.rfind("PremierPoint", 0) == 0 || quoi.rfind("DernierPoint", 0) == 0;
        const bool traceFait = h.p_.fenetre().vueTemporelle().traces() != tracesAvant;

        // A transform may show the null module warning even when a scale already existed. This
        // call comes first and runs on each step, which also clears the opening flag.
        std::string faute = h.verifierBoites(moduleNulPermis || transformee);
        if (faute.empty()) {
            faute = h.verifierEtat(traceFait, saisieDeBord);
        }
        if (faute.empty() && !transformee && !ouverture && !(Spectres(e) == avant)) {
            faute = "les spectres ont changé sans transformée";
        }
        // A transform must leave the result unsaved and centre the bar: for N = 4096, range 0 to
        // 4095 and value 2047.
        if (faute.empty() && transformee) {
            const QScrollBar& barre = *h.p_.fenetre().fourier().ScrollBar2;
            ++transformees;
            if (e.TransformeeSauvee || barre.minimum() != 0 || barre.maximum() != e.LongAna - 1 ||
                barre.value() != e.IndiceZero) {
                faute = "après la transformée : barre " + std::to_string(barre.minimum()) + "…" +
                        std::to_string(barre.maximum()) + " en " + std::to_string(barre.value());
            }
        }
        // Stops at the first disagreement, since later steps would start from a state already
        // known to be wrong. The seed and the step number allow the run to be replayed.
        ASSERT_TRUE(faute.empty()) << "graine " << graine << " (SONAGRIX_GRAINE), pas " << i
                                   << " : " << quoi << "\n  " << faute;
    }
    // Le hasard a bien tout essayé.
    EXPECT_GT(transformees, total / 20);
}

} // namespace
