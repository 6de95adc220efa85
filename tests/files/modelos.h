// Models and comparisons shared by the file tests.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "model/modelo.h"
#include "support/caras.h"

namespace vorlan::prueba {

// Bit patterns, so that -0 and 0 tell apart.
inline std::vector<uint32_t> bits(const ListaReales& l) {
  std::vector<uint32_t> b;
  for (uint32_t k = 0; k < l.cuenta(); ++k) b.push_back(std::bit_cast<uint32_t>(l[k]));
  return b;
}

// The user's faces as their point offsets, in indicecaras order.
inline std::vector<std::vector<uint32_t>> carasdelusuario(const Modelo& m) {
  std::vector<std::vector<uint32_t>> caras;
  for (uint32_t cara : m.indicecaras()) {
    const std::span<const uint32_t> v = m.cara(cara).vertices;
    caras.emplace_back(v.begin(), v.end());
  }
  return caras;
}

inline std::vector<Punto3> normalesdelusuario(const Modelo& m) {
  std::vector<Punto3> normales;
  for (uint32_t cara : m.indicecaras()) normales.push_back(m.normalde(cara));
  return normales;
}

// Lines, user faces (a triangle, a square, an L-shaped hexagon), a piece of a cut face,
// and cut points that no face uses.
inline Modelo modelodeprueba() {
  Modelo m;
  m.agregarlinea(-40, -40, 40, 40, 40, 40);
  agregarcara(m, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  agregarcara(m, {{0, 0, 0}, {0, 10, 0}, {0, 10, 10}, {0, 0, 10}});
  agregarcara(m, {{10, 10, 0}, {20, 10, 0}, {20, 0, 0}, {0, 0, 0}, {0, 20, 0}, {10, 20, 0}});
  agregarcara(m, {{0, 0, 0}, {10, 0, 0}, {5, 5, 5}}, true);
  m.agregarlinea(0.1f, -12.5f, 1234567, 0, 0, 0);
  m.agregarlinea(3.25f, 1e-30f, -0.0f, 7, 8, 9);  // cut points of a partition
  return m;
}

// What a file keeps of a model: points, lines, the user's faces and their normals.
inline void esperarmismoarchivo(const Modelo& leido, const Modelo& original, bool conlineas) {
  EXPECT_EQ(bits(leido.puntos()), bits(original.puntos()));
  EXPECT_EQ(items(leido.lineas()), conlineas ? items(original.lineas()) : std::vector<uint32_t>{});
  EXPECT_EQ(carasdelusuario(leido), carasdelusuario(original));
  EXPECT_EQ(normalesdelusuario(leido), normalesdelusuario(original));
  EXPECT_EQ(leido.totalcaras(), leido.numcaras());
}

}  // namespace vorlan::prueba
