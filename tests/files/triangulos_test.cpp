// Cutting faces into triangles: every corner kept, nothing added, all turning one way.
#include "files/triangulos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/modelo.h"

namespace vorlan {
namespace {

struct Vector {
  double x, y, z;
};

Vector cruz(Punto3 o, Punto3 a, Punto3 b) {
  const double ux = double{a.x} - o.x, uy = double{a.y} - o.y, uz = double{a.z} - o.z;
  const double vx = double{b.x} - o.x, vy = double{b.y} - o.y, vz = double{b.z} - o.z;
  return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
}

double largo(Vector v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Twice the area of a simple polygon, along its normal (Newell's sum).
Vector areapor2(const std::vector<Punto3>& p) {
  Vector s{0, 0, 0};
  for (size_t k = 1; k + 1 < p.size(); ++k) {
    const Vector c = cruz(p[0], p[k], p[k + 1]);
    s = {s.x + c.x, s.y + c.y, s.z + c.z};
  }
  return s;
}

// Points of the plane (u, v) set in space: on the plane z = 3, where they keep their exact
// values, or on a slanted plane away from the origin.
std::vector<Punto3> enelespacio(const std::vector<std::pair<float, float>>& contorno,
                                bool inclinado = true) {
  std::vector<Punto3> p;
  for (auto [u, v] : contorno)
    p.push_back(inclinado
                    ? Punto3{100 + 0.6f * u + 0.48f * v, -40 + 0.8f * u - 0.36f * v, 7 + 0.8f * v}
                    : Punto3{u, v, 3});
  return p;
}

struct CasoCara {
  std::string nombre;
  std::vector<std::pair<float, float>> contorno;
};

class Triangular : public ::testing::TestWithParam<CasoCara> {};

// A simple polygon of n corners is n - 2 triangles over those corners that cover it once,
// none of them without area (a file reader would drop it and leave a crack).
TEST_P(Triangular, CubreLaCaraUnaVezConTriangulosDeVerdad) {
  const auto& contorno = GetParam().contorno;
  for (bool inclinado : {false, true})
    for (bool alreves : {false, true})
      for (size_t inicio = 0; inicio < contorno.size(); ++inicio) {
        SCOPED_TRACE(std::string(inclinado ? "slanted, " : "flat, ") +
                     (alreves ? "reversed, from corner " : "from corner ") +
                     std::to_string(inicio));
        std::vector<std::pair<float, float>> girado;
        for (size_t k = 0; k < contorno.size(); ++k)
          girado.push_back(
              contorno[(alreves ? inicio + contorno.size() - k : inicio + k) % contorno.size()]);
        const std::vector<Punto3> cara = enelespacio(girado, inclinado);
        const NormalCara normal = normaldecara(cara);
        ASSERT_TRUE(normal.util);
        std::vector<uint32_t> t{7, 7, 7};  // what was there before stays
        Triangulador().cortar(cara, normal.unitaria, t);
        ASSERT_EQ(t.size(), 3 + 3 * (cara.size() - 2));
        EXPECT_EQ(t[0], 7u);
        double suma = 0;
        for (size_t i = 3; i < t.size(); i += 3) {
          ASSERT_LT(std::max({t[i], t[i + 1], t[i + 2]}), cara.size());
          const std::array esquinas{cara[t[i]], cara[t[i + 1]], cara[t[i + 2]]};
          EXPECT_TRUE(normaldecara(esquinas).util) << "triangle " << i / 3 - 1;
          const Vector c = cruz(esquinas[0], esquinas[1], esquinas[2]);
          const Punto3 n = normal.unitaria;
          EXPECT_GT(c.x * n.x + c.y * n.y + c.z * n.z, 0) << "triangle " << i / 3 - 1;
          suma += largo(c);
        }
        EXPECT_NEAR(suma, largo(areapor2(cara)), 1e-4 * suma);
      }
}

INSTANTIATE_TEST_SUITE_P(
    Caras, Triangular,
    ::testing::Values(
        // Its inner corner lies on the diagonal between two outer ones.
        CasoCara{"L", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}},
        CasoCara{"Peine",
                 {{0, 0},
                  {50, 0},
                  {50, 30},
                  {40, 30},
                  {40, 10},
                  {30, 10},
                  {30, 30},
                  {20, 30},
                  {20, 10},
                  {10, 10},
                  {10, 30},
                  {0, 30}}},
        CasoCara{"PuntosEnUnLado", {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {30, 10}, {0, 10}}},
        CasoCara{"Estrella",
                 {{0, 10},
                  {3, 3},
                  {10, 2},
                  {4, -2},
                  {6, -10},
                  {0, -5},
                  {-6, -10},
                  {-4, -2},
                  {-10, 2},
                  {-3, 3}}},
        CasoCara{"Triangulo", {{0, 0}, {1, 0}, {0, 1}}}),
    [](const auto& info) { return info.param.nombre; });

TEST(Triangular, SinAreaNoDaTriangulosYCruzadaNoAnadePuntos) {
  std::vector<uint32_t> t;
  Triangulador triangulador;
  triangulador.cortar(enelespacio({{0, 0}, {10, 0}, {20, 0}}), {}, t);
  EXPECT_TRUE(t.empty());
  // A bow tie crosses itself at (5, 5).
  triangulador.cortar(enelespacio({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), {}, t);
  EXPECT_EQ(t.size() % 3, 0u);
  for (uint32_t i : t) EXPECT_LT(i, 4u);
}

}  // namespace
}  // namespace vorlan
