// The depth-buffer painter against the tree's painter: random scenes and tori, shaded and in
// hidden line, with and without the view cube; on one thread as on all; through any canvas.
#include "hidden/profundidad.h"

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <numbers>
#include <random>
#include <string>

#include "formas.h"
#include "support/zbuffer.h"
#include "view/raster.h"

namespace vorlan {
namespace {

constexpr Color fondo{240, 240, 240};

struct Escena {
  Modelo m;
  Arbol arbol;
  CuboVistas cubo;
  Vista v;
};

// The model of `hacer`, its tree and cube, seen turned by a random view in a picture this size.
void preparar(Escena& e, void (*hacer)(Modelo&), Tamano t, unsigned semilla) {
  hacer(e.m);
  ASSERT_TRUE(rehacerarbol(e.arbol, e.m, e.m.indicecaras()));
  calcularcaja(e.cubo, e.m);
  construircubo(e.cubo, e.m, e.arbol);
  identidad(e.v.matrizvista);
  std::mt19937 azar(semilla);
  std::uniform_real_distribution<float> angulo(-std::numbers::pi_v<float>,
                                               std::numbers::pi_v<float>);
  rotarx(e.v.matrizvista, angulo(azar));
  rotary(e.v.matrizvista, angulo(azar));
  traslacion(e.v);
  e.v.anchoimagen = t.ancho;
  e.v.altoimagen = t.alto;
  transformarmodelo(e.v, e.m);
}

Raster fondode(Tamano t) {
  Raster r(t);
  r.colorpluma(fondo);
  r.colorbrocha(fondo);
  r.rectangulo(0, 0, t.ancho, t.alto);
  r.colorpluma(negro);
  return r;
}

void escenas(Modelo& m, bool secortan, bool noconvexas) {
  for (unsigned s = 1; s <= 4; ++s) {
    std::mt19937 azar(s);
    prueba::escenaalazar(m, azar, secortan, noconvexas);
  }
}

struct CasoProfundidad {
  std::string nombre;
  void (*hacer)(Modelo&);
  Tamano tamano;
  int sombreados;  // the fewest pixels of shaded faces a comparison must look at
};

void PrintTo(const CasoProfundidad& c, std::ostream* os) {
  *os << c.nombre;
}

class Profundidad : public ::testing::TestWithParam<CasoProfundidad> {};

// Guards the depth-buffer picture: away from the faces' edges and from near ties of depth it
// is the tree painter's, shaded and hidden-line, with the view cube's six faces ordered
// around the model as the tree's picture orders them. On a failure the depth buffer's
// picture goes to profundidad_<case>.out.png and the painter's, marked, to .diff.png.
TEST_P(Profundidad, ComoElPintorLejosDeLasAristas) {
  const CasoProfundidad& c = GetParam();
  for (unsigned vista = 1; vista <= 2; ++vista) {
    Escena e;
    preparar(e, c.hacer, c.tamano, vista);
    for (bool cubo : {false, true}) {
      e.cubo.mostrarcubo = cubo;
      transformarcubo(e.cubo, e.v);
      std::vector<const ListaReales*> proyecciones;
      if (cubo)
        for (const CaraCubo& cara : e.cubo.cubovistas)
          proyecciones.push_back(&cara.proyeccionvista);
      for (bool sombrear : {true, false}) {
        Raster pintor = fondode(c.tamano), profundidad = fondode(c.tamano);
        dibujarcaras(e.cubo, e.arbol, e.m, e.v, pintor, sombrear, fondo);
        dibujarporprofundidad(e.cubo, e.m, e.v, profundidad, sombrear, fondo);
        const std::string nombre = "profundidad_" + c.nombre;
        const prueba::ComparacionZ r =
            prueba::compararlejosdearistas(e.m, e.v, profundidad, pintor, nombre, proyecciones);
        EXPECT_EQ(r.distintos, 0) << "view " << vista << (cubo ? " with" : " without")
                                  << " the cube, " << (sombrear ? "shaded" : "hidden-line")
                                  << ": see " << nombre << ".diff.png";
        EXPECT_GT(r.comprobados, c.tamano.ancho * c.tamano.alto / 50);
        if (sombrear) {
          EXPECT_GT(r.sombreados, c.sombreados);
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Escenas, Profundidad,
    ::testing::Values(
        CasoProfundidad{"aparte", [](Modelo& m) { escenas(m, false, false); }, {200, 200}, 10},
        CasoProfundidad{"secortan", [](Modelo& m) { escenas(m, true, false); }, {200, 200}, 10},
        CasoProfundidad{"noconvexas", [](Modelo& m) { escenas(m, true, true); }, {200, 200}, 10},
        // Larger than the picture, so that the tube hides itself over faces many pixels wide.
        CasoProfundidad{
            "toro", [](Modelo& m) { prueba::toro(m, 12, 18, 300, 105); }, {300, 240}, 2000},
        CasoProfundidad{
            "toroestrecho", [](Modelo& m) { prueba::toro(m, 16, 24, 300, 60); }, {300, 240}, 500}),
    [](const auto& info) { return info.param.nombre; });

// A canvas that lays a calco as every canvas may: through rectangles, one a run of a row.
class LienzoSinCalco final : public Lienzo {
 public:
  explicit LienzoSinCalco(Raster& r) : r_(r) {}
  void colorpluma(Color c) override { r_.colorpluma(c); }
  void modopluma(ModoPluma m) override { r_.modopluma(m); }
  void colorbrocha(Color c) override { r_.colorbrocha(c); }
  void rectangulo(int x1, int y1, int x2, int y2) override { r_.rectangulo(x1, y1, x2, y2); }
  void moverA(int x, int y) override { r_.moverA(x, y); }
  void lineaA(int x, int y) override { r_.lineaA(x, y); }
  void poligono(std::span<const Pixel> p) override { r_.poligono(p); }
  void polilinea(std::span<const Pixel> p) override { r_.polilinea(p); }
  Tamano tamano() const override { return r_.tamano(); }
  void redimensionar(Tamano t) override { r_.redimensionar(t); }

 private:
  Raster& r_;
};

// The picture does not depend on the threads that painted it (ties of depth included), nor
// on the canvas it is laid on.
TEST(Profundidad, IgualConUnHiloYEnCualquierLienzo) {
  const Tamano t{300, 240};
  Escena e;
  preparar(
      e, [](Modelo& m) { prueba::toro(m, 60, 90, 100, 35); }, t, 3);
  for (bool sombrear : {true, false}) {
    Raster todos = fondode(t), uno = fondode(t), otro = fondode(t);
    dibujarporprofundidad(e.cubo, e.m, e.v, todos, sombrear, fondo);
    {
      const tbb::global_control hilo(tbb::global_control::max_allowed_parallelism, 1);
      dibujarporprofundidad(e.cubo, e.m, e.v, uno, sombrear, fondo);
    }
    LienzoSinCalco lienzo(otro);
    dibujarporprofundidad(e.cubo, e.m, e.v, lienzo, sombrear, fondo);
    int distintos = 0, pintados = 0;
    for (int y = 0; y < t.alto; ++y)
      for (int x = 0; x < t.ancho; ++x) {
        distintos += todos.color(x, y) != uno.color(x, y) || todos.color(x, y) != otro.color(x, y);
        pintados += todos.color(x, y) != fondo;
      }
    EXPECT_EQ(distintos, 0) << (sombrear ? "shaded" : "hidden-line");
    EXPECT_GT(pintados, 1000);
  }
}

}  // namespace
}  // namespace vorlan
