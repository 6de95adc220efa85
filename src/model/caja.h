// An axis-aligned bounding box.
#pragma once

#include <optional>

#include "model/punto3.h"

namespace vorlan {

struct Caja {
  Punto3 minimo, maximo;
  friend bool operator==(const Caja&, const Caja&) = default;
};

// The first point sets both corners; each later one widens the box per axis (a value
// below the minimum replaces it, else one above the maximum replaces that).
inline void ensanchar(std::optional<Caja>& caja, Punto3 p) {
  if (!caja) {
    caja = Caja{p, p};
    return;
  }
  for (int e = 0; e < 3; ++e) {
    if (p[e] < caja->minimo[e])
      caja->minimo[e] = p[e];
    else if (p[e] > caja->maximo[e])
      caja->maximo[e] = p[e];
  }
}

}  // namespace vorlan
