// The 4 × 4 view matrix: row vectors multiplied on the left, translation in m12 … m14.
#pragma once

#include <array>

#include "model/punto3.h"

namespace vorlan {

struct Matriz {
  std::array<float, 16> m{};  // row by row; all zero until identidad
};

// The 3 × 3 block becomes the identity and m15 = 1; m3, m7, m11, m12 … m14 stay.
void identidad(Matriz& a);
// Turn the view about its own x, y or z axis by t radians.
void rotarx(Matriz& a, float t);
void rotary(Matriz& a, float t);
void rotarz(Matriz& a, float t);

// The full transform of p − pivote, translation included: the pivot is taken off in double
// before the point is turned, and the result rounded once, so that points far from the
// origin keep their precision about the pivot.
Punto3 transformarpunto(const Matriz& a, Punto3 p, Punto3 pivote = {});
// The 3 × 3 block alone, for directions.
Punto3 girarvector(const Matriz& a, Punto3 v);

}  // namespace vorlan
