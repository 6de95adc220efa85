// The command table and its dispatcher: every action of the window is a row that runs from a
// script, each command is one undo step and one repaint, and a refusal changes nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>

#include "escena/comandos.h"
#include "escena/guion.h"
#include "support/mandar.h"
#include "support/ventanafalsa.h"

namespace vorlan {
namespace {

using prueba::mandar;

// A line of each command that does its work on a scene holding one square face and one
// line, with `archivo` a file it may read and write.
std::map<std::string, std::string> muestras(const std::string& archivo) {
  return {
      {"linea", "linea 0,0,0 1,2,3"},
      {"cara", "cara 0,0,5 10,0,5 0,10,5"},
      {"vector", "vector 1,1,1"},
      {"centro", "centro 1,2,300"},
      {"girar", "girar 5 -3 20 10"},
      {"modo", "modo 1"},
      {"sombrear", "sombrear si"},
      {"cubo", "cubo si"},
      {"acercar", "acercar"},
      {"alejar", "alejar"},
      {"rueda", "rueda 2 10 -20"},
      {"tamano-real", "tamano-real"},
      {"desplazar", "desplazar 4 -2"},
      {"encuadrar", "encuadrar"},
      {"escala", "escala 2.5"},
      {"plano", "plano 0,0,10 1,0,10 0,1,10"},
      {"corte", "corte 0,0,300 1,0,300 0,1,300"},
      {"cortar", "cortar"},
      {"ligar", "ligar si"},
      {"extruir", "extruir 20 0,0,0 10,0,0 10,10,0"},
      {"cilindro", "cilindro 50,0,0 10 20"},
      {"cono", "cono -50,0,0 10 20"},
      {"nuevo", "nuevo"},
      {"abrir", "abrir " + archivo},
      {"guardar", "guardar " + archivo},
      {"exportar", "exportar " + archivo + ".png"},
      {"exportar-aristas", "exportar-aristas " + archivo + ".svg"},
      {"guardar-guion", "guardar-guion " + archivo + ".guion"},
      {"copiar-imagen", "copiar-imagen"},
      {"elegir", "elegir 150 174"},
      {"recuadro", "recuadro 0 0 300 349 mas"},
      {"seleccionar", "seleccionar caras 1"},
      {"borrar", "borrar"},
      {"mover", "mover 1,2,3"},
      {"copiar", "copiar 0,0,50"},
      {"rotar", "rotar 0,0,0 0,0,1 90"},
      {"reflejar", "reflejar 0,0,0 1,0,0 0,0,1"},
      {"escalar", "escalar 0,0,0 -2"},
      {"medir", "medir 0,0,0 1,2,3"},
      {"unir", "unir 1 7"},
      {"restar", "restar 1 7"},
      {"intersecar", "intersecar 1 7"},
      {"deshacer", "deshacer"},
      {"rehacer", "rehacer"},
  };
}

class ComandosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(carpeta);
    mandar(nucleo, "cara -20,-20,0 20,-20,0 20,20,0 -20,20,0");
    mandar(nucleo, "linea -40,0,0 40,0,0");
    ASSERT_TRUE(mandar(nucleo, "guardar " + archivo).hizo());
  }
  void TearDown() override { std::filesystem::remove_all(carpeta); }

  prueba::VentanaFalsa ventana;
  Nucleo nucleo{ventana};
  std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / ("vorlan-comandos-" + std::to_string(::getpid()));
  std::string archivo = (carpeta / "m.O3D").string();
};

// Every control, menu item and tool of the main window maps to a row of the table.
TEST_F(ComandosTest, CadaAccionDeLaVentanaEsUnaFilaQueCorreDesdeUnGuion) {
  const char* ventana[] = {"linea",         "cara",          "vector",    "centro",    "girar",
                           "modo",          "sombrear",      "cubo",      "acercar",   "alejar",
                           "rueda",         "tamano-real",   "desplazar", "encuadrar", "plano",
                           "corte",         "cortar",        "ligar",     "extruir",   "cilindro",
                           "cono",          "nuevo",         "abrir",     "guardar",   "exportar",
                           "guardar-guion", "copiar-imagen", "deshacer",  "rehacer"};
  for (const char* nombre : ventana) EXPECT_TRUE(buscarcomando(nombre)) << nombre;
  const auto lineas = muestras(archivo);
  for (const Comando& c : comandos()) {
    SCOPED_TRACE(std::string(c.nombre));
    ASSERT_TRUE(lineas.contains(std::string(c.nombre))) << "a row without a script line";
    ASSERT_TRUE(c.ejecutar && !c.etiqueta.empty());
    if (c.nombre == "rehacer") mandar(nucleo, "deshacer");
    // The edits act on the selection.
    if (c.toca == tocamodelo && c.parametros.size() != 0 && c.parametros[0].tipo == Tipo::punto &&
        c.nombre != "linea")
      mandar(nucleo, "seleccionar todo");
    if (c.toca == tocamodelo && c.parametros.size() == 2 &&
        c.parametros[0].tipo == Tipo::entero) {  // two overlapping boxes, faces 1 and 7
      mandar(nucleo, "nuevo");
      mandar(nucleo, "extruir 20 0,0,0 20,0,0 20,20,0 0,20,0");
      mandar(nucleo, "extruir 20 10,10,0 30,10,0 30,30,0 10,30,0");
    }
    if (c.nombre == "borrar") {  // the line only, so that the face stays for the rest
      mandar(nucleo, "seleccionar caras");
      mandar(nucleo, "seleccionar lineas 1");
    }
    const Desenlace d = mandar(nucleo, lineas.at(std::string(c.nombre)));
    EXPECT_TRUE(d.hizo()) << d.texto;
  }
}

// What the session's script holds: what ran, as it replays; not saves nor pictures; and
// a New or an Open starts it again.
TEST_F(ComandosTest, ElRegistroGuardaLoQueCorrioYEmpiezaEnNuevoYAbrir) {
  const std::vector<std::string> antes = nucleo.registro().lineas();
  EXPECT_EQ(antes, (std::vector<std::string>{"cara -20,-20,0 20,-20,0 20,20,0 -20,20,0",
                                             "linea -40,0,0 40,0,0"}));
  mandar(nucleo, "exportar " + archivo + ".png");
  mandar(nucleo, "vector 0,0,0");  // refused: not recorded
  mandar(nucleo, "plano 0,0,10 1,0,10 0,1,10");
  mandar(nucleo, "modo 3");
  EXPECT_EQ(nucleo.registro().lineas().size(), antes.size() + 2);
  EXPECT_EQ(nucleo.registro().lineas().back(), "modo 3");

  // The state later commands build on comes first, so that the script replays from it.
  mandar(nucleo, "nuevo");
  EXPECT_EQ(nucleo.registro().lineas(),
            (std::vector<std::string>{"plano 0,0,10 1,0,10 0,1,10", "modo 3"}));
  mandar(nucleo, "abrir " + archivo);
  EXPECT_EQ(nucleo.registro().lineas()[0], "abrir " + archivo);
  EXPECT_EQ(nucleo.registro().lineas().size(), 3u);
}

struct Caso {
  const char* linea;
  bool modelo;  // one undo step
};

class UnPasoYUnRepintado : public ::testing::TestWithParam<Caso> {};

// Guards against commands that painted several times or left no single step to undo.
TEST_P(UnPasoYUnRepintado, PorOrden) {
  prueba::VentanaFalsa ventana;
  Nucleo nucleo(ventana);
  ASSERT_TRUE(mandar(nucleo, GetParam().linea).hizo());
  EXPECT_EQ(ventana.grabadas().mostrados, 1);
  EXPECT_EQ(nucleo.hayquedeshacer(), GetParam().modelo);
  mandar(nucleo, "deshacer");
  EXPECT_FALSE(nucleo.hayquedeshacer()) << "one step, undone at once";
}

INSTANTIATE_TEST_SUITE_P(
    Ordenes, UnPasoYUnRepintado,
    ::testing::Values(Caso{"linea 0,0,0 1,2,3", true}, Caso{"cara 0,0,0 10,0,0 0,10,0", true},
                      Caso{"extruir 20 0,0,0 10,0,0 10,10,0", true},
                      Caso{"cilindro 0,0,0 10 20", true}, Caso{"cono 0,0,0 10 20", true},
                      Caso{"vector 1,2,3", false}, Caso{"girar 5 5", false}, Caso{"cubo si", false},
                      Caso{"acercar", false}, Caso{"sombrear si", false}));

// A refusal says why in the program's words and leaves the model, the history and the
// record as they were.
TEST_F(ComandosTest, UnRechazoNoCambiaNada) {
  const struct {
    const char* linea;
    Mensaje mensaje;
  } casos[] = {
      {"cara 0,0,0 1,1,1 2,2,2", {"La cara necesita tres puntos no alineados", "Cara inválida"}},
      {"extruir 0 0,0,0 10,0,0 10,10,0",
       {"No se puede extruir: altura nula o polígono sin área", "Extrusión inválida"}},
      {"cilindro 0,0,0 0 20", {"El radio no puede ser cero", "Radio inválido"}},
      {"cilindro 0,0,0 10 0", {"La altura no puede ser cero", "Altura inválida"}},
      {"cono 0,0,0 2e18 20",
       {"Un punto del sólido queda fuera del rango de ±1E18", "Sólido inválido"}},
      {"vector 0,0,0", {"El vector de visión no puede ser nulo", "Vector inválido"}},
      {"plano 0,0,0 1,1,1 2,2,2", {"Los tres puntos no definen un plano", "Plano inválido"}},
      {"corte 0,0,0 0,0,0 1,0,0", {"Los tres puntos no definen un plano", "Plano inválido"}},
      {"abrir /no/existe.O3D", {"No se puede abrir el archivo", "Error en archivo"}},
      {"guardar /no/existe/m.O3D", {"No se puede guardar el archivo", "Error en archivo"}},
  };
  mandar(nucleo, "deshacer");  // something to redo, which a refusal must not drop
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    const Modelo::Marca marca = nucleo.escena.modelo.marca();
    const auto registro = nucleo.registro().lineas();
    const Matriz vista = nucleo.escena.vista.matrizvista;
    ventana.mensajes.clear();
    const Desenlace d = mandar(nucleo, c.linea);
    EXPECT_EQ(d.tipo, Desenlace::Tipo::rechazado);
    EXPECT_EQ(ventana.mensajes, std::vector{c.mensaje});
    EXPECT_EQ(nucleo.escena.modelo.marca(), marca);
    EXPECT_EQ(nucleo.registro().lineas(), registro);
    EXPECT_EQ(nucleo.escena.vista.matrizvista.m, vista.m);
    EXPECT_TRUE(nucleo.hayquerehacer());
  }
}

// Values that do not suit the row are refused before anything runs.
TEST_F(ComandosTest, ElDespachadorCompruebaLosValores) {
  const Modelo::Marca marca = nucleo.escena.modelo.marca();
  for (const Argumentos& a :
       {Argumentos{}, Argumentos{Punto3{}}, Argumentos{Punto3{}, 1.0f}, Argumentos{1, 2}}) {
    const Desenlace d = nucleo.despachar(Orden{buscarcomando("linea"), a});
    EXPECT_EQ(d.tipo, Desenlace::Tipo::incorrecto);
    EXPECT_EQ(d.texto, "linea lleva X,Y,Z X,Y,Z");
  }
  EXPECT_FALSE(nucleo.despachar(orden("extruir", {40.0f, std::vector<Punto3>(2)})).hizo())
      << "too few points";
  EXPECT_EQ(nucleo.escena.modelo.marca(), marca);
}

// A script paints once at its end, and re-projects only then: its time grows with its
// length, not with its length times the model's size.
TEST(Lote, UnGuionPintaUnaVezAlFinal) {
  prueba::VentanaFalsa ventana;
  Nucleo nucleo(ventana);
  std::string texto;
  for (int i = 0; i < 50; ++i)
    texto += "cara " + std::to_string(i) + ",0,0 " + std::to_string(i + 1) + ",0,0 " +
             std::to_string(i) + ",1,0\nvector 1," + std::to_string(i) + ",1\n";
  const auto leido = leerguion(texto);
  ASSERT_FALSE(ejecutarguion(nucleo, std::get<std::vector<LineaGuion>>(leido)));
  EXPECT_EQ(ventana.grabadas().mostrados, 1);
  EXPECT_EQ(nucleo.escena.modelo.numcaras(), 50u);
  EXPECT_EQ(nucleo.escena.vista.puntosvista.cuenta(), nucleo.escena.modelo.puntos().cuenta())
      << "re-projected before the picture";
}

}  // namespace
}  // namespace vorlan
