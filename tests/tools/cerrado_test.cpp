// Every solid the tools build is closed, with every normal pointing out of it: prisms
// over a concave polygon, cylinders and cones, for both signs of the height, on drawing
// planes facing every way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/cerrado.h"
#include "tools/extrusion.h"
#include "tools/revolucion.h"

namespace vorlan {
namespace {

// The prism's L outlined one way round and the other.
enum class Forma { prisma, prismavuelta, cilindro, cono };

struct Caso {
  Forma forma;
  Punto3 normal;  // of the drawing plane
  float altura;
};

void PrintTo(const Caso& c, std::ostream* os) {
  const char* nombres[] = {"prism", "prism outlined the other way", "cylinder", "cone"};
  *os << nombres[int(c.forma)] << " on the plane of normal (" << c.normal.x << ", " << c.normal.y
      << ", " << c.normal.z << "), height " << c.altura;
}

Punto3 unitario(double x, double y, double z) {
  const double l = std::sqrt(x * x + y * y + z * z);
  return {float(x / l), float(y / l), float(z / l)};
}

// An L with a notch (concave at one corner), laid out in the plane along its axes.
std::vector<Punto3> ele(const Triedro& t, Punto3 o) {
  const float ab[][2] = {{0, 0}, {40, 0}, {40, 15}, {15, 15}, {15, 30}, {0, 30}};
  std::vector<Punto3> p;
  for (const auto& [a, b] : ab)
    p.push_back({o.x + a * t.ejex.x + b * t.ejey.x, o.y + a * t.ejex.y + b * t.ejey.y,
                 o.z + a * t.ejex.z + b * t.ejey.z});
  return p;
}

class Cerrado : public ::testing::TestWithParam<Caso> {};

TEST_P(Cerrado, CadaNormalApuntaFueraYCadaAristaSeRecorreUnaVezEnCadaSentido) {
  const Caso c = GetParam();
  const Triedro t = ejesdenormal(c.normal);
  const Punto3 o{7, -3, 11};
  Solido s;
  switch (c.forma) {
    case Forma::prisma:
      s = extruir(ele(t, o), t.normal, c.altura);
      break;
    case Forma::prismavuelta: {
      const std::vector<Punto3> p = ele(t, o);
      s = extruir(std::vector<Punto3>(p.rbegin(), p.rend()), t.normal, c.altura);
      break;
    }
    case Forma::cilindro:
      s = cilindro(o, 25, c.altura, t);
      break;
    case Forma::cono:
      s = cono(o, 25, c.altura, t);
      break;
  }
  ASSERT_FALSE(s.rechazo);
  Modelo m;
  for (const auto& cara : s.caras) m.agregarcara(cara, false);
  const auto caras = prueba::carasdelmodelo(m, 0, m.numcaras());
  for (const std::string& f : prueba::normalesmal(caras)) ADD_FAILURE() << f;
  for (const std::string& f : prueba::aristasmal(caras)) ADD_FAILURE() << f;
}

std::vector<Caso> casos() {
  const Punto3 normales[] = {{0, 0, -1},
                             {0, 0, 1},
                             {1, 0, 0},
                             {0, -1, 0},
                             unitario(0.36, 0.48, 0.8),
                             unitario(-0.7, 0.1, -0.2)};
  std::vector<Caso> r;
  for (Forma f : {Forma::prisma, Forma::prismavuelta, Forma::cilindro, Forma::cono})
    for (Punto3 n : normales)
      for (float h : {40.f, -12.5f}) r.push_back({f, n, h});
  return r;
}

INSTANTIATE_TEST_SUITE_P(Solidos, Cerrado, ::testing::ValuesIn(casos()));

// The property check itself finds a solid turned inside out and one left open.
TEST(Cerrado, LaComprobacionVeUnSolidoDelReves) {
  const Triedro t = ejesdenormal({0, 0, -1});
  Solido s = cilindro({0, 0, 0}, 10, 40, t);
  Modelo m;
  for (auto cara : s.caras) {
    std::reverse(cara.begin(), cara.end());
    m.agregarcara(cara, false);
  }
  auto caras = prueba::carasdelmodelo(m, 0, m.numcaras());
  EXPECT_EQ(prueba::normalesmal(caras).size(), 16u);
  caras.pop_back();
  EXPECT_FALSE(prueba::aristasmal(caras).empty());
}

}  // namespace
}  // namespace vorlan
