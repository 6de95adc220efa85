// Open → save → open → save: the second save gives the bytes of the first, on random
// models whose faces the tree cuts and on every fixture.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "files/archivo.h"
#include "files/o3d.h"
#include "files/obj.h"
#include "hidden/arbol.h"
#include "modelos.h"
#include "muestras.h"

namespace vorlan {
namespace {

namespace fs = std::filesystem;

struct Formato {
  const char* nombre;
  bool obj;
};

std::string guardar(const Modelo& m, bool obj) {
  return obj ? modeloaobj(m) : modeloao3d(m).value();
}

Modelo leer(const std::string& datos, bool obj) {
  Modelo m;
  const ResultadoLectura r = obj ? objamodelo(datos, m) : o3damodelo(datos, m);
  EXPECT_EQ(r.estado, Lectura::bien);
  return m;
}

// What Open does after reading: the tree is built, and it cuts faces.
void cortar(Modelo& m) {
  Arbol arbol;
  const std::vector<uint32_t> caras = m.indicecaras();
  rehacerarbol(arbol, m, caras);
}

// Saves `m`, then opens and saves twice: the tree's cuts change no file, the second file
// keeps what the first opened model had, and the third file is the second byte for byte.
void esperarciclo(const Modelo& m, bool obj) {
  Modelo primero = leer(guardar(m, obj), obj);
  const std::string sincortes = guardar(primero, obj);
  cortar(primero);
  const std::string segundo = guardar(primero, obj);
  EXPECT_EQ(segundo, sincortes);
  Modelo otravez = leer(segundo, obj);
  prueba::esperarmismoarchivo(otravez, primero, !obj);
  cortar(otravez);
  EXPECT_EQ(guardar(otravez, obj), segundo);
}

// Points on a small grid, so that faces share vertices and cross each other's planes;
// a few faces come out in a line and have no usable normal.
Modelo modeloalazar(uint32_t semilla) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> coordenada(-4, 4), lados(3, 5), cuantas(2, 12);
  auto punto = [&] {
    return Punto3{float(coordenada(azar)), float(coordenada(azar)), float(coordenada(azar))};
  };
  Modelo m;
  for (int k = cuantas(azar); k > 0; --k) {
    const Punto3 a = punto(), b = punto();
    m.agregarlinea(a.x, a.y, a.z, b.x, b.y, b.z);
  }
  for (int k = cuantas(azar); k > 0; --k) {
    // Planar faces: a triangle, or a polygon on a plane through the grid.
    std::vector<Punto3> cara;
    const int n = lados(azar);
    if (n == 3) {
      cara = {punto(), punto(), punto()};
    } else {
      const float z = float(coordenada(azar));
      for (int j = 0; j < n; ++j) {
        const float angulo = 6.2831853f * float(j) / float(n);
        cara.push_back({std::round(4 * std::cos(angulo)), std::round(4 * std::sin(angulo)), z});
      }
      for (Punto3& p : cara) std::swap(p[0], p[semilla % 3]);  // planes x, y or z = const
    }
    prueba::agregarcara(m, cara);
  }
  return m;
}

class Ciclo : public ::testing::TestWithParam<Formato> {};

TEST_P(Ciclo, ModelosAlAzarConCarasCortadas) {
  uint32_t conpiezas = 0;
  for (uint32_t semilla = 1; semilla <= 200; ++semilla) {
    SCOPED_TRACE(semilla);
    Modelo m = modeloalazar(semilla);
    cortar(m);
    if (m.totalcaras() > m.numcaras()) ++conpiezas;
    esperarciclo(m, GetParam().obj);
    if (HasFailure()) return;
  }
  EXPECT_GT(conpiezas, 100u) << "most random models must have faces the tree cuts";
}

TEST_P(Ciclo, CadaMuestraYCadaEjemplo) {
  uint32_t leidas = 0;
  for (const fs::path& carpeta : {prueba::muestras, fs::path(VORLAN_EJEMPLOS)}) {
    for (const auto& e : fs::directory_iterator(carpeta)) {
      const std::string nombre = e.path().filename();
      Modelo m;
      if (leerarchivo(e.path(), m).estado != Lectura::bien) continue;  // refused fixtures
      SCOPED_TRACE(nombre);
      ++leidas;
      cortar(m);
      esperarciclo(m, GetParam().obj);
    }
  }
  EXPECT_GE(leidas, 5u) << "the fixtures are missing";
}

INSTANTIATE_TEST_SUITE_P(Formatos, Ciclo,
                         ::testing::Values(Formato{"O3d", false}, Formato{"Obj", true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace vorlan
