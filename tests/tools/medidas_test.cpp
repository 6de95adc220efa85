// Solids of a set of faces, their closing, area and volume, and the "Medir" readout.
#include "tools/medidas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "model/modelo.h"
#include "tools/extrusion.h"
#include "tools/medir.h"
#include "tools/revolucion.h"

namespace vorlan {
namespace {

using Puntos = std::vector<Punto3>;

// The six faces of the box from `a` to `b`, outward unless `dentro`.
CarasSolido caja(Punto3 a, Punto3 b, bool dentro = false) {
  // The corners run counterclockwise seen from outside, so the right-hand rule gives the outward
  // normal: the first face goes along +Y and then +X, and Y × X is −Z, out of the bottom. This
  // needs `a` below `b` in all three coordinates. The order of the faces matters too, since tests
  // below remove the last one (x = b.x) and turn the third (y = a.y).
  CarasSolido c{{{a.x, a.y, a.z}, {a.x, b.y, a.z}, {b.x, b.y, a.z}, {b.x, a.y, a.z}},
                {{a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}},
                {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}},
                {{a.x, b.y, a.z}, {a.x, b.y, b.z}, {b.x, b.y, b.z}, {b.x, b.y, a.z}},
                {{a.x, a.y, a.z}, {a.x, a.y, b.z}, {a.x, b.y, b.z}, {a.x, b.y, a.z}},
                {{b.x, a.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}, {b.x, a.y, b.z}}};
  // Turning all six faces together keeps the edges paired in opposite directions, so the box stays
  // closed and just the sign of its volume changes.
  if (dentro)
    for (auto& cara : c) std::reverse(cara.begin(), cara.end());
  return c;
}

// Measures the solids together, as one model, so that touching solids have to be told apart from
// the faces alone.
Medidas medidasdelmodelo(const std::vector<CarasSolido>& solidos) {
  Modelo m;
  for (const CarasSolido& s : solidos)
    for (const Puntos& cara : s) m.agregarcara(cara, false);
  return medidasde(m, m.indicecaras());
}

// The regular polygon of n sides and radius r: its area and its perimeter.
double areapoligono(int n, double r) {
  // The polygon is n triangles from the centre, each of area r²·sin(2π/n)/2. For n = 14 and r = 10
  // that gives about 303.7, against 314.2 for the circle.
  return n * r * r * std::sin(2 * std::numbers::pi / n) / 2;
}
double perimetro(int n, double r) {
  // A side is the chord 2r·sin(π/n); 14 sides at radius 10 add up to about 62.3.
  return 2 * n * r * std::sin(std::numbers::pi / n);
}

// The cylinders are checked against prisms over regular polygons, 14 sides at radius 10 and 28 at
// radius 50, because their faces are flat; the circle's formulas would miss by far more than the
// tolerance.
TEST(Medidas, VolumenYAreaDeCuboPrismaYCilindroSegunSusFormulas) {
  const Triedro inclinado = ejesdenormal({0.48f, 0.6f, 0.64f});
  const Triedro arranque = ejesdenormal({0, 0, -1});
  // The L of 40 × 30 with a 25 × 15 notch: area 825, perimeter 140.
  const Puntos ele{{0, 0, 0}, {40, 0, 0}, {40, 15, 0}, {15, 15, 0}, {15, 30, 0}, {0, 30, 0}};
  // Volumes are expected positive for negative heights too. For the L of height 12 the figures are
  // 825·12 = 9900 and 2·825 + 140·12 = 3330.
  const struct {
    const char* caso;
    CarasSolido caras;
    double volumen, area;
  } casos[] = {
      {"cube of side 10", caja({0, 0, 0}, {10, 10, 10}), 1000, 600},
      {"box far from the origin", caja({1e4, -2e4, 3e4}, {1e4 + 2, -2e4 + 3, 3e4 + 4}), 24, 52},
      {"L-prism, height 12", extruir(ele, arranque.normal, 12).caras, 825 * 12.0,
       2 * 825 + 140 * 12.0},
      {"L-prism, height -7", extruir(ele, arranque.normal, -7).caras, 825 * 7.0,
       2 * 825 + 140 * 7.0},
      {"cylinder r 10 h 40", cilindro({0, 0, 0}, 10, 40, arranque).caras, areapoligono(14, 10) * 40,
       2 * areapoligono(14, 10) + perimetro(14, 10) * 40},
      {"cylinder r 50 h -25 on a tilted plane", cilindro({5, 6, 7}, 50, -25, inclinado).caras,
       areapoligono(28, 50) * 25, 2 * areapoligono(28, 50) + perimetro(28, 50) * 25},
  };
  for (const auto& c : casos) {
    // A refused solid has no faces, and an empty model measures as closed with volume 0, so a
    // refusal is caught here first.
    ASSERT_FALSE(c.caras.empty()) << c.caso;
    const Medidas m = medidasdelmodelo({c.caras});
    EXPECT_EQ(m.solidos, 1u) << c.caso;
    EXPECT_EQ(m.abiertas, 0u) << c.caso;
    ASSERT_TRUE(m.volumen) << c.caso;
    // The tolerance is relative, 0.00024 for the far box of volume 24. Products of three of that
    // box's coordinates reach 6e12, where neighbouring floats lie about 500,000 apart, so single
    // precision could not carry this sum.
    EXPECT_NEAR(*m.volumen, c.volumen, 1e-5 * c.volumen) << c.caso;
    EXPECT_NEAR(m.area, c.area, 1e-5 * c.area) << c.caso;
  }
}

TEST(Medidas, SolidosYAristasQueNoCierran) {
  CarasSolido sintapa = caja({0, 0, 0}, {10, 10, 10});
  // The face at x = 10 goes, and its four edges are left with one face each.
  sintapa.pop_back();
  CarasSolido conunavuelta = caja({0, 0, 0}, {10, 10, 10});
  // The turned face now runs along its four edges in the same direction as its neighbours, so none
  // of them pairs although no face is missing.
  std::reverse(conunavuelta[2].begin(), conunavuelta[2].end());
  const struct {
    const char* caso;
    std::vector<CarasSolido> solidos;
    uint32_t cuantos, abiertas;
    std::optional<double> volumen;
  } casos[] = {
      {"nothing", {}, 0, 0, 0.0},
      {"two boxes apart", {caja({0, 0, 0}, {1, 1, 1}), caja({3, 0, 0}, {4, 2, 1})}, 2, 0, 3.0},
      {"a box without one face", {sintapa}, 1, 4, std::nullopt},
      {"a box and a loose triangle",
       {caja({0, 0, 0}, {1, 1, 1}), {{{5, 5, 5}, {6, 5, 5}, {5, 6, 5}}}},
       2,
       3,
       std::nullopt},
      // Faces that meet at an edge in more than two pair with their neighbours about it.
      {"boxes sharing an edge",
       {caja({0, 0, 0}, {1, 1, 1}), caja({1, 1, 0}, {2, 2, 1})},
       2,
       0,
       2.0},
      {"boxes sharing a face", {caja({0, 0, 0}, {1, 1, 1}), caja({1, 0, 0}, {3, 1, 1})}, 2, 0, 3.0},
      {"boxes on one another", {caja({0, 0, 0}, {1, 1, 1}), caja({0, 0, 0}, {1, 1, 1})}, 2, 0, 2.0},
      {"a box with one face turned", {conunavuelta}, 1, 4, std::nullopt},
      {"a box turned inside out", {caja({0, 0, 0}, {2, 2, 2}, true)}, 1, 0, -8.0},
  };
  for (const auto& c : casos) {
    const Medidas m = medidasdelmodelo(c.solidos);
    EXPECT_EQ(m.solidos, c.cuantos) << c.caso;
    EXPECT_EQ(m.abiertas, c.abiertas) << c.caso;
    // Compares the optionals whole: an open solid must give no volume at all, not 0, and a single
    // open solid takes the volume away from the total, as with the box beside the loose triangle.
    EXPECT_EQ(m.volumen, c.volumen) << c.caso;
  }
}

// A face picks its whole solid, and only it, also where another solid touches or covers it.
TEST(Medidas, CarasDelSolidoDeUnaCara) {
  const CarasSolido a = caja({0, 0, 0}, {1, 1, 1});
  // The second solid stands apart, shares a face, shares an edge, and finally coincides with the
  // first.
  for (const CarasSolido& b :
       {caja({3, 0, 0}, {4, 1, 1}), caja({1, 0, 0}, {2, 1, 1}), caja({1, 1, 0}, {2, 2, 1}), a}) {
    Modelo m;
    for (const CarasSolido& s : {a, b})
      for (const Puntos& cara : s) m.agregarcara(cara, false);
    const std::vector<uint32_t> todas = m.indicecaras();
    // Faces keep the order in which they were added, six for each box, so the first half belongs
    // to `a` and the second to `b`.
    const std::vector<uint32_t> primera(todas.begin(), todas.begin() + 6),
        segunda(todas.begin() + 6, todas.end());
    EXPECT_EQ(carasdelsolido(m, todas, todas[2]), primera);
    EXPECT_EQ(carasdelsolido(m, todas, todas[8]), segunda);
    // The points come back with the same corners, starting corner and direction as they were
    // added.
    EXPECT_EQ(puntosdecaras(m, segunda), b);
    EXPECT_TRUE(carasdelsolido(m, segunda, todas[0]).empty()) << "not among the faces given";
  }
}

TEST(Medidas, TextosDeLaBarraDeEstado) {
  Medidas cerrado{1, 600, 0, 1000};
  EXPECT_EQ(textomedidas(cerrado, ','), "Área 600,0000    Volumen 1000,0000");
  EXPECT_EQ(textomedidas({1, 500, 4, std::nullopt}, '.'),
            "Área 500.0000    Abierto: 4 aristas sin pareja");
  EXPECT_EQ(textomedidas({1, 0.5, 1, std::nullopt}, '.'),
            "Área 0.5000    Abierto: 1 arista sin pareja");
  // The parts are second point minus first, sign kept: −7 − 3 = −10. The total is √300.
  EXPECT_EQ(textodistancia({1, 2, 3}, {11, 12, -7}, '.'),
            "Distancia 17.3205    X 10.0000    Y 10.0000    Z -10.0000");
  // Far apart along a float's whole range: the parts are worked in double.
  const Distancia d = distancia({-3e38f, 0, 0}, {3e38f, 0, 0});
  // The difference, 6e38, is beyond the largest float, about 3.4e38. The expected value doubles
  // the float nearest 3e38, not the decimal 3e38, so the comparison can be exact.
  EXPECT_EQ(d.total, 2 * double{3e38f});
}

}  // namespace
}  // namespace vorlan
