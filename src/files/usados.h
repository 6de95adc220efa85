// The points a saved file keeps, renumbered.
#pragma once

#include <cstdint>
#include <vector>

#include "model/modelo.h"

namespace vorlan {

// The points that the lines and the user's faces there are use, in their stored order.
// The points that the BSP tree adds when it cuts faces belong to its pieces only, and those
// of deleted faces and lines to nothing: a file that kept them would grow with every open
// and save.
struct PuntosUsados {
  std::vector<uint32_t> offsets;  // in puntos, of each kept point
  std::vector<uint32_t> nuevos;   // for each stored point (offset / 3), its offset in the file

  uint32_t nuevo(uint32_t offset) const { return nuevos[offset / 3]; }
};

PuntosUsados puntosusados(const Modelo& modelo);

}  // namespace vorlan
