// Hidden-surface painting: facing test, shade, and the walk over the BSP tree.
#include "hidden/sombreado.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorlan {

namespace {

// The z of the face's view-space normal; 0 for a face made since the last re-projection,
// which has no view normal yet.
float nzvista(const Modelo& modelo, const Vista& vista, uint32_t cara) {
  const uint32_t o = modelo.cara(cara).normal;
  return o + 2 < vista.normalesvista.cuenta() ? vista.normalesvista[o + 2] : 0.0f;
}

}  // namespace

bool caravisible(const Modelo& modelo, const Vista& vista, uint32_t cara) {
  return nzvista(modelo, vista, cara) < 0;
}

void rellenarcara(const Modelo& modelo, const ListaReales& puntos, const Vista& vista, Lienzo& mapa,
                  uint32_t cara) {
  // Kept between calls: painting a frame asks for no memory once this has grown.
  thread_local std::vector<Pixel> pixeles;
  pixeles.clear();
  for (uint32_t o : modelo.cara(cara).vertices) {
    if (o + 1 >= puntos.cuenta()) return;
    pixeles.push_back(apantalla(vista, puntos[o], puntos[o + 1]));
  }
  mapa.poligono(pixeles);
}

void pintarcara(const Modelo& modelo, const Vista& vista, Lienzo& mapa, bool sombrear,
                uint32_t cara) {
  if (sombrear) {
    const float nz = nzvista(modelo, vista, cara);
    // Normals turned by a block that drifted may be a little longer than 1.
    const double rojo = std::clamp(std::trunc(-255.0 * nz), 0.0, 255.0);
    const Color c{static_cast<uint8_t>(rojo), 0, 0};
    mapa.colorbrocha(c);
    mapa.colorpluma(c);
  }
  rellenarcara(modelo, vista.puntosvista, vista, mapa, cara);
}

void dibujararbol(const NodoArbol* nodo, const Modelo& modelo, const Vista& vista, Lienzo& mapa,
                  bool sombrear) {
  thread_local std::vector<PasoArbol> pila;
  recorrerarbol(
      nodo, pila, [&](uint32_t cara) { return caravisible(modelo, vista, cara); },
      [&](uint32_t cara) { pintarcara(modelo, vista, mapa, sombrear, cara); });
}

}  // namespace vorlan
