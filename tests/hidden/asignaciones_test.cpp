// Memory of the tree's operations, counted by a replaced operator new: painting a frame
// asks for none once warm, and building asks for scratch in proportion to the faces.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "caras.h"
#include "hidden/cubo.h"
#include "hidden/sombreado.h"

namespace {
std::atomic<long> asignaciones{0};
std::atomic<long> enuso{0}, pico{0};

void contar(void* p) {
  ++asignaciones;
  const long ahora = enuso += long(malloc_usable_size(p));
  long visto = pico.load();
  while (ahora > visto && !pico.compare_exchange_weak(visto, ahora)) {
  }
}
}  // namespace

void* operator new(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  contar(p);
  return p;
}
void* operator new[](std::size_t n) {
  return operator new(n);
}
void operator delete(void* p) noexcept {
  if (p) enuso -= long(malloc_usable_size(p));
  std::free(p);
}
void operator delete[](void* p) noexcept {
  operator delete(p);
}
void operator delete(void* p, std::size_t) noexcept {
  operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  operator delete(p);
}

namespace vorlan {
namespace {

class LienzoNulo final : public Lienzo {
 public:
  void colorpluma(Color) override {}
  void modopluma(ModoPluma) override {}
  void colorbrocha(Color) override {}
  void rectangulo(int, int, int, int) override {}
  void moverA(int, int) override {}
  void lineaA(int, int) override {}
  void poligono(std::span<const Pixel>) override { ++poligonos; }
  void polilinea(std::span<const Pixel>) override {}
  Tamano tamano() const override { return {640, 480}; }
  void redimensionar(Tamano) override {}
  long poligonos = 0;
};

// Regression guard for the scene's repaint, which runs on every mouse move.
TEST(Asignaciones, PintarUnFotogramaNoPideMemoria) {
  Modelo m;
  for (int i = 0; i < 2000; ++i) {
    const float f = float(i % 40), g = float(i / 40);
    prueba::agregar(m, {{f, g, 2 * f}, {f + 1, g, f}, {f, g + 1, g}});
  }
  Arbol arbol;
  rehacerarbol(arbol, m, m.indicecaras());
  CuboVistas cubo;
  calcularcaja(cubo, m);
  construircubo(cubo, m, arbol);
  cubo.mostrarcubo = true;
  Vista v;
  identidad(v.matrizvista);
  v.anchoimagen = 640;
  v.altoimagen = 480;
  LienzoNulo lienzo;
  for (bool primero : {true, false}) {
    const long antes = asignaciones.load();
    for (int i = 0; i < 5; ++i) {
      rotary(v.matrizvista, 0.3f);
      traslacion(v);
      transformarmodelo(v, m);
      transformarcubo(cubo, v.matrizvista);
      dibujarcaras(cubo, arbol, m, v, lienzo, i % 2 == 0, {240, 240, 240});
    }
    if (!primero) {
      EXPECT_EQ(asignaciones.load() - antes, 0);
    }
  }
  EXPECT_GT(lienzo.poligonos, 5 * 2000);
}

// What building takes beyond what it leaves behind (nodes, pieces), per face.
double temporalporcara(Modelo& m) {
  Arbol arbol;
  const long antes = enuso.load();
  pico = antes;
  rehacerarbol(arbol, m, m.indicecaras());
  return double(pico.load() - enuso.load()) / m.numcaras();
}

// Regression: each level of a chain kept its lists until the whole chain was built, so
// scratch grew with the square of the faces.
TEST(Asignaciones, ConstruirUnaCadenaPideMemoriaLineal) {
  for (bool haciadelante : {true, false}) {
    Modelo m;
    constexpr int n = 20'000;
    for (int i = 0; i < n; ++i)
      prueba::agregar(m, prueba::cuadrado(0, 0, haciadelante ? -float(i) : float(i), 10, true));
    EXPECT_LT(temporalporcara(m), 100) << haciadelante;
  }
}

}  // namespace
}  // namespace vorlan
