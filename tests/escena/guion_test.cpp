// Modelling scripts: what they read, and that they run the window's own commands.
#include "escena/guion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <variant>

#include "escena/lector.h"
#include "support/mandar.h"
#include "support/ventanafalsa.h"

namespace vorlan {
namespace {

using prueba::mandar;

// Hands back the orders of a text the test expects to be well formed. On a bad line ADD_FAILURE
// records its number and message but doesn't return, so the std::get below then throws and ends
// the test instead of going on with no orders.
std::vector<LineaGuion> leer(std::string_view texto) {
  auto r = leerguion(texto);
  if (auto* f = std::get_if<FalloGuion>(&r)) ADD_FAILURE() << f->linea << ": " << f->mensaje;
  return std::get<std::vector<LineaGuion>>(r);
}

TEST(Guion, LeeUnaOrdenPorLineaYSaltaBlancosYComentarios) {
  const auto ordenes = leer(
      "# a box\n\n  linea 0,0,0 1,2,3\r\ncara 1,2,3 4,5,6 7,8,9\n"
      "\tabrir  mi modelo.obj  \nmodo 2\n# the end");
  ASSERT_EQ(ordenes.size(), 4u);
  EXPECT_EQ(ordenes[0].linea, 3);
  EXPECT_EQ(ordenes[0].orden.argumentos, (Argumentos{Punto3{0, 0, 0}, Punto3{1, 2, 3}}));
  // The three points of cara arrive as one list argument, while the two of linea above are two
  // separate arguments.
  EXPECT_EQ(ordenes[1].orden.argumentos.puntos(0).size(), 3u);
  // A file name runs to the end of its line: the space inside it stays, the blanks around it go.
  EXPECT_EQ(ordenes[2].orden.argumentos.texto(0), "mi modelo.obj");
  EXPECT_EQ(ordenes[3].linea, 6);
}

// Every value goes out in the shortest text that reads back to it, whatever the locale's
// separator, so a recorded session replays exactly.
TEST(Guion, CadaOrdenSeEscribeYSeLeeIgual) {
  // Values that a fixed number of digits would spoil: 1e-45f is the smallest float above zero,
  // 3.4028235e38f the largest, and 0.1 + 0.2 is a double that needs 17 digits
  // (0.30000000000000004) to come back the same.
  const Orden ordenes[] = {
      orden("linea", {Punto3{0.1f, -0.0f, 1e-45f}, Punto3{3.4028235e38f, 7.038531e-26f, 1}}),
      orden("cara", {std::vector<Punto3>{{1.5f, 2, 3}, {7.038531e-26f, -1e-30f, 0}}}),
      orden("girar", {3, -4, 150, -20}),
      orden("escala", {0.1 + 0.2}),
      orden("extruir", {40.25f, std::vector<Punto3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}),
      orden("abrir", {std::string("/tmp/un modelo.obj")}),
      orden("cubo", {true}),
  };
  for (const Orden& o : ordenes) {
    const std::string linea = lineaorden(o);
    SCOPED_TRACE(linea);
    auto leida = leerlinea(linea);
    ASSERT_TRUE(std::holds_alternative<std::optional<Orden>>(leida));
    const Orden& otra = *std::get<std::optional<Orden>>(leida);
    EXPECT_EQ(otra.comando, o.comando);
    EXPECT_EQ(otra.argumentos, o.argumentos);
    // Writing the order again also compares it as text, which can show a difference that == on
    // numbers lets through, as it does with -0 and 0.
    EXPECT_EQ(lineaorden(otra), linea);
  }
  // Pins the text itself, which the round trip cannot: whole numbers carry no decimals, and 0.1f
  // is written 0.1 and not as the longer value the float holds.
  EXPECT_EQ(lineaorden(orden("linea", {Punto3{0.1f, 40, -2.5f}, Punto3{}})),
            "linea 0.1,40,-2.5 0,0,0");
}

// Faults found by reading alone, with no Nucleo to run anything. The message names the order, what
// is wrong with it and its usage; an unknown order such as volar has no usage to give.
TEST(Guion, UnaLineaMalFormadaDaSuNumeroYElUso) {
  const struct {
    const char* texto;
    int linea;
    const char* mensaje;
  } casos[] = {
      {"nuevo\nvolar 1", 2, "orden desconocida 'volar'"},
      {"linea 0,0,0", 1, "linea: falta X,Y,Z; uso: linea X,Y,Z X,Y,Z"},
      {"\nlinea 0,0 1,1,1", 2, "linea: '0,0' no es un punto X,Y,Z; uso: linea X,Y,Z X,Y,Z"},
      {"vector 0,,1", 1, "vector: '0,,1' no es un punto X,Y,Z; uso: vector X,Y,Z"},
      {"vector 0,0,1,", 1, "vector: '0,0,1,' no es un punto X,Y,Z; uso: vector X,Y,Z"},
      {"girar 10", 1, "girar: falta DY; uso: girar DX DY [X Y]"},
      {"girar 1.5 2", 1, "girar: '1.5' no es un número entero; uso: girar DX DY [X Y]"},
      {"nuevo ya", 1, "nuevo: sobra 'ya'; uso: nuevo"},
      {"abrir", 1, "abrir: falta ARCHIVO; uso: abrir ARCHIVO"},
      {"cubo quizas", 1, "cubo: 'quizas' no es si o no; uso: cubo si|no"},
      {"plano 0,0,0 1,0,0", 1, "plano: falta X,Y,Z; uso: plano X,Y,Z X,Y,Z X,Y,Z"},
      {"cortar 1", 1, "cortar: sobra '1'; uso: cortar"},
      {"extruir 40 0,0,0 1,0,0", 1,
       "extruir: faltan puntos: X,Y,Z lleva 3 o más; uso: extruir H X,Y,Z ..."},
      {"extruir 40 0,0,0 1,0,0 0,1", 1,
       "extruir: '0,1' no es un punto X,Y,Z; uso: extruir H X,Y,Z ..."},
      {"cono 0,0 10 40", 1, "cono: '0,0' no es un punto X,Y,Z; uso: cono X,Y,Z R H"},
      {"escala 0", 1, "escala: '0' no es una escala de 1e-06 a 1e+06; uso: escala S"},
      {"escala dos", 1, "escala: 'dos' no es una escala de 1e-06 a 1e+06; uso: escala S"},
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

// Each test gets a fresh window and scene, but successive calls of correr within one test act on
// the same scene. The window is declared before the nucleo because the nucleo is built on it.
class GuionTest : public ::testing::Test {
 protected:
  prueba::VentanaFalsa ventana;
  Nucleo nucleo{ventana};

  // A script read and run as `vorlan-cli guion` does: the first line that is no order, or
  // the first order that does not do its work, stops it.
  std::optional<FalloGuion> correr(std::string_view texto) {
    // The whole text is read before the first order runs, so a malformed line anywhere leaves the
    // scene untouched. An empty result means that every order did its work, which is why the tests
    // write EXPECT_FALSE(correr(...)) for success.
    auto r = leerguion(texto);
    if (auto* f = std::get_if<FalloGuion>(&r)) return *f;
    return ejecutarguion(nucleo, std::get<std::vector<LineaGuion>>(r));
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
  // The same through the window's controls.
  prueba::VentanaFalsa otra;
  Nucleo directo(otra);
  directo.atender(ordenlinea({"-40", "-40", "40", "40", "40", "40"}, '.'));
  directo.BotoncaraClick();
  // The empty entry at the end is what closes the face.
  for (const char* p : {"0,0,0", "10,0,0", "10,10,0", ""}) directo.EditcaraEnter(p);
  directo.atender(ordenvector({"1", "0", "0"}, '.'));
  directo.elegirmodo(Modo::rotarplana);
  // The drag from (150, 174) to (155, 171) is the 5 -3 that the script gives to girar.
  directo.Image1MouseMove(150, 174);
  directo.Image1MouseDown(Boton::izquierdo, 150, 174);
  directo.Image1MouseMove(155, 171);
  directo.Image1MouseUp(Boton::izquierdo, 155, 171, 40.0f);
  mandar(directo, "cubo si");
  mandar(directo, "escala 2.5");
  mandar(directo, "encuadrar");

  const Escena &a = nucleo.escena, &b = directo.escena;
  EXPECT_EQ(a.modelo.puntos().cuenta(), b.modelo.puntos().cuenta());
  EXPECT_EQ(a.modelo.totalcaras(), 1u);
  EXPECT_EQ(a.modo, Modo::rotarplana);
  // Compared exactly, without a tolerance: both scenes should have gone through the same
  // arithmetic.
  EXPECT_EQ(a.vista.matrizvista.m, b.vista.matrizvista.m);
  EXPECT_EQ(a.vista.escala, b.vista.escala);
  EXPECT_EQ(a.vista.pivote, b.vista.pivote);
  EXPECT_NE(a.vista.escala, 2.5) << "framed after the scale was set";
  EXPECT_TRUE(a.cubo.mostrarcubo);
  // Equal matrices alone would also pass if neither side had turned, so this checks that the drag
  // had an effect.
  EXPECT_NE(a.vista.matrizvista.m[4], 0.0f) << "the drag turned the view";
}

// These lines get past the checks of the table above or break a rule that depends on the values.
// "1,x,1" has its three parts and is refused for the x, where "0,0" is malformed for lacking one.
// Two cases, girar outside a rotation mode and modo 6, still come back as malformado.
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
      {"modo 2\ngirar 1 1", 2, "girar necesita un modo de rotación (modo 0 o 1)",
       FalloGuion::malformado},
      {"modo 6", 1, "modo lleva una herramienta de la barra, de 0 a 5", FalloGuion::malformado},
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
  // The rows share one scene, so a row must expect the same result whatever the rows before it
  // left there.
  for (const auto& c : casos) {
    const std::optional<FalloGuion> f = correr(c.texto);
    // ASSERT and not EXPECT, since the lines below read through the optional.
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
  // Checked after the later vector orders, with ligar on and then off, so the plane must have come
  // through them. From its first point the edges are (10,0,0) and (0,10,0), whose cross product
  // points to +Z; the constant is the plane's height, 10.
  EXPECT_EQ(e.plano.normalplano, (Punto3{0, 0, 1}));
  EXPECT_EQ(e.plano.constanteplano, 10);
  // The corte points go round the other way: (0,10,0) × (10,0,0) is (0,0,-100), hence a normal of
  // -Z. Swapping two points flips the sign.
  EXPECT_EQ(e.corte.normalcorte, (Punto3{0, 0, -1}));
  EXPECT_FALSE(e.ligar);
  // A script paints once, at its end: one main view and one section.
  EXPECT_EQ(ventana.grabadas().mostrados, 1);
  EXPECT_EQ(ventana.grabadas().repintados2, 1);
}

TEST_F(GuionTest, LosSolidosSonLosDeLaVentana) {
  // Points off the drawing plane are taken to it, as clicks would have put them there.
  EXPECT_FALSE(
      correr("extruir 40 0,0,5 10,0,-3 10,10,0 0,10,9\n"
             "cilindro 50,0,0 10 40\n"
             "cono -50,0,0 25 -30\n"));
  prueba::VentanaFalsa otra;
  Nucleo directo(otra);
  // The same square with each z already 0, which is what the script's 5, -3, 0 and 9 must become.
  mandar(directo, "extruir 40 0,0,0 10,0,0 10,10,0 0,10,0");
  directo.atender(ordensolido("cilindro", {"50", "0", "0", "10", "40"}, '.'));
  directo.atender(ordensolido("cono", {"-50", "0", "0", "25", "-30"}, '.'));
  const Modelo &a = nucleo.escena.modelo, &b = directo.escena.modelo;
  // The extruded square gives 6 faces, four sides and two ends; the other two terms are the
  // cylinder's and the cone's. The cone's height of -30 is accepted: a height may be negative.
  EXPECT_EQ(a.numcaras(), 6u + 16 + 19);
  // Compares the coordinates one by one in stored order, so the points must match in sequence as
  // well as in value.
  EXPECT_EQ(std::vector<float>(a.puntos().datos(), a.puntos().datos() + a.puntos().cuenta()),
            std::vector<float>(b.puntos().datos(), b.puntos().datos() + b.puntos().cuenta()));
  EXPECT_EQ(a.totalcaras(), b.totalcaras());
}

TEST_F(GuionTest, LaOrdenQueFallaEsLaUltimaQueCorre) {
  const auto f = correr("linea 0,0,0 1,1,1\nvector 0,0,0\nlinea 5,5,5 6,6,6\n");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->linea, 2);
  // The count goes up by two for each line, so 2 is the first line alone: it isn't taken back when
  // the second order fails, and the third never runs.
  EXPECT_EQ(nucleo.escena.modelo.lineas().cuenta(), 2u);
}

TEST_F(GuionTest, GuardarYAbrirSonLosDeLaVentana) {
  // The process id keeps test runs going on at the same time from sharing the file.
  const auto ruta = std::filesystem::temp_directory_path() /
                    ("vorlan-guion-" + std::to_string(::getpid()) + ".obj");
  EXPECT_FALSE(correr("cara 0,0,0 10,0,0 0,10,0\nguardar " + ruta.string() + "\nnuevo\nabrir " +
                      ruta.string()));
  // The nuevo between saving and opening empties the scene, so this face can only have come from
  // the file.
  EXPECT_EQ(nucleo.escena.modelo.numcaras(), 1u);
  EXPECT_EQ(nucleo.escena.archivo, ruta.string());
  std::filesystem::remove(ruta);
}

// A journal replays as far as it goes: the lines before the one that stops it stay done.
TEST_F(GuionTest, RepetirGuardaLoQueCorrioAntesDeLaLineaQueFalla) {
  const auto f = repetir(nucleo,
                         "linea 0,0,0 1,1,1\nlinea 2,2,2 3,3,3\nabrir /no/existe.o3d\n"
                         "linea 4,4,4 5,5,5\nlinea 6,6");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->linea, 3);
  EXPECT_EQ(nucleo.escena.modelo.lineas().cuenta(), 4u);
  EXPECT_EQ(ventana.grabadas().mostrados, 1) << "painted once, at the end";
  // Replayed onto the same scene, whose lines stay: 4 plus 2 for the one whole line makes 6. Line
  // numbers start again from 1 with each text.
  const auto g = repetir(nucleo, "linea 4,4,4 5,5,5\nlinea 6,6");
  ASSERT_TRUE(g) << "a line cut short by a crash";
  EXPECT_EQ(g->linea, 2);
  EXPECT_EQ(nucleo.escena.modelo.lineas().cuenta(), 6u);
}

}  // namespace
}  // namespace vorlan
