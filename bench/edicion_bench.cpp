// Moving faces of the large meshes: from the edit to the tree ready to paint, as BM_Arbol
// builds it whole.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "hidden/edicion.h"
#include "hidden/eleccion.h"
#include "mallas.h"

namespace vorlan {
namespace {

// The `n` faces whose first corners lie nearest to a point of the surface: a patch, as a
// rectangle selects one.
std::vector<uint32_t> parche(const Modelo& m, Punto3 centro, size_t n) {
  std::vector<std::pair<double, uint32_t>> d;
  for (uint32_t c : m.indicecaras()) {
    const Punto3 p = m.punto(m.cara(c).vertices[0]);
    d.push_back({std::hypot(p.x - centro.x, p.y - centro.y, p.z - centro.z), c});
  }
  std::partial_sort(d.begin(), d.begin() + std::ptrdiff_t(n), d.end());
  std::vector<uint32_t> r;
  for (size_t i = 0; i < n; ++i) r.push_back(d[i].second);
  std::sort(r.begin(), r.end());
  return r;
}

// `n` faces spread evenly over the middle half of the model's list, as selecting by number
// might take them; the sphere's slivers at the poles would lose their normals when moved.
std::vector<uint32_t> esparcidas(const Modelo& m, Punto3, size_t n) {
  std::vector<uint32_t> r;
  const size_t total = m.numcaras();
  for (size_t i = 0; i < n; ++i) r.push_back(m.indicecaras()[total / 4 + i * (total / 2) / n]);
  return r;
}

using Eleccion = std::vector<uint32_t> (*)(const Modelo&, Punto3, size_t);

// The move itself, the copies cut into the tree and the originals deleted, and the tree laid
// out for the painter; each move is undone, untimed, before the next.
void BM_Mover(benchmark::State& estado, banco::Generador generador, Punto3 centro,
              Eleccion eleccion) {
  Modelo m;
  banco::cargar(m, generador(100'000));
  Arbol arbol;
  rehacerarbol(arbol, m, m.indicecaras());
  arbol.plano(m);
  const std::vector<uint32_t> caras = eleccion(m, centro, size_t(estado.range(0)));
  const Afin mover = desplazamiento({2, 1, 0});
  uint32_t piezas = 0;
  for (auto _ : estado) {
    const Modelo::Marca antes = m.marca();
    const Arbol::Marca arbolantes = arbol.marca();
    if (const auto n = transformarelegidos(m, &arbol, caras, {}, mover, false).negativa) {
      estado.SkipWithError(std::string(n->mensaje).c_str());
      break;
    }
    benchmark::DoNotOptimize(arbol.plano(m).nodos.data());
    estado.PauseTiming();
    piezas = m.totalcaras() - antes.totalcaras - uint32_t(caras.size());
    arbol.volvera(arbolantes);
    m.volvera(antes);
    arbol.plano(m);
    estado.ResumeTiming();
  }
  estado.counters["piezas"] = piezas;
  estado.counters["registros"] = m.totalcaras();
}

// A patch about a point of the surface, as a drag selects it; and faces spread all over.
BENCHMARK_CAPTURE(BM_Mover, esfera, banco::esferade, Punto3{60, 50, 61.8f}, parche)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Mover, toro, banco::torode, Punto3{135, 0, 0}, parche)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Mover, esferaesparcidas, banco::esferade, Punto3{}, esparcidas)
    ->Arg(1'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Mover, toroesparcidas, banco::torode, Punto3{}, esparcidas)
    ->Arg(1'000)
    ->Unit(benchmark::kMillisecond);

// A click of the selecting tool on the torus, seen at 640 × 480: the face the painter shows
// at the pixel.
void BM_Elegir(benchmark::State& estado) {
  Modelo m;
  banco::cargar(m, banco::toro(uint32_t(estado.range(0))));
  Arbol arbol;
  rehacerarbol(arbol, m, m.indicecaras());
  Vista v;
  identidad(v.matrizvista);
  rotarx(v.matrizvista, 0.7f);
  traslacion(v);
  v.anchoimagen = 640;
  v.altoimagen = 480;
  transformarmodelo(v, m);
  arbol.plano(m);
  for (auto _ : estado) {
    if (!caraenpixel(arbol, m, v, 320 + 100, 240)) estado.SkipWithError("no face there");
  }
}
BENCHMARK(BM_Elegir)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan
