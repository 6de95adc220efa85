// The scene's faces as a frame paints them, on every core, against the painter's walk done
// literally: one face after the other through the canvas's pen, brush and polygon.
#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>

#include "caras.h"
#include "formas.h"
#include "hidden/cubo.h"
#include "hidden/sombreado.h"
#include "support/png.h"
#include "view/raster.h"

namespace vorlan {
namespace {

constexpr Color fondo{240, 240, 240};

// One face as the walk paints it: shaded, pen and brush take its red; then its polygon,
// unless the view points do not hold all its vertices.
void pintarliteral(const Modelo& m, const ListaReales& puntos, const Vista& v, Lienzo& mapa,
                   std::optional<float> nz, uint32_t cara) {
  if (nz) {
    const Color c{uint8_t(std::clamp(std::trunc(-255.0 * *nz), 0.0, 255.0)), 0, 0};
    mapa.colorbrocha(c);
    mapa.colorpluma(c);
  }
  std::vector<Pixel> p;
  for (uint32_t o : m.cara(cara).vertices) {
    if (o + 1 >= puntos.cuenta()) return;
    p.push_back(apantalla(v, puntos[o], puntos[o + 1]));
  }
  mapa.poligono(p);
}

float nzde(const Modelo& m, const Vista& v, uint32_t cara) {
  const uint32_t o = m.cara(cara).normal + 2;
  return o < v.normalesvista.cuenta() ? v.normalesvista[o] : 0.0f;
}

// The tree walked by recursion: behind a seen face its back subtree, the face, its front
// subtree; behind one not seen its front subtree, then its back one.
void arbolliteral(const NodoArbol* n, const Modelo& m, const Vista& v, Lienzo& mapa,
                  bool sombrear) {
  if (!n) return;
  const float nz = nzde(m, v, n->cara);
  if (nz < 0) {
    arbolliteral(n->detras, m, v, mapa, sombrear);
    pintarliteral(m, v.puntosvista, v, mapa, sombrear ? std::optional(nz) : std::nullopt, n->cara);
    arbolliteral(n->delante, m, v, mapa, sombrear);
  } else {
    arbolliteral(n->delante, m, v, mapa, sombrear);
    arbolliteral(n->detras, m, v, mapa, sombrear);
  }
}

void caracuboliteral(const CaraCubo& c, const Modelo& m, const Vista& v, Lienzo& mapa) {
  mapa.colorbrocha(fondo);
  mapa.colorpluma(negro);
  for (uint32_t f : c.visibles) pintarliteral(m, c.proyeccionvista, v, mapa, std::nullopt, f);
}

// The scene's faces: the cube faces that meet at the farthest corner, the model, the others.
void escenaliteral(const CuboVistas& cubo, const Arbol& arbol, const Modelo& m, const Vista& v,
                   Lienzo& mapa, bool sombrear) {
  if (m.numcaras() == 0) return;
  if (!cubo.mostrarcubo) return arbolliteral(arbol.raiz(), m, v, mapa, sombrear);
  const auto& c = cubo.cubovistas;
  size_t k = 0, lejana = 1;
  for (size_t i = 0; i < 4; ++i)
    for (size_t e : {size_t{1}, size_t{3}})
      if (c[e].esquinasvista[i].z > c[lejana].esquinasvista[k].z) k = i, lejana = e;
  const size_t antes[4][2] = {{5, 2}, {5, 4}, {0, 4}, {0, 2}};
  const size_t despues[4][2] = {{0, 4}, {0, 2}, {5, 2}, {5, 4}};
  caracuboliteral(c[lejana], m, v, mapa);
  for (size_t i : antes[k]) caracuboliteral(c[i], m, v, mapa);
  arbolliteral(arbol.raiz(), m, v, mapa, sombrear);
  for (size_t i : despues[k]) caracuboliteral(c[i], m, v, mapa);
  caracuboliteral(c[lejana == 1 ? 3 : 1], m, v, mapa);
}

// The faces a cube face lists, by the same walk with its direction for the viewer's.
void visiblesliteral(const NodoArbol* n, const Modelo& m, const CaraCubo& c,
                     std::vector<uint32_t>& r) {
  if (!n) return;
  const Punto3 v = m.normalde(n->cara);
  const float d[3] = {float(c.direccion[0]), float(c.direccion[1]), float(c.direccion[2])};
  if (d[0] * v.x + d[1] * v.y + d[2] * v.z < 0) {
    visiblesliteral(n->detras, m, c, r);
    r.push_back(n->cara);
    visiblesliteral(n->delante, m, c, r);
  } else {
    visiblesliteral(n->delante, m, c, r);
    visiblesliteral(n->detras, m, c, r);
  }
}

struct CasoPintor {
  std::string nombre;
  void (*hacer)(Modelo&);
  Tamano tamano;
  int hilos;  // 0: those of the machine
};

void PrintTo(const CasoPintor& c, std::ostream* os) {
  *os << c.nombre;
}

class Pintor : public ::testing::TestWithParam<CasoPintor> {};

// Guards the frame painted in parts side by side, walked flat and worked out on every core:
// pixel for pixel the picture of the literal walk, shaded and hidden-line, with and without
// the view cube (whose faces list what the literal walk lists), turned several ways. On a failure
// the pictures go to pintor_<case>.png (the literal walk's) and pintor_<case>.out.png.
TEST_P(Pintor, ComoLaPinturaLiteral) {
  const CasoPintor& c = GetParam();
  std::unique_ptr<tbb::global_control> hilos;
  if (c.hilos > 0)
    hilos = std::make_unique<tbb::global_control>(tbb::global_control::max_allowed_parallelism,
                                                  c.hilos);
  Modelo m;
  c.hacer(m);
  Arbol arbol;
  ASSERT_TRUE(rehacerarbol(arbol, m, m.indicecaras()));
  CuboVistas cubo;
  calcularcaja(cubo, m);
  construircubo(cubo, m, arbol);
  for (const CaraCubo& cara : cubo.cubovistas) {
    std::vector<uint32_t> esperadas;
    visiblesliteral(arbol.raiz(), m, cara, esperadas);
    ASSERT_EQ(cara.visibles, esperadas);
  }
  Vista v;
  identidad(v.matrizvista);
  v.anchoimagen = c.tamano.ancho;
  v.altoimagen = c.tamano.alto;
  std::mt19937 azar(7);
  std::uniform_real_distribution<float> angulo(-std::numbers::pi_v<float>,
                                               std::numbers::pi_v<float>);
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    rotarx(v.matrizvista, angulo(azar));
    rotary(v.matrizvista, angulo(azar));
    traslacion(v);
    transformarmodelo(v, m);
    for (bool mostrar : {false, true}) {
      cubo.mostrarcubo = mostrar;
      transformarcubo(cubo, v);
      for (bool sombrear : {true, false}) {
        Raster literal(c.tamano), fotograma(c.tamano);
        for (Raster* r : {&literal, &fotograma}) {
          r->colorpluma(fondo);
          r->colorbrocha(fondo);
          r->rectangulo(0, 0, c.tamano.ancho, c.tamano.alto);
          r->colorpluma(negro);
        }
        escenaliteral(cubo, arbol, m, v, literal, sombrear);
        dibujarcaras(cubo, arbol, m, v, fotograma, sombrear, fondo);
        bool igual = true;
        for (int y = 0; igual && y < c.tamano.alto; ++y)
          for (int x = 0; igual && x < c.tamano.ancho; ++x)
            igual = literal.color(x, y) == fotograma.color(x, y);
        EXPECT_TRUE(igual) << "turn " << vuelta << (mostrar ? " with" : " without") << " the cube, "
                           << (sombrear ? "shaded" : "hidden-line");
        if (!igual) {
          prueba::guardarpng(literal, "pintor_" + c.nombre + ".png");
          prueba::guardarpng(fotograma, "pintor_" + c.nombre + ".out.png");
          return;
        }
      }
    }
  }
}

void escenas(Modelo& m, bool secortan, bool noconvexas, unsigned semillas) {
  for (unsigned s = 1; s <= semillas; ++s) {
    std::mt19937 azar(s);
    prueba::escenaalazar(m, azar, secortan, noconvexas);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Escenas, Pintor,
    ::testing::Values(
        CasoPintor{"aparte", [](Modelo& m) { escenas(m, false, false, 4); }, {200, 200}, 0},
        CasoPintor{"secortan", [](Modelo& m) { escenas(m, true, false, 6); }, {200, 200}, 0},
        CasoPintor{"noconvexas", [](Modelo& m) { escenas(m, true, true, 4); }, {200, 200}, 0},
        CasoPintor{"toro", [](Modelo& m) { prueba::toro(m, 40, 60); }, {640, 480}, 0},
        CasoPintor{
            "toropequeno", [](Modelo& m) { prueba::toro(m, 40, 60, 30, 10); }, {640, 480}, 0},
        CasoPintor{"toroconunhilo", [](Modelo& m) { prueba::toro(m, 30, 40); }, {640, 480}, 1},
        CasoPintor{"torograndeentresdehilos",
                   [](Modelo& m) { prueba::toro(m, 40, 60, 400, 150); },
                   {900, 700},
                   3}),
    [](const auto& info) { return info.param.nombre; });

}  // namespace
}  // namespace vorlan
