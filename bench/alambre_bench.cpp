// One frame of a wireframe: re-projection and painting into a 640 × 480 picture.
#include <benchmark/benchmark.h>

#include <random>

#include "escena/nucleo.h"
#include "qt/ventanaimagen.h"

namespace vorlan {
namespace {

// Random segments of up to 60 units inside a box a little larger than the picture.
void BM_Alambre(benchmark::State& estado) {
  VentanaImagen ventana({640, 480});
  Nucleo nucleo(ventana);
  std::mt19937 azar(3);
  std::uniform_real_distribution<float> d(-250, 250), paso(-30, 30);
  for (int64_t i = 0; i < estado.range(0); ++i) {
    const float x = d(azar), y = d(azar), z = d(azar);
    nucleo.escena.modelo.agregarlinea(x, y, z, x + paso(azar), y + paso(azar), z + paso(azar));
  }
  for (auto _ : estado) {
    rotary(nucleo.escena.vista.matrizvista, 0.01f);
    traslacion(nucleo.escena.vista);
    nucleo.transformar();
    nucleo.dibujar2();
  }
  estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_Alambre)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan
