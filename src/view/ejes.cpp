// The axes of a plane from its normal.
#include "view/ejes.h"

#include <cmath>

namespace vorlan {

Triedro ejesdenormal(Punto3 n) {
  // For n = (0, 1, 0) this gives ejey = (0, 0, −1), which still satisfies ejex = ejey × n.
  if (-0.01 < n.x && n.x < 0.01 && -0.01 < n.z && n.z < 0.01) return {{1, 0, 0}, {0, 0, -n.y}, n};
  // World Y less its part along n: n = (1, 0, 0) gives (0, 1, 0), and then ejex = (0, 0, −1).
  Punto3 y{static_cast<float>(-double{n.x} * n.y), static_cast<float>(1 - double{n.y} * n.y),
           static_cast<float>(-double{n.y} * n.z)};
  // Not zero for a unit normal, since x or z is at least 0.01 in size here.
  const double largo =
      static_cast<float>(std::sqrt(double{y.x} * y.x + double{y.y} * y.y + double{y.z} * y.z));
  y = {static_cast<float>(y.x / largo), static_cast<float>(y.y / largo),
       static_cast<float>(y.z / largo)};
  const double ax = y.x, ay = y.y, az = y.z, bx = n.x, by = n.y, bz = n.z;
  const Punto3 x{static_cast<float>(ay * bz - az * by), static_cast<float>(az * bx - ax * bz),
                 static_cast<float>(ax * by - ay * bx)};
  return {x, y, n};
}

}  // namespace vorlan
