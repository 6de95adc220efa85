// Pictures of the 100,000-triangle torus for files, shaded and framed at 640 × 480: the
// PNG of a frame next to its SVG and PDF, and the hidden-line picture's visible lines.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "escena/exportar.h"
#include "escena/nucleo.h"
#include "mallas.h"
#include "qt/ventanaimagen.h"

namespace vorlan {
namespace {

namespace fs = std::filesystem;

// The torus opened, shaded and framed, once for every benchmark of the run.
struct Toro {
  VentanaImagen ventana{{640, 480}};
  Nucleo nucleo{ventana};
  Toro() {
    const fs::path ruta = fs::temp_directory_path() /
                          ("vorlan-bench-" + std::to_string(::getpid()) + "-exportar.obj");
    std::ofstream(ruta) << banco::textoobj(banco::toro(100'000));
    nucleo.despachar(orden("abrir", {ruta.string()}));
    fs::remove(ruta);
    nucleo.despachar(orden("sombrear", {true}));
    nucleo.despachar(orden("encuadrar"));
  }
};

Toro& toro() {
  static const std::unique_ptr<Toro> t = std::make_unique<Toro>();
  return *t;
}

// The picture's bytes, its size as a counter. A PNG is that of the frame painted first; the
// others paint the scene themselves.
void BM_Imagen(benchmark::State& estado, PedidoImagen pedido) {
  Toro& t = toro();
  if (t.nucleo.escena.modelo.numcaras() == 0) estado.SkipWithError("the torus did not open");
  size_t bytes = 0;
  for (auto _ : estado) {
    if (pedido.formato == FormatoImagen::png) t.nucleo.dibujar2();
    bytes = imagendevista(t.nucleo.escena, t.ventana.imagenes(), pedido).size();
  }
  estado.counters["bytes"] = double(bytes);
}

BENCHMARK_CAPTURE(BM_Imagen, png, PedidoImagen{FormatoImagen::png, false})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Imagen, svg, PedidoImagen{FormatoImagen::svg, false})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Imagen, pdf, PedidoImagen{FormatoImagen::pdf, false})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Imagen, visibles, PedidoImagen{FormatoImagen::svg, true})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan
