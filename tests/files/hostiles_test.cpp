// Files made to do harm: a glTF that names files outside its folder, faces that name points
// the file does not have, nesting that overflows the reader's stack.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "carpeta.h"
#include "files/archivo.h"
#include "modelos.h"

namespace vorlan {
namespace {

namespace fs = std::filesystem;

class Hostil : public prueba::ConCarpeta {
 protected:
  void SetUp() override {
    ConCarpeta::SetUp();
    fs::create_directories(carpeta / "modelo" / "sub");
  }
};

// One triangle whose 36 bytes of points are in the buffer `uri`.
std::string gltf(const std::string& uri) {
  return R"({"asset":{"version":"2.0"},"buffers":[{"uri":")" + uri +
         R"(","byteLength":36}],"bufferViews":[{"buffer":0,"byteLength":36}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3",
"max":[1,1,0],"min":[0,0,0]}],"meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],
"nodes":[{"mesh":0}],"scenes":[{"nodes":[0]}],"scene":0})";
}

// A buffer of `../../../../etc/passwd` made that file's bytes the points of a face.
TEST_F(Hostil, UnGltfSoloLeeLoQueHayBajoSuCarpeta) {
  const std::string triangulo(
      std::string("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x80\x3f\0\0\0\0\0\0\0\0"
                  "\0\0\0\0\0\0\x80\x3f\0\0\0\0",
                  36));
  escribir("fuera.bin", triangulo);
  escribir("modelo/sub/dentro.bin", triangulo);
  fs::create_symlink(carpeta / "fuera.bin", carpeta / "modelo" / "enlace.bin");
  ASSERT_EQ(::mkfifo((carpeta / "modelo" / "tuberia.bin").c_str(), 0600), 0);
  const struct {
    const char* uri;
    Lectura estado;
  } casos[] = {
      {"sub/dentro.bin", Lectura::bien},
      {"sub/../sub/dentro.bin", Lectura::bien},
      {"../fuera.bin", Lectura::fuera},
      {"sub/../../fuera.bin", Lectura::fuera},
      {"../../../../../../../../etc/passwd", Lectura::fuera},
      {"/etc/passwd", Lectura::fuera},
      {"enlace.bin", Lectura::fuera},
      {"tuberia.bin", Lectura::fuera},  // nor waits on it
      {"/dev/zero", Lectura::fuera},
      {"/proc/self/environ", Lectura::fuera},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.uri);
    Modelo m;
    const ResultadoLectura r = leerarchivo(escribir("modelo/m.gltf", gltf(c.uri)), m);
    EXPECT_EQ(r.estado, c.estado);
    EXPECT_EQ(m.numcaras(), c.estado == Lectura::bien ? 1u : 0u);
  }
}

// An OFF face naming point 7 of 3 opened over points 0, 1, 2; a PLY face naming point
// 99,999,999 or -5 crashed the reader. Such a face is dropped and counted, the others stay
// over the points they name.
TEST_F(Hostil, LasCarasQueNombranPuntosQueNoHaySeDescartan) {
  const std::string cabeceraply =
      "ply\nformat ascii 1.0\nelement vertex 4\nproperty float x\nproperty float y\n"
      "property float z\nelement face 3\nproperty list uchar int vertex_indices\nend_header\n"
      "0 0 0\n1 0 0\n0 1 0\n0 0 1\n";
  const struct {
    const char* nombre;
    std::string texto;
  } casos[] = {
      {"m.ply", cabeceraply + "3 0 1 99999999\n3 0 1 3\n3 0 1 2\n"},
      {"n.ply", cabeceraply + "3 0 1 -5\n3 0 1 3\n3 0 1 2\n"},
      // Comments before the counts, a face line of ten points (which the reader leaves
      // out) and the point numbers that follow it must still line up.
      {"m.off",
       "OFF\n# cuatro puntos\n4 4 0\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n"
       "10 0 1 2 3 0 1 2 3 0 1\n3 0 1 7\n3 0 1 3\n3 0 1 2\n"},
      {"n.off", "OFF\n4 3 0\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n3 0 1 -2\n3 0 1 3\n3 0 1 2\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Modelo m;
    const ResultadoLectura r = leerarchivo(escribir(c.nombre, c.texto), m);
    ASSERT_EQ(r.estado, Lectura::bien);
    EXPECT_EQ(r.descartadas, 1u);
    EXPECT_EQ(prueba::carasdelusuario(m),
              (std::vector<std::vector<uint32_t>>{{0, 3, 9}, {0, 3, 6}}));
  }
}

// Twenty thousand nested nodes overflow the reader's stack: it takes only its own process down.
TEST_F(Hostil, UnGltfQueHundeAlLectorSeRechaza) {
  std::string nodos;
  for (int k = 0; k < 20000; ++k)
    nodos += (k ? "," : "") + std::string(R"({"children":[)") + std::to_string(k + 1) + "]}";
  nodos += R"(,{"mesh":0})";
  std::string texto = gltf("sub/dentro.bin");
  texto.replace(texto.find(R"("nodes":[{"mesh":0}])"), 20, "\"nodes\":[" + nodos + "]");
  Modelo m;
  m.agregarlinea(0, 0, 0, 1, 1, 1);
  const ResultadoLectura r = leerarchivo(escribir("modelo/hondo.gltf", texto), m);
  EXPECT_EQ(r.estado, Lectura::fallolector);
}

}  // namespace
}  // namespace vorlan
