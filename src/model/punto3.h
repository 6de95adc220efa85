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

}  // namespace vorlan
