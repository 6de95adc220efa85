// Whole commands on the scene: opening a model as "Abrir" does, one rotation frame by the
// tree or by depth, and one notch of the wheel.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>

#include "escena/guion.h"
#include "escena/nucleo.h"
#include "hidden/sombreado.h"
#include "mallas.h"
#include "qt/ventanaimagen.h"
#include "support/mandar.h"

namespace vorlan {
namespace {

namespace fs = std::filesystem;
using prueba::mandar;

// A mesh of `caras` triangles, by the name of its generator, as an OBJ file as exporters
// write it, once per size.
struct Archivo {
  const char* nombre;
  banco::Generador generador;
};
constexpr Archivo toro{"toro", banco::torode}, esfera{"esfera", banco::esferade};

fs::path archivomalla(Archivo a, uint32_t caras) {
  const fs::path ruta =
      fs::temp_directory_path() / ("vorlan-bench-" + std::to_string(::getpid()) + "-" + a.nombre +
                                   "-" + std::to_string(caras) + ".obj");
  if (!fs::exists(ruta)) std::ofstream(ruta) << banco::textoobj(a.generador(caras));
  return ruta;
}

fs::path archivotoro(uint32_t caras) {
  return archivomalla(toro, caras);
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

// One step of a drag: turn, translate, re-project, paint shaded into a picture this size, by
// the tree's painter or, with `profundidad`, by depth (the model then opened without a tree).
void fotograma(benchmark::State& estado, Archivo malla, Tamano tamano, bool profundidad) {
  const fs::path ruta = archivomalla(malla, uint32_t(estado.range(0)));
  VentanaImagen ventana(tamano);
  Nucleo nucleo(ventana);
  if (profundidad) nucleo.maximocarasarbol = 0;
  if (!mandar(nucleo, "abrir " + ruta.string()).hizo())
    estado.SkipWithError("the mesh did not open");
  fs::remove(ruta);
  Escena& e = nucleo.escena;
  if ((e.pintor == Pintor::profundidad) != profundidad)
    estado.SkipWithError("the mesh opened on the other painter");
  e.sombrear = true;
  for (auto _ : estado) {
    rotary(e.vista.matrizvista, 0.01f);
    traslacion(e.vista);
    nucleo.transformar();
    nucleo.dibujar2();
  }
  // Faces painted in the last frame: those of the tree, or the user's, that face the viewer.
  uint32_t pintadas = 0;
  auto contar = [&](uint32_t c) { pintadas += caravisible(e.modelo, e.vista, c); };
  if (profundidad) {
    for (uint32_t c : e.modelo.indicecaras()) contar(c);
  } else {
    std::vector<PasoArbol> pila;
    recorrerarbol(
        e.arbol.raiz(), pila, [&](uint32_t c) { return caravisible(e.modelo, e.vista, c); },
        [&](uint32_t) { ++pintadas; });
  }
  estado.counters["caras_pintadas"] = pintadas;
  estado.counters["registros"] = e.modelo.totalcaras();
}

// A shaded rotation frame by the tree (BM_Fotograma) and by depth (BM_FotogramaProfundidad),
// over a mesh at these sizes. A million faces of the torus take more face records than a
// tree may: at that size the sphere stands in for the tree, its tree a chain of a million
// nodes, with about as many faces facing the viewer as the torus of 100,000 has pieces.
const bool registrados = [] {
  struct Caso {
    const char* nombre;
    Archivo malla;
    bool profundidad;
    std::initializer_list<int64_t> tamanos;
  };
  for (const Caso& c : {Caso{"BM_Fotograma/toro", toro, false, {10'000, 100'000}},
                        Caso{"BM_Fotograma/esfera", esfera, false, {100'000, 1'000'000}},
                        Caso{"BM_FotogramaProfundidad/toro", toro, true, {100'000, 1'000'000}},
                        Caso{"BM_FotogramaProfundidad/esfera", esfera, true, {1'000'000}}}) {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(
        c.nombre, [malla = c.malla, profundidad = c.profundidad](benchmark::State& estado) {
          fotograma(estado, malla, {640, 480}, profundidad);
        });
    for (int64_t t : c.tamanos) b->Arg(t);
    b->Unit(benchmark::kMillisecond);
  }
  return true;
}();

// The same in a maximised window.
void BM_FotogramaGrande(benchmark::State& estado) {
  fotograma(estado, toro, {1920, 1080}, false);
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

// The torus of range(0) triangles minus a copy moved across its tube, as `restar 1 M` runs
// it on the opened model: both solids found, the operation, and the result in place of the
// operands, in the tree ready to paint. Each run is undone, untimed, for the next.
void BM_RestarOrden(benchmark::State& estado) {
  const auto triangulos = uint32_t(estado.range(0));
  banco::Malla dos = banco::toro(triangulos), movido = dos;
  for (Punto3& p : movido.vertices) p = {p.x + 37.25f, p.y + 11.5f, p.z + 23.75f};
  const auto base = uint32_t(dos.vertices.size());
  dos.vertices.insert(dos.vertices.end(), movido.vertices.begin(), movido.vertices.end());
  for (auto t : movido.triangulos)
    dos.triangulos.push_back({t[0] + base, t[1] + base, t[2] + base});
  const fs::path ruta =
      fs::temp_directory_path() / ("vorlan-bench-" + std::to_string(::getpid()) + "-dostoros.obj");
  std::ofstream(ruta) << banco::textoobj(dos);
  VentanaImagen ventana({640, 480});
  Nucleo nucleo(ventana);
  const bool abierto = mandar(nucleo, "abrir " + ruta.string()).hizo();
  fs::remove(ruta);
  if (!abierto) return estado.SkipWithError("the tori did not open");
  const std::string orden = "restar 1 " + std::to_string(movido.triangulos.size() + 1);
  for (auto _ : estado) {
    if (!mandar(nucleo, orden).hizo()) return estado.SkipWithError("the difference was refused");
    estado.PauseTiming();
    mandar(nucleo, "deshacer");
    estado.ResumeTiming();
  }
  estado.counters["caras"] = double(dos.triangulos.size());
}
BENCHMARK(BM_RestarOrden)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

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
