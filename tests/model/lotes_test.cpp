// Pieces of cut faces added all at once against the same pieces added one by one.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "model/modelo.h"
#include "support/caras.h"

namespace vorlan {
namespace {

using prueba::items;

// Bits, so that a negative zero or a NaN's payload that differs shows.
template <typename L>
std::vector<uint32_t> bits(const L& l) {
  std::vector<uint32_t> r;
  for (auto v : items(l)) r.push_back(std::bit_cast<uint32_t>(v));
  return r;
}

// Points drawn from a few values, so that many pieces share points with each other and with
// the faces already there, with zeros of both signs, NaNs, infinities and points that no
// face can make a normal of.
std::vector<std::vector<Punto3>> piezasalazar(unsigned semilla, size_t piezas) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float valores[] = {0.0f, -0.0f,  1, 2,   2.5f,
                           -3,   1e-30f, 7, nan, std::numeric_limits<float>::infinity()};
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> valor(0, 7), raro(0, 40), cuantos(1, 7);
  auto coordenada = [&] {
    return raro(azar) == 0 ? valores[8 + raro(azar) % 2] : valores[valor(azar)];
  };
  std::vector<std::vector<Punto3>> r(piezas);
  for (auto& p : r) {
    p.resize(size_t(cuantos(azar)));
    for (Punto3& q : p) q = {coordenada(), coordenada(), coordenada()};
  }
  return r;
}

// Regression guard for the bulk add that numbers the pieces of a tree built on every core:
// the same vertices shared the same way, records, normals and face numbers as one by one.
TEST(AgregarPiezas, ComoAgregarcaraUnaTrasOtra) {
  for (unsigned semilla : {1u, 2u, 3u}) {
    Modelo uno, todas;
    for (Modelo* m : {&uno, &todas}) {
      for (const auto& p : piezasalazar(100 + semilla, 300)) m->agregarcara(p, false);
      m->agregarlinea(1, 2, 3, 4, 5, 6);
    }
    const std::vector<std::vector<Punto3>> piezas = piezasalazar(semilla, 20'000);
    std::vector<uint32_t> esperados, origenes;
    for (const auto& p : piezas) {
      origenes.push_back(uno.indicecaras()[origenes.size() % uno.indicecaras().size()]);
      esperados.push_back(uno.agregarpieza(p, origenes.back()));
    }
    std::vector<Punto3> puntos;
    std::vector<uint32_t> cuentas, numeros;
    for (const auto& p : piezas) {
      puntos.insert(puntos.end(), p.begin(), p.end());
      cuentas.push_back(uint32_t(p.size()));
    }
    todas.agregarpiezas(puntos, cuentas, origenes, numeros);
    EXPECT_EQ(numeros, esperados);
    EXPECT_EQ(items(todas.origenes()), items(uno.origenes()));
    EXPECT_EQ(bits(todas.puntos()), bits(uno.puntos()));
    EXPECT_EQ(items(todas.caras()), items(uno.caras()));
    EXPECT_EQ(bits(todas.normales()), bits(uno.normales()));
    EXPECT_EQ(todas.totalcaras(), uno.totalcaras());
    EXPECT_EQ(todas.indicecaras(), uno.indicecaras());
    // The index finds what the one-by-one store finds, the new vertices included.
    for (const auto& p : piezasalazar(semilla + 7, 500))
      for (const Punto3& q : p)
        EXPECT_EQ(todas.buscarpunto(q.x, q.y, q.z), uno.buscarpunto(q.x, q.y, q.z));
  }
}

TEST(AgregarPiezas, NingunaNoCambiaNada) {
  Modelo m;
  m.agregarcara(std::vector<Punto3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, false);
  std::vector<uint32_t> numeros{7};
  m.agregarpiezas({}, {}, {}, numeros);
  EXPECT_TRUE(numeros.empty());
  EXPECT_EQ(m.totalcaras(), 1u);
  EXPECT_EQ(m.puntos().cuenta(), 9u);
}

}  // namespace
}  // namespace vorlan
