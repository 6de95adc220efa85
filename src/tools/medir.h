// The "Medir" tool's readout: the distance between two points and its parts along the axes.
#pragma once

#include <string>

#include "model/punto3.h"

namespace vorlan {

struct Distancia {
  double total = 0;
  double x = 0, y = 0, z = 0;  // hasta − desde
};

Distancia distancia(Punto3 desde, Punto3 hasta);

// "Distancia 17.3205    X 10.0000    Y 10.0000    Z -10.0000": the status bar's text, and
// what the script command prints (with '.').
std::string textodistancia(Punto3 desde, Punto3 hasta, char separador);

}  // namespace vorlan
