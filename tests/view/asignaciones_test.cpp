// Re-projecting and repainting a large model allocates nothing once the lists are grown.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/ventanafalsa.h"
#include "view/nucleo.h"

namespace {
std::atomic<long> asignaciones{0};
}

// The replacements below pair malloc with free; the compiler cannot see that they
// replace the global operators, so it warns about a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  ++asignaciones;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  return operator new(n);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace vorlan {
namespace {

// A recording canvas would allocate for its record; this one only counts.
class LienzoNulo final : public Lienzo {
 public:
  void colorpluma(Color) override {}
  void modopluma(ModoPluma) override {}
  void colorbrocha(Color) override {}
  void rectangulo(int, int, int, int) override {}
  void moverA(int, int) override {}
  void lineaA(int, int) override { ++lineas; }
  void poligono(std::span<const Pixel>) override { ++poligonos; }
  void polilinea(std::span<const Pixel>) override {}
  Tamano tamano() const override { return {640, 480}; }
  void redimensionar(Tamano) override {}
  long lineas = 0, poligonos = 0;
};

class ImagenesNulas final : public Imagenes {
 public:
  Tamano tamanoimagen1() const override { return {640, 480}; }
  Lienzo& mapa() override { return mapa_; }
  void mostrarmapa() override {}
  Lienzo& imagen1() override { return imagen1_; }
  Lienzo& imagen2() override { return imagen2_; }
  void repintarimagen2() override {}
  LienzoNulo mapa_, imagen1_, imagen2_;
};

class VentanaNula final : public prueba::VentanaFalsa {
 public:
  Imagenes& imagenes() override { return imagenes_; }
  ImagenesNulas imagenes_;
};

TEST(Fotograma, TransformarYDibujar2NoPidenMemoria) {
  VentanaNula ventana;
  Nucleo nucleo(ventana);
  Escena& e = nucleo.escena;
  for (int i = 0; i < 3000; ++i) {
    const float f = static_cast<float>(i);
    e.modelo.agregarlinea(f, 0, 0, 0, f, 1);
    e.modelo.puntoscara.reiniciar();
    for (float c : {f, f, 2.f, f + 1, f, 2.f, f, f + 1, 2.f}) e.modelo.puntoscara.agregar(c);
    e.modelo.agregarcara(false);
  }
  nucleo.transformar();
  nucleo.dibujar2();
  const long antes = asignaciones.load();
  for (int i = 0; i < 5; ++i) {
    rotary(e.vista.matrizvista, 0.01f);
    traslacion(e.vista);
    nucleo.transformar();
    nucleo.dibujar2();
  }
  EXPECT_EQ(asignaciones.load() - antes, 0);
  EXPECT_GE(ventana.imagenes_.mapa_.lineas, 5 * 3000);
}

}  // namespace
}  // namespace vorlan
