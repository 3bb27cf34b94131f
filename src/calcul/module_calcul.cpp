/*
 * Hands the host one C-named function, whose static table outlives every call.
 */
#include "calcul/module_calcul.h"

#include "sonagramme/calcul_sonagramme.h"

extern "C" __attribute__((visibility("default"))) const ModuleCalcul* sonagrix_module_calcul() {
    static const ModuleCalcul module{VersionModuleCalcul, &CalculerSonagramme};
    return &module;
}
