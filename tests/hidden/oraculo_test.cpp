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

struct Esfera {
  Punto3 centro;
  float radio;
};

// A face within the sphere, in a random plane, convex or not.
std::vector<Punto3> cara(std::mt19937& azar, Esfera e, bool noconvexa) {
  const prueba::Ejes ejes = prueba::ejesalazar(azar);
  const prueba::Contorno c =
      noconvexa ? prueba::noconvexo(azar, e.radio) : prueba::convexo(azar, e.radio);
  return prueba::colocar(azar, ejes, e.centro, c);
}

// Faces inside bounding spheres that keep apart, so that no two of them meet; or faces
// thrown together, most of them crossing others.
void escena(Modelo& m, std::mt19937& azar, bool secortan, bool noconvexas) {
  std::uniform_real_distribution<float> c(secortan ? -40.f : -70.f, secortan ? 40.f : 70.f);
  std::uniform_real_distribution<float> r(secortan ? 25.f : 6.f, secortan ? 60.f : 24.f);
  std::vector<Esfera> puestas;
  const size_t caras = secortan ? 16 : 40;
  for (int intento = 0; puestas.size() < caras && intento < 5000; ++intento) {
    const Esfera e{{c(azar), c(azar), c(azar)}, r(azar)};
    const bool choca = std::any_of(puestas.begin(), puestas.end(), [&](const Esfera& o) {
      const float dx = e.centro.x - o.centro.x, dy = e.centro.y - o.centro.y,
                  dz = e.centro.z - o.centro.z;
      return std::sqrt(dx * dx + dy * dy + dz * dz) < e.radio + o.radio + 1;
    });
    if (secortan || !choca) {
      puestas.push_back(e);
      prueba::agregarcara(m, cara(azar, e, noconvexas));
    }
  }
}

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
  escena(m, azar, c.secortan, c.noconvexas);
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
