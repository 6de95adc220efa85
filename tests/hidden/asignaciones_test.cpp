// Memory of the tree's operations, counted by a replaced operator new: painting a frame
// asks for none once warm, and building asks for scratch in proportion to the faces.
#include <gtest/gtest.h>

#include <algorithm>

#include "caras.h"
#include "hidden/cubo.h"
#include "hidden/sombreado.h"
#include "support/lienzonulo.h"
#include "support/memoria.h"

namespace vorlan {
namespace {

// Regression guard for the scene's repaint, which runs on every mouse move.
TEST(Asignaciones, PintarUnFotogramaNoPideMemoria) {
  Modelo m;
  for (int i = 0; i < 2000; ++i) {
    const float f = float(i % 40), g = float(i / 40);
    prueba::agregarcara(m, {{f, g, 2 * f}, {f + 1, g, f}, {f, g + 1, g}});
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
  prueba::LienzoNulo lienzo;
  for (bool primero : {true, false}) {
    const long antes = memoria::asignaciones();
    for (int i = 0; i < 5; ++i) {
      rotary(v.matrizvista, 0.3f);
      traslacion(v);
      transformarmodelo(v, m);
      transformarcubo(cubo, v);
      dibujarcaras(cubo, arbol, m, v, lienzo, i % 2 == 0, {240, 240, 240});
    }
    if (!primero) {
      EXPECT_EQ(memoria::asignaciones() - antes, 0);
    }
  }
  EXPECT_GT(lienzo.poligonos, 5 * 2000);
}

// What building takes beyond what it leaves behind (nodes, pieces), per face.
double temporalporcara(Modelo& m) {
  Arbol arbol;
  memoria::empezarpico();
  rehacerarbol(arbol, m, m.indicecaras());
  return double(memoria::pico() - memoria::enuso()) / m.numcaras();
}

// Regression: each level of a chain kept its lists until the whole chain was built, so
// scratch grew with the square of the faces.
TEST(Asignaciones, ConstruirUnaCadenaPideMemoriaLineal) {
  for (bool haciadelante : {true, false}) {
    Modelo m;
    constexpr int n = 20'000;
    for (int i = 0; i < n; ++i)
      prueba::agregarcara(m, prueba::cuadrado(0, 0, haciadelante ? -float(i) : float(i), 10, true));
    EXPECT_LT(temporalporcara(m), 100) << haciadelante;
  }
}

}  // namespace
}  // namespace vorlan
