// The BSP tree: built and grown trees against the recursive definition, and small shapes.
#include "hidden/arbol.h"

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>

#include "caras.h"
#include "formas.h"
#include "model/hilos.h"

namespace vorlan {
namespace {

using prueba::esfera;

using prueba::agregarcara;
using prueba::puntosde;
using Puntos = std::vector<Punto3>;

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

// The face of points drawn in a plane of constant z, turned into the axis plane `eje`
// (0 keeps z, 1 and 2 rotate the axes) and reversed when asked.
void agregarenplano(Modelo& m, Puntos p, int eje, bool invertir) {
  for (Punto3& q : p) {
    if (eje == 1) q = {q.z, q.x, q.y};
    if (eje == 2) q = {q.y, q.z, q.x};
  }
  if (invertir) std::reverse(p.begin(), p.end());
  agregarcara(m, p);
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
    agregarenplano(m, p, e, signo(azar) != 0);
  }
}

// Stars, U and C shapes and notched walls thrown together: many cross planes more than
// twice and fall into several pieces.
void noconvexas(Modelo& m, unsigned semilla, int caras) {
  std::mt19937 azar(semilla);
  std::uniform_real_distribution<float> c(-40, 40), r(20, 50);
  for (int i = 0; i < caras; ++i) {
    const prueba::Ejes ejes = prueba::ejesalazar(azar);
    const Punto3 centro{c(azar), c(azar), c(azar)};
    const prueba::Contorno contorno = prueba::noconvexo(azar, r(azar));
    agregarcara(m, prueba::colocar(azar, ejes, centro, contorno));
  }
}

// Combs of whole units in the three axis planes: their teeth cross other faces' planes,
// touch them at corners and notches, or lie along them.
void peines(Modelo& m, unsigned semilla, int caras) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> pos(0, 9), dientes(2, 4), eje(0, 2), signo(0, 1);
  for (int i = 0; i < caras; ++i) {
    const float a = float(pos(azar)), b = float(pos(azar)), c = float(pos(azar));
    Puntos p{{a, b, c}};
    const int n = dientes(azar);
    for (int k = 0; k < n; ++k)
      for (auto [u, v] : {std::pair{2 * k, 3}, {2 * k + 1, 3}, {2 * k + 1, 1}, {2 * k + 2, 1}})
        p.push_back({a + float(u), b + float(v), c});
    p.push_back({a + float(2 * n), b, c});
    const int e = eje(azar);
    agregarenplano(m, p, e, signo(azar) != 0);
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

// Faces among the lattice's whose points are not numbers, or which have none.
void raras(Modelo& m, unsigned semilla, int caras) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> cual(0, 9);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  reticula(m, semilla, caras);
  for (int i = 0; i < caras / 10; ++i) {
    Puntos p = puntosde(m, m.indicecaras()[size_t(i)]);
    p[size_t(cual(azar)) % p.size()].y = nan;
    agregarcara(m, p);
    if (i % 7 == 0) m.agregarcara({}, false);
  }
  reticula(m, semilla + 50, caras);
}

void cerosnegativos(Modelo& m, unsigned semilla, int caras) {
  reticula(m, semilla, caras);
  agregarcara(m, {{-0.0f, 1, 1}, {2, -0.0f, 1}, {2, 2, -0.0f}});
  reticula(m, semilla + 1, caras);
}

struct CasoDefinicion {
  std::string nombre;
  void (*hacer)(Modelo&);
};

void PrintTo(const CasoDefinicion& c, std::ostream* os) {
  *os << c.nombre;
}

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
                      CasoDefinicion{"noconvexas", [](Modelo& m) { noconvexas(m, 1, 60); }},
                      CasoDefinicion{"peines1", [](Modelo& m) { peines(m, 1, 150); }},
                      CasoDefinicion{"peines2", [](Modelo& m) { peines(m, 2, 150); }},
                      CasoDefinicion{"esferayreticula",
                                     [](Modelo& m) {
                                       esfera(m, 8, {5, 5, 5}, 10, 20);
                                       reticula(m, 4, 100);
                                     }},
                      // Large enough for the build on every core to share the work out and
                      // to look at the levels of its chains side by side.
                      CasoDefinicion{"esferagrande", [](Modelo& m) { esfera(m, 50, {}, 40, 80); }},
                      CasoDefinicion{"esferasgrandes",
                                     [](Modelo& m) {
                                       esfera(m, 50, {}, 30, 60);
                                       esfera(m, 20, {5, 0, 0}, 20, 40);
                                       esfera(m, 30, {40, 40, 40}, 20, 40);
                                     }},
                      CasoDefinicion{"toro", [](Modelo& m) { prueba::toro(m, 24, 40); }},
                      CasoDefinicion{"reticulagrande", [](Modelo& m) { reticula(m, 5, 2000); }},
                      CasoDefinicion{"peinesgrandes", [](Modelo& m) { peines(m, 3, 1200); }},
                      CasoDefinicion{"noconvexasmuchas", [](Modelo& m) { noconvexas(m, 2, 150); }},
                      CasoDefinicion{"raras", [](Modelo& m) { raras(m, 6, 800); }},
                      CasoDefinicion{"cerosnegativos",
                                     [](Modelo& m) {
                                       cerosnegativos(m, 7, 600);
                                       esfera(m, 40, {}, 30, 60, true);
                                     }}),
    [](const auto& info) { return info.param.nombre; });

// The build comes to the same with one thread as with all of them, negative zeros given
// among the points included.
TEST(Arbol, ConUnHiloComoConTodos) {
  Modelo m1, m2;
  for (Modelo* m : {&m1, &m2}) {
    prueba::toro(*m, 30, 40);
    esfera(*m, 60, {10, 0, 0}, 30, 60);
    esfera(*m, 40, {0, 0, 0}, 30, 60, true);
  }
  Arbol a1, a2;
  {
    const tbb::global_control uno(tbb::global_control::max_allowed_parallelism, 1);
    rehacerarbol(a1, m1, m1.indicecaras());
  }
  rehacerarbol(a2, m2, m2.indicecaras());
  EXPECT_EQ(forma(a1.raiz()), forma(a2.raiz()));
  EXPECT_TRUE(mismosdatos(m1, m2));
}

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

// Triangles with corners anywhere in a box: each crosses nearly every other one's plane.
void sopa(Modelo& m, int caras) {
  std::mt19937 azar(12345);
  std::uniform_real_distribution<float> d(-100, 100);
  for (int i = 0; i < caras; ++i)
    agregarcara(
        m, {{d(azar), d(azar), d(azar)}, {d(azar), d(azar), d(azar)}, {d(azar), d(azar), d(azar)}});
}

// Regression: a soup of large triangles cut without end until memory ran out and the
// program aborted. The budget stops it as soon as the pieces go past it, with an empty tree.
TEST(Presupuesto, DetieneUnaSopaDeTriangulos) {
  Modelo m;
  sopa(m, 400);
  Arbol a;
  rehacerarbol(a, m, std::vector<uint32_t>(m.indicecaras().begin(), m.indicecaras().begin() + 3));
  ASSERT_NE(a.raiz(), nullptr);
  const uint32_t antes = m.totalcaras();
  EXPECT_FALSE(rehacerarbol(a, m, m.indicecaras(), 20'000));
  EXPECT_EQ(a.raiz(), nullptr);
  EXPECT_EQ(medirarbol(a).nodos, 0u);
  // Built one by one, the two pieces of the cut that went past it stay. On every core the
  // model stays as it was: a model refused there is not built a second time one by one.
  if (hilosdisponibles() > 1)
    EXPECT_EQ(m.totalcaras(), antes);
  else
    EXPECT_LE(m.totalcaras(), 20'002u);
}

// Under the budget the tree and the pieces are those made without one; a budget that the
// model's own faces exceed stops before any cut.
TEST(Presupuesto, BajoElPresupuestoElArbolNoCambia) {
  Modelo libre, justo, corto, pequeno;
  for (Modelo* m : {&libre, &justo, &corto, &pequeno}) {
    esfera(*m, 30, {}, 10, 20);
    noconvexas(*m, 3, 40);
  }
  Arbol a1, a2, a3, a4;
  ASSERT_TRUE(rehacerarbol(a1, libre, libre.indicecaras()));
  const uint32_t registros = libre.totalcaras();
  ASSERT_GT(registros, 2 * libre.numcaras());
  EXPECT_TRUE(rehacerarbol(a2, justo, justo.indicecaras(), registros));
  EXPECT_EQ(forma(a1.raiz()), forma(a2.raiz()));
  EXPECT_TRUE(mismosdatos(libre, justo));
  EXPECT_FALSE(rehacerarbol(a3, corto, corto.indicecaras(), registros - 1));
  EXPECT_FALSE(rehacerarbol(a4, pequeno, pequeno.indicecaras(), pequeno.numcaras() - 1));
  EXPECT_EQ(pequeno.totalcaras(), pequeno.numcaras());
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
