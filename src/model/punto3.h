// A single point or direction: three 32-bit floats.
#pragma once

namespace vorlan {

struct Punto3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Punto3&, const Punto3&) = default;
};

}  // namespace vorlan
