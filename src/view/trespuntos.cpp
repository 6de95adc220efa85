// The normal of the plane through three points.
#include "view/trespuntos.h"

#include <cmath>

namespace vorlan {

namespace {

// How small the cross product may be against the product of the two edges' lengths:
// the sine of the angle between them.
constexpr double alineados = 1e-6;

double largo(double x, double y, double z) {
  return std::sqrt(x * x + y * y + z * z);
}

}  // namespace

Punto3 NormalTres::unitaria() const {
  const double l = largo;
  return {static_cast<float>(cruz.x / l), static_cast<float>(cruz.y / l),
          static_cast<float>(cruz.z / l)};
}

std::optional<NormalTres> normaldetres(Punto3 a, Punto3 b, Punto3 c) {
  const double ux = double{b.x} - a.x, uy = double{b.y} - a.y, uz = double{b.z} - a.z;
  const double vx = double{c.x} - a.x, vy = double{c.y} - a.y, vz = double{c.z} - a.z;
  const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
  if (!(largo(nx, ny, nz) > alineados * largo(ux, uy, uz) * largo(vx, vy, vz))) return std::nullopt;
  NormalTres n{
      {static_cast<float>(nx), static_cast<float>(ny), static_cast<float>(nz)}, 0, {nx, ny, nz}};
  n.largo = static_cast<float>(largo(n.cruz.x, n.cruz.y, n.cruz.z));
  // Edges of tiny points can give a cross product that vanishes once rounded to floats.
  if (!std::isfinite(n.largo) || !(n.largo > 0)) return std::nullopt;
  return n;
}

}  // namespace vorlan
