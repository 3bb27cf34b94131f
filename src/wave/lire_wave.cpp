#include "wave/lire_wave.h"

#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "wave/codage_echantillons.h"
#include "wave/echantillon_flottant.h"
#include "wave/entete_wave.h"
#include "wave/lecteur_octets.h"
#include "wave/lecture_trames.h"
#include "wave/longueur_flux.h"
#include "wave/nature_fichier.h"
#include "wave/parcours_sections.h"

#include <algorithm>
#include <optional>

namespace {

QString NonRespecte() {
    return QStringLiteral("Erreur : format WAVE non respecté !");
}

class LectureWave {
public:
    LectureWave(const QString& chemin, EtatAnalyse& etat, Fenetre& fenetre, SuiviLecture& suivi)
        : lecteur_(chemin), etat_(etat), fenetre_(fenetre), suivi_(suivi) {}
    // Le coût de la lecture est connu même quand une erreur l'interrompt.
    ~LectureWave() { suivi_.octetsObtenus = lecteur_.octetsObtenus(); }
    LectureWave(const LectureWave&) = delete;
    LectureWave& operator=(const LectureWave&) = delete;

    void executer();

private:
    void etape(const QString& nom) {
        fenetre_.panneau(0, nom);
        fenetre_.panneau(1, QStringLiteral("en cours..."));
    }
    void message(const QString& texte) { fenetre_.panneau(1, texte); }
    void avertir(const QString& texte) { fenetre_.dialogues().avertissement(texte); }
    void champ(Champ c, const QString& texte) { fenetre_.definirTexteChamp(c, texte); }

    Balise lireBalise() {
        Balise b;
        for (uint8_t& octet : b) {
            octet = lecteur_.lireOctet();
        }
        return b;
    }
    int32_t lireNombre2() {
        const uint8_t b0 = lecteur_.lireOctet();
        return NombreDeuxOctets(b0, lecteur_.lireOctet());
    }
    int32_t lireNombre4() {
        const Balise b = lireBalise();
        return NombreQuatreOctets(b[0], b[1], b[2], b[3]);
    }

    LectureDirecte lectureDirecte() {
        return [this](int64_t position, uint8_t* destination, size_t n) {
            return lecteur_.lireA(position, destination, n);
        };
    }

    bool lireBalisesRiff();
    bool chercherFormat();
    void lireFormat();
    void lireCanaux();
    void lireProfondeur();
    std::optional<int32_t> sousFormat();
    std::optional<int32_t> champFormatA(int decalage);
    std::optional<SectionTrouvee> sectionData();
    void chercherData();
    void calculerVolume();
    void calculerDuree();
    void lireDonnees();

    LecteurOctets lecteur_;
    EtatAnalyse& etat_;
    Fenetre& fenetre_;
    SuiviLecture& suivi_;
    Famille famille_ = Famille::Autre;
    Codage codage_;                   // Aucun : les échantillons ne sont pas lus
    int64_t debutFormat_ = 12;        // position de la section format
    uint32_t tailleFormat_ = 0;       // longueur qu'elle annonce
    uint32_t tailleRiff_ = 0;         // taille RIFF écrite, sans signe
    std::array<uint8_t, 12> debut_{}; // les douze premiers octets
};

bool LectureWave::lireBalisesRiff() {
    etape(QStringLiteral("Test RIFF"));
    const Balise premiere = lireBalise();
    const bool riff = BaliseEst(premiere, "RIFF");
    if (riff) {
        message(QStringLiteral("RIFF OK"));
    }

    etape(QStringLiteral("Taille fichier"));
    const Balise taille = lireBalise();
    tailleRiff_ =
        static_cast<uint32_t>(NombreQuatreOctets(taille[0], taille[1], taille[2], taille[3]));
    etat_.TailleFichier = SommeBouclee(static_cast<int32_t>(tailleRiff_), 8);
    champ(Champ::TailleFic, QString::number(etat_.TailleFichier));
    message(QString::number(etat_.TailleFichier) + QStringLiteral(" octets"));

    etape(QStringLiteral("Test WAVE"));
    const Balise forme = lireBalise();
    const bool wave = BaliseEst(forme, "WAVE");
    for (size_t i = 0; i < 4; ++i) {
        debut_[i] = premiere[i];
        debut_[4 + i] = taille[i];
        debut_[8 + i] = forme[i];
    }
    if (wave) {
        message(QStringLiteral("WAVE OK"));
    }

    etape(QStringLiteral("Test section format"));
    // Après une balise RIFF ou WAVE ratée, rien n'est cherché plus loin : un gros fichier
    // qui n'est pas un WAVE est refusé sur ses douze premiers octets.
    const bool format = BaliseEst(lireBalise(), "fmt ") || (riff && wave && chercherFormat());
    if (format) {
        message(QStringLiteral("Section format présente"));
    }
    return riff && wave && format;
}

// Broadcast WAVE (bext), réserve JUNK… : des sections peuvent précéder la section format.
// La lecture reprend à sa longueur, comme après la balise d'un fichier canonique.
bool LectureWave::chercherFormat() {
    const std::optional<SectionTrouvee> format = ChercherSection(lectureDirecte(), 12, "fmt ");
    if (!format) {
        return false;
    }
    debutFormat_ = format->position;
    lecteur_.allerA(debutFormat_ + 4);
    return true;
}

void LectureWave::lireFormat() {
    etape(QStringLiteral("Détermination format"));
    tailleFormat_ = static_cast<uint32_t>(lireNombre4());
    etat_.CodeFormat = lireNombre2();
    const std::optional<int32_t> sous = sousFormat();
    famille_ = FamilleDuFormat(etat_.CodeFormat, sous);
    const QString format = TexteFormatFamille(famille_, etat_.CodeFormat, sous);
    champ(Champ::Format, format);
    if (famille_ != Famille::Autre) {
        etat_.SignalValide = true;
    }
    if (!etat_.SignalValide) {
        avertir(MessageCodageIlisible(etat_.CodeFormat, sous));
        message(ConseilConversion());
    }
    message(format);

    lireCanaux();

    etape(QStringLiteral("Détermination taux d'échantillonnage"));
    etat_.FreqEchant = lireNombre4();
    champ(Champ::FrEch, QString::number(etat_.FreqEchant));
    message(QString::number(etat_.FreqEchant) + QStringLiteral(" Hz"));
    if (etat_.FreqEchant == 0) {
        // La durée se divise par la fréquence.
        avertir(QStringLiteral("Erreur de format : fréquence d'échantillonnage nulle !"));
        etat_.SignalValide = false;
    }
    lecteur_.sauter(4); // octets par seconde
    etat_.AlignBloc = lireNombre2();

    lireProfondeur();
}

void LectureWave::lireCanaux() {
    etape(QStringLiteral("Test mono/stéréo"));
    etat_.NbVoies = lireNombre2();
    QString canaux;
    if (etat_.NbVoies == 1) {
        canaux = QStringLiteral("mono");
        champ(Champ::NbCanaux, canaux);
    } else if (etat_.NbVoies == 2) {
        canaux = QStringLiteral("stéréo");
        champ(Champ::NbCanaux, canaux);
    } else {
        // Alignement et bits, plus loin dans la section, disent si ces canaux sont vrais.
        const std::optional<int32_t> align = champFormatA(12);
        const std::optional<int32_t> bits = champFormatA(14);
        const QString ilisible =
            align && bits ? MessageCanauxIlisibles(etat_.NbVoies, *align, *bits) : QString();
        avertir(ilisible.isEmpty() ? QStringLiteral("Erreur de format: nombre de canaux erroné !")
                                   : ilisible);
        canaux = QStringLiteral("Erreur");
        champ(Champ::NbCanaux, canaux);
        message(NonRespecte());
        etat_.SignalValide = false;
    }
    message(canaux);
}

void LectureWave::lireProfondeur() {
    etape(QStringLiteral("Détermination de la dynamique"));
    etat_.BitsEch = lireNombre2();
    const Profondeur profondeur =
        ProfondeurDe(famille_, etat_.BitsEch, etat_.NbVoies, etat_.AlignBloc);
    codage_ = profondeur.codage;
    etat_.BitsEchelle = codage_.sorte == Codage::Sorte::Flottant ? 24 : 8 * codage_.octets;
    champ(Champ::Dyn, profondeur.dynamique);
    if (!profondeur.refus.isEmpty()) {
        avertir(profondeur.refus);
        etat_.SignalValide = false;
    }
    message(profondeur.dynamique);
}

// Nombre de 2 octets du contenu de la section format, lu sans déplacer la lecture.
std::optional<int32_t> LectureWave::champFormatA(int decalage) {
    uint8_t o[2];
    if (!lecteur_.lireA(debutFormat_ + 8 + decalage, o, sizeof o)) {
        return std::nullopt;
    }
    return NombreDeuxOctets(o[0], o[1]);
}

// Code du sous-format d'un fichier extensible, quand son GUID est celui d'un code de format :
// bits valides et masque des canaux ne changent rien aux échantillons.
std::optional<int32_t> LectureWave::sousFormat() {
    Guid guid;
    if (etat_.CodeFormat != CodeExtensible || tailleFormat_ < TailleFormatExtensible ||
        !lecteur_.lireA(debutFormat_ + 8 + DecalageSousFormat, guid.data(), guid.size()) ||
        !std::equal(guid.begin() + 2, guid.end(), SousFormatPcm.begin() + 2)) {
        return std::nullopt;
    }
    return NombreDeuxOctets(guid[0], guid[1]);
}

std::optional<SectionTrouvee> LectureWave::sectionData() {
    if (tailleFormat_ < 16) {
        return std::nullopt; // ses champs déborderaient sur la section suivante
    }
    return ChercherSection(lectureDirecte(), SectionSuivante(debutFormat_, tailleFormat_), "data");
}

// La section data est cherchée par le parcours des sections ; quand il ne l'atteint pas
// (fichier abîmé), par la recherche octet par octet des quatre lettres, qui garde les
// messages des fichiers abîmés.
void LectureWave::chercherData() {
    etape(QStringLiteral("Test présence données"));
    if (const std::optional<SectionTrouvee> data = sectionData()) {
        lecteur_.allerA(data->position + 4); // sa longueur est lue à l'étape suivante
        message(QStringLiteral("données présentes"));
        return;
    }
    FenetreRecherche fenetre;
    int64_t examines = 0;
    while (!fenetre.trouve("data") && examines < OctetsCherchesAuPlus && !lecteur_.finFichier()) {
        fenetre.pousser(lecteur_.lireOctet());
        ++examines;
    }
    if (!fenetre.trouve("data") && examines == OctetsCherchesAuPlus) {
        // Au-delà, l'issue est celle d'un fichier où le mot manque : la fin est atteinte.
        lecteur_.allerA(std::max(lecteur_.taille(), lecteur_.position()));
    }
    if (!fenetre.trouve("data")) {
        // L'étape suivante lira au-delà de la fin et terminera la commande.
        message(NonRespecte());
        avertir(QStringLiteral("Erreur de format : mot \"data\" absent !"));
        etat_.SignalValide = false;
    } else {
        message(QStringLiteral("données présentes"));
    }
}

void LectureWave::calculerVolume() {
    etape(QStringLiteral("Calcul volume données"));
    etat_.LongData = lireNombre4();
    const auto longueur = static_cast<uint32_t>(etat_.LongData);
    const int64_t presents = lecteur_.taille() - lecteur_.position(); // octets après la longueur
    bool trop = etat_.LongData > SommeBouclee(etat_.TailleFichier, -44);
    if (LongueurDataEnFlux(longueur, tailleRiff_)) {
        // Les données vont jusqu'à la fin du fichier : on en lit les trames entières.
        etat_.LongData = static_cast<int32_t>(std::clamp<int64_t>(presents, 0, INT32_MAX));
        suivi_.longueurInconnue = true;
        trop = false;
    } else if (TailleRiffEnFlux(tailleRiff_)) {
        // Seule la longueur data est vraie : elle se compare au fichier lui-même.
        trop = etat_.LongData > presents;
    }
    if (trop) {
        message(NonRespecte());
        avertir(QStringLiteral("Erreur de format : longueur du bloc data erronée !"));
        etat_.SignalValide = false;
    }
    bool videSignale = false;
    if (etat_.LongData < 0) {
        avertir(QStringLiteral("Fichier vide ou erreur de format !"));
        videSignale = true;
    }
    if (etat_.AlignBloc == 0) {
        // Aucune trame ne peut être comptée.
        message(NonRespecte());
        avertir(QStringLiteral("Erreur de format : alignement de bloc nul !"));
        etat_.SignalValide = false;
        videSignale = true;
        etat_.NbPoints = 0;
    } else {
        etat_.NbPoints = etat_.LongData / etat_.AlignBloc;
    }
    message(QString::number(etat_.NbPoints) + QStringLiteral(" échantillons présents"));
    if (etat_.NbPoints <= 0) {
        // Le reste du programme attend au moins une trame d'un signal valide.
        if (!videSignale) {
            avertir(QStringLiteral("Fichier vide ou erreur de format !"));
        }
        etat_.SignalValide = false;
    }
    if (etat_.NbPoints > EtatAnalyse::CapaciteTrames) {
        etat_.NbPoints = EtatAnalyse::CapaciteTrames;
        avertir(QStringLiteral("Longueur du signal supérieure à la valeur autorisée, seuls les ") +
                QString::number(EtatAnalyse::CapaciteTrames) +
                QStringLiteral(" premiers échantillons sont pris en compte. Cliquer sur OK et "
                               "patientez..."));
    }
}

void LectureWave::calculerDuree() {
    etape(QStringLiteral("Détermination durée"));
    // NbPoints − 1 en flottant : NbPoints vaut −2^31 pour une longueur de −2^31 et un
    // alignement de 1.
    etat_.DureeSec =
        etat_.FreqEchant == 0
            ? 0.0F
            : static_cast<float>((static_cast<long double>(etat_.NbPoints) - 1) / etat_.FreqEchant);
    const QString duree = TexteDuree(etat_.DureeSec);
    champ(Champ::Duree, duree);
    champ(Champ::NbEch, QString::number(etat_.NbPoints));
    message(duree);
}

void LectureWave::lireDonnees() {
    etape(QStringLiteral("Lecture des données"));
    ++etat_.SignauxLus; // même interrompue, la lecture change les échantillons
    etat_.Max1 = 0;
    etat_.Max2 = 0;
    if (codage_.sorte != Codage::Sorte::Aucun) {
        // Un échantillon que l'état ne peut pas garder arrête la lecture à sa trame.
        if (const std::optional<TrameRefusee> refus =
                LireTrames(lecteur_, codage_, etat_, fenetre_)) {
            avertir(refus->defaut == DefautFlottant::NonFini
                        ? MessageFlottantNonFini(refus->trame)
                        : MessageFlottantHorsEtendue(refus->trame));
            etat_.SignalValide = false;
        }
        fenetre_.terminerProgression();
    }
    etat_.Crete = etat_.Max1 > etat_.Max2 ? etat_.Max1 : etat_.Max2;
}

void LectureWave::executer() {
    if (!lireBalisesRiff()) {
        // Un fichier d'un autre type, reconnu à ses premiers octets, est nommé.
        const QString nature = MessageFichierNonWave(debut_);
        avertir(nature.isEmpty()
                    ? QStringLiteral("ATTENTION: ce programme fonctionne seulement avec les "
                                     "fichiers au format WAV canonique")
                    : nature);
        champ(Champ::Format, QStringLiteral("Non WAVE canonique"));
        message(QStringLiteral("Ce fichier ne peut pas être traité par ce programme!"));
        return;
    }
    lireFormat();
    chercherData();
    calculerVolume();
    calculerDuree();
    suivi_.volumeCalcule = true;
    lireDonnees();
    if (etat_.SignalValide) {
        message(QStringLiteral("Chargement terminé sans erreur."));
        fenetre_.effacerVuesFrequence();
    }
}

} // namespace

void LireWave(const QString& chemin, EtatAnalyse& etat, Fenetre& fenetre, SuiviLecture& suivi) {
    LectureWave lecture(chemin, etat, fenetre, suivi); // étape 1 : ouverture
    lecture.executer();
} // le lecteur referme le fichier, y compris quand une exception remonte

void LireWave(const QString& chemin, EtatAnalyse& etat, Fenetre& fenetre) {
    SuiviLecture suivi;
    LireWave(chemin, etat, fenetre, suivi);
}
