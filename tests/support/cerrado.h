// Checks that faces close a solid: every normal points out of it (by ray casting against
// its faces) and every edge is walked once each way.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/modelo.h"
#include "model/punto3.h"

namespace vorlan::prueba {

// A face of a solid: its points in vertex order, and the unit normal kept for it.
struct CaraSolido {
  std::vector<Punto3> puntos;
  Punto3 normal;
};

// Entries desde … hasta − 1 of indicecaras, as the model keeps them.
inline std::vector<CaraSolido> carasdelmodelo(const Modelo& m, size_t desde, size_t hasta) {
  std::vector<CaraSolido> caras;
  for (size_t i = desde; i < hasta; ++i) {
    const uint32_t numero = m.indicecaras()[i];
    CaraSolido c{{}, m.normalde(numero)};
    for (uint32_t o : m.cara(numero).vertices) c.puntos.push_back(m.punto(o));
    caras.push_back(std::move(c));
  }
  return caras;
}

using V3 = std::array<double, 3>;

inline V3 v3(Punto3 p) {
  return {p.x, p.y, p.z};
}
inline V3 operator-(V3 a, V3 b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
inline V3 operator+(V3 a, V3 b) {
  return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
inline V3 operator*(double k, V3 a) {
  return {k * a[0], k * a[1], k * a[2]};
}
inline double productopunto(V3 a, V3 b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
inline double largo(V3 a) {
  return std::sqrt(productopunto(a, a));
}

// Newell's normal: the polygon's area vector, whatever corner a rule would pick.
inline V3 newell(const std::vector<Punto3>& p) {
  V3 n{};
  for (size_t i = 0; i < p.size(); ++i) {
    const V3 a = v3(p[i]), b = v3(p[(i + 1) % p.size()]);
    n[0] += (a[1] - b[1]) * (a[2] + b[2]);
    n[1] += (a[2] - b[2]) * (a[0] + b[0]);
    n[2] += (a[0] - b[0]) * (a[1] + b[1]);
  }
  return n;
}

// Whether a point of the face's plane lies inside the polygon: even-odd rule on the two
// axes that the normal leaves.
inline bool enpoligono(const std::vector<Punto3>& p, V3 n, V3 q) {
  int eje = 0;
  for (int e = 1; e < 3; ++e)
    if (std::fabs(n[e]) > std::fabs(n[eje])) eje = e;
  const int u = (eje + 1) % 3, w = (eje + 2) % 3;
  bool d = false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    const V3 a = v3(p[i]), b = v3(p[j]);
    if ((a[w] > q[w]) != (b[w] > q[w]) &&
        q[u] < b[u] + (a[u] - b[u]) * (q[w] - b[w]) / (a[w] - b[w]))
      d = !d;
  }
  return d;
}

// Faces that a ray from `o` along `dir` crosses.
inline int cruces(const std::vector<CaraSolido>& caras, V3 o, V3 dir) {
  int n = 0;
  for (const CaraSolido& c : caras) {
    const V3 normal = newell(c.puntos);
    const double den = productopunto(normal, dir);
    if (den == 0) continue;
    const double t = productopunto(normal, v3(c.puntos[0]) - o) / den;
    if (t > 0 && enpoligono(c.puntos, normal, o + t * dir)) ++n;
  }
  return n;
}

// Inside by the parity of three rays in unrelated directions, which must agree.
inline std::optional<bool> dentrodelsolido(const std::vector<CaraSolido>& caras, V3 q) {
  const V3 rayos[] = {
      {0.2113, 0.5774, 0.7887}, {-0.6401, 0.3119, -0.7021}, {0.4472, -0.8367, 0.3162}};
  const bool primero = cruces(caras, q, rayos[0]) % 2 == 1;
  for (const V3& r : rayos)
    if ((cruces(caras, q, r) % 2 == 1) != primero) return std::nullopt;
  return primero;
}

// A point inside the face: near its corner that lies farthest along an unrelated
// direction, which is a convex one, drawn towards that corner until it is inside.
inline V3 puntointerior(const std::vector<Punto3>& p) {
  const V3 g{0.3089, 0.5713, 0.7604};
  size_t k = 0;
  for (size_t i = 1; i < p.size(); ++i)
    if (productopunto(v3(p[i]), g) < productopunto(v3(p[k]), g)) k = i;
  const V3 b = v3(p[k]), a = v3(p[(k + p.size() - 1) % p.size()]), c = v3(p[(k + 1) % p.size()]);
  const V3 n = newell(p);
  V3 q = b + (1.0 / 3) * ((a - b) + (c - b));
  for (int i = 0; i < 20 && !enpoligono(p, n, q); ++i) q = b + 0.5 * (q - b);
  return q;
}

// What is wrong with the solid's normals, one line a fault; empty when every normal
// follows its face's vertex order and points out: a small step along it from a point of
// the face lands outside the solid, the same step against it inside. The step is
// `relativo` times the solid's size.
inline std::vector<std::string> normalesmal(const std::vector<CaraSolido>& caras,
                                            double relativo = 1e-4) {
  double tam = 0;
  for (const CaraSolido& c : caras)
    for (Punto3 p : c.puntos) tam = std::max(tam, largo(v3(p) - v3(caras[0].puntos[0])));
  const double paso = relativo * tam;
  std::vector<std::string> fallos;
  for (size_t i = 0; i < caras.size(); ++i) {
    const CaraSolido& c = caras[i];
    const V3 orden = newell(c.puntos), n = v3(c.normal);
    const std::string cara = "face " + std::to_string(i);
    if (!(productopunto(orden, n) > 0.999 * largo(orden) * largo(n)))
      fallos.push_back(cara + ": its normal does not follow its vertex order");
    const V3 q = puntointerior(c.puntos), u = (1 / largo(orden)) * orden;
    const auto fuera = dentrodelsolido(caras, q + paso * u);
    const auto dentro = dentrodelsolido(caras, q + (-paso) * u);
    if (!fuera || !dentro)
      fallos.push_back(cara + ": the rays disagree");
    else if (*fuera || !*dentro)
      fallos.push_back(cara + ": its normal points into the solid");
  }
  return fallos;
}

// What is wrong with the solid's edges: each must be walked once in each direction, and
// vertices − edges + faces must be `euler` (2 for one solid without holes, 0 for a ring).
inline std::vector<std::string> aristasmal(const std::vector<CaraSolido>& caras, long euler = 2) {
  using Clave = std::tuple<float, float, float>;
  auto clave = [](Punto3 p) { return Clave{p.x, p.y, p.z}; };
  std::map<std::pair<Clave, Clave>, int> usos;
  std::set<Clave> vertices;
  for (const CaraSolido& c : caras)
    for (size_t i = 0; i < c.puntos.size(); ++i) {
      vertices.insert(clave(c.puntos[i]));
      ++usos[{clave(c.puntos[i]), clave(c.puntos[(i + 1) % c.puntos.size()])}];
    }
  std::vector<std::string> fallos;
  size_t aristas = 0;
  for (const auto& [arista, n] : usos) {
    const auto vuelta = usos.find({arista.second, arista.first});
    if (n != 1 || vuelta == usos.end() || vuelta->second != 1) {
      const auto [x, y, z] = arista.first;
      fallos.push_back("the edge from (" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                       std::to_string(z) + ") is not walked once each way");
    }
    if (arista.first < arista.second) ++aristas;
  }
  const long vef = long(vertices.size()) - long(aristas) + long(caras.size());
  if (fallos.empty() && vef != euler) fallos.push_back("V - E + F = " + std::to_string(vef));
  return fallos;
}

}  // namespace vorlan::prueba
