// Opening a file of another program whose reader fails: the message says why on its second
// line, and the model, its name and its history stay as they were.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "escena/nucleo.h"
#include "support/mandar.h"
#include "support/ventanafalsa.h"

namespace vorlan {
namespace {

namespace fs = std::filesystem;
using prueba::mandar;

// The reading child is one that misbehaves as the file says.
class AbrirAjeno : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(carpeta);
    ::setenv("VORLAN_IMPORTADOR", VORLAN_IMPORTADOR_MALO, 1);
  }
  void TearDown() override {
    ::unsetenv("VORLAN_IMPORTADOR");
    fs::remove_all(carpeta);
  }

  const fs::path carpeta =
      fs::temp_directory_path() / ("vorlan-abrirajeno-" + std::to_string(::getpid()));
};

TEST_F(AbrirAjeno, UnLectorQueFallaNoCambiaNada) {
  const struct {
    const char* archivo;
    const char* orden;
    const char* texto;
  } casos[] = {
      {"escena.dae", "estrellarse", "No se puede abrir el archivo\nel lector de COLLADA falló"},
      {"escena.glb", "abortar", "No se puede abrir el archivo\nel lector de glTF falló"},
      {"pieza.off", "agotar", "No se puede abrir el archivo\nel lector tardó demasiado"},
      {"pieza.ply", "memoria",
       "No se puede abrir el archivo\nel archivo necesita más memoria de la permitida"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.archivo);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizers' allocator reports a failed allocation as an error of its own.
    if (std::string_view(c.orden) == "memoria") continue;
#endif
    prueba::VentanaFalsa ventana;
    Nucleo nucleo(ventana);
    mandar(nucleo, "linea 0,0,0 10,20,30");
    std::ofstream(carpeta / c.archivo) << c.orden;
    EXPECT_FALSE(mandar(nucleo, "abrir " + (carpeta / c.archivo).string()).hizo());
    EXPECT_EQ(ventana.mensajes, (std::vector<prueba::Mensaje>{{c.texto, "Error en archivo"}}));
    EXPECT_EQ(nucleo.escena.modelo.lineas().cuenta(), 2u);
    EXPECT_TRUE(nucleo.escena.modificado);
    EXPECT_TRUE(nucleo.escena.sinnombre);
    EXPECT_TRUE(nucleo.escena.archivo.empty());
    ASSERT_TRUE(nucleo.hayquedeshacer());
    mandar(nucleo, "deshacer");
    EXPECT_EQ(nucleo.escena.modelo.lineas().cuenta(), 0u);
  }
}

}  // namespace
}  // namespace vorlan
