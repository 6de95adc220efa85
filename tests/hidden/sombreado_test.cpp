// Shaded and hidden-line painting: facing test, colours, pixels and back-to-front order.
#include "hidden/sombreado.h"

#include <gtest/gtest.h>

#include "caras.h"
#include "support/lienzograbado.h"

namespace vorlan {
namespace {

using prueba::LienzoGrabado;
using prueba::Trazo;

using prueba::vistaidentidad;

struct CasoColor {
  float nz;
  uint8_t rojo;
};

class ColorDeCara : public ::testing::TestWithParam<CasoColor> {};

TEST_P(ColorDeCara, PlumaYBrochaEnRojo) {
  Modelo m;
  const uint32_t c = prueba::agregarcara(m, prueba::cuadrado(0, 0, 0, 10, true));
  Vista v = vistaidentidad(m);
  v.normalesvista.fijarfin(2);  // the view normal's z, as a turned view would leave it
  v.normalesvista.agregar(GetParam().nz);
  LienzoGrabado lienzo;
  pintarcara(m, v, lienzo, true, c);
  const Color esperado{GetParam().rojo, 0, 0};
  ASSERT_EQ(lienzo.trazos.size(), 3u);
  EXPECT_EQ(lienzo.de(Trazo::brocha)[0].color, esperado);
  EXPECT_EQ(lienzo.de(Trazo::pluma)[0].color, esperado);
  EXPECT_EQ(lienzo.trazos.back().tipo, Trazo::poligono);
}

INSTANTIATE_TEST_SUITE_P(Sombreado, ColorDeCara,
                         ::testing::Values(CasoColor{-1, 255}, CasoColor{-0.5f, 127},
                                           CasoColor{-0.999f, 254}, CasoColor{-0.001f, 0},
                                           // Regression: a normal a little longer than 1
                                           // wrapped round to a dark red.
                                           CasoColor{-1.0001f, 255}));

TEST(Sombreado, PixelesDeLosPuntosDeVista) {
  Modelo m;
  const uint32_t c = prueba::agregarcara(m, {{10, 20, 30}, {10, 40, 30}, {-0.5f, 40, 30}});
  const Vista v = vistaidentidad(m);
  LienzoGrabado lienzo;
  pintarcara(m, v, lienzo, false, c);
  // View x −0.5 in a picture 300 wide is pixel 149; y is not flipped.
  ASSERT_EQ(lienzo.trazos.size(), 1u);  // hidden-line mode leaves the colours alone
  EXPECT_EQ(lienzo.trazos[0].puntos, (std::vector<Pixel>{{160, 194}, {160, 214}, {149, 214}}));
}

// One face towards the viewer, one away from it, one edge-on.
TEST(Sombreado, SoloSePintanLasCarasVueltasAlObservador) {
  Modelo m;
  const uint32_t hacia = prueba::agregarcara(m, prueba::cuadrado(0, 0, 0, 10, true));
  prueba::agregarcara(m, prueba::cuadrado(0, 0, 5, 10, false));
  prueba::agregarcara(m, {{0, 0, 10}, {0, 10, 10}, {0, 10, 20}, {0, 0, 20}});
  Arbol arbol;
  rehacerarbol(arbol, m, m.indicecaras());
  const Vista v = vistaidentidad(m);
  for (bool sombrear : {true, false}) {
    LienzoGrabado lienzo;
    dibujararbol(arbol.raiz(), m, v, lienzo, sombrear);
    ASSERT_EQ(lienzo.de(Trazo::poligono).size(), 1u);
    const uint32_t o = m.cara(hacia).vertices[0];
    const Pixel primero = apantalla(v, v.puntosvista[o], v.puntosvista[o + 1]);
    EXPECT_EQ(lienzo.de(Trazo::poligono)[0].puntos[0], primero);
  }
  EXPECT_TRUE(caravisible(m, v, hacia));
  EXPECT_FALSE(caravisible(m, v, m.indicecaras()[1]));
  EXPECT_FALSE(caravisible(m, v, m.indicecaras()[2]));
}

// Two overlapping squares facing the viewer, the far one bigger: the near one must end up
// on top whichever was made first.
TEST(Sombreado, LaMasCercanaSePintaUltima) {
  for (bool lejanaprimero : {true, false}) {
    Modelo m;
    const auto lejana = prueba::cuadrado(0, 0, 50, 40, true);
    const auto cercana = prueba::cuadrado(10, 10, 0, 10, true);
    if (lejanaprimero) prueba::agregarcara(m, lejana);
    prueba::agregarcara(m, cercana);
    if (!lejanaprimero) prueba::agregarcara(m, lejana);
    Arbol arbol;
    rehacerarbol(arbol, m, m.indicecaras());
    const Vista v = vistaidentidad(m);
    LienzoGrabado lienzo;
    dibujararbol(arbol.raiz(), m, v, lienzo, false);
    const auto poligonos = lienzo.de(Trazo::poligono);
    ASSERT_EQ(poligonos.size(), 2u);
    EXPECT_EQ(poligonos[1].puntos[0], (Pixel{160, 184})) << lejanaprimero;
  }
}

// Regression: a face made after the last re-projection has no view normal yet; the facing
// test read past the end of the view normals.
TEST(Sombreado, CaraSinNormalDeVistaNoSeVe) {
  Modelo m;
  prueba::agregarcara(m, prueba::cuadrado(0, 0, 0, 10, true));
  const Vista v = vistaidentidad(m);
  const uint32_t nueva = prueba::agregarcara(m, prueba::cuadrado(0, 0, 5, 10, true));
  EXPECT_FALSE(caravisible(m, v, nueva));
}

}  // namespace
}  // namespace vorlan
