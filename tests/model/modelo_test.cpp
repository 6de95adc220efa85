// The model store: shared vertices, face records, normals and the chosen corner.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "model/modelo.h"
#include "support/caras.h"

namespace vorlan {
namespace {

using prueba::items;

Punto3 normal(const Modelo& m, uint32_t cara) {
  return m.normalde(cara);
}

TEST(Agregarlinea, ComparteVerticesComoLasLineasTecleadas) {
  Modelo m;
  m.agregarlinea(-40, -40, 40, 40, 40, 40);
  EXPECT_EQ(items(m.puntos()), (std::vector<float>{-40, -40, 40, 40, 40, 40}));
  EXPECT_EQ(items(m.lineas()), (std::vector<uint32_t>{0, 3}));
  m.agregarlinea(40, 40, 40, 0, 0, 0);  // reuses vertex 3, adds one
  m.agregarlinea(0, 0, 0, 9, 9, 9);     // first end found at 6: the new end is 9, not 12
  m.agregarlinea(-40, -40, 40, 40, 40, 40);
  EXPECT_EQ(items(m.lineas()), (std::vector<uint32_t>{0, 3, 3, 6, 6, 9, 0, 3}));
  EXPECT_EQ(m.puntos().cuenta(), 12u);
}

TEST(Agregarlinea, ExtremosIgualesYNuevosDanDosVertices) {
  Modelo m;
  m.agregarlinea(1, 2, 3, 1, 2, 3);
  EXPECT_EQ(items(m.lineas()), (std::vector<uint32_t>{0, 3}));
  EXPECT_EQ(m.puntos().cuenta(), 6u);
  // The first of the two coincident vertices is the one found afterwards.
  m.agregarlinea(1, 2, 3, 5, 5, 5);
  EXPECT_EQ(m.lineas()[4], 0u);
}

TEST(Agregarlinea, ElCeroConSignoEsElMismoVertice) {
  Modelo m;
  m.agregarlinea(0.0f, -0.0f, 0.0f, 1, 1, 1);
  m.agregarlinea(-0.0f, 0.0f, -0.0f, 1, 1, 1);
  EXPECT_EQ(m.puntos().cuenta(), 6u);
  EXPECT_EQ(m.lineas()[2], 0u);
}

// Guards the tree built on every core, which reads the points it worked out where the store
// would give back a shared one: every way into the store keeps a negative zero as 0.
TEST(Modelo, NoGuardaCerosNegativos) {
  const std::vector<Punto3> p{{-0.0f, 1, 2}, {3, -0.0f, 4}, {5, 6, -0.0f}};
  const std::vector<uint32_t> tres{3}, origen{Modelo::ninguna};
  Modelo uno, lineas, lote, piezas;
  uno.agregarcara(p, false);
  for (const Punto3& q : p) lineas.agregarlinea(q.x, q.y, q.z, 9, 9, 9);
  lote.agregarpuntos(p);
  std::vector<uint32_t> numeros;
  piezas.agregarpiezas(p, tres, origen, numeros);
  for (const Modelo* m : {&uno, &lineas, &lote, &piezas}) {
    ASSERT_GE(m->puntos().cuenta(), 9u);
    for (uint32_t i = 0; i < m->puntos().cuenta(); ++i) EXPECT_FALSE(std::signbit(m->puntos()[i]));
  }
}

struct CasoCara {
  const char* nombre;
  std::vector<Punto3> puntos;
  Esquina esquina;
  Punto3 normal;
};

class CaraTest : public ::testing::TestWithParam<CasoCara> {};

TEST_P(CaraTest, EligeLaEsquinaYCalculaLaNormal) {
  const CasoCara& c = GetParam();
  Modelo m;
  const Esquina e = elegirvertices(c.puntos);
  EXPECT_EQ(e.anterior, c.esquina.anterior);
  EXPECT_EQ(e.elegido, c.esquina.elegido);
  EXPECT_EQ(e.siguiente, c.esquina.siguiente);
  const uint32_t cara = m.agregarcara(c.puntos, false);
  EXPECT_EQ(normal(m, cara), c.normal);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CaraTest,
    ::testing::Values(
        CasoCara{
            "cuadrado", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {9, 0, 3}, {0, 0, 1}},
        CasoCara{"cuadradoinverso",
                 {{0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}},
                 {9, 0, 3},
                 {0, 0, -1}},
        CasoCara{"ele",
                 {{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}, {10, 20, 0}, {0, 20, 0}},
                 {15, 0, 3},
                 {0, 0, 1}},
        // The first point is the inner corner: the chosen one is (0, 0, 0), point 3.
        CasoCara{"eleesquinainterior",
                 {{10, 10, 0}, {20, 10, 0}, {20, 0, 0}, {0, 0, 0}, {0, 20, 0}, {10, 20, 0}},
                 {6, 9, 12},
                 {0, 0, -1}},
        // In the plane x = 5 the search runs on z.
        CasoCara{"planox5", {{5, 0, 3}, {5, 4, 1}, {5, 8, 2}, {5, 2, 9}}, {0, 3, 6}, {1, 0, 0}}),
    [](const auto& info) { return info.param.nombre; });

TEST(Agregarcara, RegistroYVerticesCompartidos) {
  Modelo m;
  EXPECT_EQ(
      m.agregarcara(std::vector<Punto3>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false),
      0u);
  EXPECT_EQ(items(m.caras()), (std::vector<uint32_t>{4, 0, 0, 3, 6, 9}));
  // The second face shares an edge: only its two new vertices are stored, its record
  // starts at k + 2 = 6 and its normal at offset 3.
  const std::vector<Punto3> segunda{{10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}};
  EXPECT_EQ(m.agregarcara(segunda, false), 6u);
  EXPECT_EQ(m.puntos().cuenta(), 18u);
  EXPECT_EQ(m.caras()[7], 3u);
  EXPECT_EQ(items(m.caras()), (std::vector<uint32_t>{4, 0, 0, 3, 6, 9, 4, 3, 3, 12, 15, 6}));
}

TEST(Agregarcara, UnaPiezaCuentaEnTotalcarasPeroNoEnIndicecaras) {
  Modelo m;
  const std::vector<Punto3> triangulo{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
  m.agregarcara(triangulo, false);
  m.agregarcara(triangulo, true);
  EXPECT_EQ(m.numcaras(), 1u);
  EXPECT_EQ(m.totalcaras(), 2u);
  EXPECT_EQ(m.indicecaras(), (std::vector<uint32_t>{0}));
  EXPECT_EQ(m.normales().cuenta(), 6u);
}

TEST(Agregarcara, SinNormalUtilGuardaLaNormalCero) {
  struct Caso {
    const char* nombre;
    std::vector<Punto3> puntos;
  };
  for (const Caso& c :
       {Caso{"dospuntos", {{0, 0, 0}, {1, 0, 0}}},
        Caso{"alineados", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}},
        Caso{"coincidentes", {{3, 3, 3}, {3, 3, 3}, {3, 3, 3}}}, Caso{"vacia", {}}}) {
    Modelo m;
    const uint32_t cara = m.agregarcara(c.puntos, false);
    EXPECT_EQ(normal(m, cara), (Punto3{0, 0, 0})) << c.nombre;
    EXPECT_EQ(m.caras()[cara], c.puntos.size()) << c.nombre;
  }
}

TEST(Normaldecara, NoDependeDeLasUnidadesDelModelo) {
  // A right triangle with legs of 0.03 has |N| = 0.0009: small, but a proper face.
  EXPECT_TRUE(normaldecara(std::vector<Punto3>{{0, 0, 0}, {0.03f, 0, 0}, {0, 0.03f, 0}}).util);
  // A sliver whose corner is off the line by one part in ten million is not.
  EXPECT_FALSE(normaldecara(std::vector<Punto3>{{0, 0, 0}, {1000, 0, 0}, {2000, 0.0001f, 0}}).util);
}

// The six faces of the cube of half-size h about the origin, wound outwards.
std::vector<std::vector<Punto3>> cubo(float h) {
  return {{{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}},
          {{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}},
          {{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}},
          {{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}},
          {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}},
          {{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}};
}
const std::vector<Punto3> normalesdelcubo{{0, 0, -1}, {0, 0, 1},  {0, -1, 0},
                                          {0, 1, 0},  {-1, 0, 0}, {1, 0, 0}};

std::vector<Punto3> circulo(uint32_t n) {
  std::vector<Punto3> p;
  for (uint32_t k = 0; k < n; ++k) {
    const double a = 2 * std::numbers::pi * k / n;
    p.push_back({float(std::cos(a)), float(std::sin(a)), 0});
  }
  return p;
}

struct CasoNormal {
  const char* nombre;
  std::vector<Punto3> puntos;
  std::optional<Punto3> normal;  // none: the face has no usable normal
};

// Regression: faces with a proper normal were dropped where the chosen corner failed: its
// edges in line, or its cross product beyond the range of a float (or among its denormals).
TEST(Normaldecara, CarasValidasQueLaEsquinaNoResuelve) {
  std::vector<CasoNormal> casos{
      {"puntoenunladoprimero",
       {{0, 0.5f, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
       Punto3{0, 0, 1}},
      {"puntoenunladoultimo",
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0.5f, 0}},
       Punto3{0, 0, 1}},
      {"circulode65535puntos", circulo(65535), Punto3{0, 0, 1}},
      // A cross product among the denormals: its length rounded to float made a normal
      // 0.94 long.
      {"productodenormal",
       {{0, 0, 0}, {1e-22f, 0, 0}, {0, 3e-23f, 3e-23f}},
       Punto3{0, -0.70710677f, 0.70710677f}},
      {"alineados", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, std::nullopt},
      // 2000 long and 1e-4 wide: the corner fails, and the face is too thin as a whole.
      {"astilla", {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {1000, 0.0001f, 0}}, std::nullopt}};
  for (float h : {1e19f, 1e-23f})
    for (size_t i = 0; i < 6; ++i)
      casos.push_back({h > 1 ? "cubogrande" : "cubodiminuto", cubo(h)[i], normalesdelcubo[i]});
  for (const CasoNormal& c : casos) {
    const NormalCara n = normaldecara(c.puntos);
    EXPECT_EQ(n.util, c.normal.has_value()) << c.nombre;
    EXPECT_EQ(n.unitaria, c.normal.value_or(Punto3{})) << c.nombre;
    Modelo m;
    for (const Punto3& p : c.puntos) m.agregarpunto(p);
    std::vector<uint32_t> offsets;
    for (uint32_t k = 0; k < c.puntos.size(); ++k) offsets.push_back(3 * k);
    EXPECT_EQ(m.agregarcaraoffsets(offsets), c.normal.has_value()) << c.nombre;
  }
}

// The rule the store worked every normal by: the chosen corner, in float.
std::optional<Punto3> normalenlaesquina(std::span<const Punto3> p) {
  const Esquina e = elegirvertices(p);
  const Punto3 a = p[e.anterior / 3], b = p[e.elegido / 3], c = p[e.siguiente / 3];
  const double ux = double{b.x} - a.x, uy = double{b.y} - a.y, uz = double{b.z} - a.z;
  const double vx = double{c.x} - b.x, vy = double{c.y} - b.y, vz = double{c.z} - b.z;
  const float nx = float(uy * vz - uz * vy), ny = float(uz * vx - ux * vz),
              nz = float(ux * vy - uy * vx);
  const float l = float(std::sqrt(double{nx} * nx + double{ny} * ny + double{nz} * nz));
  const double cota =
      1e-6 * std::sqrt(ux * ux + uy * uy + uz * uz) * std::sqrt(vx * vx + vy * vy + vz * vz);
  if (!(l > cota) || !std::isfinite(l)) return std::nullopt;
  return Punto3{float(nx / double{l}), float(ny / double{l}), float(nz / double{l})};
}

// Guards every stored normal: where the corner worked in float, the bits stay the same.
TEST(Normaldecara, DondeLaEsquinaFuncionabaNadaCambia) {
  std::mt19937 azar(3);
  std::uniform_int_distribution<int> puntos(3, 8), exponente(-30, 30);
  std::uniform_real_distribution<float> u(-1, 1);
  int comparadas = 0;
  for (int i = 0; i < 20000; ++i) {
    const float escala = std::ldexp(1.0f, exponente(azar));
    std::vector<Punto3> p(puntos(azar));
    for (Punto3& q : p) q = {u(azar) * escala, u(azar) * escala, u(azar) * escala};
    if (i % 4 == 0) p[1].x = p[0].x;  // now and then a face standing in a plane x = const
    const std::optional<Punto3> antes = normalenlaesquina(p);
    if (!antes) continue;
    ++comparadas;
    const NormalCara n = normaldecara(p);
    ASSERT_TRUE(n.util) << i;
    using Bits = std::array<uint32_t, 3>;
    ASSERT_EQ(std::bit_cast<Bits>(n.unitaria), std::bit_cast<Bits>(*antes)) << i;
  }
  EXPECT_GT(comparadas, 15000);
}

TEST(Agregarlineaoffsets, LasCarasLeidasConservanSusOffsets) {
  Modelo m;
  m.agregarpunto({0, 0, 0});
  m.agregarpunto({10, 0, 0});
  m.agregarpunto({0, 10, 0});
  m.agregarpunto({0, 0, 0});  // a duplicate, as a file may hold
  const uint32_t offs[] = {9, 3, 6};
  ASSERT_TRUE(m.agregarcaraoffsets(offs));
  EXPECT_EQ(items(m.caras()), (std::vector<uint32_t>{3, 0, 9, 3, 6}));
  EXPECT_EQ(normal(m, 0), (Punto3{0, 0, 1}));
  // Sharing still finds the first of equal vertices.
  EXPECT_EQ(m.buscarpunto(0, 0, 0), 0u);
  const uint32_t alineados[] = {0, 3, 3};
  EXPECT_FALSE(m.agregarcaraoffsets(alineados));
  EXPECT_EQ(m.numcaras(), 1u);
}

// Regression guard for the hash index: it must find exactly what a walk over puntos
// from the first vertex finds.
TEST(IndiceVertices, CoincideConUnRecorridoLineal) {
  std::mt19937 azar(7);
  const float valores[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, NAN, 3e38f, -1e-45f, 1e-45f};
  std::uniform_int_distribution<int> elegir(0, std::size(valores) - 1);
  Modelo m;
  auto lineal = [&](float x, float y, float z) -> std::optional<uint32_t> {
    const ListaReales& p = m.puntos();
    for (uint32_t o = 0; o < p.cuenta(); o += 3)
      if (p[o] == x && p[o + 1] == y && p[o + 2] == z) return o;
    return std::nullopt;
  };
  for (int i = 0; i < 4000; ++i) {
    const float x = valores[elegir(azar)], y = valores[elegir(azar)], z = valores[elegir(azar)];
    ASSERT_EQ(m.buscarpunto(x, y, z), lineal(x, y, z)) << x << " " << y << " " << z;
    if (i % 3 == 0) {
      m.agregarlinea(x, y, z, x, y, z);  // equal ends, both new on first sight
    } else {
      m.agregarpunto({x, y, z});
    }
  }
}

// Undo cuts the store back to a mark and redo puts it back: the hash index must then find
// exactly what a linear walk over the points there are finds.
TEST(MarcaModelo, VolverYAvanzarDejanElIndiceComoUnRecorridoLineal) {
  std::mt19937 azar(11);
  std::uniform_int_distribution<int> valor(0, 5);
  Modelo m;
  auto lineal = [&](Punto3 p) -> std::optional<uint32_t> {
    for (uint32_t o = 0; o < m.puntos().cuenta(); o += 3)
      if (m.punto(o) == p) return o;
    return std::nullopt;
  };
  std::vector<Modelo::Marca> marcas{m.marca()};
  for (int i = 0; i < 600; ++i) {
    const Punto3 p{float(valor(azar)), float(valor(azar)), float(valor(azar))};
    if (i % 3 == 0 && marcas.size() > 2) {
      // Back two steps and forward one, as two undos and a redo do.
      const Modelo::Marca paso2 = marcas[marcas.size() - 2], paso1 = marcas[marcas.size() - 3];
      m.volvera(paso2);
      const std::vector<uint32_t> quitadas = m.volvera(paso1);
      m.avanzara(paso2, quitadas);
      marcas.pop_back();
      ASSERT_EQ(m.marca(), paso2);
    } else {
      m.agregarlinea(p.x, p.y, p.z, p.y, p.x, p.z);
      if (i % 5 == 0) m.agregarcara(std::vector<Punto3>{p, {9, 9, 9}, {9, p.y, 8}}, false);
      marcas.push_back(m.marca());
    }
    for (int x = 0; x <= 5; ++x)
      for (int y = 0; y <= 5; ++y)
        for (int z = 0; z <= 5; ++z)
          ASSERT_EQ(m.buscarpunto(float(x), float(y), float(z)),
                    lineal({float(x), float(y), float(z)}))
              << i;
  }
}

}  // namespace
}  // namespace vorlan

namespace vorlan {
namespace {

// What deleting changes, as plain values.
struct Vivas {
  std::vector<uint8_t> registros, lineas;
  std::vector<uint32_t> caras;
  uint32_t numcaras = 0, numlineas = 0, registrosmuertos = 0;
  friend bool operator==(const Vivas&, const Vivas&) = default;
};

Vivas vivas(const Modelo& m) {
  Vivas v{items(m.vivas()), {}, m.carasvivas(), m.numcaras(), m.numlineas(), m.registrosmuertos()};
  EXPECT_EQ(std::count(v.registros.begin(), v.registros.end(), 0), m.registrosmuertos());
  for (uint32_t l = 0; l < m.lineas().cuenta() / 2; ++l) v.lineas.push_back(m.lineaviva(l));
  return v;
}

TEST(BorrarModelo, UnaCaraSeVaConSusPiezasYLasLineasUnaAUna) {
  Modelo m;
  const std::vector<Punto3> a{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}},
      b{{0, 0, 5}, {10, 0, 5}, {0, 10, 5}};
  const uint32_t ca = m.agregarcara(a, false), cb = m.agregarcara(b, false);
  const uint32_t pa = m.agregarpieza(a, ca), pb = m.agregarpieza(b, cb);
  const uint32_t suelta = m.agregarcara(b, true);
  m.agregarlinea(0, 0, 0, 1, 1, 1);
  m.agregarlinea(0, 0, 0, 2, 2, 2);
  m.borrar(std::vector<uint32_t>{ca}, std::vector<uint32_t>{1});
  EXPECT_FALSE(m.viva(ca));
  EXPECT_FALSE(m.viva(pa));
  EXPECT_TRUE(m.viva(cb) && m.viva(pb) && m.viva(suelta));
  EXPECT_EQ(m.origen(pb), cb);
  EXPECT_EQ(m.origen(suelta), Modelo::ninguna);
  EXPECT_FALSE(m.esviva(ca));
  EXPECT_FALSE(m.esviva(pb));  // a piece is no face of the user's
  EXPECT_EQ(m.carasvivas(), (std::vector<uint32_t>{cb}));
  EXPECT_EQ(m.indicecaras(), (std::vector<uint32_t>{ca, cb}));
  EXPECT_EQ(m.numcaras(), 1u);
  EXPECT_EQ(m.numlineas(), 1u);
  EXPECT_TRUE(m.lineaviva(0));
  EXPECT_FALSE(m.lineaviva(1));

  // A copy (the picture shown while a model opens) keeps what was deleted and where each
  // piece came from, and goes its own way after.
  Modelo c = m.copia();
  EXPECT_EQ(c.carasvivas(), m.carasvivas());
  EXPECT_EQ(c.numlineas(), 1u);
  for (uint32_t r : {ca, cb, pa, pb, suelta}) {
    EXPECT_EQ(c.viva(r), m.viva(r));
    EXPECT_EQ(c.origen(r), m.origen(r));
  }
  c.borrar(std::vector<uint32_t>{cb}, {});
  EXPECT_TRUE(m.viva(cb));
  EXPECT_EQ(c.registrosmuertos(), m.registrosmuertos() + 2);
}

// Undo walks the log of deletions back with the lists: each mark gives back what the store
// held there, deletions of faces made after the mark included.
TEST(BorrarModelo, VolverYAvanzarDanLoQueHabiaEnCadaMarca) {
  std::mt19937 azar(5);
  Modelo m;
  std::vector<Modelo::Marca> marcas{m.marca()};
  std::vector<Vivas> estados{vivas(m)};
  for (int i = 0; i < 300; ++i) {
    if (i % 4 == 3 && marcas.size() > 2) {
      // Back two steps and forward one, as two undos and a redo do.
      const size_t k = marcas.size();
      m.volvera(marcas[k - 2]);
      const std::vector<uint32_t> quitadas = m.volvera(marcas[k - 3]);
      ASSERT_EQ(vivas(m), estados[k - 3]) << i;
      m.avanzara(marcas[k - 2], quitadas);
      ASSERT_EQ(vivas(m), estados[k - 2]) << i;
      marcas.pop_back();
      estados.pop_back();
      continue;
    }
    // A step adds a face, a piece of a face there is and a line, and deletes a few.
    const float z = float(i);
    const uint32_t c = m.agregarcara(std::vector<Punto3>{{0, 0, z}, {1, 0, z}, {0, 1, z}}, false);
    const std::vector<uint32_t> hay = m.carasvivas();
    m.agregarpieza(std::vector<Punto3>{{0, 0, z}, {1, 0, z}, {1, 1, z}}, hay[azar() % hay.size()]);
    m.agregarlinea(0, 0, z, 1, 1, z);
    std::vector<uint32_t> caras, lineas;
    for (uint32_t v : m.carasvivas())
      if (v != c && azar() % 4 == 0) caras.push_back(v);
    for (uint32_t l = 0; l < m.lineas().cuenta() / 2; ++l)
      if (m.lineaviva(l) && azar() % 4 == 0) lineas.push_back(l);
    m.borrar(caras, lineas);
    marcas.push_back(m.marca());
    estados.push_back(vivas(m));
  }
  while (marcas.size() > 1) {
    marcas.pop_back();
    estados.pop_back();
    m.volvera(marcas.back());
    ASSERT_EQ(vivas(m), estados.back());
  }
  EXPECT_EQ(m.totalcaras(), 0u);
}

}  // namespace
}  // namespace vorlan
