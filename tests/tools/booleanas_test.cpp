// Union, difference and intersection of solids the tools build: every result closed and
// outward, with the volumes adding up; and the operands and results that are refused.
#include "tools/booleanas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/modelo.h"
#include "support/cerrado.h"
#include "tools/extrusion.h"
#include "tools/medidas.h"
#include "tools/revolucion.h"

namespace vorlan {
namespace {

using Puntos = std::vector<Punto3>;

const Triedro arriba = ejesdenormal({0, 0, 1});

// The faces as the model stores them, and read back from it.
CarasSolido pormodelo(const CarasSolido& caras) {
  Modelo m;
  for (const Puntos& c : caras) m.agregarcara(c, false);
  return puntosdecaras(m, m.indicecaras());
}

// The box from `a` to `b`: its bottom extruded upwards.
CarasSolido caja(Punto3 a, Punto3 b) {
  const Puntos base{{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z}};
  return pormodelo(extruir(base, arriba.normal, b.z - a.z).caras);
}

CarasSolido tubo(Punto3 centro, float radio, float altura, const Triedro& ejes = arriba) {
  return pormodelo(cilindro(centro, radio, altura, ejes).caras);
}

double volumen(const CarasSolido& caras) {
  return caras.empty() ? 0 : medidasde(poliedrode(caras)).volumen.value_or(-1);
}

// What an operation should give: the result's Euler characteristic, and its numbers of
// faces and of points where they are known; or nothing, where it is refused as no solid.
struct Espera {
  std::optional<long> euler;
  int caras = -1, puntos = -1;
};
constexpr Espera nada{};
constexpr Espera caja6{2, 6, 8};  // a box: corners that only split an edge are gone

struct Caso {
  const char* nombre;
  CarasSolido a, b;
  std::array<Espera, 3> espera;  // union, difference, intersection
  bool cuadran = true;           // every result is there, or empty
};

std::vector<Caso> casos() {
  const Triedro inclinado = ejesdenormal({0.48f, 0.6f, 0.64f});
  const CarasSolido bloque = caja({-10, -10, 0}, {10, 10, 20});
  const CarasSolido cubo = caja({0, 0, 0}, {10, 10, 10});
  auto engirado = [&](float x, float y, float z) {
    const Punto3 ex = inclinado.ejex, ey = inclinado.ejey, n = inclinado.normal;
    return Punto3{x * ex.x + y * ey.x + z * n.x, x * ex.y + y * ey.y + z * n.y,
                  x * ex.z + y * ey.z + z * n.z};
  };
  const CarasSolido bloquegirado =
      pormodelo(extruir(Puntos{engirado(-10, -10, 0), engirado(10, -10, 0), engirado(10, 10, 0),
                               engirado(-10, 10, 0)},
                        inclinado.normal, 20)
                    .caras);
  // Faces with a hole come back as two simple polygons; a tilted face, whose float points
  // are not exactly in one plane, as one polygon all the same.
  return {
      {"box and a cylinder through it",
       bloque,
       tubo({0, 0, -5}, 4, 30),
       {{{2, 38}, {0, 22}, {2, 16}}}},
      {"box and a cylinder flush with both caps",
       bloque,
       tubo({0, 0, 0}, 4, 20),
       {{caja6, {0, 22}, {2, 16, 28}}}},
      // On a tilted plane the caps are one plane only as near as floats go: slivers
      // between them turn over once rounded, but for the intersection's.
      {"box and a cylinder flush with both caps, tilted",
       bloquegirado,
       tubo(engirado(0, 0, 0), 4, 20, inclinado),
       {{nada, nada, {2}}},
       false},
      {"box and a tilted cylinder through it",
       bloque,
       tubo({-9.6f, -12, -2.8f}, 3, 40, inclinado),
       {{{2, 36}, {0, 20}, {2, 20}}}},
      {"boxes sharing a face", cubo, caja({10, 0, 0}, {20, 10, 10}), {{caja6, caja6, nada}}},
      {"identical boxes", cubo, cubo, {{caja6, nada, caja6}}},
      {"boxes 1e-3 apart", cubo, caja({10.001f, 0, 0}, {20, 10, 10}), {{{4, 12, 16}, caja6, nada}}},
      {"boxes overlapping by 1e-3",
       cubo,
       caja({9.999f, 0, 0}, {20, 10, 10}),
       {{caja6, caja6, caja6}}},
  };
}

void PrintTo(const Caso& c, std::ostream* os) {
  *os << c.nombre;
}

class Booleanas : public ::testing::TestWithParam<Caso> {};

TEST_P(Booleanas, CerradasHaciaFueraYLosVolumenesCuadran) {
  const Caso& c = GetParam();
  const Operacion ops[] = {Operacion::unir, Operacion::restar, Operacion::intersecar};
  const char* nombres[] = {"union", "difference", "intersection"};
  std::array<double, 3> v{};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(nombres[i]);
    const ResultadoBooleana r = booleana(ops[i], c.a, c.b);
    const Espera& e = c.espera[size_t(i)];
    if (!e.euler) {
      EXPECT_EQ(r.mensaje, "El resultado no es un sólido");
      EXPECT_TRUE(r.caras.empty());
      continue;
    }
    ASSERT_EQ(r.mensaje, "");
    if (e.caras >= 0) {
      EXPECT_EQ(r.caras.size(), size_t(e.caras));
    }
    if (e.puntos >= 0) {
      EXPECT_EQ(poliedrode(r.caras).numpuntos(), uint32_t(e.puntos));
    }
    // Stored as the model stores faces, read back with the normals it worked out.
    Modelo m;
    for (const Puntos& cara : r.caras) m.agregarcara(cara, false);
    const auto caras = prueba::carasdelmodelo(m, 0, m.numcaras());
    // A step short of the 1e-3 gaps and slabs.
    for (const std::string& f : prueba::normalesmal(caras, 1e-5)) ADD_FAILURE() << f;
    for (const std::string& f : prueba::aristasmal(caras, *e.euler)) ADD_FAILURE() << f;
    v[size_t(i)] = volumen(r.caras);
  }
  const double va = volumen(c.a), vb = volumen(c.b);
  if (c.cuadran) {
    EXPECT_NEAR(v[0] + v[2], va + vb, 1e-6 * (va + vb));
    EXPECT_NEAR(v[1], va - v[2], 1e-6 * va);
  }
}

INSTANTIATE_TEST_SUITE_P(Solidos, Booleanas, ::testing::ValuesIn(casos()), [](const auto& info) {
  std::string n = info.param.nombre;
  std::replace_if(
      n.begin(), n.end(), [](char ch) { return !std::isalnum(ch); }, '_');
  return n;
});

// The faces of `caja` with the top replaced by a tent whose apex goes through the bottom.
CarasSolido tienda() {
  CarasSolido c = caja({0, 0, 0}, {10, 10, 10});
  const Puntos tapa = c[1];
  c.erase(c.begin() + 1);
  for (size_t i = 0; i < tapa.size(); ++i)
    c.push_back({tapa[i], tapa[(i + 1) % tapa.size()], {5, 5, -5}});
  return c;
}

TEST(Booleanas, OperandosYResultadosRechazados) {
  const CarasSolido cubo = caja({0, 0, 0}, {1, 1, 1});
  CarasSolido abierto = cubo, delreves = cubo, pegados = cubo;
  abierto.pop_back();
  for (Puntos& c : delreves) std::reverse(c.begin(), c.end());
  // Two cubes that share one corner, given as one solid.
  for (const Puntos& c : caja({1, 1, 1}, {2, 2, 2})) pegados.push_back(c);
  // Its side leans across the cube's face at x = 1 by less than a float's step there.
  const CarasSolido rozando = pormodelo(
      extruir(Puntos{{1, -0.5f, -1}, {5, -0.5f, -1}, {5, 2.5f, -1}, {0.99999988f, 2.5f, -1}},
              arriba.normal, 3)
          .caras);
  const std::string cerrado = "El sólido no está cerrado", corta = "El sólido se corta a sí mismo",
                    reves = "El sólido está del revés", nosolido = "El resultado no es un sólido";
  const struct {
    const char* caso;
    Operacion op;
    CarasSolido a, b;
    std::string mensaje, titulo;
  } casos[] = {
      {"open, first", Operacion::unir, abierto, caja({5, 5, 5}, {6, 6, 6}), cerrado,
       "Sólido inválido"},
      {"open, second", Operacion::restar, caja({5, 5, 5}, {6, 6, 6}), abierto, cerrado,
       "Sólido inválido"},
      {"no faces", Operacion::unir, cubo, {}, cerrado, "Sólido inválido"},
      {"self-intersecting", Operacion::intersecar, tienda(), cubo, corta, "Sólido inválido"},
      {"touching itself at a corner", Operacion::unir, cubo, pegados, corta, "Sólido inválido"},
      {"inside out", Operacion::unir, delreves, caja({5, 5, 5}, {6, 6, 6}), reves,
       "Sólido inválido"},
      {"touching along an edge", Operacion::unir, cubo, caja({1, 1, 0}, {2, 2, 1}), nosolido,
       "Operación inválida"},
      {"touching at a corner", Operacion::unir, cubo, caja({1, 1, 1}, {2, 2, 2}), nosolido,
       "Operación inválida"},
      {"corners rounded onto each other", Operacion::unir, cubo, rozando, nosolido,
       "Operación inválida"},
  };
  for (const auto& c : casos) {
    const ResultadoBooleana r = booleana(c.op, c.a, c.b);
    EXPECT_EQ(r.mensaje, c.mensaje) << c.caso;
    EXPECT_EQ(r.titulo, c.titulo) << c.caso;
    EXPECT_TRUE(r.caras.empty()) << c.caso;
  }
}

// Regression: the pieces of a face with holes, and the order of the faces, followed the
// order in which the operands listed their faces.
TEST(Booleanas, ElResultadoNoDependeDelOrdenDeLasCaras) {
  const CarasSolido a = caja({-10, -10, 0}, {10, 10, 20}), b = tubo({1, 2, 0}, 4, 20);
  auto revuelto = [](CarasSolido c) {
    std::reverse(c.begin(), c.end());
    for (size_t i = 0; i < c.size(); ++i)
      std::rotate(c[i].begin(), c[i].begin() + long(i % c[i].size()), c[i].end());
    return c;
  };
  for (Operacion op : {Operacion::unir, Operacion::restar, Operacion::intersecar}) {
    const ResultadoBooleana r = booleana(op, a, b);
    ASSERT_FALSE(r.caras.empty());
    EXPECT_EQ(booleana(op, revuelto(a), revuelto(b)).caras, r.caras) << int(op);
  }
}

}  // namespace
}  // namespace vorlan
