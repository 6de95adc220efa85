// The cutting plane from three points, and the section of the faces drawn by it.
#include "section/corte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "support/caras.h"
#include "support/lienzograbado.h"
#include "view/matriz.h"
#include "view/vista.h"

namespace vorlan {
namespace {

using prueba::LienzoGrabado;
using prueba::Trazo;

constexpr Color fondo{240, 240, 240};

struct Segmento {
  Pixel a, b;
  friend bool operator==(const Segmento&, const Segmento&) = default;
};

// The lines drawn, each as the move before it and its end, in order.
std::vector<Segmento> segmentos(const LienzoGrabado& lienzo) {
  std::vector<Segmento> r;
  Pixel desde;
  for (const Trazo& t : lienzo.trazos) {
    if (t.tipo == Trazo::mover) desde = t.puntos[0];
    if (t.tipo == Trazo::linea) r.push_back({desde, t.puntos[0]});
  }
  return r;
}

// The same segments without regard to order or direction.
std::vector<std::pair<int, int>> comoconjunto(std::vector<Segmento> s) {
  std::vector<std::pair<int, int>> r;
  for (Segmento& g : s) {
    auto a = std::pair{g.a.x, g.a.y}, b = std::pair{g.b.x, g.b.y};
    if (b < a) std::swap(a, b);
    r.push_back({a.first * 1000 + a.second, b.first * 1000 + b.second});
  }
  std::sort(r.begin(), r.end());
  return r;
}

// A model seen under the start-up view after opening a file: identity block and the
// translation (0, 0, 300), so view = world + (0, 0, 300).
class CorteTest : public ::testing::Test {
 protected:
  Modelo modelo;
  Vista vista;
  LienzoGrabado imagen2{{327, 349}};

  void cara(const std::vector<Punto3>& puntos) { prueba::agregarcara(modelo, puntos); }
  const LienzoGrabado& cortar(PlanoCorte plano = {}) {
    identidad(vista.matrizvista);
    traslacion(vista);
    transformarmodelo(vista, modelo);
    imagen2.trazos.clear();
    dibujarcorte(plano, modelo, vista.puntosvista, vista.escala, imagen2, fondo);
    return imagen2;
  }
  // A cube of side 20 around the origin, its faces parallel to the axes.
  void cubo() {
    const float a = -10, b = 10;
    cara({{a, a, a}, {a, b, a}, {b, b, a}, {b, a, a}});
    cara({{a, a, b}, {b, a, b}, {b, b, b}, {a, b, b}});
    cara({{a, a, a}, {b, a, a}, {b, a, b}, {a, a, b}});
    cara({{a, b, a}, {a, b, b}, {b, b, b}, {b, b, a}});
    cara({{a, a, a}, {a, a, b}, {a, b, b}, {a, b, a}});
    cara({{b, a, a}, {b, b, a}, {b, b, b}, {b, a, b}});
  }
  // A U in the plane z = 0, its arms up to y = 30, its first point on the base.
  void letrau() {
    cara({{15, 0, 0},
          {30, 0, 0},
          {30, 30, 0},
          {20, 30, 0},
          {20, 10, 0},
          {10, 10, 0},
          {10, 30, 0},
          {0, 30, 0},
          {0, 0, 0}});
  }
};

TEST_F(CorteTest, UnCuboDeLado20DaElCuadradoDeSusCuatroLados) {
  cubo();
  modelo.agregarlinea(-50, 0, -50, 50, 0, 50);  // lines take no part
  const LienzoGrabado& l = cortar();
  // Cleared first in the background colour, then drawn in lime.
  ASSERT_GE(l.trazos.size(), 5u);
  EXPECT_EQ(l.trazos[1].color, fondo);
  EXPECT_EQ(l.trazos[2].color, fondo);
  EXPECT_EQ(l.trazos[3].puntos, (std::vector<Pixel>{{0, 0}, {327, 349}}));
  EXPECT_EQ(l.trazos[4].color, lima);
  EXPECT_EQ(l.de(Trazo::pluma).size(), 2u);
  // The centre of a 327 × 349 picture is (163, 174).
  const std::vector<Segmento> cuadrado{{{153, 164}, {173, 164}},
                                       {{153, 184}, {173, 184}},
                                       {{153, 164}, {153, 184}},
                                       {{173, 164}, {173, 184}}};
  EXPECT_EQ(comoconjunto(segmentos(l)), comoconjunto(cuadrado));
}

// The section is drawn at the main view's scale: zoomed in 2.5 times, the square of side 20
// is 50 pixels across.
TEST_F(CorteTest, ALaEscalaDeLaVistaPrincipal) {
  cubo();
  vista.escala = 2.5;
  const std::vector<Segmento> cuadrado{{{138, 149}, {188, 149}},
                                       {{138, 199}, {188, 199}},
                                       {{138, 149}, {138, 199}},
                                       {{188, 149}, {188, 199}}};
  EXPECT_EQ(comoconjunto(segmentos(cortar())), comoconjunto(cuadrado));
}

TEST_F(CorteTest, UnaCaraParalelaCuentaEnElPlanoDentroDeLaBanda) {
  const struct {
    float z;
    size_t segmentos;
  } casos[] = {{0.005f, 4}, {-0.005f, 4}, {0.02f, 0}, {-0.02f, 0}};
  for (const auto& c : casos) {
    modelo.vaciar();
    cara({{-10, -10, c.z}, {10, -10, c.z}, {10, 10, c.z}, {-10, 10, c.z}});
    const std::vector<Segmento> s = segmentos(cortar());
    EXPECT_EQ(s.size(), c.segmentos) << c.z;
    // The whole outline, back to the first corner.
    if (!s.empty()) {
      EXPECT_EQ(s.front().a, (Pixel{153, 164})) << c.z;
      EXPECT_EQ(s.back().b, (Pixel{153, 164})) << c.z;
    }
  }
}

TEST_F(CorteTest, UnaUCortadaPorSusBrazosDaTresSegmentosEnOrdenDelBorde) {
  letrau();
  const PlanoCorte horizontal{{0, 1, 0}, {0, 20, 300}};
  // Across the right arm, across the gap between the arms, across the left arm.
  EXPECT_EQ(segmentos(cortar(horizontal)),
            (std::vector<Segmento>{
                {{193, 194}, {183, 194}}, {{183, 194}, {173, 194}}, {{173, 194}, {163, 194}}}));
}

TEST_F(CorteTest, CambiarElSignoDeLaNormalNoCambiaNada) {
  cubo();
  letrau();
  for (const PlanoCorte& plano : {PlanoCorte{}, PlanoCorte{{0, 1, 0}, {0, 20, 300}},
                                  PlanoCorte{{0.6f, 0, 0.8f}, {1, 2, 301}}}) {
    const std::vector<Trazo> antes = cortar(plano).trazos;
    const PlanoCorte opuesto{{-plano.normalcorte.x, -plano.normalcorte.y, -plano.normalcorte.z},
                             plano.puntocorte};
    const std::vector<Trazo> despues = cortar(opuesto).trazos;
    EXPECT_FALSE(segmentos(cortar(plano)).empty());
    ASSERT_EQ(antes.size(), despues.size());
    for (size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(antes[i].puntos, despues[i].puntos) << i;
  }
}

TEST(PlanoCorte, TresPuntosDanLaNormalYElPrimero) {
  const struct {
    Punto3 p1, p2, p3;
    std::optional<Punto3> normal;
  } casos[] = {
      {{0, 0, 300}, {10, 0, 300}, {0, 10, 300}, Punto3{0, 0, 1}},
      {{0, 0, 300}, {0, 10, 300}, {10, 0, 300}, Punto3{0, 0, -1}},
      {{5, 0, 0}, {5, 0, 7}, {5, 3, 0}, Punto3{-1, 0, 0}},
      // The test is of angles, not sizes: tiny and huge triangles alike.
      {{0, 0, 0}, {1e-4f, 0, 0}, {0, 0, 1e-4f}, Punto3{0, -1, 0}},
      {{1e6f, 0, 0}, {2e6f, 0, 0}, {1e6f, 1e6f, 0}, Punto3{0, 0, 1}},
      // On one line, two equal, all equal, nearly on one line.
      {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, std::nullopt},
      {{1, 2, 3}, {1, 2, 3}, {4, 5, 7}, std::nullopt},
      {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, std::nullopt},
      {{0, 0, 0}, {1000, 0, 0}, {2000, 1e-4f, 0}, std::nullopt},
      // A cross product beyond the range of a float gives no plane rather than an endless one.
      {{0, 0, 0}, {3e30f, 0, 0}, {0, 3e30f, 0}, std::nullopt},
  };
  for (const auto& c : casos) {
    const std::optional<PlanoCorte> p = planocorte(c.p1, c.p2, c.p3);
    ASSERT_EQ(p.has_value(), c.normal.has_value()) << c.p2.x << " " << c.p3.y;
    if (!p) continue;
    EXPECT_EQ(p->normalcorte, *c.normal);
    EXPECT_EQ(p->puntocorte, c.p1);
  }
}

}  // namespace
}  // namespace vorlan
