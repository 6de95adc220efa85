// Cost of the vertex search that runs on every mouse move over the main view.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "model/modelo.h"
#include "support/lienzonulo.h"
#include "tools/raton.h"
#include "view/vista.h"

namespace vorlan {
namespace {

class EntornoNulo : public EntornoRaton {
 public:
  void textoestado(std::string_view texto) override { benchmark::DoNotOptimize(texto.data()); }
};

// A random cloud in a cube of side 200 under a turned view; the cursor at the centre of
// the picture, where the cloud is densest.
void BM_BuscarVertice(benchmark::State& state) {
  Modelo modelo;
  std::mt19937 azar(7);
  std::uniform_real_distribution<float> lado(-100, 100);
  for (int64_t i = 0; i < state.range(0); ++i)
    modelo.agregarpunto({lado(azar), lado(azar), lado(azar)});
  Vista vista;
  identidad(vista.matrizvista);
  rotarx(vista.matrizvista, 0.5f);
  rotary(vista.matrizvista, 0.3f);
  traslacion(vista);
  transformarmodelo(vista, modelo);
  vista.anchoimagen = 300;
  vista.altoimagen = 349;
  const PlanoDibujo plano;
  EstadoRaton estado;
  prueba::LienzoNulo imagen1({300, 349});
  EntornoNulo entorno;
  const ContextoRaton ctx{modelo,  vista,      plano,   estado, Modo::dibujar,
                          imagen1, {300, 349}, entorno, '.'};
  for (auto _ : state) {
    buscarvertice(ctx, 150, 174);
    benchmark::DoNotOptimize(estado.candidatos.data());
  }
  state.counters["candidatos"] = double(estado.candidatos.size());
}
BENCHMARK(BM_BuscarVertice)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorlan
