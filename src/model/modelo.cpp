// Adding lines and faces to the model store, sharing vertices by exact coordinates.
#include "model/modelo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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

namespace {

using Vector = std::array<double, 3>;

Vector doble(Punto3 p) {
  return {p.x, p.y, p.z};
}
Vector resta(const Vector& a, const Vector& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Vector cruz(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double largo(const Vector& a) {
  return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// N / |N| worked in double and rounded once, when N is finite and longer than `cota`.
NormalCara unitaria(const Vector& n, double cota) {
  const double l = largo(n);
  if (!(l > cota) || !std::isfinite(l)) return {};
  return {
      {static_cast<float>(n[0] / l), static_cast<float>(n[1] / l), static_cast<float>(n[2] / l)},
      true};
}

// The square of the diagonal of the box around the points.
double extension2(std::span<const Punto3> p) {
  double e2 = 0;
  for (int e = 0; e < 3; ++e) {
    const auto [menor, mayor] = std::minmax_element(
        p.begin(), p.end(), [e](const Punto3& a, const Punto3& b) { return a[e] < b[e]; });
    const double lado = double{(*mayor)[e]} - (*menor)[e];
    e2 += lado * lado;
  }
  return e2;
}

}  // namespace

std::array<double, 3> normalnewell(std::span<const Punto3> p) {
  Vector n{0, 0, 0};
  if (p.empty()) return n;
  // Relative to the first point, so that a face far from the origin keeps its digits.
  const Vector o = doble(p[0]);
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    const Vector a = resta(doble(p[j]), o), b = resta(doble(p[i]), o);
    n[0] += (a[1] - b[1]) * (a[2] + b[2]);
    n[1] += (a[2] - b[2]) * (a[0] + b[0]);
    n[2] += (a[0] - b[0]) * (a[1] + b[1]);
  }
  return n;
}

NormalCara normaldecara(std::span<const Punto3> p) {
  if (p.size() < 3) return {};
  const Esquina e = elegirvertices(p);
  const Vector a = doble(p[e.anterior / 3]), b = doble(p[e.elegido / 3]),
               c = doble(p[e.siguiente / 3]);
  const Vector u = resta(b, a), v = resta(c, b);
  const Vector n = cruz(u, v);
  const double cota = 1e-6 * largo(u) * largo(v);
  // The corner as the store has always worked it: components rounded to float, then
  // divided by their length rounded to float. Every normal made so far stays as it was.
  const float nx = static_cast<float>(n[0]), ny = static_cast<float>(n[1]),
              nz = static_cast<float>(n[2]);
  const double nx2 = nx, ny2 = ny, nz2 = nz;
  const float l = static_cast<float>(std::sqrt(nx2 * nx2 + ny2 * ny2 + nz2 * nz2));
  // A length among the denormals has lost the digits that would make N / l a unit vector.
  if (l > cota && std::isfinite(l) && l >= std::numeric_limits<float>::min())
    return {{static_cast<float>(nx / double{l}), static_cast<float>(ny / double{l}),
             static_cast<float>(nz / double{l})},
            true};
  // The product overflowed or underflowed in float (a model in huge or tiny units).
  if (const NormalCara r = unitaria(n, cota); r.util) return r;
  // The corner's edges lie in line: a point on an edge, or many points close together.
  return unitaria(normalnewell(p), 1e-6 * extension2(p));
}

uint32_t Modelo::guardarpunto(float x, float y, float z) {
  const uint32_t offset = puntos_.cuenta();
  puntos_.agregar(sinceronegativo(x));
  puntos_.agregar(sinceronegativo(y));
  puntos_.agregar(sinceronegativo(z));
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
  lineasvivas_.agregar(1);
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

void Modelo::anotar(uint32_t origen) {
  origenes_.agregar(origen);
  vivas_.agregar(1);
}

uint32_t Modelo::agregarcara(std::span<const Punto3> puntos, bool pieza) {
  const uint32_t numero = caras_.cuenta();
  if (!pieza) indicecaras_.push_back(numero);
  return agregarregistro(puntos, pieza ? ninguna : numero);
}

uint32_t Modelo::agregarpieza(std::span<const Punto3> puntos, uint32_t origen) {
  return agregarregistro(puntos, origen);
}

uint32_t Modelo::agregarregistro(std::span<const Punto3> puntos, uint32_t origen) {
  const uint32_t numero = caras_.cuenta();
  anotar(origen);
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
  lineasvivas_.agregar(1);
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
  anotar(numero);
  ++totalcaras_;
  caras_.agregar(static_cast<uint32_t>(offsets.size()));
  caras_.agregar(0);
  for (uint32_t o : offsets) caras_.agregar(o);
  escribirnormal(numero, normal);
  return true;
}

Modelo Modelo::copia() const {
  Modelo m;
  m.puntos_ = puntos_.copia();
  m.lineas_ = lineas_.copia();
  m.caras_ = caras_.copia();
  m.normales_ = normales_.copia();
  m.indicecaras_ = indicecaras_;
  m.totalcaras_ = totalcaras_;
  m.origenes_ = origenes_.copia();
  m.vivas_ = vivas_.copia();
  m.lineasvivas_ = lineasvivas_.copia();
  m.muertes_ = muertes_.copia();
  m.carasmuertas_ = carasmuertas_;
  m.lineasmuertas_ = lineasmuertas_;
  m.registrosmuertos_ = registrosmuertos_;
  m.indice_ = indice_;
  return m;
}

Modelo::Marca Modelo::marca() const {
  return {puntos_.cuenta(),
          lineas_.cuenta(),
          caras_.cuenta(),
          normales_.cuenta(),
          static_cast<uint32_t>(indicecaras_.size()),
          totalcaras_,
          muertes_.cuenta()};
}

std::vector<uint32_t> Modelo::volvera(const Marca& m) {
  // Deletions first: a face deleted since may have been made since too.
  marcar(m.muertes, muertes_.cuenta(), true);
  muertes_.fijarfin(m.muertes);
  for (uint32_t o = puntos_.cuenta(); o > m.puntos;) indice_.quitar(puntos_, o -= 3);
  puntos_.fijarfin(m.puntos);
  lineas_.fijarfin(m.lineas);
  lineasvivas_.fijarfin(m.lineas / 2);
  caras_.fijarfin(m.caras);
  normales_.fijarfin(m.normales);
  origenes_.fijarfin(m.totalcaras);
  vivas_.fijarfin(m.totalcaras);
  std::vector<uint32_t> quitadas(indicecaras_.begin() + m.numcaras, indicecaras_.end());
  indicecaras_.resize(m.numcaras);
  totalcaras_ = m.totalcaras;
  return quitadas;
}

void Modelo::avanzara(const Marca& despues, std::span<const uint32_t> indicecaras) {
  const uint32_t desde = puntos_.cuenta();
  puntos_.fijarfin(despues.puntos);
  for (uint32_t o = desde; o < despues.puntos; o += 3) indice_.insertar(puntos_, o);
  lineas_.fijarfin(despues.lineas);
  lineasvivas_.fijarfin(despues.lineas / 2);
  caras_.fijarfin(despues.caras);
  normales_.fijarfin(despues.normales);
  origenes_.fijarfin(despues.totalcaras);
  vivas_.fijarfin(despues.totalcaras);
  indicecaras_.insert(indicecaras_.end(), indicecaras.begin(), indicecaras.end());
  totalcaras_ = despues.totalcaras;
  const uint32_t muertes = muertes_.cuenta();
  muertes_.fijarfin(despues.muertes);
  marcar(muertes, despues.muertes, false);
}

void Modelo::vaciar() {
  puntos_.reiniciar();
  normales_.reiniciar();
  lineas_.reiniciar();
  caras_.reiniciar();
  indicecaras_.clear();
  totalcaras_ = 0;
  origenes_.reiniciar();
  vivas_.reiniciar();
  lineasvivas_.reiniciar();
  muertes_.reiniciar();
  carasmuertas_ = lineasmuertas_ = registrosmuertos_ = 0;
  indice_.vaciar();
}

}  // namespace vorlan
