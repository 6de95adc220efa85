// Helpers for the tests of this folder: faces from point lists, and back.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/modelo.h"
#include "model/punto3.h"
#include "support/caras.h"
#include "view/vista.h"

namespace vorlan::prueba {

// The points of a face record, in record order.
inline std::vector<Punto3> puntosde(const Modelo& m, uint32_t cara) {
  std::vector<Punto3> r;
  for (uint32_t o : m.cara(cara).vertices) r.push_back(m.punto(o));
  return r;
}

inline Punto3 normalde(const Modelo& m, uint32_t cara) {
  return m.normalde(cara);
}

// The square of side `lado` at depth z, seen from -z (normal (0, 0, -1)) when `haciamenosz`.
inline std::vector<Punto3> cuadrado(float x, float y, float z, float lado, bool haciamenosz) {
  std::vector<Punto3> p{{x, y, z}, {x + lado, y, z}, {x + lado, y + lado, z}, {x, y + lado, z}};
  if (haciamenosz) std::swap(p[1], p[3]);
  return p;
}

// The start view (identity block, translation set) of a picture of this size, with the
// model re-projected.
inline Vista vistaidentidad(const Modelo& m, int ancho = 300, int alto = 349) {
  Vista v;
  identidad(v.matrizvista);
  traslacion(v);
  v.anchoimagen = ancho;
  v.altoimagen = alto;
  transformarmodelo(v, m);
  return v;
}

}  // namespace vorlan::prueba
