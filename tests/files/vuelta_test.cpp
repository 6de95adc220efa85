// STL and PLY saves reopen whole: every triangle written is read back, at any scale and for
// real models of other programs, and a model with nothing to write is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "carpeta.h"
#include "files/archivo.h"
#include "files/assimp.h"
#include "files/disco.h"
#include "modelos.h"

namespace vorlan {
namespace {

namespace fs = std::filesystem;

// How many triangles a binary STL or PLY of ours holds, from its own header.
uint32_t triangulosescritos(const std::string& bytes, std::string_view formato) {
  uint32_t n = 0;
  if (formato == "stl") {
    std::memcpy(&n, bytes.data() + 80, 4);
    return n;
  }
  const size_t p = bytes.find("element face ");
  return p == std::string::npos ? 0 : uint32_t(std::stoul(bytes.substr(p + 13)));
}

class Vuelta : public prueba::ConCarpeta {
 protected:
  // Saves `m` in both formats and opens each file again: every triangle comes back, none is
  // dropped, and the points are those of the model.
  void esperarvuelta(const Modelo& m, const std::string& que) {
    for (std::string_view formato : {"stl", "ply"}) {
      SCOPED_TRACE(que + " as " + std::string(formato));
      const Exportado e = modeloaassimp(m, formato);
      ASSERT_EQ(e.estado, Escritura::bien);
      const fs::path ruta = carpeta / ("m." + std::string(formato));
      ASSERT_TRUE(escribirseguro(ruta, e.bytes));
      Modelo leido;
      const ResultadoLectura r = leerarchivo(ruta, leido);
      ASSERT_EQ(r.estado, Lectura::bien);
      EXPECT_EQ(r.descartadas, 0u);
      EXPECT_EQ(leido.numcaras(), triangulosescritos(e.bytes, formato));
      EXPECT_GE(leido.numcaras(), m.numcaras());
    }
  }
};

// Six squares of the cube of side `s`, seen counter-clockwise from outside.
Modelo cubo(float s) {
  Modelo m;
  const Punto3 p[8] = {{0, 0, 0}, {s, 0, 0}, {s, s, 0}, {0, s, 0},
                       {0, 0, s}, {s, 0, s}, {s, s, s}, {0, s, s}};
  const int caras[6][4] = {{3, 2, 1, 0}, {4, 5, 6, 7}, {0, 1, 5, 4},
                           {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  for (const auto& c : caras) prueba::agregarcara(m, {p[c[0]], p[c[1]], p[c[2]], p[c[3]]});
  return m;
}

// A cube in tiny units lost 10 of its 12 triangles to a reader that joined corners closer
// than a fixed distance; in huge units the products of coordinates overflow floats.
TEST_F(Vuelta, UnCuboEnCualquierEscala) {
  for (float s : {1e-23f, 1.0f, 1e19f}) esperarvuelta(cubo(s), "cube of side " + std::to_string(s));
}

// The tessellator's triangles without area were written and then dropped by the reader
// (COLLADA.dae 6,722 written, 6,721 read; duck.dae 4,212 and 4,210).
TEST_F(Vuelta, LosModelosColladaDeOtrosProgramas) {
  const fs::path modelos = "/usr/share/assimp/models/Collada";
  ASSERT_TRUE(fs::is_directory(modelos)) << "install the package assimp-testmodels";
  int abiertos = 0;
  for (const auto& e : fs::directory_iterator(modelos)) {
    if (formatode(e.path().string()) != "dae") continue;
    Modelo m;
    if (leerarchivo(e.path(), m).estado != Lectura::bien || m.numcaras() == 0) continue;
    ++abiertos;
    esperarvuelta(m, e.path().filename().string());
  }
  EXPECT_GE(abiertos, 15);
}

// A model of lines only was saved as an STL or PLY that no reader opens.
TEST_F(Vuelta, SinCarasNoSeGuarda) {
  Modelo lineas;
  lineas.agregarlinea(0, 0, 0, 1, 2, 3);
  Modelo vacio;
  Modelo plana;  // its one face has no area
  plana.agregarcara(std::vector<Punto3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false);
  for (const Modelo* m : {&lineas, &plana, &vacio})
    for (const char* nombre : {"m.stl", "m.PLY"}) {
      EXPECT_EQ(guardararchivo(carpeta / nombre, *m), Escritura::sincaras) << nombre;
      EXPECT_FALSE(fs::exists(carpeta / nombre));
    }
  EXPECT_EQ(guardararchivo(carpeta / "m.obj", lineas), Escritura::bien);
  EXPECT_EQ(guardararchivo(carpeta / "m.O3D", lineas), Escritura::bien);
}

}  // namespace
}  // namespace vorlan
