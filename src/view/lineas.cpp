// The model's lines at the main view's mapping.
#include "view/lineas.h"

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

void dibujarlineas(const Modelo& modelo, const Vista& vista, Lienzo& mapa,
                   std::span<const uint32_t> elegidas) {
  const uint32_t n = modelo.lineas().cuenta() / 2;
  for (uint32_t l = 0; l < n; ++l)
    if (modelo.lineaviva(l)) trazarlinea(modelo, vista, mapa, l);
  if (elegidas.empty()) return;
  mapa.colorpluma(colorresalte);
  // Three pixels wide whatever the line's direction: the line and its four neighbours.
  static constexpr Pixel vecinos[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (uint32_t l : elegidas)
    if (l < n && modelo.lineaviva(l))
      for (const Pixel d : vecinos) trazarlinea(modelo, vista, mapa, l, d.x, d.y);
}

}  // namespace vorlan
