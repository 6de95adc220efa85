// The BSP tree: sorting and cutting faces, the shape of built and grown trees, deep trees.
#include "hidden/arbol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>

#include "caras.h"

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
        // was sorted whole to one side; it is cut again.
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
                    {{{0, 3, 0},
                      {-2, 3, 0},
                      {-3, 3, 0},
                      {-3, 0, 0},
                      {-2, 0, 0},
                      {0, 0, 0},
                      {0, 1, 0},
                      {-2, 1, 0},
                      {-2, 2, 0},
                      {0, 2, 0}}},
                    3}),  // (0, 0, 0) is the splitter's vertex already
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

// --- Trees ---

struct Forma {
  uint32_t cara;
  std::vector<Forma> delante, detras;  // at most one each
  friend bool operator==(const Forma&, const Forma&) = default;
};

Forma forma(const NodoArbol* n) {
  Forma f{n->cara, {}, {}};
  if (n->delante) f.delante.push_back(forma(n->delante));
  if (n->detras) f.detras.push_back(forma(n->detras));
  return f;
}

// Faces in front of the plane y = 0 (normal (0, 1, 0)) and crossing it, on either side of
// x = 0.
struct Escenario {
  Modelo m;
  uint32_t s, p1, q1, p2, q2;
  Escenario() {
    s = agregarcara(m, {{0, 0, 0}, {0, 5, 0}, {0, 0, 5}});
    p1 = agregarcara(m, {{1, 0, 0}, {1, 0, 1}, {3, 0, 1}, {3, 0, 0}});
    q1 = agregarcara(m, {{1, -1, 2}, {3, -1, 2}, {3, 1, 2}, {1, 1, 2}});
    p2 = agregarcara(m, {{-3, 0, 0}, {-3, 0, 1}, {-1, 0, 1}, {-1, 0, 0}});
    q2 = agregarcara(m, {{-3, -1, 2}, {-1, -1, 2}, {-1, 1, 2}, {-3, 1, 2}});
  }
};

// The definition, recursively and with partircaras alone: what the tree must come to.
NodoArbol* definicion(Arbol& a, Modelo& m, const std::vector<uint32_t>& lista) {
  NodoArbol* n = a.nuevonodo(lista[0]);
  if (lista.size() == 1) return n;
  std::vector<uint32_t> delante, detras;
  partircaras(m, lista[0], lista, true, delante, detras);
  if (!delante.empty()) n->delante = definicion(a, m, delante);
  if (!detras.empty()) n->detras = definicion(a, m, detras);
  return n;
}

void insertarpordefinicion(Arbol& a, Modelo& m, NodoArbol* n, const std::vector<uint32_t>& lista) {
  std::vector<uint32_t> delante, detras;
  partircaras(m, n->cara, lista, false, delante, detras);
  for (auto [hijo, parte] : {std::pair{&n->delante, &delante}, std::pair{&n->detras, &detras}}) {
    if (parte->empty()) continue;
    if (*hijo)
      insertarpordefinicion(a, m, *hijo, *parte);
    else
      *hijo = definicion(a, m, *parte);
  }
}

// Squares on a lattice of whole units, in the three axis planes, facing either way: many
// faces share planes, touch planes at a vertex or an edge, or lie within the band.
void reticula(Modelo& m, unsigned semilla, int caras) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> pos(0, 9), lado(1, 3), eje(0, 2), signo(0, 1);
  std::uniform_real_distribution<float> casi(-0.008f, 0.008f);
  for (int i = 0; i < caras; ++i) {
    const float a = float(pos(azar)), b = float(pos(azar)), c = float(pos(azar)) + casi(azar);
    const float l = float(lado(azar));
    Puntos p;
    for (auto [u, v] : {std::pair{0.f, 0.f}, {l, 0.f}, {l, l}, {0.f, l}})
      p.push_back({a + u, b + v, c});
    const int e = eje(azar);
    for (Punto3& q : p) {
      if (e == 1) q = {q.z, q.x, q.y};
      if (e == 2) q = {q.y, q.z, q.x};
    }
    if (signo(azar)) std::reverse(p.begin(), p.end());
    agregarcara(m, p);
  }
}

bool mismosdatos(const Modelo& a, const Modelo& b) {
  auto iguales = [](const auto& x, const auto& y) {
    if (x.cuenta() != y.cuenta()) return false;
    for (uint32_t i = 0; i < x.cuenta(); ++i)
      if (!(x[i] == y[i]) && !(x[i] != x[i] && y[i] != y[i])) return false;
    return true;
  };
  return iguales(a.caras(), b.caras()) && iguales(a.puntos(), b.puntos()) &&
         iguales(a.normales(), b.normales());
}

// A closed UV sphere of triangles: nearly all faces lie behind any face's plane, its
// neighbours touching it, so long runs of faces go to the back whole.
void esfera(Modelo& m, float radio, Punto3 centro, uint32_t filas, uint32_t columnas) {
  auto v = [&](uint32_t i, uint32_t j) {
    const double t = std::numbers::pi * i / filas, f = 2 * std::numbers::pi * j / columnas;
    return Punto3{float(centro.x + radio * std::sin(t) * std::cos(f)),
                  float(centro.y + radio * std::cos(t)),
                  float(centro.z + radio * std::sin(t) * std::sin(f))};
  };
  for (uint32_t i = 0; i < filas; ++i)
    for (uint32_t j = 0; j < columnas; ++j) {
      if (i + 1 < filas) agregarcara(m, {v(i, j), v(i + 1, j + 1), v(i + 1, j)});
      if (i > 0) agregarcara(m, {v(i, j), v(i, j + 1), v(i + 1, j + 1)});
    }
}

struct CasoDefinicion {
  std::string nombre;
  void (*hacer)(Modelo&);
};

class Definicion : public ::testing::TestWithParam<CasoDefinicion> {};

// Guards the shortcuts of the builder (runs passed on whole when a box proves them on one
// side, no recursion) against the definition: same tree, same pieces, same numbers. Two
// thirds of the faces build the tree, the rest are inserted in groups.
TEST_P(Definicion, ComoLaDefinicionRecursiva) {
  Modelo m1, m2;
  GetParam().hacer(m1);
  GetParam().hacer(m2);
  const auto corte = m1.indicecaras().begin() + 2 * m1.numcaras() / 3;
  const std::vector<uint32_t> primeras(m1.indicecaras().begin(), corte);
  const std::vector<uint32_t> ultimas(corte, m1.indicecaras().end());
  Arbol a1, a2;
  rehacerarbol(a1, m1, primeras);
  a2.fijarraiz(definicion(a2, m2, primeras));
  ASSERT_EQ(forma(a1.raiz()), forma(a2.raiz()));
  for (size_t i = 0; i < ultimas.size(); i += 20) {
    const std::vector<uint32_t> grupo(ultimas.begin() + i,
                                      ultimas.begin() + std::min(i + 20, ultimas.size()));
    insertarcaras(a1, m1, grupo);
    insertarpordefinicion(a2, m2, a2.raiz(), grupo);
  }
  EXPECT_EQ(forma(a1.raiz()), forma(a2.raiz()));
  EXPECT_TRUE(mismosdatos(m1, m2));
}

INSTANTIATE_TEST_SUITE_P(
    Arbol, Definicion,
    ::testing::Values(CasoDefinicion{"reticula1", [](Modelo& m) { reticula(m, 1, 300); }},
                      CasoDefinicion{"reticula2", [](Modelo& m) { reticula(m, 2, 300); }},
                      CasoDefinicion{"reticula3", [](Modelo& m) { reticula(m, 3, 300); }},
                      CasoDefinicion{"esfera", [](Modelo& m) { esfera(m, 50, {}, 12, 30); }},
                      CasoDefinicion{"esferadentrodeesfera",
                                     [](Modelo& m) {
                                       esfera(m, 50, {}, 12, 30);
                                       esfera(m, 20, {5, 0, 0}, 8, 20);
                                     }},
                      CasoDefinicion{"esferayreticula",
                                     [](Modelo& m) {
                                       esfera(m, 8, {5, 5, 5}, 10, 20);
                                       reticula(m, 4, 100);
                                     }}),
    [](const auto& info) { return info.param.nombre; });

// One face in front of the splitter, or crossing it, among 200 behind it: wherever it
// stands in the list, also right after a run the builder takes whole, it is found.
TEST(Arbol, UnaCaraDistintaEntreMuchasDetras) {
  for (bool cruza : {false, true})
    for (uint32_t p : {1u, 63u, 64u, 127u, 128u, 129u, 191u, 192u, 200u}) {
      auto hacer = [&](Modelo& m) {
        agregarcara(m, prueba::cuadrado(0, 0, 0, 10, true));
        for (uint32_t i = 1; i <= 200; ++i)
          if (i != p)
            agregarcara(m, prueba::cuadrado(float(i % 7), 0, float(i), 10, true));
          else if (cruza)
            agregarcara(m, {{0, 0, -1}, {0, 10, -1}, {0, 10, 1}, {0, 0, 1}});
          else
            agregarcara(m, prueba::cuadrado(0, 0, -1, 10, true));
      };
      Modelo m1, m2;
      hacer(m1);
      hacer(m2);
      Arbol a1, a2;
      rehacerarbol(a1, m1, m1.indicecaras());
      a2.fijarraiz(definicion(a2, m2, m2.indicecaras()));
      ASSERT_NE(a1.raiz()->delante, nullptr) << p << cruza;
      EXPECT_EQ(forma(a1.raiz()), forma(a2.raiz())) << p << cruza;
      EXPECT_TRUE(mismosdatos(m1, m2)) << p << cruza;
    }
}

TEST(Arbol, UnaCaraEsUnNodoSinHijos) {
  Modelo m;
  const uint32_t c = agregarcara(m, prueba::cuadrado(0, 0, 0, 10, false));
  Arbol a;
  rehacerarbol(a, m, m.indicecaras());
  EXPECT_EQ(forma(a.raiz()), (Forma{c, {}, {}}));
}

TEST(Arbol, CasoResueltoPorRehacerarbol) {
  Modelo m;
  const uint32_t s = agregarcara(m, {{0, 0, 0}, {0, 5, 0}, {0, 0, 5}});
  const uint32_t c = agregarcara(m, {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
  Arbol a;
  rehacerarbol(a, m, m.indicecaras());
  const uint32_t pa = c + 6, pb = pa + 6;
  EXPECT_EQ(forma(a.raiz()), (Forma{s, {{pa, {}, {}}}, {{pb, {}, {}}}}));
  EXPECT_EQ(m.numcaras(), 2u);
  EXPECT_EQ(m.totalcaras(), 4u);
}

// The front list is built before the back list even when its faces come later in the
// list: the pieces cut in front are numbered first.
TEST(Arbol, DelanteSeConstruyeAntesQueDetras) {
  Escenario e;
  Arbol a;
  rehacerarbol(a, e.m, std::vector<uint32_t>{e.s, e.p2, e.q2, e.p1, e.q1});
  const uint32_t primera = e.q2 + 6;  // records after the last face, 6 items per piece
  // Each Q is cut into its part below y = 0 (back) and above (front), A first.
  const Forma esperada{e.s,
                       {{e.p1, {{primera, {}, {}}}, {{primera + 6, {}, {}}}}},
                       {{e.p2, {{primera + 12, {}, {}}}, {{primera + 18, {}, {}}}}}};
  EXPECT_EQ(forma(a.raiz()), esperada);
  EXPECT_EQ(puntosde(e.m, primera)[0], (Punto3{3, 0, 2}));
  EXPECT_EQ(puntosde(e.m, primera + 12)[0], (Punto3{-1, 0, 2}));
}

TEST(Arbol, InsertarNoCortaLasCarasDelArbol) {
  Escenario e;
  Arbol a;
  insertarcaras(a, e.m, std::vector<uint32_t>{e.q1});
  const uint32_t total = e.m.totalcaras(), siguiente = e.m.caras().cuenta();
  // P1's plane crosses Q1, but Q1 is in the tree: P1 is sorted by Q1's plane instead.
  insertarcaras(a, e.m, std::vector<uint32_t>{e.p1});
  EXPECT_EQ(forma(a.raiz()), (Forma{e.q1, {}, {{e.p1, {}, {}}}}));
  EXPECT_EQ(e.m.totalcaras(), total);
  // The other way round, the new face is the one cut.
  Arbol b;
  insertarcaras(b, e.m, std::vector<uint32_t>{e.p1});
  insertarcaras(b, e.m, std::vector<uint32_t>{e.q1});
  EXPECT_EQ(forma(b.raiz()), (Forma{e.p1, {{siguiente, {}, {}}}, {{siguiente + 6, {}, {}}}}));
}

// Squares at z = 0, −1, −2, … facing −z: each normal points to the next square.
uint32_t agregarfila(Modelo& m, uint32_t n, float desde = 0) {
  uint32_t ultima = 0;
  for (uint32_t i = 0; i < n; ++i)
    ultima = agregarcara(m, prueba::cuadrado(float(i % 50), 0, desde - float(i), 10, true));
  return ultima;
}

TEST(Arbol, FilaDeCarasParalelasEsUnaCadena) {
  Modelo m;
  agregarfila(m, 5);
  Arbol construido, insertado;
  rehacerarbol(construido, m, m.indicecaras());
  for (uint32_t c : m.indicecaras()) insertarcaras(insertado, m, std::vector<uint32_t>{c});
  for (const Arbol* a : {&construido, &insertado}) {
    EXPECT_EQ(medirarbol(*a).profundidad, 5u);
    uint32_t i = 0;
    for (const NodoArbol* n = a->raiz(); n; n = n->delante, ++i) {
      EXPECT_EQ(n->cara, m.indicecaras()[i]);
      EXPECT_EQ(n->detras, nullptr);
    }
    EXPECT_EQ(i, 5u);
  }
}

TEST(Arbol, RehacerSinCarasVaciaElArbol) {
  Modelo m;
  agregarfila(m, 3);
  Arbol a;
  rehacerarbol(a, m, m.indicecaras());
  ASSERT_NE(a.raiz(), nullptr);
  rehacerarbol(a, m, {});
  EXPECT_EQ(a.raiz(), nullptr);
  EXPECT_EQ(medirarbol(a).nodos, 0u);
}

// A record without vertices goes to the back, also among faces that all lie in front; as a
// splitter it sends everything to the back.
TEST(Arbol, RegistroSinVertices) {
  Modelo m;
  const uint32_t vacia = m.agregarcara({}, false);
  const uint32_t c = agregarcara(m, prueba::cuadrado(0, 0, 0, 10, true));
  const uint32_t d = agregarcara(m, prueba::cuadrado(0, 0, -1, 10, true));
  Arbol a;
  rehacerarbol(a, m, m.indicecaras());
  EXPECT_EQ(forma(a.raiz()), (Forma{vacia, {}, {{c, {{d, {}, {}}}, {}}}}));
  rehacerarbol(a, m, std::vector<uint32_t>{c, vacia, d});
  EXPECT_EQ(forma(a.raiz()), (Forma{c, {{d, {}, {}}}, {{vacia, {}, {}}}}));
}

TEST(Arbol, MoverPasaLosNodos) {
  Modelo m;
  agregarfila(m, 3);
  Arbol a;
  rehacerarbol(a, m, m.indicecaras());
  const NodoArbol* raiz = a.raiz();
  Arbol b = std::move(a);
  EXPECT_EQ(b.raiz(), raiz);
  EXPECT_EQ(a.raiz(), nullptr);
  EXPECT_EQ(medirarbol(b), (MedidasArbol{3, 3}));
}

}  // namespace
}  // namespace vorlan
