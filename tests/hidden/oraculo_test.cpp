// The painter against a z-buffer: random scenes of convex faces, and of stars, U and C
// shapes and notched walls, painted back to front in the tree's order on the raster, must
// agree pixel by pixel with a depth-tested rendering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "caras.h"
#include "formas.h"
#include "hidden/sombreado.h"
#include "support/zbuffer.h"
#include "view/raster.h"

namespace vorlan {
namespace {

constexpr int lado = 200;
constexpr Color fondo{0, 0, 255};

struct CasoEscena {
  bool secortan, noconvexas;
  unsigned semilla;
};

std::string nombrede(const CasoEscena& c) {
  return std::string(c.noconvexas ? "noconvexas" : "") + (c.secortan ? "secortan" : "aparte") +
         std::to_string(c.semilla);
}

void PrintTo(const CasoEscena& c, std::ostream* os) {
  *os << nombrede(c);
}

class Oraculo : public ::testing::TestWithParam<CasoEscena> {};

// On a failure the painter's picture goes to oraculo_<name>.out.png and the z-buffer's,
// with the differing pixels in green and the skipped ones dimmed, to oraculo_<name>.diff.png.
TEST_P(Oraculo, ElPintorCoincideConElZBuffer) {
  const CasoEscena c = GetParam();
  std::mt19937 azar(c.semilla);
  Modelo m;
  prueba::escenaalazar(m, azar, c.secortan, c.noconvexas);
  Arbol arbol;
  rehacerarbol(arbol, m, m.indicecaras());
  if (c.secortan) {
    EXPECT_GT(m.totalcaras(), m.numcaras());  // there was something to cut
  }

  Vista v;
  identidad(v.matrizvista);
  std::uniform_real_distribution<float> angulo(-std::numbers::pi_v<float>,
                                               std::numbers::pi_v<float>);
  rotarx(v.matrizvista, angulo(azar));
  rotary(v.matrizvista, angulo(azar));
  rotarz(v.matrizvista, angulo(azar));
  traslacion(v);
  v.anchoimagen = v.altoimagen = lado;
  transformarmodelo(v, m);

  Raster lienzo({lado, lado});
  lienzo.colorpluma(fondo);
  lienzo.colorbrocha(fondo);
  lienzo.rectangulo(0, 0, lado, lado);
  dibujararbol(arbol.raiz(), m, v, lienzo, true);

  const std::string nombre = "oraculo_" + nombrede(c);
  const prueba::ComparacionZ r = prueba::compararzbuffer(m, v, lienzo, fondo, nombre);
  EXPECT_EQ(r.distintos, 0) << "see " << nombre << ".diff.png";
  EXPECT_GT(r.comprobados, lado * lado / 4);
}

std::vector<CasoEscena> casos() {
  std::vector<CasoEscena> c;
  for (bool noconvexas : {false, true}) {
    for (unsigned semilla = 1; semilla <= 4; ++semilla) c.push_back({false, noconvexas, semilla});
    for (unsigned semilla = 1; semilla <= 6; ++semilla) c.push_back({true, noconvexas, semilla});
  }
  return c;
}

INSTANTIATE_TEST_SUITE_P(Escenas, Oraculo, ::testing::ValuesIn(casos()),
                         [](const auto& info) { return nombrede(info.param); });

}  // namespace
}  // namespace vorlan
