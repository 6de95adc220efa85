// Memory that building the BSP tree takes, counted by a replaced global operator new.
#include <benchmark/benchmark.h>

#include <optional>

#include "hidden/arbol.h"
#include "mallas.h"
#include "support/memoria.h"

namespace vorlan {
namespace {

// rehacerarbol on a fresh model of `malla` each time, against a budget of face records, if any.
// Counters, in megabytes: the peak of memory it took above what it started with (nodes and
// pieces included) and what it kept when done; their difference bounds the scratch from
// below. Returns whether the last build was done.
bool medirarbol(benchmark::State& estado, const banco::Malla& malla,
                std::optional<uint32_t> presupuesto) {
  double picomb = 0, retenidomb = 0;
  bool hecho = false;
  for (auto _ : estado) {
    Modelo m;
    banco::cargar(m, malla);
    Arbol arbol;
    const long antes = memoria::enuso();
    memoria::empezarpico();
    hecho = rehacerarbol(arbol, m, m.indicecaras(), presupuesto);
    picomb = double(memoria::pico() - antes) / (1 << 20);
    retenidomb = double(memoria::enuso() - antes) / (1 << 20);
  }
  estado.counters["pico_MB"] = picomb;
  estado.counters["retenido_MB"] = retenidomb;
  return hecho;
}

void BM_MemoriaArbol(benchmark::State& estado, banco::Generador generador) {
  medirarbol(estado, generador(static_cast<uint32_t>(estado.range(0))), std::nullopt);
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
  if (medirarbol(estado, malla, maximoregistrosabrir))
    estado.SkipWithError("the model was not refused");
}
BENCHMARK(BM_MemoriaArbolRechazado)->Arg(3'200)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vorlan
