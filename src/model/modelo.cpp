// Adding lines and faces to the model store, sharing vertices by exact coordinates.
#include "model/modelo.h"

#include <array>
#include <cmath>

namespace vorlan {

Esquina elegirvertices(std::span<const Punto3> p) {
  const uint32_t n = static_cast<uint32_t>(p.size());
  assert(n >= 1);
  // Search on x, unless the first three points share it: then the face may stand in a
  // plane x = const and z tells its corners apart.
  int eje = 0;
  if (n >= 3) {
    const double x0 = p[0].x;
    auto cerca = [&](uint32_t k) { return x0 - 0.01 < p[k].x && p[k].x < x0 + 0.01; };
    if (cerca(1) && cerca(2)) eje = 2;
  }
  uint32_t m = 0;
  for (uint32_t k = 1; k < n; ++k)
    if (p[k][eje] < p[m][eje]) m = k;
  const uint32_t ultimo = n - 1;
  if (m == 0) return {3 * ultimo, 0, n > 1 ? 3u : 0u};
  if (m == ultimo) return {3 * (m - 1), 3 * m, 0};
  return {3 * (m - 1), 3 * m, 3 * (m + 1)};
}

NormalCara normaldecara(std::span<const Punto3> p) {
  if (p.size() < 3) return {};
  const Esquina e = elegirvertices(p);
  auto doble = [&](uint32_t o) {
    const Punto3 q = p[o / 3];
    return std::array<double, 3>{q.x, q.y, q.z};
  };
  const auto a = doble(e.anterior), b = doble(e.elegido), c = doble(e.siguiente);
  const double ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
  const double vx = c[0] - b[0], vy = c[1] - b[1], vz = c[2] - b[2];
  const float nx = static_cast<float>(uy * vz - uz * vy);
  const float ny = static_cast<float>(uz * vx - ux * vz);
  const float nz = static_cast<float>(ux * vy - uy * vx);
  const double nx2 = nx, ny2 = ny, nz2 = nz;
  const float largo = static_cast<float>(std::sqrt(nx2 * nx2 + ny2 * ny2 + nz2 * nz2));
  const double cota =
      1e-6 * std::sqrt(ux * ux + uy * uy + uz * uz) * std::sqrt(vx * vx + vy * vy + vz * vz);
  if (!(largo > cota) || !std::isfinite(largo)) return {};
  return {{static_cast<float>(nx / double{largo}), static_cast<float>(ny / double{largo}),
           static_cast<float>(nz / double{largo})},
          true};
}

uint32_t Modelo::guardarpunto(float x, float y, float z) {
  const uint32_t offset = puntos_.cuenta();
  puntos_.agregar(x);
  puntos_.agregar(y);
  puntos_.agregar(z);
  indice_.insertar(puntos_, offset);
  return offset;
}

void Modelo::agregarlinea(float x1, float y1, float z1, float x2, float y2, float z2) {
  // Both ends are looked up before either is stored, so a line whose two ends are
  // equal and new adds two coincident vertices.
  const uint32_t c = puntos_.cuenta();
  const auto p1 = buscarpunto(x1, y1, z1);
  const auto p2 = buscarpunto(x2, y2, z2);
  const uint32_t a = p1 ? *p1 : c;
  uint32_t b = p2 ? *p2 : c + 3;
  if (p1 && !p2) b = c;
  lineas_.agregar(a);
  lineas_.agregar(b);
  if (!p1) guardarpunto(x1, y1, z1);
  if (!p2) guardarpunto(x2, y2, z2);
}

void Modelo::escribirnormal(uint32_t numero, const NormalCara& normal) {
  const uint32_t fin = caras_.cuenta();
  caras_.fijarfin(numero + 1);
  caras_.agregar(normales_.cuenta());
  caras_.fijarfin(fin);
  normales_.agregar(normal.unitaria.x);
  normales_.agregar(normal.unitaria.y);
  normales_.agregar(normal.unitaria.z);
}

uint32_t Modelo::agregarcara(std::span<const Punto3> puntos, bool pieza) {
  const uint32_t numero = caras_.cuenta();
  if (!pieza) indicecaras_.push_back(numero);
  ++totalcaras_;
  caras_.agregar(static_cast<uint32_t>(puntos.size()));
  caras_.agregar(0);
  for (const Punto3& p : puntos) {
    const auto hallado = buscarpunto(p.x, p.y, p.z);
    caras_.agregar(hallado ? *hallado : guardarpunto(p.x, p.y, p.z));
  }
  escribirnormal(numero, normaldecara(puntos));
  return numero;
}

uint32_t Modelo::agregarpunto(Punto3 p) {
  return guardarpunto(p.x, p.y, p.z);
}

void Modelo::agregarlineaoffsets(uint32_t a, uint32_t b) {
  assert(a + 2 < puntos_.cuenta() && b + 2 < puntos_.cuenta());
  lineas_.agregar(a);
  lineas_.agregar(b);
}

bool Modelo::agregarcaraoffsets(std::span<const uint32_t> offsets) {
  puntosleidos_.clear();  // keeps its storage: readers call this once per face
  for (uint32_t o : offsets) {
    assert(o % 3 == 0 && o + 2 < puntos_.cuenta());
    puntosleidos_.push_back(punto(o));
  }
  const NormalCara normal = normaldecara(puntosleidos_);
  if (!normal.util) return false;
  const uint32_t numero = caras_.cuenta();
  indicecaras_.push_back(numero);
  ++totalcaras_;
  caras_.agregar(static_cast<uint32_t>(offsets.size()));
  caras_.agregar(0);
  for (uint32_t o : offsets) caras_.agregar(o);
  escribirnormal(numero, normal);
  return true;
}

void Modelo::vaciar() {
  puntos_.reiniciar();
  normales_.reiniciar();
  lineas_.reiniciar();
  caras_.reiniciar();
  indicecaras_.clear();
  totalcaras_ = 0;
  indice_.vaciar();
}

}  // namespace vorlan
