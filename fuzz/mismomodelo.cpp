// Comparing two models by what a file keeps of them.
#include "mismomodelo.h"

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace vorlan::fuzz {

namespace {

void agregarpuntos(const Modelo& m, std::span<const uint32_t> offsets,
                   std::vector<uint32_t>& salida) {
  for (uint32_t o : offsets)
    for (uint32_t e = 0; e < 3; ++e) salida.push_back(std::bit_cast<uint32_t>(m.puntos()[o + e]));
}

// The lines, then each user face with its point count and normal, as one list of words.
std::vector<uint32_t> contenido(const Modelo& m, bool conlineas) {
  std::vector<uint32_t> c;
  if (conlineas) agregarpuntos(m, {m.lineas().datos(), m.lineas().cuenta()}, c);
  for (uint32_t cara : m.indicecaras()) {
    const RegistroCara r = m.cara(cara);
    c.push_back(static_cast<uint32_t>(r.vertices.size()));
    agregarpuntos(m, r.vertices, c);
    const Punto3 n = m.normalde(cara);
    for (float f : {n.x, n.y, n.z}) c.push_back(std::bit_cast<uint32_t>(f));
  }
  return c;
}

}  // namespace

bool mismomodelo(const Modelo& a, const Modelo& b, bool conlineas) {
  return a.numcaras() == b.numcaras() && contenido(a, conlineas) == contenido(b, conlineas);
}

}  // namespace vorlan::fuzz
