// The BSP tree: building it over closed and random meshes, and painting a shaded frame.
#include <benchmark/benchmark.h>

#include <optional>

#include "hidden/sombreado.h"
#include "mallas.h"
#include "view/raster.h"

namespace vorlan {
namespace {

// rehacerarbol alone, timed, on a fresh model of `malla` each time, against a budget of
// face records if one is given; `despues` looks at the model, the tree and the result of
// each build, untimed.
template <class Despues>
void construircadavez(benchmark::State& estado, const banco::Malla& malla,
                      std::optional<uint32_t> presupuesto, Despues despues) {
  for (auto _ : estado) {
    estado.PauseTiming();
    Modelo m;
    banco::cargar(m, malla);
    Arbol arbol;
    estado.ResumeTiming();
    const bool hecho = rehacerarbol(arbol, m, m.indicecaras(), presupuesto);
    estado.PauseTiming();
    despues(m, arbol, hecho);
    estado.ResumeTiming();
  }
}

// Counters: the pieces it cut, the tree's nodes and depth. What it takes in memory is
// measured by vorlan-bench-memoria.
void BM_Arbol(benchmark::State& estado, banco::Generador generador) {
  const banco::Malla malla = generador(static_cast<uint32_t>(estado.range(0)));
  MedidasArbol medidas;
  uint32_t piezas = 0;
  construircadavez(estado, malla, std::nullopt, [&](const Modelo& m, const Arbol& arbol, bool) {
    medidas = medirarbol(arbol);
    piezas = m.totalcaras() - m.numcaras();
  });
  estado.counters["caras"] = double(malla.triangulos.size());
  estado.counters["piezas"] = piezas;
  estado.counters["nodos"] = medidas.nodos;
  estado.counters["profundidad"] = medidas.profundidad;
}

// The sphere's tree is a chain as deep as it is long: at a million faces, its list indexed.
BENCHMARK_CAPTURE(BM_Arbol, esfera, banco::esferade)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Arbol, toro, banco::torode)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
// Random triangles as large as their box cross nearly every other one's plane: the pieces
// grow as about n^2.7 (6 million at 1,000 triangles, 40 million at 2,000), so 20,000 would
// need terabytes. These sizes show the growth.
BENCHMARK_CAPTURE(BM_Arbol, triangulosalazar, banco::azarde)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1'000)
    ->Unit(benchmark::kMillisecond);

// rehacerarbol with the budget of a file being opened, over random triangles whose pieces
// would take gigabytes: how long it takes to refuse the model; `registros` is where
// building stopped.
void BM_ArbolRechazado(benchmark::State& estado) {
  const banco::Malla malla = banco::triangulosalazar(static_cast<uint32_t>(estado.range(0)));
  uint32_t registros = 0;
  construircadavez(estado, malla, maximoregistrosabrir,
                   [&](const Modelo& m, const Arbol&, bool hecho) {
                     if (hecho) estado.SkipWithError("the model was not refused");
                     registros = m.totalcaras();
                   });
  estado.counters["registros"] = registros;
}
BENCHMARK(BM_ArbolRechazado)->Arg(3'200)->Unit(benchmark::kMillisecond)->Iterations(1);

// One shaded frame of a built tree: re-projection, background, the faces back to front.
void BM_PintarArbol(benchmark::State& estado, banco::Generador generador) {
  Modelo m;
  banco::cargar(m, generador(static_cast<uint32_t>(estado.range(0))));
  Arbol arbol;
  rehacerarbol(arbol, m, m.indicecaras());
  Vista v;
  identidad(v.matrizvista);
  v.anchoimagen = 640;
  v.altoimagen = 480;
  Raster mapa({640, 480});
  const Color fondo{240, 240, 240};
  for (auto _ : estado) {
    rotary(v.matrizvista, 0.01f);
    traslacion(v);
    transformarmodelo(v, m);
    mapa.colorpluma(fondo);
    mapa.colorbrocha(fondo);
    mapa.rectangulo(0, 0, 640, 480);
    dibujararbol(arbol.raiz(), m, v, mapa, true);
    benchmark::DoNotOptimize(mapa.pixeles());
  }
  estado.counters["caras"] = double(m.totalcaras());
}
BENCHMARK_CAPTURE(BM_PintarArbol, esfera, banco::esferade)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PintarArbol, toro, banco::torode)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan
