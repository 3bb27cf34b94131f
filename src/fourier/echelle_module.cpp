/*
 * Converts the module scale to and from its short name, expresses a module in decibels relative to
 * a maximum, and finds the largest module of a spectrum.
 */
#include "fourier/echelle_module.h"

#include "fourier/module_case.h"

#include <cmath>

std::optional<EchelleModule> EchelleDepuisNom(std::string_view nom) {
    if (nom == "lineaire") {
        return EchelleModule::Lineaire;
    }
    if (nom == "db") {
        return EchelleModule::Decibels;
    }
    return std::nullopt;
}

const char* NomEchelle(EchelleModule echelle) {
    return echelle == EchelleModule::Decibels ? "db" : "lineaire";
}

double NiveauDecibels(long double module, long double maximum) {
    // Written as a negation so that NaN also gets the floor, like zero, whose logarithm would be
    // minus infinity.
    if (!(module > 0)) {
        return PlancherDecibels;
    }
    // A module of one tenth of the maximum gives 20 × log10(0.1) = -20.
    const auto niveau = static_cast<double>(20 * std::log10(module / maximum));
    return niveau < PlancherDecibels ? PlancherDecibels : niveau;
}

float PlusGrandModule(const float* re, const float* im, int n) {
    float maximum = 0;
    for (int i = 0; i < n; ++i) {
        const auto m = static_cast<float>(ModuleCase<long double>(re[i], im[i]));
        maximum = m > maximum ? m : maximum;
    }
    return maximum;
}
