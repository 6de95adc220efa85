// The chain's index against a look at the list itself: the same sides, the same exceptions,
// at every place of smooth, lattice and crossing lists, also as faces leave the list.
#include "hidden/indicecadena.h"

#include <gtest/gtest.h>

#include <numbers>
#include <random>
#include <string>

#include "caras.h"
#include "formas.h"

namespace vorlan {
namespace {

using prueba::esfera;

// The faces of a model, read only.
class CarasDe final : public FuenteCaras {
 public:
  explicit CarasDe(const Modelo& m) : m_(m) {}
  Plano plano(uint32_t cara) const override { return planodecara(m_, cara); }
  Lado lado(const Plano& plano, uint32_t cara) const override {
    return ladodecara(m_, plano, cara);
  }
  CajaCaras caja(uint32_t cara) const override { return cajadecara(m_, cara); }
  void puntos(uint32_t cara, std::vector<Punto3>& puntos) const override {
    puntos = prueba::puntosde(m_, cara);
  }
  bool cortar(const Plano&, uint32_t, std::vector<uint32_t>&, std::vector<uint32_t>&) override {
    return false;
  }

 private:
  const Modelo& m_;
};

struct CasoIndice {
  std::string nombre;
  void (*hacer)(Modelo&);
  int niveles;  // the fewest places that must be levels of a chain
};

void PrintTo(const CasoIndice& c, std::ostream* os) {
  *os << c.nombre;
}

class Indice : public ::testing::TestWithParam<CasoIndice> {};

// Guards the proofs by slab and box that let the index pass over groups of faces: whatever
// it passes over must lie where sorting the list would send it. At every place, with faces
// taken out of the list as a chain takes them, the index gives what examinar of the rest of
// the list gives: the same side and the same faces, or nothing.
TEST_P(Indice, ComoExaminarLaLista) {
  Modelo m;
  GetParam().hacer(m);
  const CarasDe caras(m);
  const std::vector<uint32_t>& lista = m.indicecaras();
  IndiceCadena indice(caras, lista);
  std::mt19937 azar(5);
  std::uniform_int_distribution<int> moneda(0, 9);
  int niveles = 0;
  for (uint32_t p = 0; p + 1 < lista.size(); ++p) {
    // Sent aside by a level before, or a level not looked at here.
    if (const int m = moneda(azar); m < 3) {
      if (m == 0) indice.quitar(p);
      continue;
    }
    std::vector<uint32_t> resto;
    for (uint32_t q = p + 1; q < lista.size(); ++q)
      if (indice.esta(q)) resto.push_back(lista[q]);
    const Plano plano = planodecara(m, lista[p]);
    const auto esperado = examinar(caras, plano, Cuerda(caras, resto), 128);
    const auto hallado = indice.examinar(caras, plano, p, 128);
    ASSERT_EQ(hallado.has_value(), esperado.has_value()) << "place " << p;
    indice.quitar(p);
    if (!esperado) continue;
    ++niveles;
    ASSERT_EQ(hallado->lado, esperado->lado) << "place " << p;
    std::vector<uint32_t> a, b;
    for (uint32_t r : hallado->posiciones) a.push_back(lista[p + 1 + r]);
    for (uint32_t r : esperado->posiciones) b.push_back(resto[r]);
    ASSERT_EQ(a, b) << "place " << p;
  }
  EXPECT_GE(niveles, GetParam().niveles);
}

INSTANTIATE_TEST_SUITE_P(
    Cadenas, Indice,
    ::testing::Values(CasoIndice{"esfera", [](Modelo& m) { esfera(m, 50, {}, 40, 60); }, 1000},
                      // Faces small against the band: many of a face's neighbours lie within it.
                      CasoIndice{"esferafina", [](Modelo& m) { esfera(m, 100, {}, 50, 100); },
                                 1000},
                      CasoIndice{"esferalejos",
                                 [](Modelo& m) {
                                   esfera(m, 20, {3e4f, -2e4f, 1e4f}, 30, 40);
                                 },
                                 500},
                      CasoIndice{"esferas",
                                 [](Modelo& m) {
                                   esfera(m, 50, {}, 30, 40);
                                   esfera(m, 20, {5, 0, 0}, 20, 30);
                                 },
                                 100},
                      CasoIndice{"toro", [](Modelo& m) { prueba::toro(m, 30, 40); }, 100},
                      // Faces that cut each other: few levels are of a chain.
                      CasoIndice{"noconvexas",
                                 [](Modelo& m) {
                                   std::mt19937 azar(4);
                                   for (int i = 0; i < 3; ++i)
                                     prueba::escenaalazar(m, azar, true, true);
                                 },
                                 0}),
    [](const auto& info) { return info.param.nombre; });

}  // namespace
}  // namespace vorlan
