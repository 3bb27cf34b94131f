#include "mainwindow/tsonagrix.h"
