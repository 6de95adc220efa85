// Reading in a child process: a reader that crashes, aborts, loops, sleeps, exhausts its
// memory or sends garbage is refused with its reason and the program goes on; the child
// inherits nothing; a real file reads as it does in the program's own process.
#include "files/hijo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "carpeta.h"
#include "escenas.h"
#include "files/archivo.h"
#include "files/lectorassimp.h"
#include "files/mallas.h"
#include "modelos.h"

namespace vorlan {
namespace {

namespace fs = std::filesystem;

using Hijo = prueba::ConCarpeta;

// Small bounds, so that the limits are reached in a second.
constexpr Limites pruebas{uint64_t{256} << 20, 1};

TEST_F(Hijo, UnLectorQueFallaSeRechazaConSuMotivo) {
  const struct {
    const char* orden;
    Lectura estado;
  } casos[] = {
      {"estrellarse", Lectura::fallolector}, {"abortar", Lectura::fallolector},
      {"bucle", Lectura::sintiempo},         {"dormir", Lectura::sintiempo},
      {"memoria", Lectura::sinmemoria},      {"basura", Lectura::malformado},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.orden);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizers' allocator reports a failed allocation as an error of its own.
    if (c.estado == Lectura::sinmemoria) continue;
#endif
    Modelo m;
    m.agregarlinea(0, 0, 0, 1, 1, 1);
    const ResultadoLectura r =
        importarenhijo(escribir("m.stl", c.orden), "stl", m, pruebas, VORLAN_IMPORTADOR_MALO);
    EXPECT_EQ(r.estado, c.estado);
    EXPECT_FALSE(r.caja);
  }
}

// The child had the program's descriptors (its files, its sockets to the display).
TEST_F(Hijo, ElHijoNoHeredaNadaMasQueSuTuberia) {
  std::ofstream abierto(carpeta / "abierto.txt");  // a descriptor of the program's
  Modelo m;
  const ResultadoLectura r =
      importarenhijo(escribir("m.stl", "aislado"), "stl", m, pruebas, VORLAN_IMPORTADOR_MALO);
  ASSERT_EQ(r.estado, Lectura::bien);
  EXPECT_EQ(m.puntos().cuenta(), 0u) << "things inherited";
}

TEST(LimitesHijo, UnGigaOOchoVecesElArchivoYOchoSegundosMasUnoPorMegabyte) {
  constexpr uint64_t mib = uint64_t{1} << 20;
  const struct {
    uint64_t tamano, memoria;
    int segundos;
  } casos[] = {{0, 1024 * mib, 8},
               {mib, 1024 * mib, 9},
               {mib + 1, 1024 * mib, 10},
               {256 * mib, 2048 * mib, 264}};
  for (const auto& c : casos) {
    EXPECT_EQ(limitesde(c.tamano).memoria, c.memoria) << c.tamano;
    EXPECT_EQ(limitesde(c.tamano).segundos, c.segundos) << c.tamano;
  }
}

// Whether the file reads alike in a child and in this process.
void esperarigual(const fs::path& ruta) {
  SCOPED_TRACE(ruta.string());
  const std::string_view formato = formatode(ruta.string());
  Modelo hijo, aqui;
  const ResultadoLectura r = importarenhijo(ruta, formato, hijo, limitesde(0));
  const ResultadoLectura q = mallasamodelo(leermallas(ruta, formato), aqui);
  ASSERT_EQ(r.estado, Lectura::bien);
  ASSERT_EQ(q.estado, Lectura::bien);
  EXPECT_GT(hijo.numcaras(), 0u);
  EXPECT_EQ(prueba::bits(hijo.puntos()), prueba::bits(aqui.puntos()));
  EXPECT_EQ(prueba::carasdelusuario(hijo), prueba::carasdelusuario(aqui));
  EXPECT_EQ(r.caja, q.caja);
  EXPECT_EQ(r.descartadas, q.descartadas);
}

// Files of ours (a cube and, moved by its node, a triangle) and of other programs, among
// them a glTF whose buffer lies beside it.
TEST_F(Hijo, UnArchivoRealSeLeeComoEnElPropioProceso) {
  const auto escena = prueba::escena(
      {prueba::cubo(), prueba::malla({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}})},
      {{aiMatrix4x4(), {0}}, {prueba::traslacion(100, 0, 0), {1}}});
  const struct {
    const char* exportador;
    const char* nombre;
  } formatos[] = {{"stlb", "m.stl"}, {"plyb", "m.ply"},    {"gltf2", "m.gltf"}, {"glb2", "m.glb"},
                  {"3ds", "m.3ds"},  {"collada", "m.dae"}, {"fbxa", "m.fbx"}};
  for (const auto& f : formatos) {
    ASSERT_TRUE(prueba::exportar(*escena, f.exportador, carpeta / f.nombre));
    esperarigual(carpeta / f.nombre);
  }
  const fs::path ajenos = "/usr/share/assimp/models";
  ASSERT_TRUE(fs::is_directory(ajenos)) << "install the package assimp-testmodels";
  for (const char* ajeno : {"glTF2/BoxTextured-glTF/BoxTextured.gltf", "Collada/duck.dae",
                            "FBX/box.fbx", "OFF/Wuson.off", "STL/Spider_binary.stl"})
    esperarigual(ajenos / ajeno);
}

}  // namespace
}  // namespace vorlan
