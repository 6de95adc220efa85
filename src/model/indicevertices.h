// Hash index over the vertices of `puntos`, so that sharing a vertex costs O(1).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/lista.h"

namespace vorlan {

// Finds the first stored vertex whose coordinates equal a point exactly as 32-bit
// floats (+0 equals -0, a NaN equals nothing). The index holds vertex offsets only;
// the coordinates are read from `puntos`, which the caller passes in every time.
class IndiceVertices {
 public:
  std::optional<uint32_t> buscar(const ListaReales& puntos, float x, float y, float z) const;
  // Records the vertex at `offset` unless an equal vertex is recorded already (the
  // first one keeps winning) or it has a NaN coordinate.
  void insertar(const ListaReales& puntos, uint32_t offset);
  // Forgets the vertex at `offset` if it is the one recorded for its coordinates, which
  // `puntos` must still hold.
  void quitar(const ListaReales& puntos, uint32_t offset);
  void vaciar();

 private:
  void crecer(const ListaReales& puntos);
  static uint64_t clave(float x, float y, float z);

  std::vector<uint32_t> casillas_;  // offset + 1, or 0 for an empty slot
  uint32_t usadas_ = 0;
};

}  // namespace vorlan
