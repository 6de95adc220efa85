// Zoom, pan and framing as scene commands: every drawing follows the scale and the pivot,
// and opening frames the models that would not show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "escena/nucleo.h"
#include "escena/ventanasinpantalla.h"
#include "support/caras.h"
#include "support/mandar.h"
#include "support/ventanafalsa.h"
#include "view/navegacion.h"

namespace vorlan {
namespace {

using prueba::mandar;
using prueba::Trazo;

// A box of faces with outward normals between two corners, and a line across it.
void caja(Modelo& m, Punto3 a, Punto3 b) {
  const std::vector<std::vector<Punto3>> caras{
      {{a.x, a.y, a.z}, {a.x, b.y, a.z}, {b.x, b.y, a.z}, {b.x, a.y, a.z}},
      {{a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}},
      {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}},
      {{a.x, b.y, a.z}, {a.x, b.y, b.z}, {b.x, b.y, b.z}, {b.x, b.y, a.z}},
      {{a.x, a.y, a.z}, {a.x, a.y, b.z}, {a.x, b.y, b.z}, {a.x, b.y, a.z}},
      {{b.x, a.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}, {b.x, a.y, b.z}}};
  for (const auto& c : caras) prueba::agregarcara(m, c);
  m.agregarlinea(a.x, b.y, a.z, b.x, a.y, b.z);
}

Punto3 doble(Punto3 p, Punto3 pivote) {
  return {2 * (p.x - pivote.x), 2 * (p.y - pivote.y), 2 * (p.z - pivote.z)};
}

struct Escenario {
  prueba::VentanaFalsa ventana;
  Nucleo nucleo{ventana};
  Escena& e = nucleo.escena;
  prueba::ImagenesGrabadas& imagenes = ventana.grabadas();

  // The box, the view cube on, the section following every repaint, the view turned.
  void preparar(Punto3 a, Punto3 b) {
    caja(e.modelo, a, b);
    rehacerarbol(e.arbol, e.modelo, e.modelo.indicecaras());
    e.ligar = true;
    mandar(nucleo, "cubo si");
    rotarx(e.vista.matrizvista, 0.5f);
    rotary(e.vista.matrizvista, -0.375f);
  }
  void dibujar() {
    for (prueba::LienzoGrabado* l :
         {&imagenes.grabadomapa(), &imagenes.grabadoimagen1(), &imagenes.grabadoimagen2()})
      l->trazos.clear();
    traslacion(e.vista);
    nucleo.transformar();
    nucleo.dibujar2();
  }
};

bool iguales(const std::vector<Trazo>& a, const std::vector<Trazo>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Trazo& s, const Trazo& t) {
    return s.tipo == t.tipo && s.color == t.color && s.modopluma == t.modopluma &&
           s.puntos == t.puntos;
  });
}

// Every drawing goes through the view's mapping: the scene at twice the scale about a pivot
// is the scene of the model doubled about that pivot, pixel for pixel — the faces, the
// view cube, the lines, the marker and the section.
TEST(Navegacion, ElDibujoAlDobleEsElDelModeloDoblado) {
  const Punto3 pivote{3, -2, 4}, a{-6, -5, -4}, b{10, 8, 9};
  Escenario ampliado, doblado;
  ampliado.preparar(a, b);
  doblado.preparar(doble(a, pivote), doble(b, pivote));
  ampliado.e.vista.escala = 2;
  ampliado.e.vista.pivote = pivote;
  ampliado.e.vista.centrox = 7.5f;
  ampliado.e.vista.centroy = -4;
  doblado.e.vista.centrox = 15;
  doblado.e.vista.centroy = -8;
  for (size_t i = 0; i < doblado.e.plano.marcaplano.size(); ++i)
    doblado.e.plano.marcaplano[i] = doble(ampliado.e.plano.marcaplano[i], pivote);
  // The cutting plane at view depth 305 through the turned box, doubled in view space.
  ampliado.e.corte = {{0, 0, 1}, {0, 0, 305}};
  doblado.e.corte = {{0, 0, 1}, {0, 0, 610}};
  doblado.e.vista.distancia = 600;
  ampliado.dibujar();
  doblado.dibujar();

  auto& am = ampliado.imagenes;
  auto& dm = doblado.imagenes;
  EXPECT_GT(am.grabadomapa().de(Trazo::poligono).size(), 6u) << "faces and cube faces";
  EXPECT_EQ(am.grabadomapa().de(Trazo::linea).size(), 1u);
  EXPECT_EQ(am.grabadoimagen1().de(Trazo::polilinea).size(), 1u) << "the marker";
  EXPECT_GT(am.grabadoimagen2().de(Trazo::linea).size(), 3u) << "the section";
  EXPECT_TRUE(iguales(am.grabadomapa().trazos, dm.grabadomapa().trazos));
  EXPECT_TRUE(iguales(am.grabadoimagen1().trazos, dm.grabadoimagen1().trazos));
  EXPECT_TRUE(iguales(am.grabadoimagen2().trazos, dm.grabadoimagen2().trazos));
}

class NavegacionTest : public ::testing::Test {
 protected:
  prueba::VentanaFalsa ventana;
  Nucleo nucleo{ventana};
  Vista& vista = nucleo.escena.vista;
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / ("vorlan-encuadre-" + std::to_string(::getpid()));

  void SetUp() override { std::filesystem::create_directories(carpeta); }
  void TearDown() override { std::filesystem::remove_all(carpeta); }

  // A triangle with the given corners as an OBJ file.
  std::string obj(const char* nombre, Punto3 a, Punto3 b, Punto3 c) {
    const auto ruta = carpeta / nombre;
    std::ofstream f(ruta);
    for (Punto3 p : {a, b, c}) f << "v " << p.x << " " << p.y << " " << p.z << "\n";
    f << "f 1 2 3\n";
    return ruta.string();
  }
  int repintados() { return ventana.grabadas().mostrados; }
};

// A model that would show as a dot or not wholly is framed on opening; one that shows well
// at the zoom of the moment keeps the view, which New does not change either.
TEST_F(NavegacionTest, AbrirEncuadraLoQueNoSeVeria) {
  const struct {
    const char* nombre;
    Punto3 a, b, c;
    bool encuadra;
  } casos[] = {
      {"casa.obj", {-40, -30, 0}, {40, -30, 0}, {0, 50, 10}, false},
      {"conejo.obj", {-0.09f, 0.03f, -0.06f}, {0.06f, 0.19f, 0.06f}, {0, 0.1f, 0}, true},
      {"lejos.obj", {5000, 5000, 0}, {5040, 5000, 0}, {5000, 5030, 0}, true},
      {"enorme.obj", {-10000, 0, 0}, {10000, 0, 0}, {0, 5000, 2000}, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    mandar(nucleo, "tamano-real");
    ASSERT_TRUE(mandar(nucleo, "abrir " + obj(c.nombre, c.a, c.b, c.c)).hizo());
    if (!c.encuadra) {
      EXPECT_EQ(vista.escala, 1);
      EXPECT_EQ(vista.pivote, (Punto3{}));
      continue;
    }
    // The box spans 90 % of the 300 pixels of the view's smaller side, centred.
    const Caja caja{{std::min({c.a.x, c.b.x, c.c.x}), std::min({c.a.y, c.b.y, c.c.y}),
                     std::min({c.a.z, c.b.z, c.c.z})},
                    {std::max({c.a.x, c.b.x, c.c.x}), std::max({c.a.y, c.b.y, c.c.y}),
                     std::max({c.a.z, c.b.z, c.c.z})}};
    const double ancho = caja.maximo.x - caja.minimo.x, alto = caja.maximo.y - caja.minimo.y;
    EXPECT_NEAR(std::max(ancho, alto) * vista.escala, 270, 1e-3);
    EXPECT_NEAR(vista.pivote.x, (caja.minimo.x + caja.maximo.x) / 2, 1e-6 * ancho);
    EXPECT_FALSE(pideencuadre(vista, caja, {300, 349})) << "framed, it shows well";
  }
  const double escala = vista.escala;
  mandar(nucleo, "nuevo");
  EXPECT_EQ(vista.escala, escala);
}

// A file opened at a zoom at which it shows well keeps that zoom: models of one size open
// at one scale.
TEST_F(NavegacionTest, AbrirConservaUnZoomAlQueElModeloSeVe) {
  ASSERT_TRUE(mandar(nucleo, "abrir " + obj("a.obj", {0, 0, 0}, {1, 0, 0}, {0, 1, 0})).hizo());
  const double escala = vista.escala;
  EXPECT_NEAR(escala, 270, 1e-9);
  ASSERT_TRUE(
      mandar(nucleo, "abrir " + obj("b.obj", {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0})).hizo());
  EXPECT_EQ(vista.escala, escala);
}

TEST_F(NavegacionTest, LasOrdenesDeLaVistaRepintanYRespetanLosLimites) {
  mandar(nucleo, "linea -40,-40,40 40,40,40");
  int antes = repintados();
  mandar(nucleo, "rueda 2 -140 -154");  // at pixel (10, 20) of the 300 × 349 view
  EXPECT_DOUBLE_EQ(vista.escala, 1.5625);
  EXPECT_EQ(repintados(), antes + 1);
  mandar(nucleo, "alejar");
  mandar(nucleo, "alejar");
  EXPECT_DOUBLE_EQ(vista.escala, 1);
  mandar(nucleo, "desplazar 5 0");
  EXPECT_EQ(vista.matrizvista.m[12], vista.centrox) << "the translation is copied in";
  EXPECT_EQ(repintados(), antes + 4);

  ASSERT_TRUE(mandar(nucleo, "escala 1e6").hizo());
  EXPECT_EQ(vista.escala, escalamaxima);
  antes = repintados();
  mandar(nucleo, "acercar");
  mandar(nucleo, "rueda 1 -50 -74");
  EXPECT_EQ(vista.escala, escalamaxima);
  EXPECT_EQ(repintados(), antes) << "a step beyond the bound does nothing";
  EXPECT_FALSE(mandar(nucleo, "escala 0").hizo());
  EXPECT_FALSE(mandar(nucleo, "escala 2e6").hizo());
  EXPECT_EQ(vista.escala, escalamaxima);

  mandar(nucleo, "encuadrar");
  EXPECT_EQ(vista.pivote, (Punto3{0, 0, 40}));
  EXPECT_DOUBLE_EQ(vista.escala, 270.0 / 80);
  mandar(nucleo, "tamano-real");
  EXPECT_EQ(vista.escala, 1);
  EXPECT_EQ(vista.pivote, (Punto3{}));
  EXPECT_EQ(vista.matrizvista.m[12], 0);
}

TEST_F(NavegacionTest, EncuadrarSinPuntosNoHaceNada) {
  mandar(nucleo, "acercar");
  const int antes = repintados();
  mandar(nucleo, "encuadrar");
  EXPECT_EQ(vista.escala, 1.25);
  EXPECT_EQ(repintados(), antes);
}

// The commands count the screen's pixels: on a screen of twice the pixels, a view of twice
// the size comes to the same turn, translation and pivot after each command, at twice the
// scale, which paints the picture of a view twice the size at twice the scale. (The view's
// middle lies on a screen pixel's corner at both ratios only where the size is even.)
TEST(Navegacion, LasOrdenesCuentanPixelesDeLaPantallaACualquierRazon) {
  VentanaSinPantalla sencilla({300, 350}), densa({600, 700});
  Nucleo a(sencilla), b(densa);
  b.fijarrazon(2);
  EXPECT_EQ(b.escena.vista.escala, 2) << "one unit a screen pixel from the start";
  const char* lineas[] = {"cara -40,-30,0 40,-30,0 0,50,10",
                          "girar 30 -12 40 -20",
                          "modo 1",
                          "girar 7 9 -60 80",
                          "rueda 2 -37 51",
                          "desplazar 13 -8",
                          "rueda -1 90 -100",
                          "escala 3.5",
                          "acercar",
                          "tamano-real",
                          "rueda 1 10 10",
                          "encuadrar",
                          "alejar"};
  for (const char* l : lineas) {
    SCOPED_TRACE(l);
    for (Nucleo* n : {&a, &b}) ASSERT_TRUE(mandar(*n, l).hizo());
    const Vista &va = a.escena.vista, &vb = b.escena.vista;
    EXPECT_EQ(vb.matrizvista.m, va.matrizvista.m);
    EXPECT_EQ(vb.centrox, va.centrox);
    EXPECT_EQ(vb.centroy, va.centroy);
    EXPECT_EQ(vb.pivote, va.pivote);
    EXPECT_DOUBLE_EQ(vb.escala, 2 * va.escala);
  }
  EXPECT_EQ(densa.imagenmapa().tamano(), (Tamano{600, 700}));
  // Back on a screen of the usual pixels the model shows at the size it showed.
  b.fijarrazon(1);
  EXPECT_DOUBLE_EQ(b.escena.vista.escala, a.escena.vista.escala);
}

}  // namespace
}  // namespace vorlan
