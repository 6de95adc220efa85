// The model's lines at the main view's mapping.
#include "view/lineas.h"

#include <tbb/parallel_for.h>

#include <algorithm>

namespace vorlan {

namespace {

// Line l drawn shifted by (dx, dy) pixels, at the view's own precision for the canvases
// that keep it; nothing when it has not been re-projected.
void trazarlinea(const Modelo& modelo, const Vista& v, Lienzo& mapa, uint32_t l, int dx = 0,
                 int dy = 0) {
  const ListaReales& pv = v.puntosvista;
  const uint32_t a = modelo.lineas()[2 * l], b = modelo.lineas()[2 * l + 1];
  if (a + 2 >= pv.cuenta() || b + 2 >= pv.cuenta()) return;
  PuntoImagen linea[] = {enimagen(v, pv[a], pv[a + 1]), enimagen(v, pv[b], pv[b + 1])};
  for (PuntoImagen& p : linea) p.x += dx, p.y += dy;
  mapa.polilineaexacta(linea);
}

}  // namespace

void segmentosdelineas(const Vista& v, const Modelo& modelo, std::vector<Segmento>& segmentos) {
  const ListaReales& pv = v.puntosvista;
  const ListaIndices& lineas = modelo.lineas();
  const uint32_t n = lineas.cuenta() / 2;
  // The lines there are whose ends are both re-projected keep their order.
  auto dentro = [&](uint32_t i) {
    return lineas[2 * i] + 2 < pv.cuenta() && lineas[2 * i + 1] + 2 < pv.cuenta() &&
           modelo.lineaviva(i);
  };
  uint32_t fuera = 0;
  for (uint32_t i = 0; i < n; ++i) fuera += !dentro(i);
  segmentos.resize(n - fuera);
  auto segmento = [&](uint32_t i) {
    const uint32_t a = lineas[2 * i], b = lineas[2 * i + 1];
    return Segmento{apantalla(v, pv[a], pv[a + 1]), apantalla(v, pv[b], pv[b + 1])};
  };
  if (fuera > 0) {
    size_t k = 0;
    for (uint32_t i = 0; i < n; ++i)
      if (dentro(i)) segmentos[k++] = segmento(i);
    return;
  }
  tbb::parallel_for(tbb::blocked_range<uint32_t>(0, n, 4096),
                    [&](const tbb::blocked_range<uint32_t>& r) {
                      for (uint32_t i = r.begin(); i < r.end(); ++i) segmentos[i] = segmento(i);
                    });
}

void dibujarlineas(const Modelo& modelo, const Vista& vista, Lienzo& mapa,
                   std::span<const uint32_t> elegidas) {
  const uint32_t n = modelo.lineas().cuenta() / 2;
  // A canvas that keeps the view's precision takes each line as it is; the others take
  // them all at once, to draw on every core.
  if (mapa.exacto()) {
    for (uint32_t l = 0; l < n; ++l)
      if (modelo.lineaviva(l)) trazarlinea(modelo, vista, mapa, l);
  } else {
    thread_local std::vector<Segmento> segmentos;  // keeps its storage from frame to frame
    segmentosdelineas(vista, modelo, segmentos);
    mapa.lineas(segmentos);
  }
  if (elegidas.empty()) return;
  mapa.colorpluma(colorresalte);
  // Three pixels wide whatever the line's direction: the line and its four neighbours.
  static constexpr Pixel vecinos[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (uint32_t l : elegidas)
    if (l < n && modelo.lineaviva(l))
      for (const Pixel d : vecinos) trazarlinea(modelo, vista, mapa, l, d.x, d.y);
}

}  // namespace vorlan
