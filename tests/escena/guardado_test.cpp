// Saving what was typed: the file opens as the model that was saved, and a format that
// cannot hold the model says so.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "escena/nucleo.h"
#include "files/disco.h"
#include "support/mandar.h"
#include "support/ventanafalsa.h"

namespace vorlan {
namespace {

namespace fs = std::filesystem;
using prueba::mandar;

class GuardadoTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(carpeta); }
  void TearDown() override { fs::remove_all(carpeta); }

  void teclearcara(std::initializer_list<const char*> puntos) {
    nucleo.BotoncaraClick();
    for (const char* p : puntos) nucleo.EditcaraEnter(p);
    nucleo.EditcaraEnter("");
  }

  const fs::path carpeta =
      fs::temp_directory_path() / ("vorlan-guardado-" + std::to_string(::getpid()));
  prueba::VentanaFalsa ventana;
  Nucleo nucleo{ventana};
};

// A face typed with a point twice was saved with four points and opened with three, so
// that open → save changed the file.
TEST_F(GuardadoTest, UnaCaraConUnPuntoRepetidoSeGuardaComoSeLee) {
  teclearcara({"0,0,0", "0,0,0", "10,0,0", "0,10,0", "0,0,0"});
  ASSERT_EQ(nucleo.escena.modelo.numcaras(), 1u);
  EXPECT_EQ(nucleo.escena.modelo.cara(0).vertices.size(), 3u);
  for (const char* formato : {".O3D", ".obj"}) {
    const std::string primero = (carpeta / "a").string() + formato;
    const std::string segundo = (carpeta / "b").string() + formato;
    ASSERT_TRUE(mandar(nucleo, "guardar " + primero).hizo());
    prueba::VentanaFalsa otra;
    Nucleo abierto(otra);
    ASSERT_TRUE(mandar(abierto, "abrir " + primero).hizo());
    EXPECT_EQ(abierto.escena.descartadas, 0u);
    ASSERT_TRUE(mandar(abierto, "guardar " + segundo).hizo());
    EXPECT_EQ(leertodo(primero).datos, leertodo(segundo).datos) << formato;
  }
}

// A model of lines was saved as an STL or PLY that could not be opened again.
TEST_F(GuardadoTest, SinCarasNoSeGuardaEnStlNiPly) {
  mandar(nucleo, "linea 0,0,0 10,20,30");
  for (const char* nombre : {"a.stl", "a.ply"}) {
    ventana.mensajes.clear();
    EXPECT_FALSE(mandar(nucleo, "guardar " + (carpeta / nombre).string()).hizo());
    EXPECT_EQ(ventana.mensajes,
              (std::vector<prueba::Mensaje>{
                  {"El modelo no tiene caras que guardar en este formato", "Error en archivo"}}));
    EXPECT_FALSE(fs::exists(carpeta / nombre));
  }
  EXPECT_TRUE(nucleo.escena.sinnombre);
  EXPECT_TRUE(nucleo.escena.modificado);
}

}  // namespace
}  // namespace vorlan
