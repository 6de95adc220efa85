// The journal: written line by line as commands run, started again where the model starts
// again, and replayed into a new scene after its window ended without saving.
#include "escena/diario.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "escena/recuperacion.h"
#include "files/archivo.h"
#include "support/mandar.h"
#include "support/ventanafalsa.h"

namespace vorlan {
namespace {

using prueba::mandar;
namespace fs = std::filesystem;

std::string leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class DiarioTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(carpeta); }
  void TearDown() override { fs::remove_all(carpeta); }

  // A window's scene with its journal in `carpeta`.
  struct Ventana {
    explicit Ventana(const fs::path& carpeta) : diario(Diario::crear(carpeta)) {
      nucleo.fijardiario(diario.get());
    }
    prueba::VentanaFalsa falsa;
    Nucleo nucleo{falsa};
    std::unique_ptr<Diario> diario;
  };

  // The bytes the model saves to.
  std::string guardado(Nucleo& n) {
    const fs::path ruta = carpeta / "bytes.O3D";
    EXPECT_EQ(guardararchivo(ruta, n.escena.modelo), Escritura::bien);
    return leer(ruta);
  }

  fs::path carpeta = fs::temp_directory_path() / ("vorlan-diario-" + std::to_string(::getpid()));
};

TEST_F(DiarioTest, CadaOrdenQuedaEnElArchivoAlMomento) {
  Ventana v(carpeta);
  ASSERT_TRUE(v.diario);
  const std::string archivo = (carpeta / "m.O3D").string();
  mandar(v.nucleo, "linea 0,0,0 1,2,3");
  mandar(v.nucleo, "vector 0,0,0");  // refused: not written
  mandar(v.nucleo, "cara 0,0,0 10,0,0 0,10,0");
  EXPECT_EQ(leer(v.diario->ruta()), "linea 0,0,0 1,2,3\ncara 0,0,0 10,0,0 0,10,0\n");
  // A save that keeps the whole model starts the journal again from it; one that does not
  // (STL drops the line) leaves it whole.
  mandar(v.nucleo, "guardar " + (carpeta / "m.stl").string());
  EXPECT_EQ(leer(v.diario->ruta()), "linea 0,0,0 1,2,3\ncara 0,0,0 10,0,0 0,10,0\n");
  mandar(v.nucleo, "guardar " + archivo);
  EXPECT_EQ(leer(v.diario->ruta()), "abrir " + archivo + "\n");
  mandar(v.nucleo, "nuevo");
  EXPECT_EQ(leer(v.diario->ruta()), "");
  // A clean exit leaves nothing behind.
  v.diario->borrar();
  EXPECT_FALSE(fs::exists(v.diario->ruta()));
}

// The journal of a window that ended without a clean exit gives its work back to the next
// start, as it was, with its steps to undo; the journal taken goes.
TEST_F(DiarioTest, ElTrabajoDeUnaVentanaQueTerminoMalVuelve) {
  const std::string archivo = (carpeta / "base.O3D").string();
  std::string antes;
  fs::path ruta;
  {
    Ventana v(carpeta);
    mandar(v.nucleo, "cara -20,-20,0 20,-20,0 20,20,0 -20,20,0");
    mandar(v.nucleo, "guardar " + archivo);
    mandar(v.nucleo, "linea -40,0,0 40,1e-7,0.1");
    mandar(v.nucleo, "plano 0,0,5 1,0,5 0,1,5");
    mandar(v.nucleo, "cilindro 3,4,5 10 20");
    mandar(v.nucleo, "extruir 7.5 30,0,0 40,0,0 40,10,0");
    mandar(v.nucleo, "deshacer");
    antes = guardado(v.nucleo);
    ruta = v.diario->ruta();
  }  // ended without borrar, as a crash ends it
  ASSERT_TRUE(fs::exists(ruta));
  EXPECT_TRUE(haytrabajo(leer(ruta)));

  Ventana otra(carpeta);
  otra.falsa.grabados.respuesta = Respuesta::si;
  recuperartrabajo(otra.nucleo, otra.falsa.grabados, carpeta);
  EXPECT_EQ(otra.falsa.grabados.preguntas,
            (std::vector<Mensaje>{
                {"Vorlan se cerró sin guardar los cambios. ¿Recuperar el trabajo?", "Vorlan"}}));
  EXPECT_EQ(guardado(otra.nucleo), antes);
  EXPECT_TRUE(otra.nucleo.escena.modificado);
  EXPECT_EQ(otra.nucleo.escena.archivo, archivo);
  EXPECT_TRUE(otra.nucleo.hayquedeshacer());
  EXPECT_TRUE(otra.falsa.mensajes.empty());
  EXPECT_FALSE(fs::exists(ruta));
  // The recovered work is this window's own journal now.
  EXPECT_EQ(leer(otra.diario->ruta()).rfind("abrir " + archivo + "\n", 0), 0u);
}

TEST_F(DiarioTest, SinTrabajoNoSePreguntaYConNoSeDescarta) {
  for (const char* texto : {"", "abrir /un/archivo.O3D\nvector 1,1,1\nmodo 2\n", "cortar\n"}) {
    std::ofstream(carpeta / "diario-viejo1.guion") << texto;
    prueba::VentanaFalsa v;
    Nucleo n(v);
    v.grabados.respuesta = Respuesta::si;
    recuperartrabajo(n, v.grabados, carpeta);
    EXPECT_TRUE(v.grabados.preguntas.empty()) << texto;
    EXPECT_FALSE(fs::exists(carpeta / "diario-viejo1.guion")) << texto;
  }
  std::ofstream(carpeta / "diario-viejo2.guion") << "linea 0,0,0 1,1,1\n";
  prueba::VentanaFalsa v;
  Nucleo n(v);
  v.grabados.respuesta = Respuesta::no;
  recuperartrabajo(n, v.grabados, carpeta);
  EXPECT_EQ(v.grabados.preguntas.size(), 1u);
  EXPECT_EQ(n.escena.modelo.lineas().cuenta(), 0u);
  EXPECT_FALSE(fs::exists(carpeta / "diario-viejo2.guion"));
}

// A journal whose first file is gone, or that a crash cut in the middle of a line, gives
// back what it can and says which line stopped it.
TEST_F(DiarioTest, UnDiarioQueNoSeRepiteEnteroDiceDondeParo) {
  const struct {
    std::string texto;
    std::string mensaje;
    uint32_t lineas;
  } casos[] = {
      {"abrir " + (carpeta / "ya-no-esta.O3D").string() + "\nlinea 0,0,0 1,1,1\n",
       "No se pudo recuperar todo el trabajo: la línea 1 del diario no se pudo repetir (No se "
       "puede abrir el archivo).",
       0},
      {"linea 0,0,0 1,1,1\nlinea 2,2,2 3,3,3\nlinea 4,4",
       "No se pudo recuperar todo el trabajo: la línea 3 del diario no se pudo repetir (linea: "
       "'4,4' no es un punto X,Y,Z; uso: linea X,Y,Z X,Y,Z).",
       4},
  };
  for (const auto& c : casos) {
    std::ofstream(carpeta / "diario-roto.guion") << c.texto;
    prueba::VentanaFalsa v;
    Nucleo n(v);
    v.grabados.respuesta = Respuesta::si;
    recuperartrabajo(n, v.grabados, carpeta);
    EXPECT_EQ(v.grabados.mensajes, (std::vector<Mensaje>{{c.mensaje, "Vorlan"}}));
    EXPECT_EQ(n.escena.modelo.lineas().cuenta(), c.lineas);
    EXPECT_EQ(n.escena.modificado, c.lineas > 0);
  }
}

// A running window's journal is never offered to another: its lock is held.
TEST_F(DiarioTest, ElDiarioDeUnaVentanaQueCorreNoSeToca) {
  Ventana v(carpeta);
  mandar(v.nucleo, "linea 0,0,0 1,1,1");
  EXPECT_TRUE(diariosabandonados(carpeta).empty());
  EXPECT_FALSE(Diario::tomar(v.diario->ruta()));
  const fs::path ruta = v.diario->ruta();
  v.diario.reset();
  EXPECT_EQ(diariosabandonados(carpeta), std::vector<fs::path>{ruta});
}

TEST(CarpetaDiarios, SigueAXdgStateHome) {
  const char* estado = std::getenv("XDG_STATE_HOME");
  const char* casa = std::getenv("HOME");
  const std::string antes[] = {estado ? estado : "", casa ? casa : ""};
  ::setenv("XDG_STATE_HOME", "/tmp/estado", 1);
  EXPECT_EQ(carpetadiarios(), fs::path("/tmp/estado/vorlan"));
  ::setenv("XDG_STATE_HOME", "relativa", 1);  // not absolute: ignored
  ::setenv("HOME", "/home/alguien", 1);
  EXPECT_EQ(carpetadiarios(), fs::path("/home/alguien/.local/state/vorlan"));
  for (const auto& [nombre, valor] : {std::pair{"XDG_STATE_HOME", antes[0]}, {"HOME", antes[1]}}) {
    if (valor.empty())
      ::unsetenv(nombre);
    else
      ::setenv(nombre, valor.c_str(), 1);
  }
}

}  // namespace
}  // namespace vorlan
