// Reading and writing model files in memory; tinyobjloader on the same text as a yardstick.
#include <benchmark/benchmark.h>
#include <tiny_obj_loader.h>

#include <string>

#include "files/o3d.h"
#include "files/obj.h"
#include "files/stl.h"
#include "mallas.h"

namespace vorlan {
namespace {

// Reading and storing only: the OBJ text of a torus into an empty store.
void BM_LeerObj(benchmark::State& estado) {
  const std::string texto = banco::textoobj(banco::toro(uint32_t(estado.range(0))));
  for (auto _ : estado) {
    Modelo m;
    benchmark::DoNotOptimize(objamodelo(texto, m).estado);
  }
  estado.SetBytesProcessed(int64_t(estado.iterations() * texto.size()));
  estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_LeerObj)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The same torus as a binary STL, 50 bytes a triangle, its corners shared as it is read.
void BM_LeerStl(benchmark::State& estado) {
  const std::string bytes = banco::stlbinario(banco::toro(uint32_t(estado.range(0))));
  for (auto _ : estado) {
    Modelo m;
    benchmark::DoNotOptimize(stlamodelo(bytes, m).estado);
  }
  estado.SetBytesProcessed(int64_t(estado.iterations() * bytes.size()));
  estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_LeerStl)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The same text parsed by tinyobjloader, polygons kept as they are.
void BM_TinyObj(benchmark::State& estado) {
  const std::string texto = banco::textoobj(banco::toro(uint32_t(estado.range(0))));
  for (auto _ : estado) {
    tinyobj::ObjReader lector;
    tinyobj::ObjReaderConfig config;
    config.triangulate = false;
    benchmark::DoNotOptimize(lector.ParseFromString(texto, "", config));
  }
  estado.SetBytesProcessed(int64_t(estado.iterations() * texto.size()));
  estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_TinyObj)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_EscribirObj(benchmark::State& estado) {
  Modelo m;
  banco::cargar(m, banco::toro(uint32_t(estado.range(0))));
  size_t bytes = 0;
  for (auto _ : estado) {
    const std::string texto = modeloaobj(m);
    bytes = texto.size();
    benchmark::DoNotOptimize(texto.data());
  }
  estado.SetBytesProcessed(int64_t(estado.iterations() * bytes));
}
BENCHMARK(BM_EscribirObj)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// About 5,400 points: the largest models the binary format holds.
void BM_LeerO3d(benchmark::State& estado) {
  Modelo m;
  banco::cargar(m, banco::toro(10'800));
  const std::string bytes = modeloao3d(m).value();
  for (auto _ : estado) {
    Modelo leido;
    benchmark::DoNotOptimize(o3damodelo(bytes, leido).estado);
  }
  estado.SetBytesProcessed(int64_t(estado.iterations() * bytes.size()));
}
BENCHMARK(BM_LeerO3d)->Unit(benchmark::kMicrosecond);

void BM_EscribirO3d(benchmark::State& estado) {
  Modelo m;
  banco::cargar(m, banco::toro(10'800));
  for (auto _ : estado) benchmark::DoNotOptimize(modeloao3d(m));
}
BENCHMARK(BM_EscribirO3d)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorlan
