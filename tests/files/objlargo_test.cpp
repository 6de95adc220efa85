// A long OBJ text, read in runs of lines side by side, against its lines read one by one.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "files/obj.h"
#include "model/repetidos.h"
#include "modelos.h"

namespace vorlan {
namespace {

// The text and, for each of its lines, what reading them one after the other makes of it,
// built with the store's one-point and one-face operations.
struct TextoLargo {
  std::string texto;
  Modelo esperado;
  uint32_t descartadas = 0;
  std::optional<Caja> caja;
};

// Lines of every kind the reader meets, many thousands: points, some joined over two lines by
// backslashes, faces by positive and negative numbers with slashes and repeated points,
// comments (with backslashes that join nothing), normals, texture points, groups, blank
// lines, CR LF and LF; then, when `roto`, a line that breaks the rules near the end, after
// which nothing counts.
TextoLargo textolargo(unsigned semilla, size_t lineas, bool roto) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> tipo(0, 19), coordenada(-50, 50), lados(3, 6);
  TextoLargo t;
  uint32_t puntos = 0;
  const size_t rompe = roto ? lineas - lineas / 7 : lineas;
  for (size_t i = 0; i < lineas; ++i) {
    const char* fin = azar() % 3 == 0 ? "\r\n" : "\n";
    if (i == rompe) {
      t.texto += azar() % 2 ? "f 1 " + std::to_string(puntos + 1) : "v 1 x 3";
      t.texto += fin;
      continue;
    }
    const int k = tipo(azar);
    if (k < 8 || puntos < 3) {
      const Punto3 p{float(coordenada(azar)) / 4, float(coordenada(azar)), float(coordenada(azar))};
      const std::string x = std::to_string(p.x), y = std::to_string(int(p.y)),
                        z = std::to_string(int(p.z));
      t.texto += k == 1 ? "v " + x + " \\" + fin + y + " " + z : "v " + x + " " + y + " " + z;
      if (k == 2) t.texto += " 1";  // a weight
      t.texto += fin;
      if (i < rompe) {
        t.esperado.agregarpunto(p);
        ensanchar(t.caja, p);
        ++puntos;
      }
    } else if (k < 15) {
      std::vector<uint32_t> offsets;
      std::string linea = "f";
      const int n = lados(azar);
      for (int j = 0; j < n; ++j) {
        const uint32_t q = 1 + uint32_t(azar() % puntos);
        offsets.push_back(3 * (q - 1));
        const bool negativo = azar() % 4 == 0, barras = azar() % 4 == 0;
        linea += " " + std::to_string(negativo ? int64_t{q} - puntos - 1 : int64_t{q});
        if (barras) linea += "/1/1";
        if (azar() % 8 == 0) {  // the same point again, taken once
          linea += " " + std::to_string(q);
          offsets.push_back(3 * (q - 1));
        }
      }
      t.texto += linea + fin;
      juntarrepetidos(offsets);
      if (i < rompe && !t.esperado.agregarcaraoffsets(offsets)) ++t.descartadas;
    } else if (k == 15) {
      t.texto += std::string("# a comment \\") + fin;
    } else if (k == 16) {
      t.texto += std::string("vn 0 0 1 # and its comment") + fin;
    } else if (k == 17) {
      t.texto += std::string("vt 0.5 0.5") + fin + "g grupo" + fin;
    } else {
      t.texto += fin;
    }
  }
  return t;
}

// Guards the reading in runs side by side: the same points, records, normals, faces
// left out and box as the lines read one by one, also when the text breaks the rules late.
TEST(ObjLargo, ComoLasLineasUnaTrasOtra) {
  for (bool roto : {false, true})
    for (unsigned semilla : {1u, 2u}) {
      const TextoLargo t = textolargo(semilla, 300'000, roto);
      Modelo m;
      const ResultadoLectura r = objamodelo(t.texto, m);
      EXPECT_EQ(r.estado, roto ? Lectura::malformado : Lectura::bien);
      EXPECT_EQ(prueba::bits(m.puntos()), prueba::bits(t.esperado.puntos()));
      EXPECT_EQ(prueba::items(m.caras()), prueba::items(t.esperado.caras()));
      EXPECT_EQ(prueba::bits(m.normales()), prueba::bits(t.esperado.normales()));
      EXPECT_EQ(m.indicecaras(), t.esperado.indicecaras());
      if (!roto) {
        EXPECT_EQ(r.descartadas, t.descartadas);
        EXPECT_EQ(r.caja, t.caja);
      }
      // The index shares the points as the one-by-one store does.
      for (uint32_t o = 0; o < m.puntos().cuenta(); o += 3) {
        const Punto3 p = m.punto(o);
        ASSERT_EQ(m.buscarpunto(p.x, p.y, p.z), t.esperado.buscarpunto(p.x, p.y, p.z));
      }
    }
}

}  // namespace
}  // namespace vorlan
