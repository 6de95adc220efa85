// The painter against a z-buffer: random scenes of convex faces, painted back to front in
// the tree's order on the raster, must agree pixel by pixel with a depth-tested rendering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "caras.h"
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

// A convex polygon: an ellipse of 3 to 7 corners, spread evenly with some jitter, in a
// random plane; its winding, and so its facing, is random too.
std::vector<Punto3> poligono(std::mt19937& azar, Esfera e) {
  std::uniform_real_distribution<double> u(-1, 1);
  double nx, ny, nz, largo;
  do {
    nx = u(azar), ny = u(azar), nz = u(azar);
    largo = std::sqrt(nx * nx + ny * ny + nz * nz);
  } while (largo < 0.2 || largo > 1);
  nx /= largo, ny /= largo, nz /= largo;
  // Two unit axes in the plane.
  double ax = -ny, ay = nx, az = 0;
  if (std::fabs(nz) > 0.9) ax = 0, ay = -nz, az = ny;
  const double la = std::sqrt(ax * ax + ay * ay + az * az);
  ax /= la, ay /= la, az /= la;
  const double bx = ny * az - nz * ay, by = nz * ax - nx * az, bz = nx * ay - ny * ax;
  const int n = std::uniform_int_distribution<int>(3, 7)(azar);
  const double achatado = std::uniform_real_distribution<double>(0.4, 1)(azar);
  const double giro = u(azar) * std::numbers::pi, paso = 2 * std::numbers::pi / n;
  std::vector<Punto3> p;
  for (int k = 0; k < n; ++k) {
    const double t = giro + paso * (k + 0.3 * u(azar));
    const double ca = e.radio * std::cos(t), cb = e.radio * achatado * std::sin(t);
    p.push_back({float(e.centro.x + ca * ax + cb * bx), float(e.centro.y + ca * ay + cb * by),
                 float(e.centro.z + ca * az + cb * bz)});
  }
  if (u(azar) < 0) std::reverse(p.begin(), p.end());
  return p;
}

// Faces inside bounding spheres that keep apart, so that no two of them meet; or faces
// thrown together, most of them crossing others.
void escena(Modelo& m, std::mt19937& azar, bool secortan) {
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
      prueba::agregarcara(m, poligono(azar, e));
    }
  }
}

struct CasoEscena {
  bool secortan;
  unsigned semilla;
};

void PrintTo(const CasoEscena& c, std::ostream* os) {
  *os << (c.secortan ? "faces that cross, seed " : "faces apart, seed ") << c.semilla;
}

class Oraculo : public ::testing::TestWithParam<CasoEscena> {};

// On a failure the painter's picture goes to <name>.out.png and the z-buffer's, with the
// differing pixels in green and the skipped ones dimmed, to <name>.diff.png.
TEST_P(Oraculo, ElPintorCoincideConElZBuffer) {
  const CasoEscena c = GetParam();
  std::mt19937 azar(c.semilla);
  Modelo m;
  escena(m, azar, c.secortan);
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

  const std::string nombre =
      std::string("oraculo_") + (c.secortan ? "secortan_" : "aparte_") + std::to_string(c.semilla);
  const prueba::ComparacionZ r = prueba::compararzbuffer(m, v, lienzo, fondo, nombre);
  EXPECT_EQ(r.distintos, 0) << "see " << nombre << ".diff.png";
  EXPECT_GT(r.comprobados, lado * lado / 4);
}

INSTANTIATE_TEST_SUITE_P(Escenas, Oraculo,
                         ::testing::Values(CasoEscena{false, 1}, CasoEscena{false, 2},
                                           CasoEscena{false, 3}, CasoEscena{false, 4},
                                           CasoEscena{true, 1}, CasoEscena{true, 2},
                                           CasoEscena{true, 3}, CasoEscena{true, 4},
                                           CasoEscena{true, 5}, CasoEscena{true, 6}),
                         [](const auto& info) {
                           return std::string(info.param.secortan ? "secortan" : "aparte") +
                                  std::to_string(info.param.semilla);
                         });

}  // namespace
}  // namespace vorlan
