// The benchmarks' meshes, read from the OBJ text they are written as: closed, turned out.
#include "mallas.h"

#include <gtest/gtest.h>

#include <string>

#include "files/obj.h"
#include "support/cerrado.h"

namespace vorlan {
namespace {

struct CasoMalla {
  std::string nombre;
  banco::Generador generador;
  uint32_t triangulos;
  bool toro;  // V − E + F is 0, not 2
};

void PrintTo(const CasoMalla& c, std::ostream* os) {
  *os << c.nombre;
}

class Malla : public ::testing::TestWithParam<CasoMalla> {};

// Regression: the sphere's south pole was a ring of points 1e-16 apart, which left its
// faces there without area and the mesh open. Every face the benchmarks read is a proper
// one, every edge is walked once each way, and small meshes show their normals point out.
TEST_P(Malla, CerradaComoSeLee) {
  const CasoMalla& c = GetParam();
  Modelo m;
  const ResultadoLectura r = objamodelo(banco::textoobj(c.generador(c.triangulos)), m);
  ASSERT_EQ(r.estado, Lectura::bien);
  EXPECT_EQ(r.descartadas, 0u);
  EXPECT_GT(m.numcaras(), c.triangulos * 9 / 10);
  const auto caras = prueba::carasdelmodelo(m, 0, m.numcaras());
  const std::vector<std::string> esperados =
      c.toro ? std::vector<std::string>{"V - E + F = 0"} : std::vector<std::string>{};
  EXPECT_EQ(prueba::aristasmal(caras), esperados);
  if (c.triangulos <= 2'000) {
    EXPECT_EQ(prueba::normalesmal(caras), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Banco, Malla,
                         ::testing::Values(CasoMalla{"esfera", banco::esferade, 2'000, false},
                                           CasoMalla{"esferagrande", banco::esferade, 100'000,
                                                     false},
                                           CasoMalla{"toro", banco::torode, 2'000, true},
                                           CasoMalla{"torogrande", banco::torode, 100'000, true}),
                         [](const auto& info) { return info.param.nombre; });

}  // namespace
}  // namespace vorlan
