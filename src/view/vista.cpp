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

void transformarmodelo(Vista& v, const Modelo& modelo) {
  const ListaReales& puntos = modelo.puntos();
  v.puntosvista.fijarfin(0);
  for (uint32_t i = 0; i + 2 < puntos.cuenta(); i += 3) {
    const Punto3 p = transformarpunto(v.matrizvista, {puntos[i], puntos[i + 1], puntos[i + 2]});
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

int apantalla(float v, int tamano) {
  constexpr double limite = 1 << 22;
  const double p = std::trunc(double{v} + static_cast<double>(tamano / 2));
  if (std::isnan(p)) return 0;
  return static_cast<int>(std::clamp(p, -limite, limite));
}

}  // namespace vorlan
