// The BSP tree: building it over closed and random meshes, and painting a shaded frame.
#include <benchmark/benchmark.h>

#include "hidden/sombreado.h"
#include "mallas.h"
#include "support/memoria.h"
#include "view/raster.h"

namespace vorlan {
namespace {

using Generador = banco::Malla (*)(uint32_t);

// rehacerarbol alone on a fresh model each time. Counters: the pieces it cut, the tree's
// nodes and depth, and in megabytes the peak of memory it took above what it started with
// (nodes and pieces included) and what it kept when done; their difference bounds the
// scratch from below.
void BM_Arbol(benchmark::State& estado, Generador generador) {
  const banco::Malla malla = generador(static_cast<uint32_t>(estado.range(0)));
  MedidasArbol medidas;
  uint32_t piezas = 0;
  double picomb = 0, retenidomb = 0;
  for (auto _ : estado) {
    estado.PauseTiming();
    Modelo m;
    banco::cargar(m, malla);
    Arbol arbol;
    const long antes = memoria::enuso();
    memoria::empezarpico();
    estado.ResumeTiming();
    rehacerarbol(arbol, m, m.indicecaras());
    estado.PauseTiming();
    picomb = double(memoria::pico() - antes) / (1 << 20);
    retenidomb = double(memoria::enuso() - antes) / (1 << 20);
    medidas = medirarbol(arbol);
    piezas = m.totalcaras() - m.numcaras();
    estado.ResumeTiming();
  }
  estado.counters["caras"] = double(malla.triangulos.size());
  estado.counters["piezas"] = piezas;
  estado.counters["nodos"] = medidas.nodos;
  estado.counters["profundidad"] = medidas.profundidad;
  estado.counters["pico_MB"] = picomb;
  estado.counters["retenido_MB"] = retenidomb;
}

banco::Malla esfera(uint32_t n) {
  return banco::esfera(n);
}
banco::Malla toro(uint32_t n) {
  return banco::toro(n);
}
banco::Malla azar(uint32_t n) {
  return banco::triangulosalazar(n);
}

BENCHMARK_CAPTURE(BM_Arbol, esfera, esfera)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Arbol, toro, toro)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
// Random triangles as large as their box cross nearly every other one's plane: the pieces
// grow as about n^2.7 (6 million at 1,000 triangles, 40 million at 2,000), so 20,000 would
// need terabytes. These sizes show the growth.
BENCHMARK_CAPTURE(BM_Arbol, triangulosalazar, azar)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1'000)
    ->Unit(benchmark::kMillisecond);

// rehacerarbol with the budget of a file being opened, over random triangles whose pieces
// would take gigabytes: how long and how much memory it takes to refuse the model. The
// counters as for BM_Arbol; `registros` is where building stopped.
void BM_ArbolRechazado(benchmark::State& estado) {
  const banco::Malla malla = banco::triangulosalazar(static_cast<uint32_t>(estado.range(0)));
  uint32_t registros = 0;
  double picomb = 0;
  for (auto _ : estado) {
    estado.PauseTiming();
    Modelo m;
    banco::cargar(m, malla);
    Arbol arbol;
    const long antes = memoria::enuso();
    memoria::empezarpico();
    estado.ResumeTiming();
    const bool hecho = rehacerarbol(arbol, m, m.indicecaras(), maximoregistrosabrir);
    estado.PauseTiming();
    if (hecho) estado.SkipWithError("the model was not refused");
    picomb = double(memoria::pico() - antes) / (1 << 20);
    registros = m.totalcaras();
    estado.ResumeTiming();
  }
  estado.counters["registros"] = registros;
  estado.counters["pico_MB"] = picomb;
}
BENCHMARK(BM_ArbolRechazado)->Arg(3'200)->Unit(benchmark::kMillisecond)->Iterations(1);

// One shaded frame of a built tree: re-projection, background, the faces back to front.
void BM_PintarArbol(benchmark::State& estado, Generador generador) {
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
BENCHMARK_CAPTURE(BM_PintarArbol, esfera, esfera)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PintarArbol, toro, toro)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan
