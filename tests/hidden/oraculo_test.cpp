// The painter against a z-buffer: random scenes of convex faces, and of stars, U and C
// shapes and notched walls, painted back to front in the tree's order on the raster, must
// agree pixel by pixel with a depth-tested rendering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>

#include "caras.h"
#include "formas.h"
#include "hidden/sombreado.h"
#include "support/png.h"
#include "view/raster.h"

namespace vorlan {
namespace {

constexpr int lado = 200;
constexpr Color fondo{0, 0, 255};

struct Plano2 {
  std::vector<double> x, y;  // the face's view points, in pixels
  double nx, ny, nz, x0, y0, z0;
};

// Depth of the face's plane under a view point.
double profundidad(const Plano2& f, double xv, double yv) {
  return f.z0 - (f.nx * (xv - f.x0) + f.ny * (yv - f.y0)) / f.nz;
}

bool dentro(const Plano2& f, double px, double py) {
  bool d = false;
  for (size_t i = 0, j = f.x.size() - 1; i < f.x.size(); j = i++)
    if ((f.y[i] > py) != (f.y[j] > py) &&
        px < f.x[j] + (f.x[i] - f.x[j]) * (py - f.y[j]) / (f.y[i] - f.y[j]))
      d = !d;
  return d;
}

double adistancia(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0) : 0;
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

struct Resultado {
  int comprobados = 0, distintos = 0;
};

// Renders the scene with a z-buffer and compares it with the painter's picture, away from
// every projected edge (of the faces and of their pieces) and from near ties of depth.
Resultado comparar(const Modelo& m, const Vista& v, const Raster& pintada,
                   const std::string& nombre) {
  const double medio = lado / 2;
  auto plano = [&](uint32_t cara) {
    Plano2 f;
    const RegistroCara r = m.cara(cara);
    for (uint32_t o : r.vertices) {
      f.x.push_back(v.puntosvista[o] + medio);
      f.y.push_back(v.puntosvista[o + 1] + medio);
    }
    const uint32_t o = r.vertices[0], no = r.normal;
    f.x0 = v.puntosvista[o], f.y0 = v.puntosvista[o + 1], f.z0 = v.puntosvista[o + 2];
    f.nx = v.normalesvista[no], f.ny = v.normalesvista[no + 1], f.nz = v.normalesvista[no + 2];
    return f;
  };
  std::vector<Plano2> caras;
  for (uint32_t c : m.indicecaras())
    if (v.normalesvista[m.cara(c).normal + 2] < 0) caras.push_back(plano(c));

  std::vector<bool> cerca(lado * lado, false);
  for (uint32_t c = 0; c < m.caras().cuenta(); c += 2 + uint32_t(m.cara(c).vertices.size())) {
    const Plano2 f = plano(c);
    for (size_t i = 0, j = f.x.size() - 1; i < f.x.size(); j = i++) {
      const int x1 = std::max(0, int(std::min(f.x[i], f.x[j])) - 4);
      const int x2 = std::min(lado - 1, int(std::max(f.x[i], f.x[j])) + 4);
      const int y1 = std::max(0, int(std::min(f.y[i], f.y[j])) - 4);
      const int y2 = std::min(lado - 1, int(std::max(f.y[i], f.y[j])) + 4);
      for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
          if (adistancia(x + 0.5, y + 0.5, f.x[i], f.y[i], f.x[j], f.y[j]) < 2.5)
            cerca[y * lado + x] = true;
    }
  }

  Resultado r;
  Raster diferencia({lado, lado});
  for (int y = 0; y < lado; ++y)
    for (int x = 0; x < lado; ++x) {
      const double xv = x + 0.5 - medio, yv = y + 0.5 - medio;
      double z1 = std::numeric_limits<double>::infinity(), z2 = z1;
      const Plano2* primera = nullptr;
      for (const Plano2& f : caras) {
        if (!dentro(f, x + 0.5, y + 0.5)) continue;
        const double z = profundidad(f, xv, yv);
        if (z < z1) {
          z2 = z1, z1 = z, primera = &f;
        } else {
          z2 = std::min(z2, z);
        }
      }
      Color esperado = fondo;
      if (primera)
        esperado = {uint8_t(std::clamp(std::trunc(-255 * primera->nz), 0.0, 255.0)), 0, 0};
      const Color q = pintada.color(x, y);
      const bool salta = cerca[y * lado + x] || z2 - z1 < 0.1;
      const bool igual = q.g == esperado.g && q.b == esperado.b &&
                         std::abs(q.r - esperado.r) <= 1;  // pieces' own normals round
      if (!salta) {
        ++r.comprobados;
        if (!igual) ++r.distintos;
      }
      const Color marca =
          salta   ? Color{uint8_t(esperado.r / 2 + 64), 64, uint8_t(esperado.b / 2 + 64)}
          : igual ? esperado
                  : lima;
      diferencia.colorpluma(marca);
      diferencia.colorbrocha(marca);
      diferencia.rectangulo(x, y, x + 1, y + 1);
    }
  if (r.distintos > 0) {
    prueba::guardarpng(pintada, nombre + ".out.png");
    prueba::guardarpng(diferencia, nombre + ".diff.png");
  }
  return r;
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
  const Resultado r = comparar(m, v, lienzo, nombre);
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
