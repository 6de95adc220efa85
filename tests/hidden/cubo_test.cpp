// The view cube: its bounds, projections and corners, which faces each cube face lists and
// in what order, its re-projection, and the order in which it is drawn around the model.
#include "hidden/cubo.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "caras.h"
#include "support/lienzograbado.h"

namespace vorlan {
namespace {

using prueba::LienzoGrabado;
using prueba::Trazo;

// Background passed to the cube's drawing calls. Polygons filled with it come from cube faces,
// which is how the drawing-order test tells them from the model's red ones.
constexpr Color fondo{240, 240, 240};

TEST(Cubo, DireccionesDeLasSeisCaras) {
  const CuboVistas cubo;
  // Each direction is the way a cube face looks, from its own plane in towards the model: [1] lies
  // at high z and looks along −z. Opposite faces are the pairs 0 and 5, 1 and 3, 2 and 4.
  const std::array<std::array<int, 3>, 6> esperadas{
      {{0, -1, 0}, {0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(cubo.cubovistas[i].direccion, esperadas[i]) << i;
  EXPECT_FALSE(cubo.mostrarcubo);
  EXPECT_EQ(cubo.cajamin, (Punto3{}));
  EXPECT_EQ(cubo.cajamax, (Punto3{}));
}

// `a` and `b` are the ends of the one line in the model, so they are its whole bounding box; `lo`
// and `hi` are the cube's expected corners.
struct CasoLimites {
  std::string nombre;
  Punto3 a, b, lo, hi;
};

class Limites : public ::testing::TestWithParam<CasoLimites> {};

TEST_P(Limites, CuboCentradoYUnaVezYMediaElLadoMayor) {
  const CasoLimites& c = GetParam();
  Modelo m;
  m.agregarlinea(c.a.x, c.a.y, c.a.z, c.b.x, c.b.y, c.b.z);
  CuboVistas cubo;
  calcularcaja(cubo, m);
  // The box has to be computed first, because the cube is sized from it. An empty tree will do
  // here: corners and projections depend on the box and the points, not on the faces.
  construircubo(cubo, m, Arbol{});
  const auto& cv = cubo.cubovistas;
  const Punto3 lo = c.lo, hi = c.hi;
  // [1] and [3] hold the eight corners; corner k of the one is above corner k of the other.
  EXPECT_EQ(cv[1].esquinas,
            (std::array<Punto3, 4>{
                {{lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}}));
  // The remaining faces are checked only for the coordinate that is constant over their plane, so
  // the order of their corners is not fixed by this test.
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(cv[3].esquinas[k], (Punto3{cv[1].esquinas[k].x, cv[1].esquinas[k].y, lo.z}));
    EXPECT_EQ(cv[0].esquinas[k].y, hi.y);
    EXPECT_EQ(cv[5].esquinas[k].y, lo.y);
    EXPECT_EQ(cv[2].esquinas[k].x, lo.x);
    EXPECT_EQ(cv[4].esquinas[k].x, hi.x);
  }
  // Each point flattened onto each face's plane.
  const Punto3 b = c.b;
  // Flattening replaces one coordinate and keeps the other two. In the "plano" case b = (10, 4, 0)
  // becomes (10, 9.5, 0) on face 0 and (−2.5, 4, 0) on face 2.
  const std::array<Punto3, 6> planos{{{b.x, hi.y, b.z},
                                      {b.x, b.y, hi.z},
                                      {lo.x, b.y, b.z},
                                      {b.x, b.y, lo.z},
                                      {hi.x, b.y, b.z},
                                      {b.x, lo.y, b.z}}};
  for (size_t i = 0; i < 6; ++i) {
    const ListaReales& p = cv[i].proyeccion;
    // Two points of three values each; the second point, `b`, starts at index 3.
    ASSERT_EQ(p.cuenta(), 6u);
    EXPECT_EQ((Punto3{p[3], p[4], p[5]}), planos[i]) << i;
  }
}

// In "plano" the extents are 10, 4 and 0, so the side is 1.5 × 10 = 15 on every axis, even the
// flat one. Around the centre (5, 2, 0), 7.5 each way gives −2.5 to 12.5, −5.5 to 9.5 and −7.5 to
// 7.5.
INSTANTIATE_TEST_SUITE_P(
    Cubo, Limites,
    ::testing::Values(
        CasoLimites{
            "unidad", {0, 0, 0}, {1, 1, 1}, {-0.25f, -0.25f, -0.25f}, {1.25f, 1.25f, 1.25f}},
        CasoLimites{"plano", {0, 0, 0}, {10, 4, 0}, {-2.5f, -5.5f, -7.5f}, {12.5f, 9.5f, 7.5f}}),
    [](const auto& info) { return info.param.nombre; });

// A model without points leaves the previous box alone, whether that is the initial zero box or,
// after `vaciar`, the one from the line. Minimum and maximum are taken axis by axis, so they need
// not be an end of the line.
TEST(Cubo, CajaDeUnModeloSinPuntosSeQuedaComoEstaba) {
  Modelo m;
  CuboVistas cubo;
  calcularcaja(cubo, m);
  EXPECT_EQ(cubo.cajamax, (Punto3{}));
  m.agregarlinea(-1, 2, -3, 4, -5, 6);
  calcularcaja(cubo, m);
  EXPECT_EQ(cubo.cajamin, (Punto3{-1, -5, -3}));
  EXPECT_EQ(cubo.cajamax, (Punto3{4, 2, 6}));
  m.vaciar();
  calcularcaja(cubo, m);
  EXPECT_EQ(cubo.cajamax, (Punto3{4, 2, 6}));
}

struct CasoVisibles {
  std::string nombre;
  std::vector<Punto3> cara;
  Punto3 normal;
  std::vector<size_t> listada;  // the cube faces that list it
};

class Visibles : public ::testing::TestWithParam<CasoVisibles> {};

TEST_P(Visibles, SeListaDondeLaCaraMiraALaCaraDelCubo) {
  Modelo m;
  const uint32_t c = prueba::agregarcara(m, GetParam().cara);
  // The expected lists follow from the normal, so a wrong winding in the case data must stop the
  // test here instead of showing up as a wrong list.
  ASSERT_EQ(prueba::normalde(m, c), GetParam().normal);
  Arbol arbol;
  rehacerarbol(arbol, m, m.indicecaras());
  CuboVistas cubo;
  calcularcaja(cubo, m);
  construircubo(cubo, m, arbol);
  std::vector<size_t> listada;
  for (size_t i = 0; i < 6; ++i) {
    // The list must hold the face exactly once or be empty; a face listed twice fails in the other
    // branch.
    if (cubo.cubovistas[i].visibles == std::vector<uint32_t>{c}) {
      listada.push_back(i);
    } else {
      EXPECT_TRUE(cubo.cubovistas[i].visibles.empty()) << i;
    }
  }
  EXPECT_EQ(listada, GetParam().listada);
}

// A cube face lists a face when its direction and the normal have a negative dot product. For
// "oblicua", (0.6, 0.8, 0) gives −0.8 with face 0 and −0.6 with face 4, while faces 1 and 3 give 0
// and, being edge-on, do not list it.
INSTANTIATE_TEST_SUITE_P(
    Cubo, Visibles,
    ::testing::Values(
        CasoVisibles{"masz", prueba::cuadrado(0, 0, 0, 10, false), {0, 0, 1}, {1}},
        CasoVisibles{"menosz", prueba::cuadrado(0, 0, 0, 10, true), {0, 0, -1}, {3}},
        CasoVisibles{"masx", {{10, 0, 0}, {10, 10, 0}, {10, 10, 10}, {10, 0, 10}}, {1, 0, 0}, {4}},
        CasoVisibles{"menosy", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, {0, -1, 0}, {5}},
        CasoVisibles{
            "oblicua", {{0, 0, 0}, {0, 0, 10}, {8, -6, 10}, {8, -6, 0}}, {0.6f, 0.8f, 0}, {0, 4}}),
    [](const auto& info) { return info.param.nombre; });

TEST(Cubo, VisiblesDeAtrasAdelanteVistoDesdeLaCara) {
  // The first face added becomes the root, so the two rounds put the other square once in front of
  // it and once behind. The painting order must not depend on that.
  for (bool lejanaprimero : {true, false}) {
    Modelo m;
    const auto z0 = prueba::cuadrado(0, 0, 0, 10, false), z5 = prueba::cuadrado(0, 0, 5, 10, false);
    const uint32_t a = prueba::agregarcara(m, lejanaprimero ? z0 : z5);
    const uint32_t b = prueba::agregarcara(m, lejanaprimero ? z5 : z0);
    Arbol arbol;
    rehacerarbol(arbol, m, m.indicecaras());
    CuboVistas cubo;
    calcularcaja(cubo, m);
    construircubo(cubo, m, arbol);
    // [1] looks along −z from z = high: the square at z = 0 is the farther one.
    const std::vector<uint32_t> esperada =
        lejanaprimero ? std::vector<uint32_t>{a, b} : std::vector<uint32_t>{b, a};
    EXPECT_EQ(cubo.cubovistas[1].visibles, esperada) << lejanaprimero;
  }
}

// A closed box from 0 to 10 with outward normals: each cube face lists one of its faces.
struct CuboCerrado {
  Modelo m;
  Arbol arbol;
  CuboVistas cubo;
  Vista vista;
  // The order matters: the tree needs the faces, and `construircubo` needs both the box and the
  // tree. The view is left unrotated, and nothing is projected until `transformar` is called.
  CuboCerrado() {
    prueba::agregarcara(m, prueba::cuadrado(0, 0, 0, 10, true));
    prueba::agregarcara(m, prueba::cuadrado(0, 0, 10, 10, false));
    prueba::agregarcara(m, {{0, 0, 0}, {0, 0, 10}, {0, 10, 10}, {0, 10, 0}});
    prueba::agregarcara(m, {{10, 0, 0}, {10, 10, 0}, {10, 10, 10}, {10, 0, 10}});
    prueba::agregarcara(m, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    prueba::agregarcara(m, {{0, 10, 0}, {0, 10, 10}, {10, 10, 10}, {10, 10, 0}});
    rehacerarbol(arbol, m, m.indicecaras());
    calcularcaja(cubo, m);
    construircubo(cubo, m, arbol);
    identidad(vista.matrizvista);
    traslacion(vista);
    vista.anchoimagen = 300;
    vista.altoimagen = 349;
  }
  void transformar() {
    transformarmodelo(vista, m);
    transformarcubo(cubo, vista);
  }
};

// While the cube is hidden, `transformarcubo` leaves the view copies untouched, so `mostrarcubo`
// has to be set before `transformar` for anything of the cube to be drawn.
TEST(Cubo, TransformarSoloConElCuboVisible) {
  CuboCerrado c;
  c.transformar();
  for (const CaraCubo& cara : c.cubo.cubovistas) {
    EXPECT_EQ(cara.proyeccionvista.cuenta(), 0u);
    EXPECT_EQ(cara.esquinasvista[0], (Punto3{}));
  }
  c.cubo.mostrarcubo = true;
  c.transformar();
  for (const CaraCubo& cara : c.cubo.cubovistas) {
    ASSERT_EQ(cara.proyeccionvista.cuenta(), cara.proyeccion.cuenta());
    // The start view has no rotation and only moves the model 300 along z, so every third value
    // grows by 300 and the x and y values stay the same.
    for (uint32_t i = 0; i < cara.proyeccion.cuenta(); ++i)
      EXPECT_EQ(cara.proyeccionvista[i], cara.proyeccion[i] + (i % 3 == 2 ? 300 : 0));
    for (size_t k = 0; k < 4; ++k) {
      const Punto3 e = cara.esquinas[k];
      EXPECT_EQ(cara.esquinasvista[k], (Punto3{e.x, e.y, e.z + 300}));
    }
  }
}

struct CasoOrden {
  std::string nombre;
  void (*girar)(Matriz&);
  std::vector<int> orden;  // cube faces by number, −1 for the model
};

class Orden : public ::testing::TestWithParam<CasoOrden> {};

// Which cube face drew each polygon, told by the polygons each one draws alone; the
// model's are shaded red.
TEST_P(Orden, TresCarasDetrasDelModeloYTresDelante) {
  CuboCerrado c;
  c.cubo.mostrarcubo = true;
  GetParam().girar(c.vista.matrizvista);
  c.transformar();
  // A closed box gives each cube face a single polygon. Once these six are known to differ, the
  // pixels alone identify the cube face that drew a polygon in the full picture.
  std::array<std::vector<Pixel>, 6> propios;
  for (size_t i = 0; i < 6; ++i) {
    LienzoGrabado solo;
    dibujarcaracubo(c.cubo.cubovistas[i], c.m, c.vista, solo, fondo);
    ASSERT_EQ(solo.de(Trazo::poligono).size(), 1u);
    propios[i] = solo.de(Trazo::poligono)[0].puntos;
    for (size_t j = 0; j < i; ++j) ASSERT_NE(propios[i], propios[j]);
  }
  LienzoGrabado lienzo;
  dibujarcaras(c.cubo, c.arbol, c.m, c.vista, lienzo, true, fondo);
  std::vector<int> orden;
  // The canvas records brush changes and polygons in one sequence, so a polygon's fill is the last
  // brush seen before it.
  Color brocha;
  for (const Trazo& t : lienzo.trazos) {
    if (t.tipo == Trazo::brocha) brocha = t.color;
    if (t.tipo != Trazo::poligono) continue;
    int quien = -1;
    if (brocha == fondo)
      quien = int(std::find(propios.begin(), propios.end(), t.puntos) - propios.begin());
    // Consecutive model polygons collapse into a single −1. Cube faces are never collapsed, so one
    // drawn twice would appear twice, and a model split around a cube face would show a second −1.
    if (orden.empty() || orden.back() != quien || quien != -1) orden.push_back(quien);
  }
  EXPECT_EQ(orden, GetParam().orden);
}

// In each row, opposite faces fall on different sides of the model: the first and last entries are
// a pair, as are the second and the fifth, and the third and the sixth. "desdeabajo" turns past a
// quarter turn, which swaps faces 1 and 3 between farthest and nearest.
INSTANTIATE_TEST_SUITE_P(
    Cubo, Orden,
    ::testing::Values(
        CasoOrden{"identidad", [](Matriz&) {}, {1, 5, 2, -1, 0, 4, 3}},
        CasoOrden{"inclinadaeny", [](Matriz& m) { rotarx(m, 0.2f); }, {1, 0, 4, -1, 5, 2, 3}},
        CasoOrden{"inclinadaenx", [](Matriz& m) { rotary(m, -0.2f); }, {1, 5, 4, -1, 0, 2, 3}},
        CasoOrden{"desdeabajo",
                  [](Matriz& m) { rotarx(m, std::numbers::pi_v<float> / 2 + 0.3f); },
                  {3, 0, 4, -1, 5, 2, 1}}),
    [](const auto& info) { return info.param.nombre; });

// "Aceptar" on an empty model, and on one with lines only, draws nothing of the cube.
TEST(Cubo, SinCarasNoSeDibujaNada) {
  for (bool conlineas : {false, true}) {
    Modelo m;
    if (conlineas) m.agregarlinea(0, 0, 0, 10, 10, 10);
    Arbol arbol;
    CuboVistas cubo;
    // The cube is switched on so that an empty recording can only come from the empty lists, not
    // from a hidden cube.
    cubo.mostrarcubo = true;
    calcularcaja(cubo, m);
    construircubo(cubo, m, arbol);
    for (const CaraCubo& cara : cubo.cubovistas) {
      EXPECT_TRUE(cara.visibles.empty());
      // The line's two points are still projected, as 2 × 3 values, although no face uses them.
      EXPECT_EQ(cara.proyeccion.cuenta(), conlineas ? 6u : 0u);
    }
    Vista vista;
    identidad(vista.matrizvista);
    transformarcubo(cubo, vista);
    LienzoGrabado lienzo;
    dibujarcaras(cubo, arbol, m, vista, lienzo, true, fondo);
    EXPECT_TRUE(lienzo.trazos.empty());
  }
}

TEST(Cubo, ReiniciarVaciaLasCarasYGuardaLasDirecciones) {
  CuboCerrado c;
  reiniciarcubo(c.cubo);
  const CuboVistas nuevo;
  for (size_t i = 0; i < 6; ++i) {
    const CaraCubo& cara = c.cubo.cubovistas[i];
    EXPECT_TRUE(cara.visibles.empty());
    EXPECT_EQ(cara.proyeccion.cuenta(), 0u);
    // An emptied list still holds one block, so a count of zero does not mean zero blocks.
    EXPECT_EQ(cara.proyeccion.bloques(), 1u);
    EXPECT_EQ(cara.proyeccionvista.cuenta(), 0u);
    EXPECT_EQ(cara.direccion, nuevo.cubovistas[i].direccion);
  }
}

// Regression: a face listed after the cube was built, whose points the cube's projections
// do not hold, was drawn from past the end of them.
TEST(Cubo, CaraSinProyeccionNoSeDibuja) {
  CuboCerrado c;
  const uint32_t nueva = prueba::agregarcara(c.m, prueba::cuadrado(20, 20, 20, 5, false));
  insertarcaras(c.arbol, c.m, std::vector<uint32_t>{nueva});
  CaraCubo& arriba = c.cubo.cubovistas[1];
  // This renews only `visibles`: the list is replaced, not extended, and now holds the box's face
  // at z = 10 and the new one. `proyeccion` still ends with the points known when the cube was
  // built, and `transformar` copies just those, so the new face must be skipped when drawing.
  ordenarcaras(arriba, c.m, c.arbol.raiz());
  ASSERT_EQ(arriba.visibles.size(), 2u);
  c.cubo.mostrarcubo = true;
  c.transformar();
  LienzoGrabado lienzo;
  dibujarcaracubo(arriba, c.m, c.vista, lienzo, fondo);
  EXPECT_EQ(lienzo.de(Trazo::poligono).size(), 1u);
}

}  // namespace
}  // namespace vorlan
