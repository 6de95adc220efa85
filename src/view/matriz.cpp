// Rotations and transforms of the view matrix.
#include "view/matriz.h"

#include <cmath>

namespace vorlan {

void identidad(Matriz& a) {
  // The index 4f + c reaches neither the fourth column nor the fourth row, so a translation
  // already set survives.
  for (int f = 0; f < 3; ++f)
    for (int c = 0; c < 3; ++c) a.m[4 * f + c] = f == c ? 1.0f : 0.0f;
  a.m[15] = 1.0f;
}

namespace {

// (a, b) = (m(4r+j), m(4r+k)) becomes (a·cos t − b·sin t, a·sin t + b·cos t) in each row.
void rotar(Matriz& a, float t, int j, int k) {
  const double c = std::cos(double{t}), s = std::sin(double{t});
  for (int r = 0; r < 3; ++r) {
    // Both old values are read before either is written, because each result needs the two of
    // them.
    const double u = a.m[4 * r + j], v = a.m[4 * r + k];
    a.m[4 * r + j] = static_cast<float>(u * c - v * s);
    a.m[4 * r + k] = static_cast<float>(u * s + v * c);
  }
}

}  // namespace

void rotarx(Matriz& a, float t) {
  rotar(a, t, 1, 2);
}
void rotary(Matriz& a, float t) {
  // The pair is (2, 0), not (0, 2), to keep the cyclic order of the axes; swapped, the turn would
  // run backwards.
  rotar(a, t, 2, 0);
}
void rotarz(Matriz& a, float t) {
  // On the identity, a quarter turn takes row 0 from (1, 0, 0) to about (0, 1, 0).
  rotar(a, t, 0, 1);
}

Punto3 transformarpunto(const Matriz& a, Punto3 p, Punto3 pivote) {
  const auto& m = a.m;
  const double x = double{p.x} - pivote.x, y = double{p.y} - pivote.y, z = double{p.z} - pivote.z;
  // Each coordinate is the row vector times one column; the fourth column is not read, so there is
  // no perspective division.
  return {static_cast<float>(x * m[0] + y * m[4] + z * m[8] + m[12]),
          static_cast<float>(x * m[1] + y * m[5] + z * m[9] + m[13]),
          static_cast<float>(x * m[2] + y * m[6] + z * m[10] + m[14])};
}

// Neither pivot nor translation enters, since a direction has no position; its length is kept as
// long as the block is a pure rotation.
Punto3 girarvector(const Matriz& a, Punto3 v) {
  const auto& m = a.m;
  const double x = v.x, y = v.y, z = v.z;
  return {static_cast<float>(x * m[0] + y * m[4] + z * m[8]),
          static_cast<float>(x * m[1] + y * m[5] + z * m[9]),
          static_cast<float>(x * m[2] + y * m[6] + z * m[10])};
}

}  // namespace vorlan
