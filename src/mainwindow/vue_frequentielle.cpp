#include "mainwindow/vue_frequentielle.h"

#include "mainwindow/boite_dessin.h"

void VueFrequentielle::TraceTFR() {}
void VueFrequentielle::ScrollBar2Change() {}

void VueFrequentielle::effacer() {
    c_.Module1.effacer();
    c_.Phase1.effacer();
    c_.Module2.effacer();
    c_.Phase2.effacer();
}
