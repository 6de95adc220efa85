// The cylinder dialog's Aceptar: its faces made, pushed down the tree (cut by the faces
// they cross), re-projected and repainted.
#include <benchmark/benchmark.h>

#include <memory>

#include "escena/nucleo.h"
#include "hidden/arbol.h"
#include "mallas.h"
#include "qt/ventanaimagen.h"

namespace vorlan {
namespace {

// A 36-sided cylinder through the tube of a torus of range(0) triangles (none: an empty
// scene), shaded at 640 × 480.
void BM_Cilindro(benchmark::State& estado) {
  const banco::Malla toro = banco::toro(uint32_t(estado.range(0)));
  VentanaImagen ventana({640, 480});
  std::unique_ptr<Nucleo> nucleo;
  uint32_t registros = 0;
  for (auto _ : estado) {
    estado.PauseTiming();
    nucleo = std::make_unique<Nucleo>(ventana);
    Escena& e = nucleo->escena;
    e.sombrear = true;
    if (estado.range(0) > 0) banco::cargar(e.modelo, toro);
    rehacerarbol(e.arbol, e.modelo, e.modelo.indicecaras());
    const uint32_t antes = e.modelo.totalcaras();
    estado.ResumeTiming();
    if (!nucleo->despachar(orden("cilindro", {Punto3{100, 0, 0}, 70.0f, 80.0f})).hizo())
      estado.SkipWithError("the cylinder was refused");
    registros = e.modelo.totalcaras() - antes;
  }
  // Face records the cylinder added: its 38 faces and the pieces the tree cut them into.
  estado.counters["registros"] = registros;
}
BENCHMARK(BM_Cilindro)->Arg(0)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan
