// The format a name picks, which of them keep lines, and the dialogs' filter lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "files/archivo.h"
#include "files/assimp.h"
#include "files/filtros.h"
#include "modelos.h"

namespace vorlan {
namespace {

namespace fs = std::filesystem;

// One row of the name table: a file name and the format text it must pick. The test runs once for
// each row.
struct CasoNombre {
  const char* nombre;
  const char* formato;
};

// Carries no state: gtest only needs a class to hang the rows on.
class FormatoDe : public ::testing::TestWithParam<CasoNombre> {};

// Checks three functions against one another, so a new format needs one more row here and no new
// test. The last dot of the last path element decides, and case is ignored: "/home/ana/M.STL"
// gives "stl".
TEST_P(FormatoDe, MiraLaExtensionDelUltimoElementoEnCualquierCaja) {
  const CasoNombre& c = GetParam();
  EXPECT_EQ(formatode(c.nombre), c.formato);
  EXPECT_EQ(esobj(c.nombre), formatode(c.nombre) == "obj");
  // Only the binary format keeps the model's lines.
  EXPECT_EQ(guardalineas(c.nombre), formatode(c.nombre) == "o3d");
}

// The rows giving "o3d" are mostly the fallback: an unknown extension, none at all, or a bare dot.
// "m.stl.bak" shows that only the last extension counts, "carpeta.stl/m" that a folder's dot does
// not.
INSTANTIATE_TEST_SUITE_P(Nombres, FormatoDe,
                         ::testing::Values(CasoNombre{"m.stl", "stl"},
                                           CasoNombre{"/home/ana/M.STL", "stl"},
                                           CasoNombre{"m.Ply", "ply"}, CasoNombre{"m.off", "off"},
                                           CasoNombre{"m.gltf", "gltf"}, CasoNombre{"m.GLB", "glb"},
                                           CasoNombre{"m.3DS", "3ds"}, CasoNombre{"m.dae", "dae"},
                                           CasoNombre{"m.Fbx", "fbx"}, CasoNombre{".stl", "stl"},
                                           CasoNombre{"a.b.ply", "ply"}, CasoNombre{"m.obj", "obj"},
                                           CasoNombre{"m.O3D", "o3d"}, CasoNombre{"m.dat", "o3d"},
                                           CasoNombre{"m", "o3d"}, CasoNombre{"m.", "o3d"},
                                           CasoNombre{"m.stl.bak", "o3d"},
                                           CasoNombre{"m.stlx", "o3d"}, CasoNombre{"m.st", "o3d"},
                                           CasoNombre{"carpeta.stl/m", "o3d"},
                                           CasoNombre{"carpeta.stl/", "o3d"}));

// Display text and pattern pairs; each text ends in its pattern in brackets, which the
// dialogs read the patterns from.
std::vector<std::pair<std::string, std::string>> pares(std::string_view filtro) {
  std::vector<std::string> partes;
  // No loop condition, because the last part has no bar after it and must still be stored before
  // leaving.
  for (size_t desde = 0;;) {
    const size_t barra = filtro.find('|', desde);
    // On the last part barra is npos, so the length is huge and substr cuts it to what remains.
    partes.emplace_back(filtro.substr(desde, barra - desde));
    if (barra == std::string_view::npos) break;
    desde = barra + 1;
  }
  // An EXPECT, since gtest's ASSERT macros cannot return from a function that gives back a value.
  EXPECT_EQ(partes.size() % 2, 0u) << filtro;
  std::vector<std::pair<std::string, std::string>> r;
  // Testing k + 1 keeps an odd last part from being read as a pair.
  for (size_t k = 0; k + 1 < partes.size(); k += 2) r.emplace_back(partes[k], partes[k + 1]);
  return r;
}

std::string minusculas(std::string t) {
  // Through unsigned char, because tolower is undefined for negative values, which accented bytes
  // can be in a signed char.
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t;
}

// The formats that the patterns of one entry ("*.stl *.ply") pick.
std::set<std::string_view> formatosde(const std::pair<std::string, std::string>& par) {
  // Compared in lower case, since the label may say (*.obj) where the pattern says *.OBJ.
  EXPECT_TRUE(minusculas(par.first).ends_with("(" + minusculas(par.second) + ")")) << par.first;
  std::set<std::string_view> formatos;
  std::istringstream patrones(par.second);
  for (std::string patron; patrones >> patron;) {
    EXPECT_TRUE(patron.starts_with("*.")) << patron;
    // "*.stl" loses its star and becomes "modelo.stl", which picks "stl". The set keeps views
    // after that temporary name is gone, so formatode must return text that outlives its argument.
    formatos.insert(formatode("modelo" + patron.substr(1)));
  }
  return formatos;
}

TEST(Filtros, AbrirOfreceTodosYLuegoCadaFormatoQueSeLee) {
  EXPECT_TRUE(std::string_view(filtroabrir).starts_with("Todos los modelos ("));
  std::set<std::string_view> leidos{"o3d", "obj"};
  leidos.insert(extensionesassimp.begin(), extensionesassimp.end());
  const auto entradas = pares(filtroabrir);
  // One entry more than the formats: the first gathers them all.
  ASSERT_EQ(entradas.size(), leidos.size() + 1);
  EXPECT_EQ(formatosde(entradas.front()), leidos);
  EXPECT_EQ(entradas[1].first, "Objetos 3D(*.O3D)");
  EXPECT_EQ(entradas[2].first, "Objetos 3D de java(*.obj)");
  std::set<std::string_view> ofrecidos;
  for (size_t k = 1; k < entradas.size(); ++k) {
    const auto formatos = formatosde(entradas[k]);
    // With as many single entries as formats, one format each and the union checked below, no
    // format can be offered twice.
    EXPECT_EQ(formatos.size(), 1u) << entradas[k].first;
    ofrecidos.insert(formatos.begin(), formatos.end());
  }
  EXPECT_EQ(ofrecidos, leidos);
}

TEST(Filtros, GuardarOfreceLosFormatosQueSeEscriben) {
  EXPECT_TRUE(std::string_view(filtroguardar)
                  .starts_with("Objetos 3D(*.O3D)|*.O3D|Objetos 3D de java(*.obj)|*.OBJ|"));
  // The random number keeps runs at the same time out of each other's folder.
  const fs::path carpeta =
      fs::temp_directory_path() / ("vorlan-filtros-" + std::to_string(std::random_device{}()));
  fs::create_directories(carpeta);
  const Modelo m = prueba::modelodeprueba();
  std::set<std::string_view> ofrecidos;
  for (const auto& entrada : pares(filtroguardar)) {
    const auto formatos = formatosde(entrada);
    // Must stop here on failure: the next line dereferences begin(), which an empty set does not
    // have.
    ASSERT_EQ(formatos.size(), 1u) << entrada.first;
    const std::string_view f = *formatos.begin();
    // insert gives false for a format already offered by an earlier entry.
    EXPECT_TRUE(ofrecidos.insert(f).second) << f;
    // Saves a real model under each offered extension, so a filter entry without a working writer
    // fails.
    EXPECT_EQ(guardararchivo(carpeta / ("m." + std::string(f)), m), Escritura::bien) << f;
  }
  fs::remove_all(carpeta);
  EXPECT_EQ(ofrecidos, (std::set<std::string_view>{"o3d", "obj", "stl", "ply"}));
}

}  // namespace
}  // namespace vorlan
