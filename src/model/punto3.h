// A single point or direction: three 32-bit floats.
#pragma once

namespace vorlan {

struct Punto3 {
  float x = 0, y = 0, z = 0;

  // The coordinate along axis e: 0 x, 1 y, 2 z.
  float operator[](int e) const { return e == 0 ? x : e == 1 ? y : z; }
  float& operator[](int e) { return e == 0 ? x : e == 1 ? y : z; }

  friend bool operator==(const Punto3&, const Punto3&) = default;
};

// The value with −0 as +0. The store keeps no negative zero: a point that equals one stored
// is shared with it, and so reads back with the very bits it was given, wherever it is
// worked out.
inline float sinceronegativo(float v) {
  return v == 0 ? 0.0f : v;
}
inline Punto3 sinceronegativo(Punto3 p) {
  return {sinceronegativo(p.x), sinceronegativo(p.y), sinceronegativo(p.z)};
}

}  // namespace vorlan
