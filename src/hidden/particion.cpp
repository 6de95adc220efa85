// Classification of faces against a splitting plane and the cutting of crossing faces.
#include "hidden/particion.h"

#include <cmath>
#include <utility>

namespace vorlan {

namespace {

// Both beyond the band, on opposite sides. Distances are floats and the band a double,
// so no distance ever equals its edge: outside the band always means beyond it.
bool opuestos(float a, float b) {
  return (a < -banda && b > banda) || (a > banda && b < -banda);
}

// The walk over a face's side values: the first vertex k where the side changes (0 when
// it never does) and the side value of the last vertex walked.
struct Recorrido {
  uint32_t cambio = 0;
  float ultimo = 0;
};

// An in-band vertex that follows a vertex outside the band takes over the side value of
// the vertex before it, so that touching the plane is not crossing it.
template <typename Distancia>
Recorrido recorrer(uint32_t n, Distancia d) {
  float s = 0;
  bool fuera = false;
  for (uint32_t k = 0; k < n; ++k) {
    const float dk = d(k);
    const float sk = fuera && enbanda(dk) ? s : dk;
    if (k > 0 && opuestos(s, sk)) return {k, s};
    fuera = fuera || !enbanda(dk);
    s = sk;
  }
  return {0, s};
}

// A polygon being cut: its points and their distances to the splitting plane.
struct Poligono {
  std::vector<Punto3> puntos;
  std::vector<float> d;
};

struct Corte {
  std::vector<Punto3> a;  // piece A, in the polygon's cyclic order
  Poligono b;             // piece B, with the distances of its points
  bool adelante = false;  // piece A lies in front; B always lies on the other side
};

// The point where the edge P→Q meets the plane, worked out in double and rounded once.
Punto3 interpolar(Punto3 p, Punto3 q, float dp, float dq) {
  const double t = std::fabs(double{dp}) / (std::fabs(double{dp}) + std::fabs(double{dq}));
  auto en = [t](float a, float b) { return static_cast<float>(a + t * (double{b} - a)); };
  return {en(p.x, q.x), en(p.y, q.y), en(p.z, q.z)};
}

// Cuts the polygon at its first change of side, between vertices k − 1 and k.
void cortar(const Poligono& f, uint32_t k, Corte& c) {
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

  c.a.assign({c1, p[k]});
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
    c.a.push_back(p[w]);
  }
  c.a.push_back(c2);
  c.adelante = d[x] > 0;

  // B keeps the distances of the polygon's vertices; a cut point lies on the plane, so
  // rounding cannot make it look like a vertex on either side.
  c.b.puntos.clear();
  c.b.d.clear();
  auto enb = [&](Punto3 q, float dq) {
    c.b.puntos.push_back(q);
    c.b.d.push_back(dq);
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

uint32_t agregarpieza(Modelo& modelo, const std::vector<Punto3>& puntos) {
  return modelo.agregarcara(puntos, true);
}

// Fills the distances of a polygon's points; false when one is not a number, for such a
// polygon has no side to be cut along.
bool medir(const Plano& plano, Poligono& f) {
  f.d.clear();
  for (const Punto3& q : f.puntos) {
    f.d.push_back(distancia(plano, q.x, q.y, q.z));
    if (std::isnan(f.d.back())) return false;
  }
  return true;
}

uint32_t cambiode(const Poligono& f) {
  return recorrer(static_cast<uint32_t>(f.d.size()), [&](uint32_t i) { return f.d[i]; }).cambio;
}

// Scratch of the cutting of one face.
struct Recorte {
  Poligono poligono;
  Corte corte;
};

// Cuts a face that crosses the plane at its k-th vertex. Piece B of a face that is not
// convex may still cross the plane: it is cut again, so that no piece straddles it. Each
// cut leaves B with fewer vertices off the plane, so this ends.
void partircara(Modelo& modelo, uint32_t k, Recorte& r, std::vector<uint32_t>& delante,
                std::vector<uint32_t>& detras) {
  for (; k != 0; k = cambiode(r.poligono)) {
    cortar(r.poligono, k, r.corte);
    const uint32_t a = agregarpieza(modelo, r.corte.a);
    (r.corte.adelante ? delante : detras).push_back(a);
    std::swap(r.poligono, r.corte.b);
  }
  const uint32_t b = agregarpieza(modelo, r.poligono.puntos);
  (r.corte.adelante ? detras : delante).push_back(b);
}

}  // namespace

Lado ladodecara(const Modelo& modelo, const Plano& plano, uint32_t cara) {
  const std::span<const uint32_t> vertices = modelo.cara(cara).vertices;
  const float* puntos = modelo.puntos().datos();
  if (vertices.empty()) return Lado::detras;
  const Recorrido r = recorrer(static_cast<uint32_t>(vertices.size()), [&](uint32_t k) {
    const float* v = puntos + vertices[k];
    return distancia(plano, v[0], v[1], v[2]);
  });
  if (r.cambio != 0) return Lado::cortada;
  return r.ultimo > 0 ? Lado::delante : Lado::detras;
}

void clasificarcara(Modelo& modelo, const Plano& plano, uint32_t cara,
                    std::vector<uint32_t>& delante, std::vector<uint32_t>& detras) {
  const Lado lado = ladodecara(modelo, plano, cara);
  if (lado != Lado::cortada) return (lado == Lado::delante ? delante : detras).push_back(cara);
  Recorte r;
  for (uint32_t o : modelo.cara(cara).vertices) r.poligono.puntos.push_back(modelo.punto(o));
  if (!medir(plano, r.poligono)) return detras.push_back(cara);
  partircara(modelo, cambiode(r.poligono), r, delante, detras);
}

Plano planodecara(const Modelo& modelo, uint32_t cara) {
  const RegistroCara r = modelo.cara(cara);
  Plano p;
  p.normal = puntoen(modelo.normales(), r.normal);
  if (!r.vertices.empty()) p.origen = modelo.punto(r.vertices[0]);
  return p;
}

uint32_t partircaras(Modelo& modelo, uint32_t divisoria, std::span<const uint32_t> lista,
                     bool empiezacondivisoria, std::vector<uint32_t>& delante,
                     std::vector<uint32_t>& detras) {
  delante.clear();
  detras.clear();
  const Plano plano = planodecara(modelo, divisoria);
  for (size_t i = empiezacondivisoria ? 1 : 0; i < lista.size(); ++i)
    clasificarcara(modelo, plano, lista[i], delante, detras);
  return divisoria;
}

}  // namespace vorlan
