#include "mainwindow/vue_temporelle.h"

void VueTemporelle::TraceTemp() {}
void VueTemporelle::ScrollBar1Change() {}
void VueTemporelle::PremierPointChange() {}
void VueTemporelle::DernierPointChange() {}
