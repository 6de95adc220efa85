// The chain's index: groups of faces near each other, their bounds, and the looks through them.
#include "hidden/indicecadena.h"

#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorlan {

namespace {

// Groups of at most this many faces are not parted further.
constexpr uint32_t pocascaras = 8;
// Groups of more faces are parted on more than one thread.
constexpr uint32_t repartir = 1 << 14;

// Groups in the tree of `n` faces, each parted in two halves of nearly equal size.
uint32_t gruposde(uint32_t n) {
  return n <= pocascaras ? 1 : 1 + gruposde(n / 2) + gruposde(n - n / 2);
}

// A float's rounding error, relative.
constexpr double u = std::numeric_limits<float>::epsilon() / 2;

// A plane in double precision, with what every bound on it needs.
struct PlanoDoble {
  double n[3], o[3];
  double nn = 0, n1 = 0;  // |n|² and the sum of |n|'s components
  bool finito = false;

  explicit PlanoDoble(const Plano& p)
      : n{p.normal.x, p.normal.y, p.normal.z}, o{p.origen.x, p.origen.y, p.origen.z} {
    for (int e = 0; e < 3; ++e) {
      nn += n[e] * n[e];
      n1 += std::abs(n[e]);
    }
    finito = vorlan::finito(p);
  }
};

// What the distances of a group's vertices to the plane cannot exceed (`lado` detras) or
// fall below (delante), in the reals, as distancia rounds them: every vertex v lies within
// alto of the slab's middle along m and within ancho of its axis across, so n·(v − o) is
// n·(c − o) give or take alto·|n·m| + ancho·|n − (n·m)m|; distancia's four roundings in
// single precision stay within 8u of the sum of its terms' sizes, which the distance from
// the plane's origin to the slab bounds.
double cotade(const PlanoDoble& p, const IndiceCadena::Cota& c, Lado lado) {
  double centro = 0, nm = 0, lejos = 0;
  for (int e = 0; e < 3; ++e) {
    centro += p.n[e] * (c.c[e] - p.o[e]);
    nm += p.n[e] * c.m[e];
    lejos = std::max(lejos, std::abs(c.c[e] - p.o[e]));
  }
  const double ancho = c.ancho * std::sqrt(std::max(0.0, p.nn - nm * nm));
  const double radio = std::sqrt(c.alto * c.alto + c.ancho * c.ancho);
  // The last terms bound the rounding of this sum itself, and underflow.
  const double holgura = c.alto * std::abs(nm) + ancho + 8 * u * p.n1 * (lejos + radio) +
                         1e-12 * (std::abs(centro) + p.n1 * (lejos + radio)) + 1e-30;
  return lado == Lado::detras ? centro + holgura : centro - holgura;
}

// Whether every face of the group lies beyond the band on `lado`'s side of the plane.
bool probado(const Plano& p, const PlanoDoble& d, const IndiceCadena::Cota& c, Lado lado) {
  if (!c.finita || !d.finito) return false;
  if (lado == Lado::detras) return todasdetras(p, c.caja) || cotade(d, c, lado) < -banda;
  return !c.caja.vacias && (todasdelante(p, c.caja) || cotade(d, c, lado) > banda);
}

}  // namespace

IndiceCadena::IndiceCadena(const FuenteCaras& fuente, std::span<const uint32_t> caras)
    : caras_(caras.begin(), caras.end()) {
  const uint32_t n = cuenta();
  estan_.assign(n, 1);
  // A Fenwick tree of ones: contadas_[i] counts the places i − (i & −i) … i − 1.
  contadas_.assign(n + 1, 1);
  contadas_[0] = 0;
  for (uint32_t i = 1; i <= n; ++i)
    if (const uint32_t j = i + (i & (~i + 1)); j <= n) contadas_[j] += contadas_[i];
  orden_.resize(n);
  grupode_.resize(n);
  centros_.resize(n);
  normales_.resize(n);
  using Rango = tbb::blocked_range<uint32_t>;
  // Each face's points, laid one face after the other, and its centre.
  std::vector<uint32_t> cuantos(n + 1, 0);
  tbb::parallel_for(Rango(0, n, 1024), [&](const Rango& r) {
    std::vector<Punto3> p;
    for (uint32_t i = r.begin(); i < r.end(); ++i) {
      fuente.puntos(caras_[i], p);
      cuantos[i + 1] = static_cast<uint32_t>(p.size());
    }
  });
  inicios_.assign(n + 1, 0);
  for (uint32_t i = 0; i < n; ++i) inicios_[i + 1] = inicios_[i] + cuantos[i + 1];
  puntos_.resize(inicios_[n]);
  tbb::parallel_for(Rango(0, n, 1024), [&](const Rango& r) {
    std::vector<Punto3> p;
    for (uint32_t i = r.begin(); i < r.end(); ++i) {
      orden_[i] = i;
      fuente.puntos(caras_[i], p);
      std::copy(p.begin(), p.end(), puntos_.begin() + inicios_[i]);
      double s[3] = {0, 0, 0};
      for (const Punto3& q : p)
        for (int e = 0; e < 3; ++e) s[e] += q[e];
      const double k = p.empty() ? 1 : double(p.size());
      centros_[i] = {float(s[0] / k), float(s[1] / k), float(s[2] / k)};
      normales_[i] = fuente.plano(caras_[i]).normal;
    }
  });
  grupos_.resize(n == 0 ? 0 : gruposde(n));
  if (n > 0) agrupar(0, n, 0);
  centros_ = {};
  normales_ = {};
  puntos_ = {};
  inicios_ = {};
}

uint32_t IndiceCadena::agrupar(uint32_t desde, uint32_t hasta, uint32_t propio) {
  Grupo& g = grupos_[propio];
  g.desde = desde;
  g.hasta = hasta;
  g.quedan = hasta - desde;
  if (hasta - desde > pocascaras) {
    // Parted at the median of the faces' centres along their widest extent.
    float bajo[3], alto[3];
    for (int e = 0; e < 3; ++e) bajo[e] = alto[e] = centros_[orden_[desde]][e];
    for (uint32_t i = desde; i < hasta; ++i)
      for (int e = 0; e < 3; ++e) {
        const float v = centros_[orden_[i]][e];
        if (v < bajo[e]) bajo[e] = v;
        if (v > alto[e]) alto[e] = v;
      }
    int eje = 0;
    for (int e = 1; e < 3; ++e)
      if (alto[e] - bajo[e] > alto[eje] - bajo[eje]) eje = e;
    const uint32_t medio = desde + (hasta - desde) / 2;
    std::nth_element(orden_.begin() + desde, orden_.begin() + medio, orden_.begin() + hasta,
                     [&](uint32_t a, uint32_t b) { return centros_[a][eje] < centros_[b][eje]; });
    const uint32_t izq = propio + 1, der = propio + 1 + gruposde(medio - desde);
    g.hijos[0] = izq;
    g.hijos[1] = der;
    grupos_[izq].padre = grupos_[der].padre = propio;
    auto mitad = [&](uint32_t i, uint32_t a, uint32_t b) { agrupar(a, b, i); };
    if (hasta - desde > repartir)
      tbb::parallel_invoke([&] { mitad(izq, desde, medio); }, [&] { mitad(der, medio, hasta); });
    else {
      mitad(izq, desde, medio);
      mitad(der, medio, hasta);
    }
  } else {
    for (uint32_t i = desde; i < hasta; ++i) grupode_[orden_[i]] = propio;
  }

  // The group's bounds, from its faces' points: the box, and the slab about the mean of the
  // faces' normals through the box's centre.
  Cota& c = g.cota;
  c.caja = {{{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
              std::numeric_limits<float>::infinity()},
             {-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
              -std::numeric_limits<float>::infinity()}},
            false};
  double m[3] = {0, 0, 0};
  for (uint32_t i = desde; i < hasta; ++i) {
    const uint32_t lugar = orden_[i];
    g.ultimo = std::max(g.ultimo, lugar);
    if (inicios_[lugar] == inicios_[lugar + 1]) c.caja.vacias = true;
    for (uint32_t k = inicios_[lugar]; k < inicios_[lugar + 1]; ++k) {
      const Punto3 q = puntos_[k];
      for (int e = 0; e < 3; ++e) {
        if (!std::isfinite(q[e])) c.finita = false;
        c.caja.caja.minimo[e] = std::min(c.caja.caja.minimo[e], q[e]);
        c.caja.caja.maximo[e] = std::max(c.caja.caja.maximo[e], q[e]);
      }
    }
    const Punto3 nc = normales_[lugar];
    m[0] += nc.x, m[1] += nc.y, m[2] += nc.z;
  }
  if (!c.finita) return propio;
  const double l = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
  for (int e = 0; e < 3; ++e) {
    c.m[e] = std::isfinite(l) && l > 0 ? m[e] / l : e == 2;
    c.c[e] = (double{c.caja.caja.minimo[e]} + c.caja.caja.maximo[e]) / 2;
  }
  double alto = 0, ancho2 = 0;
  for (uint32_t i = desde; i < hasta; ++i) {
    const uint32_t lugar = orden_[i];
    for (uint32_t k = inicios_[lugar]; k < inicios_[lugar + 1]; ++k) {
      const Punto3 q = puntos_[k];
      const double d[3] = {q.x - c.c[0], q.y - c.c[1], q.z - c.c[2]};
      const double a = d[0] * c.m[0] + d[1] * c.m[1] + d[2] * c.m[2];
      const double w[3] = {d[0] - a * c.m[0], d[1] - a * c.m[1], d[2] - a * c.m[2]};
      alto = std::max(alto, std::abs(a));
      ancho2 = std::max(ancho2, w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    }
  }
  // Worked in double: a little wider, for its own rounding.
  c.alto = alto * (1 + 1e-12) + 1e-30;
  c.ancho = std::sqrt(ancho2) * (1 + 1e-12) + 1e-30;
  return propio;
}

uint32_t IndiceCadena::antesde(uint32_t lugar) const {
  uint32_t s = 0;
  for (uint32_t i = lugar; i > 0; i -= i & (~i + 1)) s += contadas_[i];
  return s;
}

void IndiceCadena::quitar(uint32_t lugar) {
  if (!estan_[lugar]) return;
  estan_[lugar] = 0;
  for (uint32_t i = lugar + 1; i <= cuenta(); i += i & (~i + 1)) --contadas_[i];
  for (uint32_t g = grupode_[lugar];; g = grupos_[g].padre) {
    --grupos_[g].quedan;
    if (g == 0) break;
  }
}

bool IndiceCadena::dudosas(const Plano& plano, Lado lado, uint32_t despuesde, uint32_t tope,
                           std::vector<uint32_t>& dudosas) const {
  thread_local std::vector<uint32_t> pila;
  pila.assign(1, 0);
  const PlanoDoble doble(plano);
  while (!pila.empty()) {
    const Grupo& g = grupos_[pila.back()];
    pila.pop_back();
    if (g.quedan == 0 || g.ultimo <= despuesde || probado(plano, doble, g.cota, lado)) continue;
    if (g.hijos[0] == 0) {
      for (uint32_t i = g.desde; i < g.hasta; ++i)
        if (estan_[orden_[i]] && orden_[i] > despuesde) dudosas.push_back(orden_[i]);
      if (dudosas.size() > tope) return false;
      continue;
    }
    pila.push_back(g.hijos[1]);
    pila.push_back(g.hijos[0]);
  }
  return true;
}

std::optional<Excepciones> IndiceCadena::examinar(const FuenteCaras& fuente, const Plano& plano,
                                                  uint32_t despuesde, uint32_t maximo) const {
  const uint32_t total = grupos_.empty() ? 0 : grupos_[0].quedan - antesde(despuesde + 1);
  if (total == 0) return std::nullopt;
  // The faces that a side's proof leaves in doubt (faces within the band of the plane
  // among them, as many as a smooth surface's faces near a pole), as long as they are
  // not too many: the places of those among them that go to `buscado`; false when there
  // are more doubts than that, or when one of them is cut.
  constexpr uint32_t tope = 1 << 14;
  thread_local std::vector<uint32_t> dudas;
  auto de = [&](Lado buscado, Lado probada, std::vector<uint32_t>& lugares) -> bool {
    dudas.clear();
    if (!dudosas(plano, probada, despuesde, tope, dudas)) return false;
    lugares.clear();
    for (uint32_t l : dudas) {
      const Lado lado = fuente.lado(plano, caras_[l]);
      if (lado == Lado::cortada) return false;
      if (lado == buscado) lugares.push_back(l);
    }
    std::sort(lugares.begin(), lugares.end());
    return true;
  };
  // The side with the fewer faces is the exception, the front one when they are as many.
  Excepciones r;
  if (de(Lado::delante, Lado::detras, r.posiciones)) {
    const uint32_t delante = static_cast<uint32_t>(r.posiciones.size());
    if (delante > total - delante) {
      if (total - delante > maximo || !de(Lado::detras, Lado::delante, r.posiciones))
        return std::nullopt;
      r.lado = Lado::detras;
    } else if (delante > maximo) {
      return std::nullopt;
    }
  } else {
    // Too many faces in doubt in front: most of the list may lie there.
    if (!de(Lado::detras, Lado::delante, r.posiciones)) return std::nullopt;
    const uint32_t detras = static_cast<uint32_t>(r.posiciones.size());
    if (detras > maximo || total - detras <= detras) return std::nullopt;
    r.lado = Lado::detras;
  }
  for (uint32_t& l : r.posiciones) l -= despuesde + 1;
  return r;
}

}  // namespace vorlan
