// Files of other programs through assimp: each format read, STL and PLY written, refusals.
#include "files/assimp.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>

#include "carpeta.h"
#include "escenas.h"
#include "files/archivo.h"
#include "files/disco.h"
#include "modelos.h"

namespace vorlan {
namespace {

namespace fs = std::filesystem;
using prueba::agregarcara;

using ArchivoAssimp = prueba::ConCarpeta;

std::string nombredeprueba(std::string n) {
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

double punto(Punto3 a, Punto3 b) {
  return double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z;
}

Punto3 menos(Punto3 a, Punto3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Punto3 cruz(Punto3 a, Punto3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Punto3 centro(const Modelo& m, uint32_t cara) {
  Punto3 c;
  const auto v = m.cara(cara).vertices;
  for (uint32_t o : v)
    for (int e = 0; e < 3; ++e) c[e] += m.punto(o)[e] / static_cast<float>(v.size());
  return c;
}

std::optional<Caja> cajade(const Modelo& m) {
  std::optional<Caja> caja;
  for (uint32_t o = 0; o < m.puntos().cuenta(); o += 3) ensanchar(caja, m.punto(o));
  return caja;
}

// A cube of six squares at the origin and, moved by its node, a triangle.
std::unique_ptr<aiScene> cuboytriangulo() {
  return prueba::escena(
      {prueba::cubo(), prueba::malla({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}})},
      {{aiMatrix4x4(), {0}}, {prueba::traslacion(100, 0, 0), {1}}});
}

struct CasoFormato {
  const char* exportador;
  const char* archivo;
  uint32_t caras;  // 7 where the squares stay squares, 13 where the format holds triangles
};

class AssimpFormato : public ArchivoAssimp, public ::testing::WithParamInterface<CasoFormato> {};

TEST_P(AssimpFormato, TodasLasMallasEnUnModeloConPuntosCompartidos) {
  const CasoFormato& c = GetParam();
  const fs::path ruta = carpeta / c.archivo;
  ASSERT_TRUE(prueba::exportar(*cuboytriangulo(), c.exportador, ruta));
  Modelo m;
  const ResultadoLectura r = leerarchivo(ruta, m);
  ASSERT_EQ(r.estado, Lectura::bien);
  EXPECT_EQ(m.puntos().cuenta() / 3, 11u);
  EXPECT_EQ(m.numcaras(), c.caras);
  EXPECT_EQ(r.descartadas, 0u);
  EXPECT_EQ(r.caja, cajade(m));
  EXPECT_EQ(m.lineas().cuenta(), 0u);
}

// Assimp's importer refuses the binary FBX its own exporter writes, so FBX is written as
// text here; binary FBX of other programs is read (see the table of foreign files).
INSTANTIATE_TEST_SUITE_P(
    Exportadores, AssimpFormato,
    ::testing::Values(CasoFormato{"stlb", "m.stl", 13}, CasoFormato{"stl", "M.STL", 13},
                      CasoFormato{"plyb", "m.ply", 7}, CasoFormato{"ply", "m.Ply", 7},
                      CasoFormato{"gltf2", "m.gltf", 13}, CasoFormato{"glb2", "m.glb", 13},
                      CasoFormato{"3ds", "m.3ds", 13}, CasoFormato{"collada", "m.dae", 7},
                      CasoFormato{"fbxa", "m.fbx", 7}),
    [](const auto& info) { return nombredeprueba(info.param.archivo); });

// The second cube is mirrored by its node: read without turning its faces back in, every
// face looks away from the centre of its cube.
class AssimpNodos : public ArchivoAssimp, public ::testing::WithParamInterface<CasoFormato> {};

TEST_P(AssimpNodos, CadaNodoColocaSuMallaYUnEspejoNoVuelveLasCaras) {
  const CasoFormato& c = GetParam();
  aiMatrix4x4 espejo = prueba::traslacion(10, 0, 0);
  espejo.a1 = -1;
  const fs::path ruta = carpeta / c.archivo;
  ASSERT_TRUE(
      prueba::exportar(*prueba::escena({prueba::cubo()}, {{aiMatrix4x4(), {0}}, {espejo, {0}}}),
                       c.exportador, ruta));
  Modelo m;
  const ResultadoLectura r = leerarchivo(ruta, m);
  ASSERT_EQ(r.estado, Lectura::bien);
  EXPECT_EQ(m.puntos().cuenta() / 3, 16u);
  ASSERT_EQ(m.numcaras(), c.caras);
  // FBX keeps the mirror as a turn and a scale, which leave crumbs of 1e-7.
  ASSERT_TRUE(r.caja);
  for (int e = 0; e < 3; ++e) {
    EXPECT_NEAR(r.caja->minimo[e], 0, 1e-6);
    EXPECT_NEAR(r.caja->maximo[e], e == 0 ? 10 : 1, 1e-6);
  }
  for (uint32_t cara : m.indicecaras()) {
    const Punto3 c0 = centro(m, cara);
    const Punto3 medio{c0.x < 5 ? 0.5f : 9.5f, 0.5f, 0.5f};
    EXPECT_GT(punto(m.normalde(cara), menos(c0, medio)), 0.49)
        << c0.x << " " << c0.y << " " << c0.z;
  }
}

INSTANTIATE_TEST_SUITE_P(Exportadores, AssimpNodos,
                         ::testing::Values(CasoFormato{"glb2", "m.glb", 24},
                                           CasoFormato{"collada", "m.dae", 12},
                                           CasoFormato{"fbxa", "m.fbx", 12}),
                         [](const auto& info) { return nombredeprueba(info.param.archivo); });

TEST_F(ArchivoAssimp, PuntosYLineasNoSonCarasYLasCarasSinNormalSeCuentan) {
  const fs::path ruta = carpeta / "m.glb";
  // The second triangle's corners lie in a line.
  aiMesh* triangulos =
      prueba::malla({{0, 0, 5}, {1, 0, 5}, {0, 1, 5}, {2, 0, 5}}, {{0, 1, 2}, {0, 1, 3}});
  aiMesh* linea = prueba::malla({{10, 0, 0}, {11, 0, 0}}, {{0, 1}});
  aiMesh* puntos = prueba::malla({{20, 0, 0}}, {{0}});
  ASSERT_TRUE(prueba::exportar(
      *prueba::escena({triangulos, linea, puntos}, {{aiMatrix4x4(), {0, 1, 2}}}), "glb2", ruta));
  Modelo m;
  const ResultadoLectura r = leerarchivo(ruta, m);
  ASSERT_EQ(r.estado, Lectura::bien);
  EXPECT_EQ(m.puntos().cuenta() / 3, 7u);
  EXPECT_EQ(m.numcaras(), 1u);
  EXPECT_EQ(r.descartadas, 1u);
  EXPECT_EQ(r.caja, (Caja{{0, 0, 0}, {20, 1, 5}}));
}

struct CasoTexto {
  const char* nombre;
  const char* archivo;
  std::string texto;
  uint32_t puntos;
  std::vector<std::vector<uint32_t>> caras;  // point numbers from 1
  uint32_t descartadas;
};

class AssimpTexto : public ArchivoAssimp, public ::testing::WithParamInterface<CasoTexto> {};

TEST_P(AssimpTexto, LeePuntosYPoligonosComoEstan) {
  const CasoTexto& c = GetParam();
  escribir(c.archivo, c.texto);
  Modelo m;
  const ResultadoLectura r = leerarchivo(carpeta / c.archivo, m);
  ASSERT_EQ(r.estado, Lectura::bien);
  EXPECT_EQ(m.puntos().cuenta() / 3, c.puntos);
  std::vector<std::vector<uint32_t>> numeros = prueba::carasdelusuario(m);
  for (auto& cara : numeros)
    for (uint32_t& o : cara) o = o / 3 + 1;
  EXPECT_EQ(numeros, c.caras);
  EXPECT_EQ(r.descartadas, c.descartadas);
  EXPECT_EQ(r.caja, cajade(m));
}

INSTANTIATE_TEST_SUITE_P(
    Textos, AssimpTexto,
    ::testing::Values(
        // A square stays a square; a face that names a point twice in a row, or ends where
        // it began, keeps it once; one with its corners in a line is dropped.
        CasoTexto{
            "Off",
            "m.off",
            "OFF\n# a square, a triangle, two faces with a point twice, two without a normal\n"
            "6 6 0\n0 0 0\n2 0 0\n2 2 0\n0 2 0\n1 1 3\n4 0 0\n"
            "4 0 1 2 3\n3 0 1 4\n4 1 2 2 4\n4 0 3 4 0\n3 0 1 5\n3 3 3 3\n",
            6,
            {{1, 2, 3, 4}, {1, 2, 5}, {2, 3, 5}, {1, 4, 5}},
            2},
        // Two triangles of a square: the corners they share are one point.
        CasoTexto{"StlDeTexto",
                  "m.STL",
                  "solid cuadrado\n"
                  "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 1 1 0\n"
                  "endloop\nendfacet\n"
                  "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 1 0\nvertex 0 1 0\n"
                  "endloop\nendfacet\nendsolid cuadrado\n",
                  4,
                  {{1, 2, 3}, {1, 3, 4}},
                  0}),
    [](const auto& info) { return std::string(info.param.nombre); });

// An L-shaped outline, concave at its corner (15, 7), extruded by 7, with its eight
// faces seen counter-clockwise from outside.
Modelo prismaL() {
  const float contorno[6][2] = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
  auto p = [&](int k, float z) { return Punto3{contorno[k][0] + 5, contorno[k][1] - 3, z}; };
  Modelo m;
  agregarcara(m, {p(5, 2), p(4, 2), p(3, 2), p(2, 2), p(1, 2), p(0, 2)});
  agregarcara(m, {p(0, 9), p(1, 9), p(2, 9), p(3, 9), p(4, 9), p(5, 9)});
  for (int k = 0; k < 6; ++k) {
    const int j = (k + 1) % 6;
    agregarcara(m, {p(k, 2), p(j, 2), p(j, 9), p(k, 9)});
  }
  return m;
}

double volumen(const Modelo& m) {
  double v = 0;
  for (uint32_t cara : m.indicecaras()) {
    const auto o = m.cara(cara).vertices;
    for (size_t k = 1; k + 1 < o.size(); ++k)
      v += punto(m.punto(o[0]), cruz(m.punto(o[k]), m.punto(o[k + 1])));
  }
  return v / 6;
}

// The face of `original` whose plane holds every point of face `cara` of `m`.
std::optional<uint32_t> planode(const Modelo& original, const Modelo& m, uint32_t cara) {
  std::optional<uint32_t> hallada;
  for (uint32_t f : original.indicecaras()) {
    const Punto3 n = original.normalde(f);
    const double d = punto(n, original.punto(original.cara(f).vertices[0]));
    bool dentro = true;
    for (uint32_t o : m.cara(cara).vertices) dentro &= std::abs(punto(n, m.punto(o)) - d) < 1e-3;
    if (dentro) {
      if (hallada) return std::nullopt;
      hallada = f;
    }
  }
  return hallada;
}

// Every facet normal that a binary STL stores points the way its corners turn.
void esperarnormalesdestl(const std::string& stl) {
  ASSERT_GE(stl.size(), 84u);
  uint32_t n = 0;
  std::memcpy(&n, stl.data() + 80, 4);
  ASSERT_EQ(stl.size(), 84 + 50 * size_t{n});
  for (uint32_t t = 0; t < n; ++t) {
    Punto3 v[4];
    std::memcpy(v, stl.data() + 84 + 50 * size_t{t}, sizeof v);
    const Punto3 giro = cruz(menos(v[2], v[1]), menos(v[3], v[1]));
    EXPECT_NEAR(punto(v[0], giro), std::sqrt(punto(giro, giro)), 1e-3) << "facet " << t;
  }
}

class AssimpGuardado : public ArchivoAssimp, public ::testing::WithParamInterface<const char*> {};

TEST_P(AssimpGuardado, UnPrismaConcavoVuelveEnteroYHaciaFuera) {
  const Modelo original = prismaL();
  Modelo m = prismaL();
  // Neither lines, the pieces of cut faces nor the points they use are written.
  m.agregarlinea(-50, -50, -50, 50, 50, 50);
  agregarcara(m, {{100, 0, 0}, {101, 0, 0}, {100, 1, 0}}, true);
  const fs::path ruta = carpeta / GetParam();
  ASSERT_EQ(guardararchivo(ruta, m), Escritura::bien);
  const Contenido escrito = leertodo(ruta);
  ASSERT_EQ(escrito.estado, Lectura::bien);
  ASSERT_EQ(escrito.datos, modeloaassimp(m, formatode(GetParam())).bytes);
  if (formatode(GetParam()) == "stl") esperarnormalesdestl(escrito.datos);

  Modelo leido;
  const ResultadoLectura r = leerarchivo(ruta, leido);
  ASSERT_EQ(r.estado, Lectura::bien);
  EXPECT_EQ(leido.puntos().cuenta() / 3, 12u);
  // Each hexagon in four triangles, each side in two.
  EXPECT_EQ(leido.numcaras(), 20u);
  EXPECT_EQ(r.caja, (Caja{{5, -3, 2}, {25, 17, 9}}));
  EXPECT_NEAR(volumen(leido), 300.0 * 7, 2100 * 1e-4);
  for (uint32_t cara : leido.indicecaras()) {
    EXPECT_EQ(leido.cara(cara).vertices.size(), 3u);
    const auto plano = planode(original, leido, cara);
    ASSERT_TRUE(plano) << "triangle " << cara << " lies in no face of the prism";
    EXPECT_GT(punto(leido.normalde(cara), original.normalde(*plano)), 0.9999);
  }
}

INSTANTIATE_TEST_SUITE_P(Formatos, AssimpGuardado, ::testing::Values("m.stl", "m.PLY"),
                         [](const auto& info) { return nombredeprueba(info.param); });

TEST_F(ArchivoAssimp, UnFalloAlGuardarNoDejaRastroYLosFormatosSoloLeidosNoSeEscriben) {
  escribir("archivo", "sin tocar");
  fs::create_directory(carpeta / "carpeta.stl");
  const Modelo m = prismaL();
  for (const char* nombre : {"archivo/m.stl", "archivo/m.ply", "carpeta.stl", "m.off", "m.glb",
                             "m.gltf", "m.3ds", "m.dae", "m.fbx"})
    EXPECT_EQ(guardararchivo(carpeta / nombre, m), Escritura::nopuede) << nombre;
  EXPECT_EQ(leertodo(carpeta / "archivo").datos, "sin tocar");
  EXPECT_TRUE(fs::is_empty(carpeta / "carpeta.stl"));
  EXPECT_EQ(std::distance(fs::directory_iterator(carpeta), fs::directory_iterator()), 2);
}

struct CasoRechazo {
  const char* nombre;
  const char* archivo;
  std::string datos;
  Lectura estado;
};

class AssimpRechazo : public ArchivoAssimp, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(AssimpRechazo, SeRechazaSinModelo) {
  const CasoRechazo& c = GetParam();
  escribir(c.archivo, c.datos);
  Modelo m;
  const ResultadoLectura r = leerarchivo(carpeta / c.archivo, m);
  EXPECT_EQ(r.estado, c.estado);
  EXPECT_FALSE(r.caja);
}

std::string stlcortado() {
  std::string stl = modeloaassimp(prismaL(), "stl").bytes;
  stl.resize(stl.size() - 10);
  return stl;
}

std::string plyconnan() {
  std::string ply = modeloaassimp(prismaL(), "ply").bytes;
  const size_t datos = ply.find("end_header\n") + 11;
  const uint32_t nan = std::bit_cast<uint32_t>(std::numeric_limits<float>::quiet_NaN());
  std::memcpy(ply.data() + datos + 4, &nan, 4);  // the first point's y
  return ply;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AssimpRechazo,
    ::testing::Values(
        CasoRechazo{"StlCortado", "m.stl", stlcortado(), Lectura::malformado},
        CasoRechazo{"PlyConNan", "m.ply", plyconnan(), Lectura::malformado},
        CasoRechazo{"StlVacio", "m.stl", "", Lectura::malformado},
        CasoRechazo{"TextoComoFbx", "m.fbx", "no soy un modelo", Lectura::malformado},
        // Read as it says, a few bytes would ask for more memory than the machine has.
        CasoRechazo{"OffQuePideDemasiado", "m.off",
                    "OFF\n# made by hand\n3 353535235358 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n",
                    Lectura::malformado},
        CasoRechazo{"OffConDemasiadosPuntos", "m.OFF", "COFF 353535235 1 0\n0 0 0\n",
                    Lectura::malformado},
        CasoRechazo{"GltfSinCerrar", "m.gltf", "{\"asset\": {", Lectura::malformado}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(ArchivoAssimp, LoQueNoSePuedeLeerNoAbre) {
  fs::create_directory(carpeta / "carpeta.stl");
  for (const char* nombre : {"falta.stl", "falta.glb", "carpeta.stl"}) {
    Modelo m;
    EXPECT_EQ(leerarchivo(carpeta / nombre, m).estado, Lectura::noabre) << nombre;
  }
}

// Files are cut to size by a sparse tail, so nothing large is written.
TEST_F(ArchivoAssimp, LoQueLeeAssimpTieneCota) {
  escribir("grande.ply", "ply\nformat ascii 1.0\n");
  fs::resize_file(carpeta / "grande.ply", mayorarchivoassimp + 1);
  Modelo m;
  EXPECT_EQ(leerarchivo(carpeta / "grande.ply", m).estado, Lectura::demasiadogrande);

  // A glTF whose buffer beside it grew beyond the bound.
  ASSERT_TRUE(prueba::exportar(*cuboytriangulo(), "gltf2", carpeta / "m.gltf"));
  for (const auto& e : fs::directory_iterator(carpeta))
    if (e.path().extension() == ".bin") fs::resize_file(e.path(), mayorarchivoassimp + 1);
  EXPECT_EQ(leerarchivo(carpeta / "m.gltf", m).estado, Lectura::malformado);

  // A small file that names one mesh of 20,000 triangles from 700 nodes: 70 million
  // entries of face records.
  std::vector<aiVector3D> rejilla;
  std::vector<std::vector<unsigned>> triangulos;
  for (unsigned k = 0; k <= 100; ++k)
    for (unsigned j = 0; j <= 100; ++j) rejilla.emplace_back(float(k), float(j), 0.0f);
  for (unsigned k = 0; k < 100; ++k)
    for (unsigned j = 0; j < 100; ++j) {
      const unsigned a = 101 * k + j;
      triangulos.push_back({a, a + 101, a + 102});
      triangulos.push_back({a, a + 102, a + 1});
    }
  std::vector<prueba::Nodo> nodos(700, {aiMatrix4x4(), {0}});
  ASSERT_TRUE(prueba::exportar(*prueba::escena({prueba::malla(rejilla, triangulos)}, nodos), "glb2",
                               carpeta / "muchos.glb"));
  EXPECT_LT(fs::file_size(carpeta / "muchos.glb"), 1u << 20);
  EXPECT_EQ(leerarchivo(carpeta / "muchos.glb", m).estado, Lectura::demasiadogrande);
}

// Real files of other programs, from Debian's assimp-testmodels package, beside the OBJ
// ones of archivo_test.cpp. Each opens or is refused, and none brings the reader down. The
// spider's 56 triangles with coincident corners are dropped, as from its OBJ; its STL
// shares 722 points where the OBJ lists 762. pond.0.ply holds non-finite coordinates;
// issue623.ply names its faces inside the vertex element, so assimp finds none.
const fs::path modelosajenos = "/usr/share/assimp/models";

struct CasoAjeno {
  const char* archivo;
  Lectura estado;
  uint32_t puntos, caras, descartadas;
};

class AssimpAjeno : public ::testing::TestWithParam<CasoAjeno> {};

TEST_P(AssimpAjeno, SeAbreOSeRechaza) {
  ASSERT_TRUE(fs::is_directory(modelosajenos))
      << modelosajenos << " is missing: install the package assimp-testmodels";
  const CasoAjeno& c = GetParam();
  Modelo m;
  const ResultadoLectura r = leerarchivo(modelosajenos / c.archivo, m);
  ASSERT_EQ(r.estado, c.estado);
  if (c.estado != Lectura::bien) return;
  EXPECT_EQ(m.puntos().cuenta() / 3, c.puntos);
  EXPECT_EQ(m.numcaras(), c.caras);
  EXPECT_EQ(r.descartadas, c.descartadas);
}

INSTANTIATE_TEST_SUITE_P(
    Assimp, AssimpAjeno,
    ::testing::Values(CasoAjeno{"STL/3DSMaxExport.STL", Lectura::bien, 1042, 2000, 0},
                      CasoAjeno{"STL/Spider_ascii.stl", Lectura::bien, 722, 1312, 56},
                      CasoAjeno{"STL/Spider_binary.stl", Lectura::bien, 722, 1312, 56},
                      CasoAjeno{"STL/Wuson.stl", Lectura::bien, 2117, 3732, 0},
                      CasoAjeno{"STL/sphereWithHole.stl", Lectura::bien, 146, 285, 0},
                      CasoAjeno{"STL/triangle.stl", Lectura::bien, 3, 1, 0},
                      CasoAjeno{"STL/triangle_with_empty_solid.stl", Lectura::bien, 3, 1, 0},
                      CasoAjeno{"STL/triangle_with_two_solids.stl", Lectura::bien, 6, 2, 0},
                      CasoAjeno{"PLY/Wuson.ply", Lectura::bien, 2117, 3732, 0},
                      CasoAjeno{"PLY/cube.ply", Lectura::bien, 8, 6, 0},
                      CasoAjeno{"PLY/cube_binary.ply", Lectura::bien, 8, 12, 0},
                      CasoAjeno{"PLY/cube_uv.ply", Lectura::bien, 8, 6, 0},
                      CasoAjeno{"PLY/float-color.ply", Lectura::bien, 3, 1, 0},
                      CasoAjeno{"PLY/issue623.ply", Lectura::bien, 8, 0, 0},
                      CasoAjeno{"PLY/points.ply", Lectura::bien, 4, 0, 0},
                      CasoAjeno{"PLY/pond.0.ply", Lectura::malformado, 0, 0, 0},
                      CasoAjeno{"OFF/Cube.off", Lectura::bien, 8, 6, 0},
                      CasoAjeno{"OFF/Wuson.off", Lectura::bien, 2117, 3732, 0},
                      CasoAjeno{"OFF/invalid.off", Lectura::bien, 3, 0, 1},
                      CasoAjeno{"invalid/OutOfMemory.off", Lectura::malformado, 0, 0, 0},
                      CasoAjeno{"invalid/empty.off", Lectura::malformado, 0, 0, 0},
                      CasoAjeno{"invalid/empty.ply", Lectura::malformado, 0, 0, 0},
                      CasoAjeno{"FBX/box.fbx", Lectura::bien, 8, 12, 0},
                      CasoAjeno{"FBX/boxWithCompressedCTypeArray.FBX", Lectura::bien, 8, 6, 0},
                      CasoAjeno{"FBX/transparentTest.fbx", Lectura::malformado, 0, 0, 0}),
    [](const auto& info) { return nombredeprueba(info.param.archivo); });

}  // namespace
}  // namespace vorlan
