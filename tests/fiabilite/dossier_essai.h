#pragma once

#include "support/fichiers_test.h"
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <string>

// Dossier où fabriquer des fautes de fichiers. Pour root, c'est un petit tmpfs monté
// exprès : les droits n'arrêtent pas root, un montage en lecture seule si, et le système
// de fichiers peut y être rempli. Sinon, un dossier ordinaire, protégé par ses droits.
class DossierEssai {
public:
    explicit DossierEssai(const char* taille = "2m");
    ~DossierEssai();
    DossierEssai(const DossierEssai&) = delete;
    DossierEssai& operator=(const DossierEssai&) = delete;

    // Vide si le dossier est prêt ; sinon la raison, pour sauter le test.
    const std::string& indisponible() const { return indisponible_; }
    QString chemin() const { return chemin_; }
    QString chemin(const QString& nom) const { return chemin_ + QLatin1Char('/') + nom; }

    // Plus rien ne peut y être écrit, ni créé ni modifié, même par root ; le fichier
    // nommé aussi (un dossier sans droit d'écriture n'empêche pas d'allonger un fichier).
    // Rend la raison d'un échec, ou rien.
    std::string proteger(const QString& fichier = {});
    void liberer();

    // Plus un octet de libre : seulement sur le tmpfs. Rend la raison d'un échec, ou rien.
    std::string remplir();
    void vider();

private:
    QTemporaryDir parent_;
    QString chemin_;
    QString fichierProtege_;
    bool monte_ = false;
    std::string indisponible_;
};

// Pourquoi une faute ne peut être fabriquée sur cette machine, vide si elle le peut : aucun
// empêchement, fichier en lecture seule (dossier prêt), disque plein (tmpfs de root).
std::string AucunEmpechement(DossierEssai& d);
std::string EmpechementLectureSeule(DossierEssai& d);
std::string EmpechementPlein(DossierEssai& d);

// Égalité octet pour octet, avec un message lisible : tailles et premier écart.
::testing::AssertionResult MemesOctets(const QByteArray& obtenu, const QByteArray& attendu);
