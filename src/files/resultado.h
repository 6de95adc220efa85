// What the model file readers and writers report, and the bounding box a reading gives.
#pragma once

#include <optional>

#include "model/punto3.h"

namespace vorlan {

struct Caja {
  Punto3 minimo, maximo;
};

// The first point sets both corners; each later one widens the box per axis.
inline void ensanchar(std::optional<Caja>& caja, Punto3 p) {
  if (!caja) {
    caja = Caja{p, p};
    return;
  }
  auto eje = [](float v, float& minimo, float& maximo) {
    if (v < minimo)
      minimo = v;
    else if (v > maximo)
      maximo = v;
  };
  eje(p.x, caja->minimo.x, caja->maximo.x);
  eje(p.y, caja->minimo.y, caja->maximo.y);
  eje(p.z, caja->minimo.z, caja->maximo.z);
}

enum class Lectura { bien, noabre, malformado };

struct ResultadoLectura {
  Lectura estado = Lectura::bien;
  std::optional<Caja> caja;  // set when the file had at least one point
};

enum class Escritura { bien, nopuede, demasiadogrande };

}  // namespace vorlan
