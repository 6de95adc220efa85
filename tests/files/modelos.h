// Models and comparisons shared by the file tests.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <span>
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

// Lines, user faces (a triangle, a square, an L-shaped hexagon), a piece of a cut face
// with a point of its own, and points that only lines use.
inline Modelo modelodeprueba() {
  Modelo m;
  m.agregarlinea(-40, -40, 40, 40, 40, 40);
  agregarcara(m, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  agregarcara(m, {{0, 0, 0}, {0, 10, 0}, {0, 10, 10}, {0, 0, 10}});
  agregarcara(m, {{10, 10, 0}, {20, 10, 0}, {20, 0, 0}, {0, 0, 0}, {0, 20, 0}, {10, 20, 0}});
  agregarcara(m, {{0, 0, 0}, {10, 0, 0}, {5, 5, 5}}, true);
  m.agregarlinea(0.1f, -12.5f, 1234567, 0, 0, 0);
  m.agregarlinea(3.25f, 1e-30f, -0.0f, 7, 8, 9);
  return m;
}

// The bits of the points that the lines and user faces use, in stored order.
inline std::vector<uint32_t> puntosusados(const Modelo& m) {
  std::vector<bool> usado(m.puntos().cuenta() / 3);
  for (uint32_t o : items(m.lineas())) usado[o / 3] = true;
  for (const auto& cara : carasdelusuario(m))
    for (uint32_t o : cara) usado[o / 3] = true;
  std::vector<uint32_t> b;
  for (uint32_t k = 0; k < usado.size(); ++k)
    if (usado[k])
      for (uint32_t e = 0; e < 3; ++e) b.push_back(std::bit_cast<uint32_t>(m.puntos()[3 * k + e]));
  return b;
}

// Lines and user faces as the bits of their points' coordinates, whatever the numbering.
inline std::vector<uint32_t> encoordenadas(const Modelo& m, std::span<const uint32_t> offsets) {
  std::vector<uint32_t> b;
  for (uint32_t o : offsets)
    for (uint32_t e = 0; e < 3; ++e) b.push_back(std::bit_cast<uint32_t>(m.puntos()[o + e]));
  return b;
}
inline std::vector<uint32_t> lineasencoordenadas(const Modelo& m) {
  return encoordenadas(m, items(m.lineas()));
}
inline std::vector<std::vector<uint32_t>> carasencoordenadas(const Modelo& m) {
  std::vector<std::vector<uint32_t>> caras;
  for (const auto& cara : carasdelusuario(m)) caras.push_back(encoordenadas(m, cara));
  return caras;
}

// What a file keeps of a model: the points its lines and user faces use, renumbered in
// their stored order, the lines, the user's faces and their normals.
inline void esperarmismoarchivo(const Modelo& leido, const Modelo& original, bool conlineas) {
  EXPECT_EQ(bits(leido.puntos()), puntosusados(original));
  EXPECT_EQ(lineasencoordenadas(leido),
            conlineas ? lineasencoordenadas(original) : std::vector<uint32_t>{});
  EXPECT_EQ(carasencoordenadas(leido), carasencoordenadas(original));
  EXPECT_EQ(normalesdelusuario(leido), normalesdelusuario(original));
  EXPECT_EQ(leido.totalcaras(), leido.numcaras());
}

}  // namespace vorlan::prueba
