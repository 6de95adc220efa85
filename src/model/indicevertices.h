// Hash index over the vertices of `puntos`, so that sharing a vertex costs O(1).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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
  // Records the vertices at these offsets, none of which equals another or one recorded
  // already, on several cores at once.
  void insertarnuevos(const ListaReales& puntos, std::span<const uint32_t> offsets);
  // Forgets the vertex at `offset` if it is the one recorded for its coordinates, which
  // `puntos` must still hold.
  void quitar(const ListaReales& puntos, uint32_t offset);
  void vaciar();
  // The hash of a point's coordinates, the same for +0 and −0.
  static uint64_t clave(float x, float y, float z);

 private:
  // A larger table, with room for this many vertices.
  void crecer(const ListaReales& puntos, size_t vertices);

  std::vector<uint32_t> casillas_;  // offset + 1, or 0 for an empty slot
  uint32_t usadas_ = 0;
};

}  // namespace vorlan
