// The core's raster: which pixels lines, rectangles and polygons set, and the pen modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "view/raster.h"

namespace vorlan {
namespace {

using Pixeles = std::set<std::pair<int, int>>;

// The pixels that differ from white.
Pixeles pintados(const Raster& r) {
  Pixeles p;
  for (int y = 0; y < r.tamano().alto; ++y)
    for (int x = 0; x < r.tamano().ancho; ++x)
      if (r.color(x, y) != blanco) p.insert({x, y});
  return p;
}

TEST(Raster, LasLineasNoPintanSuUltimoPixelEnNingunaDireccion) {
  const struct {
    Pixel desde, hasta;
    Pixeles esperado;
  } casos[] = {
      {{1, 1}, {4, 1}, {{1, 1}, {2, 1}, {3, 1}}},
      {{4, 1}, {1, 1}, {{4, 1}, {3, 1}, {2, 1}}},
      {{2, 5}, {2, 2}, {{2, 5}, {2, 4}, {2, 3}}},
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
      {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
      {{3, 3}, {3, 3}, {}},
      // Steps outside the picture are left out, those inside drawn as on a larger one.
      {{-5, 2}, {3, 2}, {{0, 2}, {1, 2}, {2, 2}}},
  };
  for (const auto& c : casos) {
    Raster r({8, 8});
    r.colorpluma(negro);
    r.moverA(c.desde.x, c.desde.y);
    r.lineaA(c.hasta.x, c.hasta.y);
    EXPECT_EQ(pintados(r), c.esperado) << c.desde.x << "," << c.desde.y;
  }
}

TEST(Raster, ElORExclusivoDosVecesDejaLaImagenComoEstaba) {
  Raster r({10, 10});
  r.colorpluma({10, 20, 30});
  r.colorbrocha({10, 20, 30});
  r.rectangulo(2, 2, 8, 8);
  const Raster antes = [&] {
    Raster a;
    a.asignar(r);
    return a;
  }();
  for (ModoPluma modo : {ModoPluma::xor_, ModoPluma::notxor}) {
    r.modopluma(modo);
    r.colorpluma(negro);
    r.colorbrocha(blanco);
    r.rectangulo(0, 0, 6, 6);
    r.moverA(0, 9);
    r.lineaA(9, 0);
    EXPECT_NE(pintados(r), pintados(antes));
    r.rectangulo(0, 0, 6, 6);
    r.moverA(0, 9);
    r.lineaA(9, 0);
    EXPECT_EQ(pintados(r), pintados(antes));
  }
  // Not-xor with a black pen inverts the pixel.
  r.modopluma(ModoPluma::notxor);
  r.colorpluma(negro);
  r.moverA(3, 3);
  r.lineaA(4, 3);
  EXPECT_EQ(r.color(3, 3), (Color{245, 235, 225}));
}

TEST(Raster, RectanguloConBordeDePlumaYRellenoDeBrocha) {
  Raster r({6, 6});
  r.colorpluma(negro);
  r.colorbrocha(azul);
  r.rectangulo(1, 1, 5, 4);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      const bool dentro = x >= 1 && x < 5 && y >= 1 && y < 4;
      const bool borde = dentro && (x == 1 || x == 4 || y == 1 || y == 3);
      EXPECT_EQ(r.color(x, y), borde ? negro : dentro ? azul : blanco) << x << "," << y;
    }
}

// Pixels inside the polygon take the brush; the outline takes the pen.
TEST(Raster, PoligonoPorLaReglaParImpar) {
  Raster r({8, 8});
  r.colorpluma(negro);
  r.colorbrocha(azul);
  const Pixel cuadrado[] = {{1, 1}, {6, 1}, {6, 6}, {1, 6}};
  r.poligono(cuadrado);
  EXPECT_EQ(r.color(3, 3), azul);
  EXPECT_EQ(r.color(1, 1), negro);
  EXPECT_EQ(r.color(6, 6), negro);
  EXPECT_EQ(r.color(0, 3), blanco);
  EXPECT_EQ(r.color(7, 3), blanco);
  // A polygon far outside the picture paints nothing and does not fail.
  Raster s({4, 4});
  const Pixel lejos[] = {{-100000, -100000}, {-99990, -100000}, {-99990, -99990}};
  s.poligono(lejos);
  EXPECT_TRUE(pintados(s).empty());
}

// Guards against fills and outlines that sample the pixels at points half a pixel apart:
// a thin convex polygon then left unpainted pixels between its fill and its outline, which
// showed as specks along the rims of shaded cylinders.
TEST(Raster, UnPoligonoFinoNoDejaHuecosEntreRellenoYContorno) {
  const Pixel astillas[][4] = {
      {{195, 128}, {172, 147}, {167, 152}, {191, 133}},  // a cylinder's side seen edge-on
      {{10, 10}, {50, 42}, {51, 42}, {11, 10}},         {{10, 10}, {14, 60}, {15, 60}, {11, 11}},
      {{60, 10}, {12, 47}, {12, 49}, {61, 11}},         {{10, 50}, {60, 49}, {60, 50}, {10, 52}},
      {{30, 5}, {33, 70}, {34, 70}, {31, 6}},
  };
  for (const auto& astilla : astillas) {
    Raster r({200, 160});
    r.colorpluma(negro);
    r.colorbrocha(negro);
    r.poligono(astilla);
    const Pixeles p = pintados(r);
    ASSERT_FALSE(p.empty());
    // A convex shape meets every row and every column in one run of pixels.
    std::map<int, std::vector<int>> filas, columnas;
    for (const auto& [x, y] : p) {
      filas[y].push_back(x);
      columnas[x].push_back(y);
    }
    for (auto* tramos : {&filas, &columnas})
      for (auto& [linea, v] : *tramos) {
        std::sort(v.begin(), v.end());
        EXPECT_EQ(v.back() - v.front() + 1, int(v.size()))
            << "a gap in line " << linea << " of the polygon from (" << astilla[0].x << ", "
            << astilla[0].y << ")";
      }
  }
}

TEST(Raster, RedimensionarSoloBorraSiCambiaElTamano) {
  Raster r({4, 4});
  r.colorpluma(negro);
  r.moverA(0, 0);
  r.lineaA(2, 0);
  r.redimensionar({4, 4});
  EXPECT_EQ(r.color(0, 0), negro);
  r.redimensionar({5, 4});
  EXPECT_TRUE(pintados(r).empty());
  EXPECT_EQ(r.tamano(), (Tamano{5, 4}));
}

}  // namespace
}  // namespace vorlan
