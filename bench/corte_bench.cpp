// The section view: one cut of a torus, and a drag step with "Ligar al dibujo" ticked.
#include <benchmark/benchmark.h>

#include "escena/nucleo.h"
#include "mallas.h"
#include "qt/ventanaimagen.h"
#include "section/corte.h"
#include "view/raster.h"

namespace vorlan {
namespace {

// A torus in the start-up view, which the start-up cutting plane halves.
void preparar(Nucleo& nucleo, uint32_t caras) {
  Escena& e = nucleo.escena;
  banco::cargar(e.modelo, banco::toro(caras));
  identidad(e.vista.matrizvista);
  traslacion(e.vista);
  nucleo.transformar();
}

// dibujarcorte alone into a picture of the section view's size.
void BM_Corte(benchmark::State& estado) {
  VentanaImagen ventana;
  Nucleo nucleo(ventana);
  preparar(nucleo, uint32_t(estado.range(0)));
  const Escena& e = nucleo.escena;
  Raster imagen2({327, 349});
  for (auto _ : estado)
    dibujarcorte(e.corte, e.modelo, e.vista.puntosvista, e.vista.escala, imagen2, e.colorfondo);
  estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_Corte)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// One step of a drag with the section tied to the drawing: turn, re-project, cut, paint
// the wireframe at 640 × 480.
void BM_FotogramaLigado(benchmark::State& estado) {
  VentanaImagen ventana({640, 480});
  Nucleo nucleo(ventana);
  preparar(nucleo, uint32_t(estado.range(0)));
  Escena& e = nucleo.escena;
  nucleo.despachar(orden("ligar", {estado.range(1) != 0}));
  for (auto _ : estado) {
    rotary(e.vista.matrizvista, 0.01f);
    traslacion(e.vista);
    nucleo.transformar();
    nucleo.dibujar2();
  }
  estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_FotogramaLigado)
    ->Args({10'000, 0})
    ->Args({10'000, 1})
    ->Args({100'000, 0})
    ->Args({100'000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan
