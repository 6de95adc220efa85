// Extrusion: the prism's faces in their order, its orientation, and what it refuses.
#include "tools/extrusion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "model/modelo.h"

namespace vorlan {
namespace {

using Puntos = std::vector<Punto3>;

constexpr Punto3 arranque{0, 0, -1};  // the start-up drawing plane's normal

// The model that the faces make, through agregarcara as the scene adds them.
Modelo modelode(const Solido& s) {
  Modelo m;
  for (const Puntos& c : s.caras) m.agregarcara(c, false);
  return m;
}

TEST(Extrusion, ElCuadradoDeArranqueDaSeisCarasConNormalesHaciaFuera) {
  const Solido s = extruir(Puntos{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, arranque, 40);
  ASSERT_FALSE(s.rechazo);
  ASSERT_EQ(s.caras.size(), 6u);
  EXPECT_EQ(s.caras[0], (Puntos{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}})) << "not reversed";
  EXPECT_EQ(s.caras[1], (Puntos{{0, 10, -40}, {10, 10, -40}, {10, 0, -40}, {0, 0, -40}}));
  EXPECT_EQ(s.caras[2], (Puntos{{0, 0, 0}, {0, 0, -40}, {10, 0, -40}, {10, 0, 0}}));
  const Modelo m = modelode(s);
  EXPECT_EQ(m.puntos().cuenta(), 8u * 3);
  EXPECT_EQ(m.numcaras(), 6u);
  EXPECT_EQ(m.normalde(m.indicecaras()[0]), (Punto3{0, 0, 1}));
  EXPECT_EQ(m.normalde(m.indicecaras()[1]), (Punto3{0, 0, -1}));
  EXPECT_EQ(m.normalde(m.indicecaras()[2]), (Punto3{0, -1, 0}));
}

TEST(Extrusion, UnTrianguloDaDosTriangulosYTresCuadrilateros) {
  const Solido s = extruir(Puntos{{0, 0, 0}, {30, 0, 0}, {0, 20, 0}}, arranque, 15);
  ASSERT_EQ(s.caras.size(), 5u);
  std::vector<size_t> lados;
  for (const Puntos& c : s.caras) lados.push_back(c.size());
  EXPECT_EQ(lados, (std::vector<size_t>{3, 3, 4, 4, 4}));
  EXPECT_EQ(modelode(s).puntos().cuenta(), 6u * 3);
}

using Vertices = std::vector<std::tuple<float, float, float>>;

// The faces as sets of points with their normals, whatever corner each cycle starts at.
std::vector<std::pair<Vertices, Punto3>> forma(const Solido& s) {
  const Modelo m = modelode(s);
  std::vector<std::pair<Vertices, Punto3>> f;
  for (size_t i = 0; i < s.caras.size(); ++i) {
    Vertices p;
    for (Punto3 q : s.caras[i]) p.emplace_back(q.x, q.y, q.z);
    std::sort(p.begin(), p.end());
    f.emplace_back(p, m.normalde(m.indicecaras()[i]));
  }
  std::sort(f.begin(), f.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return f;
}

TEST(Extrusion, ElOrdenDeLosClicsNoCambiaElPrisma) {
  const Puntos l{{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}, {10, 20, 0}, {0, 20, 0}};
  const Puntos vuelta(l.rbegin(), l.rend());
  for (float h : {25.f, -25.f}) {
    const Solido a = extruir(l, arranque, h), b = extruir(vuelta, arranque, h);
    EXPECT_EQ(forma(a), forma(b)) << "height " << h;
    // The bottom faces against the extrusion, the top along it.
    const Modelo m = modelode(a);
    const float signo = h > 0 ? 1 : -1;
    EXPECT_EQ(m.normalde(m.indicecaras()[0]), (Punto3{0, 0, signo}));
    EXPECT_EQ(m.normalde(m.indicecaras()[1]), (Punto3{0, 0, -signo}));
  }
}

TEST(Extrusion, LaAlturaNegativaConstruyeAlOtroLado) {
  const Solido s = extruir(Puntos{{0, 0, 5}, {10, 0, 5}, {0, 10, 5}}, Punto3{0, 0, 1}, -7);
  ASSERT_FALSE(s.rechazo);
  for (Punto3 p : s.caras[1]) EXPECT_EQ(p.z, -2);
}

TEST(Extrusion, LosClicsRepetidosCuentanUnaVez) {
  // A double click, and a closing click on the first point: still a triangle.
  const Solido s =
      extruir(Puntos{{0, 0, 0}, {30, 0, 0}, {30, 0, 0}, {0, 20, 0}, {0, 0, 0}}, arranque, 15);
  ASSERT_FALSE(s.rechazo);
  EXPECT_EQ(s.caras.size(), 5u);
}

TEST(Extrusion, RechazaLoQueNoDaUnPrisma) {
  const struct {
    const char* caso;
    Puntos poligono;
    float altura;
    Rechazo rechazo;
  } casos[] = {
      {"height 0", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, 0, Rechazo::sinarea},
      {"-0 too", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, -0.f, Rechazo::sinarea},
      {"points on a line", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {5, 0, 0}}, 40, Rechazo::sinarea},
      {"one point clicked three times", {{3, 4, 0}, {3, 4, 0}, {3, 4, 0}}, 40, Rechazo::sinarea},
      {"two points", {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}}, 40, Rechazo::sinarea},
      // The height rounds away beside coordinates this large: the sides have no area.
      {"height lost in rounding",
       {{0, 0, 1e7}, {10, 0, 1e7}, {0, 10, 1e7}},
       1e-3f,
       Rechazo::sinarea},
      {"top beyond the limit", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, 3e38f, Rechazo::fuerarango},
      {"bottom beyond the limit",
       {{2e18, 0, 0}, {3e18, 0, 0}, {2e18, 1e18, 0}},
       40,
       Rechazo::fuerarango},
  };
  for (const auto& c : casos) {
    const Solido s = extruir(c.poligono, arranque, c.altura);
    EXPECT_EQ(s.rechazo, c.rechazo) << c.caso;
    EXPECT_TRUE(s.caras.empty()) << c.caso;
  }
}

}  // namespace
}  // namespace vorlan
