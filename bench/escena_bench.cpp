// Whole commands on the scene: opening a model as "Abrir" does, one rotation frame, and
// one notch of the wheel.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "escena/nucleo.h"
#include "hidden/sombreado.h"
#include "mallas.h"
#include "qt/ventanaimagen.h"
#include "escena/guion.h"
#include "support/mandar.h"

namespace vorlan {
namespace {

namespace fs = std::filesystem;
using prueba::mandar;

// The torus of `caras` triangles as an OBJ file, written once per size.
fs::path archivotoro(uint32_t caras) {
  const fs::path ruta = fs::temp_directory_path() / ("vorlan-bench-" + std::to_string(::getpid()) +
                                                     "-toro-" + std::to_string(caras) + ".obj");
  if (!fs::exists(ruta)) std::ofstream(ruta) << banco::textoobj(banco::toro(caras));
  return ruta;
}

// Read, tree, cube, view reset, re-projection and a repaint.
void BM_Abrir(benchmark::State& estado) {
  const fs::path ruta = archivotoro(uint32_t(estado.range(0)));
  for (auto _ : estado) {
    VentanaImagen ventana({640, 480});
    Nucleo nucleo(ventana);
    if (!mandar(nucleo, "abrir " + ruta.string()).hizo())
      estado.SkipWithError("the torus did not open");
  }
  estado.SetItemsProcessed(estado.iterations() * estado.range(0));
  fs::remove(ruta);
}
BENCHMARK(BM_Abrir)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// One step of a drag: turn, translate, re-project, paint shaded into a picture this size.
void fotograma(benchmark::State& estado, Tamano tamano) {
  const fs::path ruta = archivotoro(uint32_t(estado.range(0)));
  VentanaImagen ventana(tamano);
  Nucleo nucleo(ventana);
  if (!mandar(nucleo, "abrir " + ruta.string()).hizo())
    estado.SkipWithError("the torus did not open");
  fs::remove(ruta);
  Escena& e = nucleo.escena;
  e.sombrear = true;
  for (auto _ : estado) {
    rotary(e.vista.matrizvista, 0.01f);
    traslacion(e.vista);
    nucleo.transformar();
    nucleo.dibujar2();
  }
  // Faces painted in the last frame: the tree's faces that face the viewer.
  uint32_t pintadas = 0;
  std::vector<PasoArbol> pila;
  recorrerarbol(
      e.arbol.raiz(), pila, [&](uint32_t c) { return caravisible(e.modelo, e.vista, c); },
      [&](uint32_t) { ++pintadas; });
  estado.counters["caras_pintadas"] = pintadas;
  estado.counters["registros"] = e.modelo.totalcaras();
}

void BM_Fotograma(benchmark::State& estado) {
  fotograma(estado, {640, 480});
}
BENCHMARK(BM_Fotograma)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The same in a maximised window.
void BM_FotogramaGrande(benchmark::State& estado) {
  fotograma(estado, {1920, 1080});
}
BENCHMARK(BM_FotogramaGrande)->Arg(100'000)->Unit(benchmark::kMillisecond);

// One notch of the wheel over the main view, in and out in turn about a point off the
// centre, shaded at 640 × 480: the zoom, the re-projection and the repaint.
void BM_Rueda(benchmark::State& estado) {
  const fs::path ruta = archivotoro(uint32_t(estado.range(0)));
  VentanaImagen ventana({640, 480});
  Nucleo nucleo(ventana);
  if (!mandar(nucleo, "abrir " + ruta.string()).hizo())
    estado.SkipWithError("the torus did not open");
  fs::remove(ruta);
  nucleo.escena.sombrear = true;
  int muesca = 1;
  for (auto _ : estado) {
    nucleo.despachar(orden("rueda", {muesca, 80, -40}));
    muesca = -muesca;
  }
}
BENCHMARK(BM_Rueda)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A script as `vorlan-cli guion` runs it, read and run, its picture painted once at the end.
void guion(benchmark::State& estado, const std::string& texto) {
  for (auto _ : estado) {
    VentanaImagen ventana({640, 480});
    Nucleo nucleo(ventana);
    const auto leido = leerguion(texto);
    if (ejecutarguion(nucleo, std::get<std::vector<LineaGuion>>(leido)))
      estado.SkipWithError("the script stopped");
  }
  estado.SetItemsProcessed(estado.iterations() * estado.range(0));
  estado.SetBytesProcessed(estado.iterations() * int64_t(texto.size()));
}

// Typed triangles, each in a plane x = c of its own, the planes taken in the order that
// halves the rest each time, so that the tree stays shallow and the time a face takes
// stays the same whatever the script's length. (Faces that all lie in one plane, or on a
// convex solid, make the tree a chain, and its insertion then grows with the model.)
void BM_GuionCaras(benchmark::State& estado) {
  const auto n = uint32_t(estado.range(0));
  std::string texto;
  for (uint32_t i = 0; i < n; ++i) {
    uint32_t r = 0;  // i with its bits reversed, scaled to [0, n)
    for (uint32_t b = i, k = 0; k < 32; ++k, b >>= 1) r = (r << 1) | (b & 1);
    const std::string x = std::to_string(uint64_t{r} * n >> 32);
    texto += "cara " + x + ",0,0 " + x + ",1,0 " + x + ",0,1\n";
  }
  guion(estado, texto);
}
BENCHMARK(BM_GuionCaras)->Arg(5'000)->Arg(10'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

void BM_GuionLineas(benchmark::State& estado) {
  std::string texto;
  for (int64_t i = 0; i < estado.range(0); ++i)
    texto += "linea " + std::to_string(i) + ",0,0 " + std::to_string(i) + ",1,1\n";
  guion(estado, texto);
}
BENCHMARK(BM_GuionLineas)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Cylinders side by side on a grid.
void BM_GuionCilindros(benchmark::State& estado) {
  std::string texto;
  for (int64_t i = 0; i < estado.range(0); ++i)
    texto += "cilindro " + std::to_string(i % 50 * 30) + "," + std::to_string(i / 50 * 30) +
             ",0 10 20\n";
  guion(estado, texto);
}
BENCHMARK(BM_GuionCilindros)->Arg(500)->Arg(1'000)->Arg(2'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan
