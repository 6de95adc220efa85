// The solid operations, from the operands' polygons to the result's: the checks of both
// operands, the exact corefinement and the faces joined back.
#include <benchmark/benchmark.h>

#include "mallas.h"
#include "tools/booleanas.h"
#include "tools/extrusion.h"
#include "tools/revolucion.h"

namespace vorlan {
namespace {

void operar(benchmark::State& estado, const CarasSolido& a, const CarasSolido& b) {
  size_t caras = 0;
  for (auto _ : estado) {
    const ResultadoBooleana r = booleana(Operacion::restar, a, b);
    if (!r.mensaje.empty()) estado.SkipWithError("the difference was refused");
    caras = r.caras.size();
  }
  estado.counters["caras"] = double(a.size() + b.size());
  estado.counters["resultado"] = double(caras);
}

// A box minus a 36-sided cylinder through it: a window cut out of a wall.
void BM_RestarCilindro(benchmark::State& estado) {
  const Triedro arriba = ejesdenormal({0, 0, 1});
  const std::vector<Punto3> base{{-100, -100, 0}, {100, -100, 0}, {100, 100, 0}, {-100, 100, 0}};
  operar(estado, extruir(base, arriba.normal, 200).caras,
         cilindro({10, 20, -50}, 70, 300, arriba).caras);
}
BENCHMARK(BM_RestarCilindro)->Unit(benchmark::kMillisecond);

CarasSolido triangulos(const banco::Malla& malla, Punto3 desplazamiento) {
  CarasSolido caras;
  for (const auto& t : malla.triangulos) {
    std::vector<Punto3>& cara = caras.emplace_back();
    for (uint32_t v : t) {
      const Punto3 p = malla.vertices[v];
      cara.push_back({p.x + desplazamiento.x, p.y + desplazamiento.y, p.z + desplazamiento.z});
    }
  }
  return caras;
}

// The torus of range(0) triangles minus a copy of it moved across its tube.
void BM_RestarToro(benchmark::State& estado) {
  const banco::Malla toro = banco::toro(uint32_t(estado.range(0)));
  operar(estado, triangulos(toro, {0, 0, 0}), triangulos(toro, {37.25f, 11.5f, 23.75f}));
}
BENCHMARK(BM_RestarToro)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan
