// The coordinates a point that a tool or an edit makes may take.
#pragma once

#include <cmath>

#include "model/negativa.h"
#include "model/punto3.h"

namespace vorlan {

// Within it every face's normal can be worked out in floats without overflow, and nothing
// infinite reaches the model.
inline constexpr float limitesolido = 1e18f;

inline constexpr Negativa fueraderango{"Un punto del sólido queda fuera del rango de ±1E18",
                                       "Sólido inválido"};

inline bool enrango(Punto3 p) {
  // Written so that a NaN fails too.
  auto dentro = [](float c) { return std::fabs(c) <= limitesolido; };
  return dentro(p.x) && dentro(p.y) && dentro(p.z);
}

}  // namespace vorlan
