// Re-projection of the model into view space and the mapping to pixels.
#include "view/vista.h"

#include <algorithm>
#include <cmath>

#include <tbb/parallel_for.h>

namespace vorlan {

// Takes model points to view points and those to pixels. A changed centrox, centroy or distancia
// reaches the matrix through traslacion, and the copies in puntosvista and normalesvista through
// transformarmodelo, so these run in that order before segmentosdelineas reads the copies. Scale
// and picture size enter only in the mapping to pixels, so changing them needs no new copies.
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
  // The ranges write separate triples and need no lock, but f runs on several threads at once and
  // must only read what it shares.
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

Punto3 avista(const Vista& v, Punto3 p) {
  return transformarpunto(v.matrizvista, p, v.pivote);
}

void transformarmodelo(Vista& v, const Modelo& modelo) {
  transformartodos(modelo.puntos(), v.puntosvista, [&](Punto3 p) { return avista(v, p); });
  transformartodos(modelo.normales(), v.normalesvista,
                   [&](Punto3 n) { return girarvector(v.matrizvista, n); });
}

// The half is a whole number: at scale 2 and width 101, v = 10 lies at 20 + 50 = 70, and devista
// takes 70 back to 10.
double enpixeles(double v, int tamano, double escala) {
  return v * escala + static_cast<double>(tamano / 2);
}

double devista(double pixel, int tamano, double escala) {
  return (pixel - static_cast<double>(tamano / 2)) / escala;
}

int apantalla(float v, int tamano, double escala) {
  constexpr double limite = 1 << 22;
  const double p = std::trunc(enpixeles(v, tamano, escala));
  // NaN would pass through clamp and has no defined conversion to int; infinities end at the
  // limits.
  if (std::isnan(p)) return 0;
  return static_cast<int>(std::clamp(p, -limite, limite));
}

Pixel apantalla(const Vista& v, float x, float y) {
  return {apantalla(x, v.anchoimagen, v.escala), apantalla(y, v.altoimagen, v.escala)};
}

void segmentosdelineas(const Vista& v, const ListaIndices& lineas,
                       std::vector<Segmento>& segmentos) {
  const ListaReales& pv = v.puntosvista;
  const uint32_t n = lineas.cuenta() / 2;
  // The lines whose ends are both re-projected keep their order.
  auto dentro = [&](uint32_t i) {
    // Entries are offsets into the float list, not point numbers: with 9 floats, 6 still has its
    // x, y and z, and 7 does not.
    return lineas[2 * i] + 2 < pv.cuenta() && lineas[2 * i + 1] + 2 < pv.cuenta();
  };
  uint32_t fuera = 0;
  for (uint32_t i = 0; i < n; ++i) fuera += !dentro(i);
  segmentos.resize(n - fuera);
  auto segmento = [&](uint32_t i) {
    const uint32_t a = lineas[2 * i], b = lineas[2 * i + 1];
    return Segmento{apantalla(v, pv[a], pv[a + 1]), apantalla(v, pv[b], pv[b + 1])};
  };
  if (fuera > 0) {
    // The place of a line depends on how many before it were dropped, so this pass runs in
    // sequence.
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

Pixel pixelvertice(const Vista& v, float x, float y) {
  return {apantalla(x, 0, v.escala) + v.anchoimagen / 2,
          apantalla(y, 0, v.escala) + v.altoimagen / 2};
}

}  // namespace vorlan
