// Cost of the vertex search that runs on every mouse move over the main view.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "model/modelo.h"
#include "tools/raton.h"
#include "view/vista.h"

namespace vorlan {
namespace {

// Canvas and window pieces that do nothing, so that only the search is measured.
class LienzoNulo : public Lienzo {
 public:
  void colorpluma(Color) override {}
  void modopluma(ModoPluma) override {}
  void colorbrocha(Color) override {}
  void rectangulo(int, int, int, int) override {}
  void moverA(int, int) override {}
  void lineaA(int, int) override {}
  void poligono(std::span<const Pixel>) override {}
  void polilinea(std::span<const Pixel>) override {}
  Tamano tamano() const override { return {300, 349}; }
  void redimensionar(Tamano) override {}
};

class ImagenesNulas : public Imagenes {
 public:
  Tamano tamanoimagen1() const override { return {300, 349}; }
  Lienzo& mapa() override { return lienzo_; }
  void mostrarmapa() override {}
  Lienzo& imagen1() override { return lienzo_; }
  Lienzo& imagen2() override { return lienzo_; }
  void repintarimagen2() override {}

 private:
  LienzoNulo lienzo_;
};

class EntornoNulo : public EntornoRaton {
 public:
  void transformar() override {}
  void dibujar2() override {}
  void ponerpunto(uint8_t, Punto3) override {}
  void textoestado(std::string_view texto) override { benchmark::DoNotOptimize(texto.data()); }
  std::string textoaltura() override { return "40"; }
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
  ImagenesNulas imagenes;
  EntornoNulo entorno;
  const ContextoRaton ctx{modelo, vista, plano, estado, 2, imagenes, entorno, '.'};
  for (auto _ : state) {
    buscarvertice(ctx, 150, 174);
    benchmark::DoNotOptimize(estado.candidatos.data());
  }
  state.counters["candidatos"] = double(estado.candidatos.size());
}
BENCHMARK(BM_BuscarVertice)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorlan
