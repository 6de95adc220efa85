// Re-projection of the model into view space and the mapping to pixels.
#include "view/vista.h"

#include <algorithm>
#include <cmath>

#include <tbb/parallel_for.h>

namespace vorlan {

void traslacion(Vista& v) {
  v.matrizvista.m[12] = v.centrox;
  v.matrizvista.m[13] = v.centroy;
  v.matrizvista.m[14] = v.distancia;
}

namespace {

// Each point of `desde` through `f` into `hacia`, which keeps its block, side by side.
template <typename F>
void transformartodos(const ListaReales& desde, ListaReales& hacia, F f) {
  const uint32_t n = desde.cuenta() / 3;
  hacia.fijarfin(0);
  float* destino = hacia.ampliar(3 * n);
  const float* origen = desde.datos();
  tbb::parallel_for(tbb::blocked_range<uint32_t>(0, n, 4096),
                    [&](const tbb::blocked_range<uint32_t>& r) {
                      for (uint32_t i = r.begin(); i < r.end(); ++i) {
                        const Punto3 q = f({origen[3 * i], origen[3 * i + 1], origen[3 * i + 2]});
                        destino[3 * i] = q.x;
                        destino[3 * i + 1] = q.y;
                        destino[3 * i + 2] = q.z;
                      }
                    });
}

}  // namespace

void transformarmodelo(Vista& v, const Modelo& modelo) {
  const Matriz& m = v.matrizvista;
  transformartodos(modelo.puntos(), v.puntosvista,
                   [&](Punto3 p) { return transformarpunto(m, p); });
  transformartodos(modelo.normales(), v.normalesvista, [&](Punto3 n) { return girarvector(m, n); });
}

int apantalla(float v, int tamano) {
  constexpr double limite = 1 << 22;
  const double p = std::trunc(double{v} + static_cast<double>(tamano / 2));
  if (std::isnan(p)) return 0;
  return static_cast<int>(std::clamp(p, -limite, limite));
}

}  // namespace vorlan
