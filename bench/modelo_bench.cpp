// Adding faces to the model store: the cost per face must stay flat as the model grows.
#include <benchmark/benchmark.h>

#include <cmath>

#include "model/modelo.h"

namespace vorlan {
namespace {

// A square grid of quads sharing their corners, added row by row.
void BM_AgregarCara(benchmark::State& estado) {
  const auto caras = static_cast<uint32_t>(estado.range(0));
  const auto lado = static_cast<uint32_t>(std::ceil(std::sqrt(double(caras))));
  for (auto _ : estado) {
    Modelo m;
    uint32_t hechas = 0;
    for (uint32_t i = 0; i < lado && hechas < caras; ++i)
      for (uint32_t j = 0; j < lado && hechas < caras; ++j, ++hechas) {
        const float x = float(j), y = float(i);
        const Punto3 puntos[] = {{x, y, 0}, {x + 1, y, 0}, {x + 1, y + 1, 0}, {x, y + 1, 0}};
        m.agregarcara(puntos, false);
      }
    benchmark::DoNotOptimize(m.totalcaras());
  }
  estado.SetItemsProcessed(estado.iterations() * caras);
  estado.counters["ns_por_cara"] = benchmark::Counter(
      double(caras), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AgregarCara)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan
