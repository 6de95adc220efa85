// One frame of a wireframe: re-projection and painting into a 640 × 480 picture.
#include <benchmark/benchmark.h>

#include <random>

#include "app/lienzoqimage.h"
#include "view/nucleo.h"

namespace vorlan {
namespace {

class ImagenesBanco final : public Imagenes {
 public:
  Tamano tamanoimagen1() const override { return {640, 480}; }
  Lienzo& mapa() override { return mapa_; }
  void mostrarmapa() override { imagen1_.asignar(mapa_.imagen()); }
  Lienzo& imagen1() override { return imagen1_; }
  Lienzo& imagen2() override { return imagen2_; }
  void repintarimagen2() override {}

 private:
  LienzoQImage mapa_{{640, 480}}, imagen1_, imagen2_;
};

class VentanaBanco final : public Ventana {
 public:
  Imagenes& imagenes() override { return imagenes_; }
  void mensaje(std::string_view, std::string_view) override {}
  void textoestado(std::string_view) override {}
  std::string textoaltura() override { return "40"; }
  void mostrarcaja(Punto3, Punto3) override {}

 private:
  ImagenesBanco imagenes_;
};

// Random segments of up to 60 units inside a box a little larger than the picture.
void BM_Alambre(benchmark::State& estado) {
  VentanaBanco ventana;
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
