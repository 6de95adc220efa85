// Cutting a face that crosses a plane: in two pieces, or into all the pieces of a face that
// is not convex.
#include "hidden/corte.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "hidden/particion.h"
#include "model/modelo.h"

namespace vorlan {

namespace {

// The point where the edge P→Q meets the plane, worked out in double and rounded once.
Punto3 interpolar(Punto3 p, Punto3 q, float dp, float dq) {
  const double t = std::fabs(double{dp}) / (std::fabs(double{dp}) + std::fabs(double{dq}));
  auto en = [t](float a, float b) { return static_cast<float>(a + t * (double{b} - a)); };
  return {en(p.x, q.x), en(p.y, q.y), en(p.z, q.z)};
}

}  // namespace

void cortarendos(const Poligono& f, uint32_t k, Pieza& a, Poligono& b) {
  const auto& p = f.puntos;
  const auto& d = f.d;
  const uint32_t n = static_cast<uint32_t>(p.size());
  auto sig = [n](uint32_t i) { return i + 1 == n ? 0 : i + 1; };

  // An in-band V(k−1) had taken over its side value: the cut is the vertex itself, and
  // B ends at the first vertex of the in-band run that leads to it.
  const bool c1banda = enbanda(d[k - 1]);
  uint32_t marca = k - 1;
  Punto3 c1 = p[k - 1];
  if (c1banda) {
    while (marca > 0 && enbanda(d[marca - 1])) --marca;
  } else {
    c1 = interpolar(p[k - 1], p[k], d[k - 1], d[k]);
  }

  a.puntos.assign({c1, p[k]});
  uint32_t x = k, w = sig(k);
  bool c2banda = false;
  Punto3 c2;
  for (;; x = w, w = sig(w)) {
    if (enbanda(d[w])) {
      c2 = p[w];
      c2banda = true;
      break;
    }
    if (opuestos(d[x], d[w])) {
      c2 = interpolar(p[x], p[w], d[x], d[w]);
      break;
    }
    a.puntos.push_back(p[w]);
  }
  a.puntos.push_back(c2);
  a.adelante = d[x] > 0;

  // B keeps the distances of the polygon's vertices; a cut point lies on the plane, so
  // rounding cannot make it look like a vertex on either side.
  b.puntos.clear();
  b.d.clear();
  auto enb = [&](Punto3 q, float dq) {
    b.puntos.push_back(q);
    b.d.push_back(dq);
  };
  uint32_t i = w;
  if (c2banda) {
    while (enbanda(d[sig(i)])) i = sig(i);
    enb(p[i], d[i]);
    i = sig(i);
  } else {
    enb(c2, 0);
  }
  enb(p[i], d[i]);
  while (i != marca) {
    i = sig(i);
    enb(p[i], d[i]);
  }
  if (!c1banda) enb(c1, 0);
}

namespace {

using Vector = std::array<double, 3>;

Vector resta(Punto3 a, Punto3 b) {
  return {double{a.x} - b.x, double{a.y} - b.y, double{a.z} - b.z};
}
Vector cruz(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double escalar(const Vector& a, const Vector& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// A point of the boundary, with a cut point added on every edge that crosses the plane:
// its side (1 in front, −1 behind, 0 in the band) and the side of the stretch of boundary
// that starts or ends there, if one does.
struct Borde {
  Punto3 p;
  int lado = 0;
  int empieza = 0, acaba = 0;
};

// The boundary as a ring of such points.
struct Anillo {
  std::vector<Borde> b;
  uint32_t sig(uint32_t i) const { return i + 1 == b.size() ? 0 : i + 1; }
  uint32_t ant(uint32_t i) const { return i == 0 ? static_cast<uint32_t>(b.size()) - 1 : i - 1; }
};

// A stretch of boundary on one side of the plane, from a point in the band to the next one
// where the boundary leaves that side; `siguiente` is the stretch that its piece goes on
// with, along the plane.
struct Arco {
  uint32_t primero, ultimo;
  int lado;
  uint32_t siguiente;
};

// An end of a stretch along the cut line.
struct Extremo {
  double posicion;
  bool empieza;
  uint32_t arco;
};

int ladode(float d) {
  return d > banda ? 1 : d < -banda ? -1 : 0;
}

// The ring of the polygon; `bk` is where vertex k lands in it.
Anillo anillode(const Poligono& f, uint32_t k, uint32_t& bk) {
  const auto& p = f.puntos;
  const auto& d = f.d;
  const uint32_t n = static_cast<uint32_t>(p.size());
  Anillo r;
  for (uint32_t i = 0; i < n; ++i) {
    const uint32_t j = i + 1 == n ? 0 : i + 1;
    if (i == k) bk = static_cast<uint32_t>(r.b.size());
    r.b.push_back({p[i], ladode(d[i])});
    if (opuestos(d[i], d[j])) r.b.push_back({interpolar(p[i], p[j], d[i], d[j]), 0});
  }
  return r;
}

// Each run of points in the band where the boundary goes from one side to the other ends
// the stretch before it at its first point and starts the next at its last, as in the cut
// in two. Where the boundary only touches the band and goes back, a corner that juts out
// towards the plane (turning left, counter-clockwise about `normal`) leaves its side's
// piece whole; a notch from that side (turning right) parts it there.
void marcarextremos(Anillo& r, const Vector& normal) {
  for (uint32_t i = 0; i < r.b.size(); ++i) {
    if (r.b[i].lado != 0 || r.b[r.ant(i)].lado == 0) continue;
    uint32_t j = i;
    while (r.b[r.sig(j)].lado == 0) j = r.sig(j);
    const int antes = r.b[r.ant(i)].lado, despues = r.b[r.sig(j)].lado;
    const Vector giro = cruz(resta(r.b[i].p, r.b[r.ant(i)].p), resta(r.b[r.sig(i)].p, r.b[i].p));
    if (antes == despues && !(escalar(giro, normal) < 0)) continue;
    r.b[i].acaba = antes;
    r.b[j].empieza = despues;
  }
}

// The stretches in ring order from the one that starts at `primero`, each closing on itself.
std::vector<Arco> arcosde(const Anillo& r, uint32_t primero) {
  std::vector<Arco> arcos;
  uint32_t i = primero;
  do {
    uint32_t j = r.sig(i);
    while (r.b[j].acaba == 0) j = r.sig(j);
    assert(r.b[j].acaba == r.b[i].empieza);
    const uint32_t numero = static_cast<uint32_t>(arcos.size());
    arcos.push_back({i, j, r.b[i].empieza, numero});
    for (i = j; r.b[i].empieza == 0;) i = r.sig(i);
  } while (i != primero);
  return arcos;
}

// Pairs the ends of one side's stretches along the cut line. Seen with the face's points
// running counter-clockwise, and with positions taken along the line in the direction that
// has the side's region on its left, the side's part of the line inside the face is a row of
// segments, each from where a stretch ends (the boundary leaves the side) to where one starts
// (it comes back): sorted by position, the ends pair as (end, start), and the piece goes on
// from the one to the other. A notch from that side that touches the line gives a start and
// an end at one position, the start first. Links nothing when the ends do not pair up so (a
// face that crosses itself, or folds back within the band).
void emparejar(std::vector<Extremo>& extremos, std::vector<Arco>& arcos) {
  std::sort(extremos.begin(), extremos.end(), [](const Extremo& a, const Extremo& b) {
    return a.posicion < b.posicion || (a.posicion == b.posicion && a.empieza && !b.empieza);
  });
  for (size_t i = 0; i < extremos.size(); i += 2)
    if (extremos[i].empieza || !extremos[i + 1].empieza) return;
  for (size_t i = 0; i < extremos.size(); i += 2)
    arcos[extremos[i].arco].siguiente = extremos[i + 1].arco;
}

// Links the stretches of each side along the cut line L = plane normal × face normal, which
// runs so that the front lies on its left; for the back its order is reversed. Where the
// ends do not pair up, each stretch stays closed on itself: a piece on one side still.
void enlazar(const Anillo& r, std::vector<Arco>& arcos, const Vector& plano, const Vector& normal) {
  const Vector linea = cruz(plano, normal);
  bool medibles = escalar(linea, linea) > 0;
  std::vector<Extremo> extremos[2];
  for (uint32_t a = 0; a < arcos.size(); ++a) {
    const Arco& arco = arcos[a];
    auto posicion = [&](uint32_t q) {
      const Punto3 p = r.b[q].p;
      return arco.lado * escalar(linea, {p.x, p.y, p.z});
    };
    const double inicio = posicion(arco.primero), fin = posicion(arco.ultimo);
    medibles = medibles && std::isfinite(inicio) && std::isfinite(fin);
    std::vector<Extremo>& e = extremos[arco.lado > 0 ? 0 : 1];
    e.push_back({inicio, true, a});
    e.push_back({fin, false, a});
  }
  if (medibles)
    for (std::vector<Extremo>& e : extremos) emparejar(e, arcos);
}

// The pieces, each from the first of its stretches in ring order.
void juntar(const Anillo& r, const std::vector<Arco>& arcos, std::vector<Pieza>& piezas) {
  piezas.clear();
  std::vector<bool> usado(arcos.size(), false);
  for (uint32_t a0 = 0; a0 < arcos.size(); ++a0) {
    if (usado[a0]) continue;
    Pieza& pieza = piezas.emplace_back();
    pieza.adelante = arcos[a0].lado > 0;
    for (uint32_t a = a0; !usado[a]; a = arcos[a].siguiente) {
      usado[a] = true;
      for (uint32_t q = arcos[a].primero;; q = r.sig(q)) {
        pieza.puntos.push_back(r.b[q].p);
        if (q == arcos[a].ultimo) break;
      }
    }
  }
}

}  // namespace

void trocear(const Poligono& f, Punto3 normalplano, uint32_t k, std::vector<Pieza>& piezas) {
  uint32_t bk = 0;
  Anillo r = anillode(f, k, bk);
  const Vector normal = normalnewell(f.puntos);
  marcarextremos(r, normal);
  // The first stretch starts at the cut point or the in-band vertex right before vertex k.
  uint32_t primero = r.ant(bk);
  assert(r.b[primero].empieza != 0);
  while (r.b[primero].empieza == 0) primero = r.sig(primero);
  std::vector<Arco> arcos = arcosde(r, primero);
  enlazar(r, arcos, {normalplano.x, normalplano.y, normalplano.z}, normal);
  juntar(r, arcos, piezas);
}

}  // namespace vorlan
