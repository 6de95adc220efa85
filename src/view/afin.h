// The maps of the model's points that the edits apply: move, turn, mirror and scale.
#pragma once

#include <array>
#include <variant>

#include "model/negativa.h"
#include "model/punto3.h"

namespace vorlan {

// p ↦ centro + M (p − centro) + traslado, worked in double, each coordinate rounded to a
// float once. `invierte` when the map turns space inside out (a mirror, a negative scale):
// a face keeps pointing out only with its vertex order reversed.
struct Afin {
  std::array<std::array<double, 3>, 3> m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  std::array<double, 3> centro{}, traslado{};
  bool invierte = false;

  Punto3 aplicar(Punto3 p) const;
};

// By the vector d.
Afin desplazamiento(Punto3 d);
// About the axis through `punto` along `direccion` by `grados`, counter-clockwise seen from
// the direction's tip (the right-hand rule); whole quarter turns are exact. A null direction
// is refused.
std::variant<Afin, Negativa> giro(Punto3 punto, Punto3 direccion, double grados);
// Across the plane through three points; refused when they span none (normaldetres).
std::variant<Afin, Negativa> reflexion(Punto3 a, Punto3 b, Punto3 c);
// About `centro` by `factor`; a negative factor mirrors too, and 0 is refused.
std::variant<Afin, Negativa> escalado(Punto3 centro, double factor);

}  // namespace vorlan
