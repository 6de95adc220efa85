// Sorting faces to the sides of a plane and cutting those that cross it into their pieces.
#include "hidden/particion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>

#include "caras.h"
#include "formas.h"

namespace vorlan {
namespace {

using prueba::agregarcara;
using prueba::puntosde;
using Puntos = std::vector<Punto3>;

// A model holding one splitting face: the plane x = 0, normal (1, 0, 0), first vertex at
// the origin.
class Particion : public ::testing::Test {
 protected:
  void SetUp() override {
    divisoria = agregarcara(m, {{0, 0, 0}, {0, 5, 0}, {0, 0, 5}});
    ASSERT_EQ(prueba::normalde(m, divisoria), (Punto3{1, 0, 0}));
  }
  void partir(const std::vector<uint32_t>& lista) {
    partircaras(m, divisoria, lista, false, delante, detras);
  }
  std::vector<Puntos> piezas(const std::vector<uint32_t>& lista) const {
    std::vector<Puntos> r;
    for (uint32_t c : lista) r.push_back(puntosde(m, c));
    return r;
  }

  Modelo m;
  uint32_t divisoria = 0;
  std::vector<uint32_t> delante, detras;
};

TEST_F(Particion, CasoResueltoPartidoEnDosRectangulos) {
  const uint32_t cuadrado = agregarcara(m, {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
  const uint32_t puntos = m.puntos().cuenta(), total = m.totalcaras();
  partir({cuadrado});
  EXPECT_EQ(piezas(delante), (std::vector<Puntos>{{{0, -1, 0}, {1, -1, 0}, {1, 1, 0}, {0, 1, 0}}}));
  EXPECT_EQ(piezas(detras),
            (std::vector<Puntos>{{{0, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {0, -1, 0}}}));
  EXPECT_EQ(m.puntos().cuenta(), puntos + 6);  // the two cut points
  EXPECT_EQ(m.totalcaras(), total + 2);
  EXPECT_EQ(m.indicecaras(), (std::vector<uint32_t>{divisoria, cuadrado}));
  EXPECT_EQ(delante[0], cuadrado + 6);  // the pieces follow the square's record
  EXPECT_EQ(detras[0], delante[0] + 6);
  EXPECT_EQ(puntosde(m, cuadrado).size(), 4u);  // the square itself is kept as it was
  EXPECT_EQ(prueba::normalde(m, delante[0]), (Punto3{0, 0, 1}));  // pieces keep the winding
}

struct CasoEntero {
  std::string nombre;
  Puntos puntos;
  bool adelante;
};

void PrintTo(const CasoEntero& c, std::ostream* os) {
  *os << c.nombre;
}

class CarasEnteras : public Particion, public ::testing::WithParamInterface<CasoEntero> {};

TEST_P(CarasEnteras, VanEnterasASuLado) {
  const uint32_t cara = agregarcara(m, GetParam().puntos);
  const uint32_t total = m.totalcaras();
  partir({cara});
  EXPECT_EQ(delante, GetParam().adelante ? std::vector<uint32_t>{cara} : std::vector<uint32_t>{});
  EXPECT_EQ(detras, GetParam().adelante ? std::vector<uint32_t>{} : std::vector<uint32_t>{cara});
  EXPECT_EQ(m.totalcaras(), total);
}

INSTANTIATE_TEST_SUITE_P(
    Particion, CarasEnteras,
    ::testing::Values(
        CasoEntero{"delante", {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}}, true},
        CasoEntero{"detras", {{-1, 0, 0}, {-2, 1, 0}, {-2, 0, 0}}, false},
        CasoEntero{"tocaporunverticedelante", {{0.005f, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true},
        CasoEntero{"tocaporunverticedetras", {{-1, 0, 0}, {-0.005f, 1, 0}, {-1, 1, 0}}, false},
        // The vertex that touches comes last: it takes over the side of the one before.
        CasoEntero{"tocaalfinal", {{1, 0, 0}, {1, 1, 0}, {-0.005f, 2, 0}}, true},
        CasoEntero{"aristaenelplano", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}, true},
        CasoEntero{
            "aristaenmediodetras", {{-2, 0, 0}, {0.001f, 1, 0}, {0.002f, 2, 0}, {-2, 2, 0}}, false},
        // A first vertex in the band keeps its own value: no change of side follows it.
        CasoEntero{"empiezaenlabanda", {{0.009f, 0, 0}, {-1, 0, 0}, {-1, 1, 0}}, false},
        CasoEntero{"enelplanodistanciacero", {{0, 0, 0}, {0, 1, 1}, {0, 0, 1}}, false},
        CasoEntero{"enelplanoalreves", {{0, 0, 1}, {0, 1, 1}, {0, 0, 0}}, false},
        CasoEntero{
            "enlabandaultimodelante", {{-0.004f, 0, 0}, {0.002f, 1, 0}, {0.003f, 0, 1}}, true},
        CasoEntero{
            "enlabandaultimodetras", {{0.004f, 0, 0}, {0.002f, 1, 0}, {-0.003f, 0, 1}}, false}),
    [](const auto& info) { return info.param.nombre; });

struct CasoCortado {
  std::string nombre;
  Puntos puntos;
  std::vector<Puntos> delante, detras;
  uint32_t puntosnuevos;
};

void PrintTo(const CasoCortado& c, std::ostream* os) {
  *os << c.nombre;
}

class CarasCortadas : public Particion, public ::testing::WithParamInterface<CasoCortado> {};

TEST_P(CarasCortadas, PiezasEnElOrdenDeLaCara) {
  const uint32_t cara = agregarcara(m, GetParam().puntos);
  const uint32_t puntos = m.puntos().cuenta();
  partir({cara});
  EXPECT_EQ(piezas(delante), GetParam().delante);
  EXPECT_EQ(piezas(detras), GetParam().detras);
  EXPECT_EQ(m.puntos().cuenta(), puntos + 3 * GetParam().puntosnuevos);
}

INSTANTIATE_TEST_SUITE_P(
    Particion, CarasCortadas,
    ::testing::Values(
        CasoCortado{"triangulo",
                    {{-1, 1, 0}, {1, 1, 0}, {1, 3, 0}},
                    {{{0, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 2, 0}}},
                    {{{0, 2, 0}, {-1, 1, 0}, {0, 1, 0}}},
                    2},
        // Crossing through a vertex in the band: that vertex is the cut, no new point.
        CasoCortado{"porunvertice",
                    {{1, 0, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, -1, 0}},
                    {{{0, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}}},
                    {{{0, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {0, -0.5f, 0}}},
                    1},
        CasoCortado{"pordosvertices",
                    {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}},
                    {{{0, -1, 0}, {1, 0, 0}, {0, 1, 0}}},
                    {{{0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}},
                    0},
        // A run of in-band vertices before the crossing: A starts at its last vertex, B
        // ends at its first.
        CasoCortado{"tramoenlabandaantes",
                    {{1, 0, 0}, {0.004f, 1, 0}, {0.002f, 2, 0}, {-1, 3, 0}},
                    {{{0, 1.5f, 0}, {1, 0, 0}, {0.004f, 1, 0}}},
                    {{{0.002f, 2, 0}, {-1, 3, 0}, {0, 1.5f, 0}}},
                    1},
        // A run of in-band vertices where A ends: B starts at the run's last vertex.
        CasoCortado{"tramoenlabandadespues",
                    {{-1, 0, 0}, {1, 1, 0}, {0.003f, 2, 0}, {0.001f, 3, 0}, {-1, 4, 0}},
                    {{{0, 0.5f, 0}, {1, 1, 0}, {0.003f, 2, 0}}},
                    {{{0.001f, 3, 0}, {-1, 4, 0}, {-1, 0, 0}, {0, 0.5f, 0}}},
                    1},
        // Regression: piece B of a face that is not convex crossed the plane again and
        // was sorted whole to one side. The back piece starts where a walk from the first
        // change of side enters it.
        CasoCortado{"noconvexacruzacuatroveces",
                    {{-2, 0, 0},
                     {2, 0, 0},
                     {2, 1, 0},
                     {-2, 1, 0},
                     {-2, 2, 0},
                     {2, 2, 0},
                     {2, 3, 0},
                     {-2, 3, 0},
                     {-3, 3, 0},
                     {-3, 0, 0}},
                    {{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}},
                     {{0, 2, 0}, {2, 2, 0}, {2, 3, 0}, {0, 3, 0}}},
                    {{{0, 1, 0},
                      {-2, 1, 0},
                      {-2, 2, 0},
                      {0, 2, 0},
                      {0, 3, 0},
                      {-2, 3, 0},
                      {-3, 3, 0},
                      {-3, 0, 0},
                      {-2, 0, 0},
                      {0, 0, 0}}},
                    3},  // (0, 0, 0) is the splitter's vertex already
        // Regression: a C whose two arms cross the plane gave a first piece whose chord ran
        // across the gap between the arms, as across a doorway.
        CasoCortado{"cecuyosbrazoscruzan",
                    {{-2, 0, 0},
                     {3, 0, 0},
                     {3, 3, 0},
                     {-2, 3, 0},
                     {-2, 2, 0},
                     {1, 2, 0},
                     {1, 1, 0},
                     {-2, 1, 0}},
                    {{{0, 0, 0},
                      {3, 0, 0},
                      {3, 3, 0},
                      {0, 3, 0},
                      {0, 2, 0},
                      {1, 2, 0},
                      {1, 1, 0},
                      {0, 1, 0}}},
                    {{{0, 3, 0}, {-2, 3, 0}, {-2, 2, 0}, {0, 2, 0}},
                     {{0, 1, 0}, {-2, 1, 0}, {-2, 0, 0}, {0, 0, 0}}},
                    3},
        // A notch from the front whose tip lies in the band parts the front there.
        CasoCortado{
            "muescaquetocaporunvertice",
            {{-1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0.005f, 2, 0}, {2, 3, 0}, {2, 4, 0}, {-1, 4, 0}},
            {{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0.005f, 2, 0}},
             {{0.005f, 2, 0}, {2, 3, 0}, {2, 4, 0}, {0, 4, 0}}},
            {{{0, 4, 0}, {-1, 4, 0}, {-1, 0, 0}, {0, 0, 0}}},
            1},
        // The same with an edge of the notch in the band: the pieces end at its ends.
        CasoCortado{"muescaquetocaporunaarista",
                    {{-1, 0, 0},
                     {2, 0, 0},
                     {2, 1, 0},
                     {0.004f, 1.8f, 0},
                     {0.002f, 2.2f, 0},
                     {2, 3, 0},
                     {2, 4, 0},
                     {-1, 4, 0}},
                    {{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0.004f, 1.8f, 0}},
                     {{0.002f, 2.2f, 0}, {2, 3, 0}, {2, 4, 0}, {0, 4, 0}}},
                    {{{0, 4, 0}, {-1, 4, 0}, {-1, 0, 0}, {0, 0, 0}}},
                    1},
        // A notch from the front in one arm of a C: the piece beyond the notch goes on
        // round the C, the one before it closes at the notch.
        CasoCortado{"muescaenunbrazo",
                    {{-2, 0, 0},
                     {0.5f, 0, 0},
                     {0.005f, 0.5f, 0},
                     {1.5f, 0, 0},
                     {3, 0, 0},
                     {3, 3, 0},
                     {-2, 3, 0},
                     {-2, 2, 0},
                     {1, 2, 0},
                     {1, 1, 0},
                     {-2, 1, 0}},
                    {{{0, 0, 0}, {0.5f, 0, 0}, {0.005f, 0.5f, 0}},
                     {{0.005f, 0.5f, 0},
                      {1.5f, 0, 0},
                      {3, 0, 0},
                      {3, 3, 0},
                      {0, 3, 0},
                      {0, 2, 0},
                      {1, 2, 0},
                      {1, 1, 0},
                      {0, 1, 0}}},
                    {{{0, 3, 0}, {-2, 3, 0}, {-2, 2, 0}, {0, 2, 0}},
                     {{0, 1, 0}, {-2, 1, 0}, {-2, 0, 0}, {0, 0, 0}}},
                    3},
        // A corner from the back that juts out to the band between two arms that cross
        // leaves the back piece whole.
        CasoCortado{"puntaquetocadesdedetras",
                    {{-2, 0, 0},
                     {2, 0, 0},
                     {2, 1, 0},
                     {-1, 1, 0},
                     {-0.005f, 1.5f, 0},
                     {-1, 2, 0},
                     {2, 2, 0},
                     {2, 3, 0},
                     {-2, 3, 0}},
                    {{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}},
                     {{0, 2, 0}, {2, 2, 0}, {2, 3, 0}, {0, 3, 0}}},
                    {{{0, 1, 0},
                      {-1, 1, 0},
                      {-0.005f, 1.5f, 0},
                      {-1, 2, 0},
                      {0, 2, 0},
                      {0, 3, 0},
                      {-2, 3, 0},
                      {-2, 0, 0},
                      {0, 0, 0}}},
                    3}),
    [](const auto& info) { return info.param.nombre; });

TEST_F(Particion, OrdenDeLaListaYPrimeraEntradaSaltada) {
  const uint32_t a = agregarcara(m, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}});
  const uint32_t b = agregarcara(m, {{-1, 0, 0}, {-2, 1, 0}, {-2, 0, 0}});
  const uint32_t c = agregarcara(m, {{3, 0, 0}, {4, 0, 0}, {4, 1, 0}});
  const uint32_t d = agregarcara(m, {{-3, 0, 0}, {-4, 1, 0}, {-4, 0, 0}});
  const std::vector<uint32_t> lista{divisoria, a, b, c, d};
  EXPECT_EQ(partircaras(m, divisoria, lista, true, delante, detras), divisoria);
  EXPECT_EQ(delante, (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(detras, (std::vector<uint32_t>{b, d}));
}

TEST_F(Particion, RegistroSinVerticesVaDetras) {
  const uint32_t vacia = m.agregarcara({}, false);
  partir({vacia});
  EXPECT_TRUE(delante.empty());
  EXPECT_EQ(detras, std::vector<uint32_t>{vacia});
}

// Regression: the walk that closes piece A never ended on a face with a point that is not
// a number. Such a face has no side to be cut along: it goes to the back, whole.
TEST_F(Particion, PuntoQueNoEsNumeroNoCuelga) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const uint32_t cara = agregarcara(m, {{-1, 0, 0}, {1, 0, 0}, {nan, 1, 0}, {1, 2, 0}, {-1, 2, 0}});
  const uint32_t total = m.totalcaras();
  partir({cara});
  EXPECT_EQ(detras, std::vector<uint32_t>{cara});
  EXPECT_EQ(m.totalcaras(), total);
}

// Regression: far from the origin, rounding put cut points outside the band, so that a
// convex face's second piece seemed to cross the plane again and was cut without end.
TEST(Corte, LejosDelOrigenUnaCaraConvexaDaDosPiezas) {
  constexpr float lejos = 1e6f;
  std::mt19937 azar(1);
  std::uniform_real_distribution<float> u(-1, 1);
  for (int escena = 0; escena < 50; ++escena) {
    Modelo m;
    const float nx = u(azar), ny = u(azar);
    const uint32_t divisoria = agregarcara(m, {{lejos, lejos, lejos},
                                               {lejos + ny * 9, lejos - nx * 9, lejos},
                                               {lejos, lejos, lejos + 9}});
    std::vector<uint32_t> lista;
    for (int i = 0; i < 20; ++i) {
      const int n = 3 + int(azar() % 8);
      const float r = std::abs(u(azar)) * 50 + 0.5f, cx = u(azar) * 20, cy = u(azar) * 20;
      Puntos p;
      for (int k = 0; k < n; ++k) {
        const double a = 2 * std::numbers::pi * k / n;
        p.push_back(
            {float(lejos + cx + r * std::cos(a)), float(lejos + cy + r * std::sin(a)), lejos});
      }
      lista.push_back(agregarcara(m, p));
    }
    std::vector<uint32_t> delante, detras;
    partircaras(m, divisoria, lista, false, delante, detras);
    EXPECT_LE(delante.size() + detras.size(), 2 * lista.size()) << escena;
  }
}

// Twice the signed area of a polygon along a unit direction.
double area2(const Puntos& p, const std::array<double, 3>& n) {
  const std::array<double, 3> v = normalnewell(p);
  return v[0] * n[0] + v[1] * n[1] + v[2] * n[2];
}

// Guards the split of faces that are not convex: its pieces lie each on one side, keep the
// face's winding, and add up to the face (a piece across a gap would add area that the face
// does not have, or cover it twice with the opposite winding).
TEST(Corte, LasPiezasCubrenLaCaraUnaVez) {
  std::mt19937 azar(5);
  std::uniform_real_distribution<float> u(-1, 1);
  int variaspiezas = 0;
  for (int i = 0; i < 400; ++i) {
    Modelo m;
    const prueba::Ejes e = prueba::ejesalazar(azar);
    const Punto3 o{u(azar) * 10, u(azar) * 10, u(azar) * 10};
    auto en = [&](double a, double b) {
      return Punto3{float(o.x + a * e.ax + b * e.bx), float(o.y + a * e.ay + b * e.by),
                    float(o.z + a * e.az + b * e.bz)};
    };
    const uint32_t divisoria = agregarcara(m, {en(0, 0), en(30, 0), en(0, 30)});
    const prueba::Ejes ec = prueba::ejesalazar(azar);
    const Puntos cara = prueba::colocar(azar, ec, {}, prueba::noconvexo(azar, 40));
    const uint32_t c = agregarcara(m, cara);
    std::vector<uint32_t> delante, detras;
    partircaras(m, divisoria, std::vector<uint32_t>{c}, false, delante, detras);
    if (delante.size() + detras.size() > 2) ++variaspiezas;
    const Plano plano = planodecara(m, divisoria);
    const std::array<double, 3> nv = normalnewell(cara);
    const double l = std::sqrt(nv[0] * nv[0] + nv[1] * nv[1] + nv[2] * nv[2]);
    const std::array<double, 3> n{nv[0] / l, nv[1] / l, nv[2] / l};
    double suma = 0;
    for (const auto& [lista, signo] : {std::pair{&delante, 1.0f}, {&detras, -1.0f}})
      for (uint32_t pieza : *lista) {
        const Puntos p = pieza == c ? cara : puntosde(m, pieza);
        for (const Punto3& q : p) ASSERT_GT(signo * distancia(plano, q.x, q.y, q.z), -banda) << i;
        const double a = area2(p, n);
        EXPECT_GT(a, -1e-3) << i;
        suma += a;
      }
    // A vertex in the band is a cut point where it stands, off the plane: the pieces then
    // overlap or leave a sliver as thin as the band.
    const bool tocaelplano = std::any_of(cara.begin(), cara.end(), [&](const Punto3& q) {
      return enbanda(distancia(plano, q.x, q.y, q.z));
    });
    if (!tocaelplano) {
      EXPECT_NEAR(suma, area2(cara, n), 1e-4 * area2(cara, n)) << i;
    }
  }
  EXPECT_GT(variaspiezas, 100);
}

// Points thrown at random give faces that cross themselves, whose crossings may not pair
// up along the cut: each of their pieces must still lie on one side.
TEST(Corte, CaraQueSeCruzaASiMisma) {
  std::mt19937 azar(9);
  std::uniform_real_distribution<double> u(-1, 1);
  for (int i = 0; i < 400; ++i) {
    Modelo m;
    const uint32_t divisoria = agregarcara(m, {{0, 0, 0}, {0, 5, 0}, {0, 0, 5}});
    prueba::Contorno c(3 + i % 10);
    for (auto& [a, b] : c) a = 20 * u(azar), b = 20 * u(azar);
    const prueba::Ejes e = prueba::ejesalazar(azar);
    const uint32_t cara = agregarcara(m, prueba::colocar(azar, e, {}, c));
    std::vector<uint32_t> delante, detras;
    partircaras(m, divisoria, std::vector<uint32_t>{cara}, false, delante, detras);
    const Plano plano = planodecara(m, divisoria);
    for (const auto& [lista, signo] : {std::pair{&delante, 1.0f}, {&detras, -1.0f}})
      for (uint32_t pieza : *lista)
        for (const Punto3& q : puntosde(m, pieza))
          ASSERT_GT(signo * distancia(plano, q.x, q.y, q.z), -banda) << i;
  }
}

}  // namespace
}  // namespace vorlan
