// Memory that building the BSP tree takes, counted by a replaced global operator new.
#include <benchmark/benchmark.h>

#include "hidden/arbol.h"
#include "mallas.h"
#include "support/memoria.h"

namespace vorlan {
namespace {

// rehacerarbol on a fresh model each time. Counters, in megabytes: the peak of memory it
// took above what it started with (nodes and pieces included) and what it kept when done;
// their difference bounds the scratch from below.
void BM_MemoriaArbol(benchmark::State& estado, banco::Generador generador) {
  const banco::Malla malla = generador(static_cast<uint32_t>(estado.range(0)));
  double picomb = 0, retenidomb = 0;
  for (auto _ : estado) {
    Modelo m;
    banco::cargar(m, malla);
    Arbol arbol;
    const long antes = memoria::enuso();
    memoria::empezarpico();
    rehacerarbol(arbol, m, m.indicecaras());
    picomb = double(memoria::pico() - antes) / (1 << 20);
    retenidomb = double(memoria::enuso() - antes) / (1 << 20);
  }
  estado.counters["pico_MB"] = picomb;
  estado.counters["retenido_MB"] = retenidomb;
}
BENCHMARK_CAPTURE(BM_MemoriaArbol, esfera, banco::esferade)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_MemoriaArbol, toro, banco::torode)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_MemoriaArbol, triangulosalazar, banco::azarde)
    ->Arg(1'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// rehacerarbol with the budget of a file being opened, over random triangles whose pieces
// would take gigabytes: what it takes to refuse the model.
void BM_MemoriaArbolRechazado(benchmark::State& estado) {
  const banco::Malla malla = banco::triangulosalazar(static_cast<uint32_t>(estado.range(0)));
  double picomb = 0;
  for (auto _ : estado) {
    Modelo m;
    banco::cargar(m, malla);
    Arbol arbol;
    const long antes = memoria::enuso();
    memoria::empezarpico();
    if (rehacerarbol(arbol, m, m.indicecaras(), maximoregistrosabrir))
      estado.SkipWithError("the model was not refused");
    picomb = double(memoria::pico() - antes) / (1 << 20);
  }
  estado.counters["pico_MB"] = picomb;
}
BENCHMARK(BM_MemoriaArbolRechazado)->Arg(3'200)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vorlan
