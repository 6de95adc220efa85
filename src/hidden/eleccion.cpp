// Picking the face the painter shows at a pixel, the line nearest to it, and what a
// rectangle holds.
#include "hidden/eleccion.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>

#include "hidden/sombreado.h"
#include "view/raster.h"

namespace vorlan {

namespace {

// A polygon's place in the painting order, as a colour: 0 is none.
Color colorde(uint32_t k) {
  return {static_cast<uint8_t>(k >> 16), static_cast<uint8_t>(k >> 8), static_cast<uint8_t>(k)};
}

uint32_t numerode(Color c) {
  return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
}

bool proyectado(const Vista& vista, uint32_t offset) {
  return offset + 2 < vista.puntosvista.cuenta();
}

Pixel pixelde(const Vista& vista, uint32_t offset) {
  return apantalla(vista, vista.puntosvista[offset], vista.puntosvista[offset + 1]);
}

}  // namespace

std::optional<uint32_t> caraenpixel(const Arbol& arbol, const Modelo& modelo, const Vista& vista,
                                    int x, int y) {
  if (x < 0 || y < 0 || x >= vista.anchoimagen || y >= vista.altoimagen) return std::nullopt;
  const PlanoArbol& plano = arbol.plano(modelo);
  std::vector<uint8_t> ve;
  std::vector<float> nz;
  verarbol(plano, modelo, vista, ve, nz);
  EspacioOrden espacio;
  std::vector<uint32_t> orden;
  ordenararbol(plano, ve, espacio, orden);
  // The frame's polygons that may reach the pixel (a polygon and its outline stay within its
  // corners' box), each in a colour of its own, painted onto the one pixel: painting is the
  // same shifted by whole pixels, and a part of the picture comes out as in the whole.
  auto alcanza = [&](size_t k) {
    const std::span<const uint32_t> v = plano.vertices(orden[k]);
    bool izquierda = false, derecha = false, arriba = false, abajo = false;
    for (uint32_t o : v) {
      if (!proyectado(vista, o)) return false;
      const Pixel p = pixelde(vista, o);
      izquierda |= p.x <= x, derecha |= p.x >= x, arriba |= p.y <= y, abajo |= p.y >= y;
    }
    return izquierda && derecha && arriba && abajo;
  };
  std::vector<uint8_t> alcanzan(orden.size());
  tbb::parallel_for(tbb::blocked_range<size_t>(0, orden.size(), 4096),
                    [&](const tbb::blocked_range<size_t>& r) {
                      for (size_t k = r.begin(); k < r.end(); ++k) alcanzan[k] = alcanza(k);
                    });
  ListaPoligonos lista;
  for (size_t k = 0; k < orden.size(); ++k) {
    if (!alcanzan[k]) continue;
    const Color c = colorde(static_cast<uint32_t>(k + 1));
    const std::span<const uint32_t> v = plano.vertices(orden[k]);
    lista.poligonos.push_back(
        {uint32_t(lista.puntos.size()), uint32_t(v.size()), true, true, c, c});
    for (uint32_t o : v) {
      const Pixel p = pixelde(vista, o);
      lista.puntos.push_back({p.x - x, p.y - y});
    }
  }
  Raster r({1, 1});
  r.colorpluma(negro);
  r.colorbrocha(negro);
  r.rectangulo(0, 0, 1, 1);
  r.poligonos(lista);
  const uint32_t k = numerode(r.color(0, 0));
  if (k == 0) return std::nullopt;
  const uint32_t origen = modelo.origen(plano.nodos[orden[k - 1]].cara);
  if (origen == Modelo::ninguna) return std::nullopt;
  return origen;
}

std::optional<uint32_t> lineaenpixel(const Modelo& modelo, const Vista& vista, int x, int y) {
  const ListaIndices& lineas = modelo.lineas();
  std::optional<uint32_t> mejor;
  double cerca = cercalinea;
  for (uint32_t l = 0; 2 * l + 1 < lineas.cuenta(); ++l) {
    const uint32_t a = lineas[2 * l], b = lineas[2 * l + 1];
    if (!modelo.lineaviva(l) || !proyectado(vista, a) || !proyectado(vista, b)) continue;
    const Pixel p = pixelde(vista, a), q = pixelde(vista, b);
    // The distance to the segment from p to q.
    const double dx = q.x - p.x, dy = q.y - p.y, largo2 = dx * dx + dy * dy;
    const double t =
        largo2 > 0 ? std::clamp(((x - p.x) * dx + (y - p.y) * dy) / largo2, 0.0, 1.0) : 0.0;
    const double d = std::hypot(x - (p.x + t * dx), y - (p.y + t * dy));
    if (d < cerca || (d == cerca && !mejor)) {
      cerca = d;
      mejor = l;
    }
  }
  return mejor;
}

Dentro enrectangulo(const Modelo& modelo, const Vista& vista, Pixel a, Pixel b) {
  const Pixel menor{std::min(a.x, b.x), std::min(a.y, b.y)};
  const Pixel mayor{std::max(a.x, b.x), std::max(a.y, b.y)};
  auto dentro = [&](uint32_t o) {
    if (!proyectado(vista, o)) return false;
    const Pixel p = pixelde(vista, o);
    return menor.x <= p.x && p.x <= mayor.x && menor.y <= p.y && p.y <= mayor.y;
  };
  Dentro d;
  for (uint32_t c : modelo.carasvivas()) {
    const std::span<const uint32_t> v = modelo.cara(c).vertices;
    if (!v.empty() && std::all_of(v.begin(), v.end(), dentro)) d.caras.push_back(c);
  }
  const ListaIndices& lineas = modelo.lineas();
  for (uint32_t l = 0; 2 * l + 1 < lineas.cuenta(); ++l)
    if (modelo.lineaviva(l) && dentro(lineas[2 * l]) && dentro(lineas[2 * l + 1]))
      d.lineas.push_back(l);
  return d;
}

}  // namespace vorlan
