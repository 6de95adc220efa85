// The STL reader: binary and text files of the same triangles, large ones read in runs, and
// refused bytes.
#include "files/stl.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "files/archivo.h"
#include "support/caras.h"

namespace vorlan {
namespace {

using Triangulo = std::array<Punto3, 3>;

void poner32(std::string& b, uint32_t v) {
  for (int k = 0; k < 4; ++k) b.push_back(char(v >> (8 * k)));
}

// A binary file: its header, the count (`cuenta`, or the number of triangles), and 50 bytes
// a triangle with a normal that says nothing.
std::string binario(const std::vector<Triangulo>& t, std::optional<uint32_t> cuenta = {}) {
  std::string b = "binary header that says nothing";
  b.resize(80, ' ');
  poner32(b, cuenta.value_or(uint32_t(t.size())));
  for (const Triangulo& tri : t) {
    for (int k = 0; k < 3; ++k) poner32(b, std::bit_cast<uint32_t>(0.5f));
    for (const Punto3& p : tri)
      for (float c : {p.x, p.y, p.z}) poner32(b, std::bit_cast<uint32_t>(c));
    b += "\x01\x02";
  }
  return b;
}

std::string texto(const std::vector<Triangulo>& t) {
  std::string s = "solid prueba\n";
  for (const Triangulo& tri : t) {
    s += "  facet normal 0 0 1\n    outer loop\n";
    for (const Punto3& p : tri)
      s += "      vertex " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
           std::to_string(p.z) + "\n";
    s += "    endloop\n  endfacet\n";
  }
  return s + "endsolid prueba\n";
}

// Two triangles sharing an edge, a third without area, and one with a corner twice.
const std::vector<Triangulo> triangulos{{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
                                        {{{0, 0, 0}, {1, 1, 0}, {0, 1, 0}}},
                                        {{{0, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
                                        {{{5, 5, 5}, {5, 5, 5}, {6, 5, 5}}}};

struct Leido {
  ResultadoLectura r;
  Modelo m;
};

Leido leer(std::string_view bytes) {
  Leido l;
  l.r = stlamodelo(bytes, l.m);
  return l;
}

TEST(Stl, BinarioYTextoDanElMismoModelo) {
  for (const std::string& bytes : {binario(triangulos), texto(triangulos)}) {
    const Leido l = leer(bytes);
    ASSERT_EQ(l.r.estado, Lectura::bien);
    // Corners at the same place are one vertex; the faces without area are counted out.
    EXPECT_EQ(l.m.puntos().cuenta(), 3 * 8u);
    ASSERT_EQ(l.m.numcaras(), 2u);
    EXPECT_EQ(l.r.descartadas, 2u);
    EXPECT_EQ(l.m.cara(l.m.indicecaras()[1]).vertices.size(), 3u);
    EXPECT_EQ(l.m.cara(l.m.indicecaras()[0]).vertices[0],
              l.m.cara(l.m.indicecaras()[1]).vertices[0]);
    EXPECT_EQ(l.m.normalde(l.m.indicecaras()[0]), (Punto3{0, 0, 1}));  // worked out, not read
    ASSERT_TRUE(l.r.caja);
    EXPECT_EQ(l.r.caja->maximo, (Punto3{6, 5, 5}));
  }
}

// What other programs write too: several solids, keywords in capitals, CR LF, blank lines,
// a negative zero (kept as 0 and shared with 0).
TEST(Stl, TextoDeOtrosProgramas) {
  const Leido l = leer(
      "solid a b c\r\nfacet normal 0 0 1\r\nouter loop\r\nvertex -0 0 0\r\nvertex 1 0 0\r\n"
      "vertex 0 1 0\r\nendloop\r\nendfacet\r\nendsolid a\r\n\r\nSOLID\nFACET NORMAL 0 0 0\n"
      "  OUTER LOOP\n VERTEX 0 0 0\n VERTEX 0 1 0\n VERTEX 0 0 1\n ENDLOOP\n ENDFACET\n"
      "ENDSOLID\n");
  ASSERT_EQ(l.r.estado, Lectura::bien);
  EXPECT_EQ(l.m.numcaras(), 2u);
  EXPECT_EQ(l.m.puntos().cuenta(), 3 * 4u);
  EXPECT_FALSE(std::signbit(l.m.puntos()[0]));
}

// Guards the runs a long text is read in side by side: they meet at facets, and the model is
// that of the binary file of the same triangles.
TEST(Stl, UnTextoLargoComoSuBinario) {
  std::vector<Triangulo> muchos;
  for (int i = 0; i < 300; ++i)
    for (int j = 0; j < 100; ++j) {
      const float x = float(i), y = float(j);
      muchos.push_back({{{x, y, 0}, {x + 1, y, 0}, {x + 1, y + 1, float(i % 3)}}});
      muchos.push_back({{{x, y, 0}, {x + 1, y + 1, float(i % 3)}, {x, y + 1, 0}}});
    }
  const std::string t = texto(muchos);
  ASSERT_GT(t.size(), 4u << 20);
  const Leido a = leer(t), b = leer(binario(muchos));
  ASSERT_EQ(a.r.estado, Lectura::bien);
  ASSERT_EQ(b.r.estado, Lectura::bien);
  EXPECT_EQ(a.m.numcaras(), 60'000u);
  EXPECT_EQ(prueba::items(a.m.puntos()), prueba::items(b.m.puntos()));
  EXPECT_EQ(prueba::items(a.m.caras()), prueba::items(b.m.caras()));
}

struct CasoMalo {
  const char* nombre;
  std::string bytes;
};

void PrintTo(const CasoMalo& c, std::ostream* os) {
  *os << c.nombre;
}

class StlMalo : public ::testing::TestWithParam<CasoMalo> {};

TEST_P(StlMalo, SeRechaza) {
  EXPECT_EQ(leer(GetParam().bytes).r.estado, Lectura::malformado);
}

const float nan = std::numeric_limits<float>::quiet_NaN();
const float inf = std::numeric_limits<float>::infinity();
const std::string dos = binario({triangulos[0], triangulos[1]});
const std::string uno = texto({triangulos[0]});

INSTANTIATE_TEST_SUITE_P(
    Stl, StlMalo,
    ::testing::Values(CasoMalo{"Vacio", ""}, CasoMalo{"CabeceraCorta", dos.substr(0, 83)},
                      CasoMalo{"Truncado", dos.substr(0, dos.size() - 25)},
                      CasoMalo{"CuentaMayorQueElArchivo", binario({triangulos[0]}, 1'000'000'000)},
                      CasoMalo{"CuentaMaxima", binario({}, UINT32_MAX)},
                      CasoMalo{"BytesDeMas", dos + "x"},
                      CasoMalo{"NanEnBinario", binario({{{{0, 0, 0}, {1, nan, 0}, {0, 1, 0}}}})},
                      CasoMalo{"InfinitoEnBinario",
                               binario({{{{0, 0, 0}, {1, 0, inf}, {0, 1, 0}}}})},
                      CasoMalo{"NanEnTexto",
                               "solid\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\n"
                               "vertex nan 0 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid\n"},
                      CasoMalo{"TextoCortado", uno.substr(0, uno.find("endloop"))},
                      CasoMalo{"VerticeFueraDelLazo", "solid\nvertex 0 0 0\nendsolid\n"},
                      CasoMalo{"VerticeDeDosNumeros",
                               "solid\nfacet\nouter loop\nvertex 0 0\nendloop\n"
                               "endfacet\nendsolid\n"},
                      CasoMalo{"PalabraDesconocida", uno + "color 1 0 0\n"},
                      CasoMalo{"TextoConNul", std::string("solid\0x", 7)}),
    [](const auto& info) { return std::string(info.param.nombre); });

// An STL saved by the program opens as the model it saved, through the name's extension.
TEST(Stl, GuardadoYLeidoDeNuevo) {
  Modelo m;
  prueba::agregarcara(m, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  prueba::agregarcara(m, {{0, 0, 0}, {0, 10, 0}, {0, 0, 10}});
  const auto ruta = std::filesystem::temp_directory_path() /
                    ("vorlan-stl-" + std::to_string(::getpid()) + ".STL");
  ASSERT_EQ(guardararchivo(ruta, m), Escritura::bien);
  Modelo leido;
  const ResultadoLectura r = leerarchivo(ruta, leido);
  std::filesystem::remove(ruta);
  ASSERT_EQ(r.estado, Lectura::bien);
  EXPECT_EQ(leido.numcaras(), 3u);  // the square in two triangles
  EXPECT_EQ(leido.puntos().cuenta(), 3 * 5u);
}

}  // namespace
}  // namespace vorlan
