// The distance between two points, worked in double from the stored floats.
#include "tools/medir.h"

#include <cmath>

#include "tools/lectura.h"

namespace vorlan {

Distancia distancia(Punto3 desde, Punto3 hasta) {
  Distancia d{0, double{hasta.x} - desde.x, double{hasta.y} - desde.y, double{hasta.z} - desde.z};
  d.total = std::hypot(d.x, d.y, d.z);
  return d;
}

std::string textodistancia(Punto3 desde, Punto3 hasta, char separador) {
  const Distancia d = distancia(desde, hasta);
  auto texto = [separador](double v) { return textocoordenada(v, separador); };
  return "Distancia " + texto(d.total) + "    X " + texto(d.x) + "    Y " + texto(d.y) + "    Z " +
         texto(d.z);
}

}  // namespace vorlan
