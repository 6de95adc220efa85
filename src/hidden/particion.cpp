// Classification of faces against a splitting plane and the cutting of crossing faces.
#include "hidden/particion.h"

#include <cmath>

#include "hidden/corte.h"

namespace vorlan {

namespace {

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

Lado ladode(const Recorrido& r) {
  if (r.cambio != 0) return Lado::cortada;
  return r.ultimo > 0 ? Lado::delante : Lado::detras;
}

}  // namespace

Lado ladodecara(const Modelo& modelo, const Plano& plano, uint32_t cara) {
  const std::span<const uint32_t> vertices = modelo.cara(cara).vertices;
  const float* puntos = modelo.puntos().datos();
  if (vertices.empty()) return Lado::detras;
  return ladode(recorrer(static_cast<uint32_t>(vertices.size()), [&](uint32_t k) {
    const float* v = puntos + vertices[k];
    return distancia(plano, v[0], v[1], v[2]);
  }));
}

Lado ladodepuntos(const Plano& plano, std::span<const Punto3> puntos) {
  if (puntos.empty()) return Lado::detras;
  return ladode(recorrer(static_cast<uint32_t>(puntos.size()), [&](uint32_t k) {
    return distancia(plano, puntos[k].x, puntos[k].y, puntos[k].z);
  }));
}

void clasificarcara(Modelo& modelo, const Plano& plano, uint32_t cara,
                    std::vector<uint32_t>& delante, std::vector<uint32_t>& detras) {
  const Lado lado = ladodecara(modelo, plano, cara);
  if (lado != Lado::cortada) return (lado == Lado::delante ? delante : detras).push_back(cara);
  cortarcara(modelo, plano, cara, delante, detras);
}

void piezasde(const Plano& plano, std::span<const Punto3> puntos, std::vector<Pieza>& piezas) {
  piezas.clear();
  // Kept between calls: a face is cut in them.
  thread_local Poligono f, b;
  thread_local Pieza a;
  f.puntos.assign(puntos.begin(), puntos.end());
  if (!medir(plano, f)) return;
  // The cut in two is right when the rest, B, lies on one side; else the face crosses more
  // than twice and is split whole, for A's chord may run outside the face (across a
  // doorway).
  const uint32_t k = cambiode(f);
  cortarendos(f, k, a, b);
  if (cambiode(b) == 0) {
    piezas.push_back(a);
    piezas.push_back({b.puntos, !a.adelante});
  } else {
    trocear(f, plano.normal, k, piezas);
  }
  // As the store keeps them, so that a piece worked on before it is stored reads the same.
  for (Pieza& p : piezas)
    for (Punto3& q : p.puntos) q = sinceronegativo(q);
}

void cortarcara(Modelo& modelo, const Plano& plano, uint32_t cara, std::vector<uint32_t>& delante,
                std::vector<uint32_t>& detras) {
  // Kept between calls.
  thread_local std::vector<Punto3> puntos;
  thread_local std::vector<Pieza> piezas;
  puntos.clear();
  for (uint32_t o : modelo.cara(cara).vertices) puntos.push_back(modelo.punto(o));
  piezasde(plano, puntos, piezas);
  if (piezas.empty()) return detras.push_back(cara);
  const uint32_t origen = modelo.origen(cara);
  for (const Pieza& p : piezas)
    (p.adelante ? delante : detras).push_back(modelo.agregarpieza(p.puntos, origen));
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
