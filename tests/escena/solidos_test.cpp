// Solids in the scene: the extrude tool's closing click, and the Aceptar of the cylinder
// and cone dialogs, with their refusals.
#include <gtest/gtest.h>

#include <numeric>

#include "escena/lector.h"
#include "escena/nucleo.h"
#include "model/numeros.h"
#include "support/cerrado.h"
#include "support/mandar.h"
#include "support/ventanafalsa.h"

namespace vorlan {
namespace {

using prueba::mandar;
using Textos = std::array<std::string, 5>;  // x, y, z of the centre, radius, height

class SolidosTest : public ::testing::Test {
 protected:
  prueba::VentanaFalsa ventana;
  Nucleo nucleo{ventana};
  Escena& e = nucleo.escena;
  const Modelo& m = nucleo.escena.modelo;
  std::string altura = "40";  // the text of "Altura de extrusión"

  // Clicks in the extrude tool: left at each pixel, then the closing click.
  void poligono(std::initializer_list<Pixel> clics, Pixel cierre) {
    nucleo.elegirmodo(Modo::extruir);
    for (Pixel p : clics) {
      nucleo.Image1MouseDown(Boton::izquierdo, p.x, p.y);
      nucleo.Image1MouseUp(Boton::izquierdo, p.x, p.y, leerreal(altura, '.'));
    }
    nucleo.Image1MouseDown(Boton::derecho, cierre.x, cierre.y);
    nucleo.Image1MouseUp(Boton::derecho, cierre.x, cierre.y, leerreal(altura, '.'));
  }
  // "Aceptar" of the cylinder or cone dialog with its five texts.
  bool aceptar(Nucleo& n, const char* solido, const Textos& textos) {
    return n.atender(ordensolido(solido, textos, '.')).hizo();
  }
  // Something to switch the view cube off.
  void cubovisible() {
    nucleo.BotoncaraClick();
    for (const char* p : {"100,0,0", "110,0,0", "100,10,0", ""}) nucleo.EditcaraEnter(p);
    mandar(nucleo, "cubo si");
    ASSERT_TRUE(e.cubo.mostrarcubo);
  }
  std::vector<uint32_t> nuevas(size_t antes) const {
    return {m.indicecaras().begin() + long(antes), m.indicecaras().end()};
  }
};

// World (x, y, 0) shows at pixel (x + 150, y + 174) under the start view.
TEST_F(SolidosTest, ElClicDeCierreExtruyeElPoligono) {
  cubovisible();
  const size_t antes = m.numcaras();
  const int mostrados = ventana.grabadas().mostrados;
  poligono({{150, 174}, {160, 174}, {160, 184}}, {150, 184});
  ASSERT_EQ(m.numcaras(), antes + 6);
  EXPECT_TRUE(ventana.mensajes.empty());
  // The square of the worked example, extruded by the 40 of "Altura de extrusión".
  const auto caras = prueba::carasdelmodelo(m, antes, m.numcaras());
  EXPECT_EQ(caras[0].puntos, (std::vector<Punto3>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
  EXPECT_EQ(caras[0].normal, (Punto3{0, 0, 1}));
  EXPECT_EQ(caras[1].normal, (Punto3{0, 0, -1}));
  EXPECT_EQ(caras[2].normal, (Punto3{0, -1, 0}));
  EXPECT_TRUE(prueba::normalesmal(caras).empty());
  EXPECT_EQ(m.puntos().cuenta(), (3u + 8u) * 3);
  EXPECT_FALSE(e.cubo.mostrarcubo) << "the new faces switch the cube off";
  EXPECT_EQ(ventana.grabadas().mostrados, mostrados + 1) << "one repaint, with the prism";
  EXPECT_EQ(e.raton.numclics, 0u);
  // Every new face is in the tree: a walk hands over 1 + 6 faces (or their pieces).
  std::vector<PasoArbol> pila;
  int enarbol = 0;
  recorrerarbol(
      e.arbol.raiz(), pila, [](uint32_t) { return true; }, [&](uint32_t) { ++enarbol; });
  EXPECT_GE(enarbol, 7);
}

TEST_F(SolidosTest, LaExtrusionSigueLaNormalDelPlanoDeDibujo) {
  e.plano.normalplano = {1, 0, 0};
  e.plano.constanteplano = 5;
  const std::vector<Punto3> l{{5, 0, 0},   {5, 20, 0},  {5, 20, 10},
                              {5, 10, 10}, {5, 10, 20}, {5, 0, 20}};
  Argumentos a{-8.0f, std::vector<Punto3>(l)};
  nucleo.atender(Orden{buscarcomando("extruir"), a});
  ASSERT_EQ(m.numcaras(), 8u);
  const auto caras = prueba::carasdelmodelo(m, 0, 8);
  for (Punto3 p : caras[1].puntos) EXPECT_EQ(p.x, -3);
  EXPECT_EQ(caras[0].normal, (Punto3{1, 0, 0})) << "the bottom faces away from the prism";
  EXPECT_TRUE(prueba::normalesmal(caras).empty());
}

TEST_F(SolidosTest, UnPoligonoSinAreaOAlturaNulaSeAbandonaConUnMensaje) {
  const prueba::Mensaje invalida{"No se puede extruir: altura nula o polígono sin área",
                                 "Extrusión inválida"};
  const struct {
    const char* caso;
    const char* altura;
    std::initializer_list<Pixel> clics;
    Pixel cierre;
  } casos[] = {
      {"points on a line", "40", {{150, 174}, {160, 174}}, {170, 174}},
      {"one point", "40", {{150, 174}, {150, 174}}, {150, 174}},
      {"height 0", "0", {{150, 174}, {160, 174}}, {160, 184}},
  };
  for (const auto& c : casos) {
    ventana.mensajes.clear();
    altura = c.altura;
    const int mostrados = ventana.grabadas().mostrados;
    poligono(c.clics, c.cierre);
    EXPECT_EQ(ventana.mensajes, std::vector{invalida}) << c.caso;
    EXPECT_EQ(m.totalcaras(), 0u) << c.caso;
    EXPECT_EQ(m.puntos().cuenta(), 0u) << c.caso;
    EXPECT_EQ(e.raton.numclics, 0u) << c.caso << ": the polygon is abandoned";
    EXPECT_EQ(ventana.grabadas().mostrados, mostrados + 1) << c.caso << ": its outline goes";
  }
  // The next click starts a new polygon.
  nucleo.Image1MouseDown(Boton::izquierdo, 100, 100);
  nucleo.Image1MouseUp(Boton::izquierdo, 100, 100, 40.0f);
  EXPECT_EQ(e.raton.numclics, 1u);
  EXPECT_EQ(e.raton.poligono.size(), 1u);
}

TEST_F(SolidosTest, ElCilindroYElConoDeArranque) {
  cubovisible();
  const size_t antes = m.numcaras();
  const uint32_t puntos = m.puntos().cuenta();
  ASSERT_TRUE(aceptar(nucleo, "cilindro", {"0", "0", "0", "10", "40"}));
  EXPECT_EQ(m.numcaras(), antes + 16);
  EXPECT_EQ(m.puntos().cuenta(), puntos + 28 * 3);
  EXPECT_FALSE(e.cubo.mostrarcubo);
  const auto cilindro = prueba::carasdelmodelo(m, antes, m.numcaras());
  EXPECT_TRUE(prueba::normalesmal(cilindro).empty());
  EXPECT_EQ(cilindro[1].puntos[0].z, -40) << "the top";

  mandar(nucleo, "cubo si");
  const size_t despues = m.numcaras();
  const uint32_t puntos2 = m.puntos().cuenta();
  ASSERT_TRUE(aceptar(nucleo, "cono", {"0", "0", "-100", "10", "40"}));
  EXPECT_EQ(m.numcaras(), despues + 15);
  EXPECT_EQ(m.puntos().cuenta(), puntos2 + 15 * 3);
  EXPECT_FALSE(e.cubo.mostrarcubo);
  const auto cono = prueba::carasdelmodelo(m, despues, m.numcaras());
  EXPECT_EQ(cono[14].normal, (Punto3{0, 0, 1})) << "the base";
  EXPECT_EQ(cono[0].puntos[1], (Punto3{0, 0, -140})) << "the apex";
  EXPECT_TRUE(prueba::normalesmal(cono).empty());
  EXPECT_TRUE(ventana.mensajes.empty());
}

TEST_F(SolidosTest, LosDialogosRechazanSinCambiarNada) {
  const prueba::Mensaje vacio{"Falta llenar algún campo", "Campos vacios"};
  const prueba::Mensaje radio{"El radio no puede ser cero", "Radio inválido"};
  const prueba::Mensaje altura{"La altura no puede ser cero", "Altura inválida"};
  const prueba::Mensaje rango{"Un punto del sólido queda fuera del rango de ±1E18",
                              "Sólido inválido"};
  const struct {
    Textos textos;
    std::optional<prueba::Mensaje> cilindro, cono;  // nothing: the cone is built
  } casos[] = {
      {{"", "0", "0", "10", "40"}, vacio, vacio},
      {{"0", "0", "0", "10", ""}, vacio, vacio},
      {{"0", "0", "0", "", "x"}, vacio, vacio},  // emptiness is seen before conversion
      {{"0", "0", "0", "0", "40"}, radio, radio},
      {{"0", "0", "0", "-0", "0"}, radio, radio},
      {{"0", "0", "0", "10", "0"}, altura, std::nullopt},  // the cone: a flat fan
      // A radius lost beside the centre's size, or in denormals: the sides have no area.
      {{"1e7", "0", "0", "1e-3", "40"}, radio, radio},
      {{"0", "0", "0", "1e-45", "10"}, radio, radio},
      {{"0", "0", "0", "2e18", "40"}, rango, rango},
      // Beyond the range and lost in rounding too: the range is what is told.
      {{"2e18", "0", "0", "10", "10"}, rango, rango},
  };
  for (const auto& c : casos) {
    for (bool escono : {false, true}) {
      const std::optional<prueba::Mensaje>& esperado = escono ? c.cono : c.cilindro;
      prueba::VentanaFalsa v;
      Nucleo n(v);
      const bool cerrar = aceptar(n, escono ? "cono" : "cilindro", c.textos);
      const std::string caso = c.textos[0] + " " + c.textos[3] + " " + c.textos[4] +
                               (escono ? " (cone)" : " (cylinder)");
      EXPECT_EQ(cerrar, !esperado) << caso;
      if (esperado) {
        EXPECT_EQ(v.mensajes, std::vector{*esperado}) << caso;
        EXPECT_EQ(n.escena.modelo.puntos().cuenta(), 0u) << caso;
        EXPECT_EQ(v.grabadas().mostrados, 0) << caso;
      } else {
        EXPECT_EQ(n.escena.modelo.numcaras(), 15u) << caso;
      }
    }
  }
  // A text that is not a number is the window's conversion error.
  EXPECT_FALSE(aceptar(nucleo, "cilindro", {"0", "0", "0", "10", "4o"}));
  EXPECT_FALSE(aceptar(nucleo, "cono", {"0", "y", "0", "10", "40"}));
  EXPECT_EQ(ventana.grabados.errores,
            (std::vector<std::string>{"'4o' is not a valid floating point value",
                                      "'y' is not a valid floating point value"}));
  EXPECT_EQ(m.puntos().cuenta(), 0u);
}

TEST_F(SolidosTest, UnSolidoQueCruzaCarasDelModeloLasCortaEnElArbol) {
  // A face across the cylinder's axis, made first so that the tree cuts the cylinder.
  nucleo.BotoncaraClick();
  for (const char* p : {"-50,-50,-20", "50,-50,-20", "50,50,-20", "-50,50,-20", ""})
    nucleo.EditcaraEnter(p);
  ASSERT_TRUE(aceptar(nucleo, "cilindro", {"0", "0", "0", "10", "40"}));
  EXPECT_EQ(m.numcaras(), 17u) << "nothing merged";
  EXPECT_GT(m.totalcaras(), m.numcaras()) << "the sides were cut";
  EXPECT_TRUE(prueba::normalesmal(prueba::carasdelmodelo(m, 1, 17)).empty());
}

TEST_F(SolidosTest, LosTextosDeUnPunto) {
  EXPECT_EQ(nucleo.textospunto({0.1f, 40, -3e10f}),
            (std::array<std::string, 3>{"0.100000001490116", "40", "-30000001024"}));
  e.separador = ',';
  EXPECT_EQ(nucleo.textospunto({-2.5f, 0, 1e20f})[0], "-2,5");
  EXPECT_EQ(textoareal(nucleo.textospunto({0.1f, 0, 0})[0], ','), 0.1f) << "read back exactly";
}

}  // namespace
}  // namespace vorlan
