// Selecting: the face picked at a pixel is the one a z-buffer shows there, pieces and copies
// included; lines are picked within 5 pixels; a rectangle takes what lies wholly inside; and
// what is selected is drawn outlined and thicker.
#include "hidden/eleccion.h"

#include <gtest/gtest.h>

#include <numbers>
#include <random>

#include "formas.h"
#include "hidden/cubo.h"
#include "hidden/edicion.h"
#include "support/zbuffer.h"
#include "view/lineas.h"
#include "view/raster.h"

namespace vorlan {
namespace {

constexpr int lado = 200;

void verdesde(Vista& v, const Modelo& m, float ax, float ay) {
  identidad(v.matrizvista);
  rotarx(v.matrizvista, ax);
  rotary(v.matrizvista, ay);
  traslacion(v);
  v.anchoimagen = v.altoimagen = lado;
  transformarmodelo(v, m);
}

// Scenes whose faces cut one another, some of them moved (their copies cut again): wherever
// the z-buffer can tell, the pick is the face it shows, and nothing on the background.
TEST(CaraEnPixel, EsLaQueMuestraElZBuffer) {
  for (unsigned semilla = 1; semilla <= 6; ++semilla) {
    prueba::EscenaAlAzar escena(semilla);
    auto& [azar, m, arbol] = escena;
    std::vector<uint32_t> movidas;
    for (uint32_t c : m.carasvivas())
      if (azar() % 4 == 0) movidas.push_back(c);
    ASSERT_FALSE(
        transformarelegidos(m, &arbol, movidas, {}, desplazamiento({7, -5, 3}), false).negativa);
    std::uniform_real_distribution<float> angulo(-std::numbers::pi_v<float>,
                                                 std::numbers::pi_v<float>);
    Vista v;
    verdesde(v, m, angulo(azar), angulo(azar));
    const prueba::ZBuffer z(m, v, {lado, lado});
    int comprobados = 0, piezas = 0;
    for (int y = 0; y < lado; y += 3)
      for (int x = 0; x < lado; x += 3) {
        const prueba::ZBuffer::Frente f = z.frente(x, y);
        if (f.dudoso) continue;
        ++comprobados;
        ASSERT_EQ(caraenpixel(arbol, m, v, x, y), f.cara) << semilla << " at " << x << ", " << y;
      }
    for (uint32_t c = 0; c < m.caras().cuenta(); c += 2 + uint32_t(m.cara(c).vertices.size()))
      piezas += m.viva(c) && m.origen(c) != c;
    EXPECT_GT(comprobados, lado * lado / 9 / 4);
    EXPECT_GT(piezas, 0);  // there were pieces to pick through
  }
}

TEST(LineaEnPixel, LaMasCercanaAMenosDeCincoPixeles) {
  Modelo m;
  m.agregarlinea(-50, 0, 0, 50, 0, 0);  // row 100 of the view from the front
  m.agregarlinea(-50, 3, 0, 50, 3, 0);  // row 103
  m.agregarlinea(-50, 8, 0, 50, 8, 0);  // row 108, deleted
  m.borrar({}, std::vector<uint32_t>{2});
  Vista v;
  verdesde(v, m, 0, 0);
  struct Caso {
    int x, y;
    std::optional<uint32_t> linea;
  };
  for (const Caso& c : {Caso{100, 100, 0}, Caso{100, 101, 0}, Caso{100, 102, 1}, Caso{100, 107, 1},
                        Caso{100, 108, 1}, Caso{100, 109, std::nullopt}, Caso{155, 100, 0},
                        Caso{156, 100, std::nullopt}, Caso{47, 97, 0}})
    EXPECT_EQ(lineaenpixel(m, v, c.x, c.y), c.linea) << c.x << ", " << c.y;
}

TEST(EnRectangulo, LoQueQuedaDentroEntero) {
  Modelo m;
  const uint32_t izquierda =
      m.agregarcara(std::vector<Punto3>{{-60, -10, 0}, {-40, -10, 0}, {-40, 10, 0}}, false);
  const uint32_t derecha =
      m.agregarcara(std::vector<Punto3>{{40, -10, 0}, {60, -10, 0}, {60, 10, 0}}, false);
  const uint32_t borrada =
      m.agregarcara(std::vector<Punto3>{{-55, 0, 5}, {-45, 0, 5}, {-45, 5, 5}}, false);
  m.agregarlinea(-50, -5, 0, -45, 0, 0);
  m.agregarlinea(-50, -5, 0, 50, 0, 0);  // reaches out of the left half
  m.borrar(std::vector<uint32_t>{borrada}, {});
  Vista v;
  verdesde(v, m, 0, 0);
  // The left triangle spans pixels 40 … 60 by 90 … 110; the corners are taken in either order.
  const Dentro justo = enrectangulo(m, v, {60, 110}, {40, 90});
  EXPECT_EQ(justo.caras, std::vector<uint32_t>{izquierda});
  EXPECT_EQ(justo.lineas, std::vector<uint32_t>{0});
  EXPECT_TRUE(enrectangulo(m, v, {41, 90}, {60, 110}).caras.empty());
  const Dentro todo = enrectangulo(m, v, {0, 0}, {199, 199});
  EXPECT_EQ(todo.caras, (std::vector<uint32_t>{izquierda, derecha}));
  EXPECT_EQ(todo.lineas, (std::vector<uint32_t>{0, 1}));
}

// Regression guard for an outlined face handing its pen on: the next face, unselected, keeps
// the canvas's black outline. In both modes only selected faces show colorresalte.
TEST(Resalte, LasCarasElegidasConSuColorYLasLineasMasAnchas) {
  Modelo m;
  const uint32_t a = m.agregarcara(
      std::vector<Punto3>{{-60, -20, 0}, {-20, -20, 0}, {-20, 20, 0}, {-60, 20, 0}}, false);
  m.agregarcara(std::vector<Punto3>{{20, -20, 0}, {60, -20, 0}, {60, 20, 0}, {20, 20, 0}}, false);
  m.agregarlinea(-80, 60.5f, 0, 80, 60.5f, 0);
  Arbol arbol;
  rehacerarbol(arbol, m, m.indicecaras());
  Vista v;
  verdesde(v, m, std::numbers::pi_v<float>, 0);  // from the side the faces turn to
  const Color fondo{240, 240, 240};
  for (const bool sombrear : {false, true}) {
    Raster r({lado, lado});
    r.colorbrocha(fondo);
    r.colorpluma(fondo);
    r.rectangulo(0, 0, lado, lado);
    r.colorpluma(negro);
    CuboVistas cubo;
    const std::vector<uint32_t> elegidas{a};
    dibujarcaras(cubo, arbol, m, v, r, sombrear, fondo, elegidas);
    r.colorpluma(negro);
    dibujarlineas(m, v, r, std::vector<uint32_t>{0});
    int resaltadas[2] = {0, 0}, negras = 0;
    for (int y = 70; y < 130; ++y)
      for (int x = 0; x < lado; ++x) {
        const Color c = r.color(x, y);
        if (c == colorresalte) ++resaltadas[x >= 100];
        if (x >= 100 && c == negro) ++negras;
      }
    EXPECT_GT(resaltadas[0], 100) << sombrear;
    EXPECT_EQ(resaltadas[1], 0) << sombrear;
    EXPECT_EQ(negras > 0, !sombrear) << sombrear;
    // The line at view y −60.5, row 39, three rows wide.
    for (int y : {38, 39, 40}) EXPECT_EQ(r.color(100, y), colorresalte) << sombrear << " " << y;
    EXPECT_EQ(r.color(100, 41), fondo);
  }
}

}  // namespace
}  // namespace vorlan
