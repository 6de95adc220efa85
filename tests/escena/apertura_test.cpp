// Opening large models: without a tree, drawn by depth, every command still at work; and the
// open on a thread of its own, watched, taken or cancelled.
#include "escena/apertura.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "escena/nucleo.h"
#include "support/mandar.h"
#include "support/ventanafalsa.h"

namespace vorlan {
namespace {

namespace fs = std::filesystem;
using prueba::mandar;

// A torus of filas × columnas quads as OBJ text, two triangles each.
std::string textotoro(int filas, int columnas) {
  std::string t;
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j) {
      const double a = 2 * std::numbers::pi * i / filas, b = 2 * std::numbers::pi * j / columnas;
      const double r = 100 + 35 * std::cos(b);
      t += "v " + std::to_string(r * std::cos(a)) + " " + std::to_string(35 * std::sin(b)) + " " +
           std::to_string(r * std::sin(a)) + "\n";
    }
  auto v = [&](int i, int j) { return std::to_string((i % filas) * columnas + j % columnas + 1); };
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j) {
      t += "f " + v(i, j) + " " + v(i + 1, j + 1) + " " + v(i + 1, j) + "\n";
      t += "f " + v(i, j) + " " + v(i, j + 1) + " " + v(i + 1, j + 1) + "\n";
    }
  return t;
}

class AperturaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta = fs::temp_directory_path() / ("vorlan-apertura-" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    std::ofstream(toro) << textotoro(30, 40);
    std::ofstream(grande) << textotoro(200, 250);
  }
  void TearDown() override { fs::remove_all(carpeta); }

  fs::path carpeta;
  fs::path toro = carpeta / "toro.obj", grande = carpeta / "grande.obj";
  prueba::VentanaFalsa ventana;
  Nucleo nucleo{ventana};
  Escena& e = nucleo.escena;
};

// A model past the budget opens without its tree and every command works on it: faces added
// go into no tree, undo and redo, the view cube, the section, saving and opening again.
TEST_F(AperturaTest, SinArbolTodoSigueFuncionando) {
  nucleo.presupuestoabrir = 1000;
  ASSERT_TRUE(mandar(nucleo, "abrir " + toro.string()).hizo());
  EXPECT_EQ(ventana.estado, vistaporprofundidad);
  ASSERT_EQ(e.pintor, Pintor::profundidad);
  EXPECT_EQ(e.arbol.raiz(), nullptr);
  EXPECT_EQ(e.modelo.totalcaras(), 2400u);

  ASSERT_TRUE(mandar(nucleo, "cara 300,0,0 310,0,0 300,10,0").hizo());
  EXPECT_EQ(e.modelo.numcaras(), 2401u);
  EXPECT_EQ(e.modelo.totalcaras(), 2401u);
  EXPECT_EQ(e.arbol.raiz(), nullptr);
  mandar(nucleo, "deshacer");
  EXPECT_EQ(e.modelo.numcaras(), 2400u);
  mandar(nucleo, "rehacer");
  EXPECT_EQ(e.modelo.numcaras(), 2401u);

  mandar(nucleo, "cubo si");
  mandar(nucleo, "cortar");
  EXPECT_FALSE(ventana.grabadas().grabadoimagen2().trazos.empty());
  EXPECT_TRUE(ventana.mensajes.empty());

  const std::string copia = (carpeta / "copia.obj").string();
  ASSERT_TRUE(mandar(nucleo, "guardar " + copia).hizo());
  nucleo.presupuestoabrir = maximoregistrosabrir;
  ASSERT_TRUE(mandar(nucleo, "abrir " + copia).hizo());
  EXPECT_EQ(e.pintor, Pintor::arbol);
  EXPECT_EQ(e.modelo.numcaras(), 2401u);
  EXPECT_NE(e.arbol.raiz(), nullptr);
  mandar(nucleo, "nuevo");
  EXPECT_EQ(e.pintor, Pintor::arbol);
}

// More faces than maximocarasarbol: opened without a tree, by depth, but not past any budget.
TEST_F(AperturaTest, MasCarasQueElMaximoSinArbolYSinAviso) {
  nucleo.maximocarasarbol = 2399;
  ASSERT_TRUE(mandar(nucleo, "abrir " + toro.string()).hizo());
  EXPECT_EQ(e.pintor, Pintor::profundidad);
  EXPECT_EQ(e.arbol.raiz(), nullptr);
  EXPECT_TRUE(ventana.estado.empty());
  nucleo.maximocarasarbol = 2400;
  ASSERT_TRUE(mandar(nucleo, "abrir " + toro.string()).hizo());
  EXPECT_EQ(e.pintor, Pintor::arbol);
}

// The open on its own thread comes to the open on the window's: the same model and tree; its
// share of the work done only grows, up to 1, and the model read is there to show first.
TEST_F(AperturaTest, EnFondoComoEnPrimerPlano) {
  AperturaEnFondo fondo(grande.string(), maximoregistrosabrir, UINT32_MAX, true);
  double antes = 0;
  bool vistaprevia = false;
  while (!fondo.terminada()) {
    const double f = fondo.avance().fraccion();
    ASSERT_GE(f, antes);
    ASSERT_LE(f, 1);
    antes = f;
    if (std::optional<Modelo> p = fondo.tomarprevia()) {
      vistaprevia = true;
      EXPECT_EQ(p->numcaras(), 100'000u);
      EXPECT_EQ(p->totalcaras(), 100'000u);
    }
  }
  EXPECT_EQ(fondo.avance().fraccion(), 1);
  std::optional<Apertura> a = fondo.tomar();
  ASSERT_TRUE(a);
  EXPECT_TRUE(vistaprevia || fondo.tomarprevia());
  EXPECT_FALSE(fondo.tomar());
  const Apertura b = abrirmodelo(grande.string(), maximoregistrosabrir, UINT32_MAX);
  EXPECT_EQ(a->modelo.totalcaras(), b.modelo.totalcaras());
  EXPECT_EQ(medirarbol(a->arbol), medirarbol(b.arbol));
  nucleo.prepararapertura(grande.string(), std::move(*a));
  ASSERT_TRUE(mandar(nucleo, "abrir " + grande.string()).hizo());
  EXPECT_EQ(e.modelo.numcaras(), 100'000u);
  EXPECT_EQ(e.pintor, Pintor::arbol);
}

// Guards the promise that cancelling leaves the model as it was: an open stopped while its
// tree is being built gives nothing, stops before the tree is done, and the scene keeps its
// model and tree.
TEST_F(AperturaTest, CancelarDejaElModeloComoEstaba) {
  ASSERT_TRUE(mandar(nucleo, "abrir " + toro.string()).hizo());
  const MedidasArbol arbol = medirarbol(e.arbol);
  const uint32_t registros = e.modelo.totalcaras();
  {
    AperturaEnFondo fondo(grande.string(), maximoregistrosabrir, UINT32_MAX);
    while (fondo.avance().fase == AvanceApertura::Fase::leyendo) {
    }
    fondo.cancelar();
    while (!fondo.terminada()) {
    }
    EXPECT_FALSE(fondo.tomar());
    EXPECT_LT(fondo.avance().arbol.nodos, 100'000u);
  }
  // Dropped before it ends, too.
  { AperturaEnFondo fondo(grande.string(), maximoregistrosabrir, UINT32_MAX); }
  EXPECT_EQ(e.modelo.totalcaras(), registros);
  EXPECT_EQ(medirarbol(e.arbol), arbol);
  EXPECT_EQ(e.archivo, toro.string());
}

// A file that cannot be opened ends its open with the program's message, whatever thread
// read it.
TEST_F(AperturaTest, UnArchivoQueNoSeAbreDaSuMensaje) {
  AperturaEnFondo fondo((carpeta / "no-existe.obj").string(), maximoregistrosabrir, UINT32_MAX);
  while (!fondo.terminada()) {
  }
  std::optional<Apertura> a = fondo.tomar();
  ASSERT_TRUE(a);
  nucleo.prepararapertura("no-existe.obj", std::move(*a));
  EXPECT_FALSE(mandar(nucleo, "abrir no-existe.obj").hizo());
  EXPECT_EQ(ventana.mensajes,
            (std::vector<prueba::Mensaje>{{"No se puede abrir el archivo", "Error en archivo"}}));
}

}  // namespace
}  // namespace vorlan
