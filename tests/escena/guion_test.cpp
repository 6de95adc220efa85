// Modelling scripts: what they read, and that they run the window's own commands.
#include "escena/guion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <variant>

#include "support/ventanafalsa.h"

namespace vorlan {
namespace {

std::vector<Orden> leer(std::string_view texto) {
  auto r = leerguion(texto);
  if (auto* f = std::get_if<FalloGuion>(&r)) ADD_FAILURE() << f->linea << ": " << f->mensaje;
  return std::get<std::vector<Orden>>(r);
}

TEST(Guion, LeeUnaOrdenPorLineaYSaltaBlancosYComentarios) {
  const auto ordenes = leer(
      "# a box\n\n  linea 0,0,0 1,2,3\r\ncara 1,2,3 4,5,6 7,8,9\n"
      "\tabrir  mi modelo.obj  \nmodo 2\n# the end");
  ASSERT_EQ(ordenes.size(), 4u);
  EXPECT_EQ(ordenes[0].linea, 3);
  EXPECT_EQ(ordenes[0].argumentos, (std::vector<std::string>{"0,0,0", "1,2,3"}));
  EXPECT_EQ(ordenes[1].argumentos.size(), 3u);
  EXPECT_EQ(ordenes[2].argumentos, std::vector<std::string>{"mi modelo.obj"});
  EXPECT_EQ(ordenes[3].linea, 6);
}

TEST(Guion, UnaLineaMalFormadaDaSuNumero) {
  const struct {
    const char* texto;
    int linea;
    const char* mensaje;
  } casos[] = {
      {"nuevo\nborrar 1", 2, "unknown command 'borrar'"},
      {"linea 0,0,0", 1, "linea takes 2 point(s) x,y,z"},
      {"\nlinea 0,0 1,1,1", 2, "linea not a point x,y,z: '0,0'"},
      {"vector 0,,1", 1, "vector not a point x,y,z: '0,,1'"},
      {"vector 0,0,1,", 1, "vector not a point x,y,z: '0,0,1,'"},
      {"girar 10", 1, "girar takes two whole numbers dx dy"},
      {"girar 1.5 2", 1, "girar takes two whole numbers dx dy"},
      {"modo 4", 1, "modo takes a tool mode from 0 to 3"},
      {"nuevo ya", 1, "nuevo takes nothing"},
      {"abrir", 1, "abrir takes a file name"},
      {"cubo quizas", 1, "cubo takes si or no"},
      {"plano 0,0,0 1,0,0", 1, "plano takes 3 point(s) x,y,z"},
      {"corte 0,0,0 1,0,0 0,1", 1, "corte not a point x,y,z: '0,1'"},
      {"cortar 1", 1, "cortar takes nothing"},
      {"ligar", 1, "ligar takes si or no"},
      {"extruir 40 0,0,0 1,0,0", 1, "extruir takes a height and 3 or more points x,y,z"},
      {"extruir 0,0,0 1,0,0 0,1,0", 1, "extruir takes a height and 3 or more points x,y,z"},
      {"extruir 40 0,0,0 1,0,0 0,1", 1, "extruir not a point x,y,z: '0,1'"},
      {"cilindro 0,0,0 10", 1, "cilindro takes a centre x,y,z, a radius and a height"},
      {"cono 0,0 10 40", 1, "cono takes a centre x,y,z, a radius and a height"},
      {"escala 0", 1, "escala takes a scale from 1e-06 to 1e+06"},
      {"escala 2e6", 1, "escala takes a scale from 1e-06 to 1e+06"},
      {"escala dos", 1, "escala takes a scale from 1e-06 to 1e+06"},
      {"encuadrar ya", 1, "encuadrar takes nothing"},
  };
  for (const auto& c : casos) {
    auto r = leerguion(c.texto);
    ASSERT_TRUE(std::holds_alternative<FalloGuion>(r)) << c.texto;
    const FalloGuion f = std::get<FalloGuion>(r);
    EXPECT_EQ(f.linea, c.linea) << c.texto;
    EXPECT_EQ(f.mensaje, c.mensaje);
    EXPECT_EQ(f.codigo, FalloGuion::malformado);
  }
}

class GuionTest : public ::testing::Test {
 protected:
  prueba::VentanaFalsa ventana;
  Nucleo nucleo{ventana};

  std::optional<FalloGuion> correr(std::string_view texto) {
    return ejecutarguion(nucleo, ventana.grabados, leer(texto));
  }
};

TEST_F(GuionTest, HaceLoQueHariaLaVentana) {
  EXPECT_FALSE(
      correr("linea -40,-40,40 40,40,40\n"
             "cara 0,0,0 10,0,0 10,10,0\n"
             "vector 1,0,0\n"
             "modo 1\n"
             "girar 5 -3\n"
             "cubo si\n"
             "escala 2.5\n"
             "encuadrar\n"));
  // The same through the commands directly.
  prueba::VentanaFalsa otra;
  Nucleo directo(otra);
  directo.BotonlineaClick({"-40", "-40", "40", "40", "40", "40"});
  directo.BotoncaraClick();
  for (const char* p : {"0,0,0", "10,0,0", "10,10,0", ""}) directo.EditcaraEnter(p);
  directo.BotonvisionClick({"1", "0", "0"});
  directo.elegirmodo(Modo::rotarplana);
  directo.Image1MouseMove(150, 174);
  directo.Image1MouseDown(Boton::izquierdo, 150, 174);
  directo.Image1MouseMove(155, 171);
  directo.Image1MouseUp(Boton::izquierdo, 155, 171);
  directo.VistasAceptar(true);
  directo.fijarescala(2.5);
  directo.Encuadrar1Click();

  const Escena &a = nucleo.escena, &b = directo.escena;
  EXPECT_EQ(a.modelo.puntos().cuenta(), b.modelo.puntos().cuenta());
  EXPECT_EQ(a.modelo.totalcaras(), 1u);
  EXPECT_EQ(a.modo, Modo::rotarplana);
  EXPECT_EQ(a.vista.matrizvista.m, b.vista.matrizvista.m);
  EXPECT_EQ(a.vista.escala, b.vista.escala);
  EXPECT_EQ(a.vista.pivote, b.vista.pivote);
  EXPECT_NE(a.vista.escala, 2.5) << "framed after the scale was set";
  EXPECT_TRUE(a.cubo.mostrarcubo);
  EXPECT_NE(a.vista.matrizvista.m[4], 0.0f) << "the drag turned the view";
}

TEST_F(GuionTest, UnaOrdenRechazadaParaElGuionConElMensajeDelPrograma) {
  const struct {
    const char* texto;
    int linea;
    std::string mensaje;
    FalloGuion::Codigo codigo;
  } casos[] = {
      {"cara 1,2,3 ,,, 4,5,6", 1, "El punto no es válido", FalloGuion::rechazado},
      {"nuevo\ncara 0,0,0 1,1,1 2,2,2", 2, "La cara necesita tres puntos no alineados",
       FalloGuion::rechazado},
      {"vector 0,0,0", 1, "El vector de visión no puede ser nulo", FalloGuion::rechazado},
      {"linea 0,0,0 1,x,1", 1, "'x' is not a valid floating point value", FalloGuion::rechazado},
      {"abrir /no/existe.obj", 1, "No se puede abrir el archivo", FalloGuion::rechazado},
      {"modo 2\ngirar 1 1", 2, "girar needs a rotation mode (modo 0 or 1)", FalloGuion::malformado},
      {"plano 0,0,0 1,1,1 2,2,2", 1, "Los tres puntos no definen un plano", FalloGuion::rechazado},
      {"corte 0,0,0 1,0,0 0,1,z", 1, "'z' is not a valid floating point value",
       FalloGuion::rechazado},
      {"extruir 40 0,0,0 1,1,0 2,2,0", 1, "No se puede extruir: altura nula o polígono sin área",
       FalloGuion::rechazado},
      {"extruir 4o 0,0,0 1,0,0 0,1,0", 1, "'4o' is not a valid floating point value",
       FalloGuion::rechazado},
      {"cilindro 0,0,0 0 40", 1, "El radio no puede ser cero", FalloGuion::rechazado},
      {"cilindro 0,0,0 10 0", 1, "La altura no puede ser cero", FalloGuion::rechazado},
      {"cono 0,0,x 10 40", 1, "'x' is not a valid floating point value", FalloGuion::rechazado},
  };
  for (const auto& c : casos) {
    const std::optional<FalloGuion> f = correr(c.texto);
    ASSERT_TRUE(f) << c.texto;
    EXPECT_EQ(f->linea, c.linea) << c.texto;
    EXPECT_EQ(f->mensaje, c.mensaje);
    EXPECT_EQ(f->codigo, c.codigo);
  }
}

TEST_F(GuionTest, LosPlanosYElCorteSonLosDeLosDialogosYLosBotones) {
  EXPECT_FALSE(
      correr("cara -10,0,-10 10,0,-10 10,0,10 -10,0,10\n"
             "vector 0,0,1\n"
             "plano 0,0,10 10,0,10 0,10,10\n"
             "corte 0,0,300 0,10,300 10,0,300\n"
             "cortar\n"
             "ligar si\n"
             "vector 0,0,1\n"
             "ligar no\n"
             "vector 0,0,1\n"));
  const Escena& e = nucleo.escena;
  EXPECT_EQ(e.plano.normalplano, (Punto3{0, 0, 1}));
  EXPECT_EQ(e.plano.constanteplano, 10);
  EXPECT_EQ(e.corte.normalcorte, (Punto3{0, 0, -1}));
  EXPECT_FALSE(e.ligar);
  // Drawn by the accept, by "Cortar" and by the one repaint while tied.
  EXPECT_EQ(ventana.grabadas().repintados2, 3);
}

TEST_F(GuionTest, LosSolidosSonLosDeLaVentana) {
  // Points off the drawing plane are taken to it, as clicks would have put them there.
  EXPECT_FALSE(
      correr("extruir 40 0,0,5 10,0,-3 10,10,0 0,10,9\n"
             "cilindro 50,0,0 10 40\n"
             "cono -50,0,0 25 -30\n"));
  prueba::VentanaFalsa otra;
  Nucleo directo(otra);
  const std::vector<Punto3> cuadrado{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  directo.extruirpoligono(cuadrado, 40);
  directo.CilindroAceptar({"50", "0", "0", "10", "40"});
  directo.ConoAceptar({"-50", "0", "0", "25", "-30"});
  const Modelo &a = nucleo.escena.modelo, &b = directo.escena.modelo;
  EXPECT_EQ(a.numcaras(), 6u + 16 + 19);
  EXPECT_EQ(std::vector<float>(a.puntos().datos(), a.puntos().datos() + a.puntos().cuenta()),
            std::vector<float>(b.puntos().datos(), b.puntos().datos() + b.puntos().cuenta()));
  EXPECT_EQ(a.totalcaras(), b.totalcaras());
}

TEST_F(GuionTest, LaOrdenQueFallaEsLaUltimaQueCorre) {
  const auto f = correr("linea 0,0,0 1,1,1\nvector 0,0,0\nlinea 5,5,5 6,6,6\n");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->linea, 2);
  EXPECT_EQ(nucleo.escena.modelo.lineas().cuenta(), 2u);
}

TEST_F(GuionTest, GuardarYAbrirSonLosDeLaVentana) {
  const auto ruta = std::filesystem::temp_directory_path() /
                    ("vorlan-guion-" + std::to_string(::getpid()) + ".obj");
  EXPECT_FALSE(correr("cara 0,0,0 10,0,0 0,10,0\nguardar " + ruta.string() + "\nnuevo\nabrir " +
                      ruta.string()));
  EXPECT_EQ(nucleo.escena.modelo.numcaras(), 1u);
  EXPECT_EQ(nucleo.escena.archivo, ruta.string());
  std::filesystem::remove(ruta);
}

}  // namespace
}  // namespace vorlan
