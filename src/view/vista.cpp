// Re-projection of the model into view space and the mapping to pixels.
#include "view/vista.h"

#include <algorithm>
#include <cmath>

namespace vorlan {

void traslacion(Vista& v) {
  v.matrizvista.m[12] = v.centrox;
  v.matrizvista.m[13] = v.centroy;
  v.matrizvista.m[14] = v.distancia;
}

Punto3 avista(const Vista& v, Punto3 p) {
  return transformarpunto(v.matrizvista, p, v.pivote);
}

void transformarmodelo(Vista& v, const Modelo& modelo) {
  const ListaReales& puntos = modelo.puntos();
  v.puntosvista.fijarfin(0);
  for (uint32_t i = 0; i + 2 < puntos.cuenta(); i += 3) {
    const Punto3 p = avista(v, {puntos[i], puntos[i + 1], puntos[i + 2]});
    v.puntosvista.agregar(p.x);
    v.puntosvista.agregar(p.y);
    v.puntosvista.agregar(p.z);
  }
  const ListaReales& normales = modelo.normales();
  v.normalesvista.fijarfin(0);
  for (uint32_t i = 0; i + 2 < normales.cuenta(); i += 3) {
    const Punto3 n = girarvector(v.matrizvista, {normales[i], normales[i + 1], normales[i + 2]});
    v.normalesvista.agregar(n.x);
    v.normalesvista.agregar(n.y);
    v.normalesvista.agregar(n.z);
  }
}

double enpixeles(double v, int tamano, double escala) {
  return v * escala + static_cast<double>(tamano / 2);
}

double devista(double pixel, int tamano, double escala) {
  return (pixel - static_cast<double>(tamano / 2)) / escala;
}

int apantalla(float v, int tamano, double escala) {
  constexpr double limite = 1 << 22;
  const double p = std::trunc(enpixeles(v, tamano, escala));
  if (std::isnan(p)) return 0;
  return static_cast<int>(std::clamp(p, -limite, limite));
}

Pixel apantalla(const Vista& v, float x, float y) {
  return {apantalla(x, v.anchoimagen, v.escala), apantalla(y, v.altoimagen, v.escala)};
}

Pixel pixelvertice(const Vista& v, float x, float y) {
  return {apantalla(x, 0, v.escala) + v.anchoimagen / 2,
          apantalla(y, 0, v.escala) + v.altoimagen / 2};
}

}  // namespace vorlan
