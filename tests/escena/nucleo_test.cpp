// The main window's own commands on the core: Linea, New, the view vector, repainting.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "escena/lector.h"
#include "escena/nucleo.h"
#include "support/mandar.h"
#include "support/ventanafalsa.h"

namespace vorlan {
namespace {

using prueba::mandar;
using prueba::Trazo;

// Runs a real core on a window that records strokes, messages and repaints, so the tests can check
// what a command painted or reported without a screen.
class NucleoTest : public ::testing::Test {
 protected:
  // "Linea" with the six boxes' texts.
  void linea(const std::array<std::string, 6>& textos) {
    nucleo.atender(ordenlinea(textos, nucleo.escena.separador));
  }
  // The mouse's release, the extrusion height's box holding "40".
  void soltar(Boton b, int x, int y) { nucleo.Image1MouseUp(b, x, y, 40.0f); }

  prueba::VentanaFalsa ventana;
  Nucleo nucleo{ventana};
  // The two ends, x, y, z each: (-40,-40,40) and (40,40,40).
  const std::array<std::string, 6> porDefecto{"-40", "-40", "40", "40", "40", "40"};
};

TEST_F(NucleoTest, LineaGuardaYDibujaLaLineaTecleada) {
  linea(porDefecto);
  const Modelo& m = nucleo.escena.modelo;
  ASSERT_EQ(m.lineas().cuenta(), 2u);
  // Two points of three coordinates each.
  EXPECT_EQ(m.puntos().cuenta(), 6u);
  // At start-up the translation row is still zero: view = world.
  const auto lineas = ventana.grabadas().grabadomapa().de(Trazo::linea);
  const auto mueve = ventana.grabadas().grabadomapa().de(Trazo::mover);
  ASSERT_EQ(lineas.size(), 1u);
  // The map is 300 by 349, so its middle is (150, 174) in whole pixels. One unit is one pixel and
  // y grows downwards: -40 gives 150 - 40 = 110 and 174 - 40 = 134, and the other end gives (190,
  // 214).
  EXPECT_EQ(mueve[0].puntos[0], (Pixel{110, 134}));
  EXPECT_EQ(lineas[0].puntos[0], (Pixel{190, 214}));
  EXPECT_EQ(ventana.grabadas().mostrados, 1);

  // The same line again is stored as a second line, but its ends are found among the existing
  // points at coordinates 0 and 3, so no point is added.
  linea(porDefecto);
  EXPECT_EQ(m.lineas()[2], 0u);
  EXPECT_EQ(m.lineas()[3], 3u);
  EXPECT_EQ(m.puntos().cuenta(), 6u);
}

TEST_F(NucleoTest, LineaConUnTextoQueNoEsNumeroNoCambiaNada) {
  auto textos = porDefecto;
  // The fifth box holds a letter o instead of a zero. One bad text drops the whole command: no
  // line is stored and nothing is repainted.
  textos[4] = "4o";
  linea(textos);
  EXPECT_EQ(ventana.grabados.errores,
            std::vector<std::string>{"'4o' is not a valid floating point value"});
  EXPECT_EQ(nucleo.escena.modelo.lineas().cuenta(), 0u);
  EXPECT_EQ(ventana.grabadas().mostrados, 0);
}

TEST_F(NucleoTest, Dibujar2PintaFondoYLuegoLineasEnNegro) {
  linea(porDefecto);
  const auto& trazos = ventana.grabadas().grabadomapa().trazos;
  const auto fondo = ventana.grabadas().grabadomapa().de(Trazo::rectangulo);
  ASSERT_EQ(fondo.size(), 1u);
  EXPECT_EQ(fondo[0].puntos, (std::vector<Pixel>{{0, 0}, {300, 349}}));
  // The last pen colour before the line is black.
  Color pluma{1, 2, 3};
  // Starts from a colour that is not black, so a line drawn before any pen was set would fail the
  // check.
  for (const Trazo& t : trazos) {
    if (t.tipo == Trazo::pluma) pluma = t.color;
    if (t.tipo == Trazo::linea) {
      EXPECT_EQ(pluma, negro);
    }
  }
  EXPECT_EQ(nucleo.escena.vista.anchoimagen, 300);
  EXPECT_EQ(nucleo.escena.vista.altoimagen, 349);
}

TEST_F(NucleoTest, NuevoVaciaElModeloYDejaUnMarcoNegro) {
  linea(porDefecto);
  nucleo.escena.puntoscara.push_back({1, 2, 3});
  nucleo.escena.sinnombre = false;
  nucleo.NuevoClick();
  EXPECT_EQ(nucleo.escena.modelo.puntos().cuenta(), 0u);
  EXPECT_EQ(nucleo.escena.modelo.lineas().cuenta(), 0u);
  EXPECT_EQ(nucleo.escena.vista.puntosvista.cuenta(), 0u);
  EXPECT_TRUE(nucleo.escena.sinnombre);
  EXPECT_EQ(nucleo.escena.puntoscara.size(), 1u) << "New keeps puntoscara";
  auto& mapa = ventana.grabadas().grabadomapa();
  // The frame must be the last thing painted, or the background would cover it. Among the last
  // four strokes, the second sets the black pen and the fourth is the rectangle.
  const auto ultimos = std::vector<Trazo>(mapa.trazos.end() - 4, mapa.trazos.end());
  EXPECT_EQ(ultimos[1].tipo, Trazo::pluma);
  EXPECT_EQ(ultimos[1].color, negro);
  EXPECT_EQ(ultimos[3].tipo, Trazo::rectangulo);
  // One repaint for the line and one for New.
  EXPECT_EQ(ventana.grabadas().mostrados, 2);
}

struct CasoVision {
  std::array<std::string, 3> vector;
  std::array<float, 9> bloque;  // rows 0, 1, 2
};

// NucleoTest already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class VisionTest : public NucleoTest, public ::testing::WithParamInterface<CasoVision> {};

TEST_P(VisionTest, ElBloqueDependeSoloDelVector) {
  const CasoVision& c = GetParam();
  rotarx(nucleo.escena.vista.matrizvista, 0.4f);  // earlier rotations are discarded
  nucleo.atender(ordenvector(c.vector, '.'));
  const auto& m = nucleo.escena.vista.matrizvista.m;
  // The matrix is stored in rows of four; the indices skip 3, 7 and 11, the fourth column, and
  // stop before the translation row.
  const int orden[9] = {0, 1, 2, 4, 5, 6, 8, 9, 10};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(m[orden[i]], c.bloque[i], 1e-4) << "element " << orden[i];
  EXPECT_EQ(m[14], 300);
  EXPECT_EQ(ventana.grabadas().mostrados, 1);
}

// Row 2 is the normalised vector, so (0,0,5) gives the same block as (0,0,1). Row 0 is the y axis
// crossed with row 2, normalised, and row 1 is row 2 crossed with row 0: for (1,0,0) they are
// (0,0,-1) and (0,1,0). Close to the y axis that product shrinks towards zero, and fixed rows take
// its place.
INSTANTIATE_TEST_SUITE_P(
    Vectores, VisionTest,
    ::testing::Values(CasoVision{{"0", "0", "1"}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
                      CasoVision{{"0", "0", "5"}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
                      CasoVision{{"1", "0", "0"}, {0, 0, -1, 0, 1, 0, 1, 0, 0}},
                      CasoVision{{"0", "1", "0"}, {1, 0, 0, 0, 0, -1, 0, 1, 0}},
                      // Within 0.01 of the y axis after normalising: the special rows.
                      CasoVision{{"0.005", "1", "0.005"}, {1, 0, 0, 0, 0, -1, 0.005f, 1, 0.005f}},
                      CasoVision{{"0.02", "1", "0"},
                                 {0, 0, -1, -0.9998f, 0.019996f, 0, 0.019996f, 0.9998f, 0}}));

TEST_F(NucleoTest, VectorDeVisionRechazaCamposVaciosYVectoresNulos) {
  struct Caso {
    std::array<std::string, 3> vector;
    prueba::Mensaje mensaje;
  };
  // An empty box is reported before any number is considered, and "-0" counts as zero because
  // negative zero compares equal to it.
  for (const Caso& c :
       {Caso{{"0", "", "1"}, {"Falta llenar algún campo", "Campos vacios"}},
        Caso{{"0", "0", "0"}, {"El vector de visión no puede ser nulo", "Vector inválido"}},
        Caso{{"-0", "0", "-0"}, {"El vector de visión no puede ser nulo", "Vector inválido"}}}) {
    const Matriz antes = nucleo.escena.vista.matrizvista;
    ventana.mensajes.clear();
    nucleo.atender(ordenvector(c.vector, '.'));
    EXPECT_EQ(ventana.mensajes, std::vector{c.mensaje});
    EXPECT_EQ(nucleo.escena.vista.matrizvista.m, antes.m);
  }
  // A text that is not a number stops the command before anything is stored.
  const Matriz antes = nucleo.escena.vista.matrizvista;
  // A text that is no number goes to the window's error list, not to its message boxes as the
  // cases above do.
  nucleo.atender(ordenvector({"1", "x", "0"}, '.'));
  EXPECT_EQ(ventana.grabados.errores,
            std::vector<std::string>{"'x' is not a valid floating point value"});
  EXPECT_EQ(nucleo.escena.vista.matrizvista.m, antes.m);
  EXPECT_EQ(ventana.grabadas().mostrados, 0);
}

TEST_F(NucleoTest, UnDialogoDeHerramientaQuitaYDevuelveLosControlesYElModo) {
  Escena& e = nucleo.escena;
  nucleo.elegirmodo(Modo::dibujar);
  nucleo.BotoncaraClick();
  EXPECT_FALSE(e.controles.cara);
  DialogoHerramienta plano, cono;
  // The dialog object keeps the mode it interrupted: plano holds dibujar, and cono, opened next,
  // holds planodibujo. Closing them in reverse order walks back through both.
  nucleo.mostrardialogo(plano, Modo::planodibujo);
  EXPECT_EQ(e.modo, Modo::planodibujo);
  EXPECT_FALSE(e.controles.barra || e.controles.linea || e.controles.cara);
  // A second dialog saves the first one's mode; the one closed last restores the tools.
  nucleo.mostrardialogo(cono, Modo::cono);
  nucleo.cerrardialogo(cono);
  EXPECT_EQ(e.modo, Modo::planodibujo);
  nucleo.cerrardialogo(plano);
  EXPECT_EQ(e.modo, Modo::dibujar);
  // Cara is available again although the click before the dialogs had disabled it: closing turns
  // the controls on instead of restoring their earlier state.
  EXPECT_TRUE(e.controles.barra && e.controles.linea && e.controles.cara);
  EXPECT_TRUE(e.entrandocara) << "a new click on Cara starts the face again";
}

TEST_F(NucleoTest, CerrarUnPoligonoReproyectaYRepinta) {
  nucleo.elegirmodo(Modo::extruir);
  for (Pixel p : {Pixel{150, 174}, Pixel{190, 174}}) {
    nucleo.Image1MouseDown(Boton::izquierdo, p.x, p.y);
    soltar(Boton::izquierdo, p.x, p.y);
  }
  // Left clicks add corners without a full repaint; only closing the polygon brings one.
  EXPECT_EQ(ventana.grabadas().mostrados, 0);
  nucleo.Image1MouseDown(Boton::derecho, 190, 214);
  soltar(Boton::derecho, 190, 214);
  EXPECT_EQ(ventana.grabadas().mostrados, 1);
  // The click count must return to zero, or the next polygon would begin with corners of this one.
  EXPECT_EQ(nucleo.escena.raton.numclics, 0u);
}

// Lost lines were not reported: formats without lines say so once per save, and the save
// goes on.
TEST_F(NucleoTest, GuardarAvisaDeLasLineasQueElFormatoNoGuarda) {
  const auto carpeta =
      std::filesystem::temp_directory_path() / ("vorlan-avisos-" + std::to_string(::getpid()));
  std::filesystem::create_directories(carpeta);
  nucleo.BotoncaraClick();
  for (const char* p : {"0,0,0", "10,0,0", "0,10,0", ""}) nucleo.EditcaraEnter(p);
  // The cases run in order on one model: the line is added at the second and stays, so a case
  // without a line has to come first. The upper-case extensions check that the format is chosen
  // whatever their case.
  const struct {
    const char* nombre;
    bool conlinea;
    std::vector<prueba::Mensaje> avisos;
  } casos[] = {
      {"a.obj", false, {}},
      {"a.obj", true, {{"El formato OBJ no guarda las líneas del modelo", "Guardar"}}},
      {"a.STL", true, {{"Las líneas del modelo no se guardan en este formato", "Guardar"}}},
      {"a.ply", true, {{"Las líneas del modelo no se guardan en este formato", "Guardar"}}},
      {"a.O3D", true, {}},
  };
  for (const auto& c : casos) {
    if (c.conlinea && nucleo.escena.modelo.lineas().cuenta() == 0) linea(porDefecto);
    ventana.grabados.avisos.clear();
    EXPECT_TRUE(mandar(nucleo, "guardar " + (carpeta / c.nombre).string()).hizo()) << c.nombre;
    EXPECT_EQ(ventana.grabados.avisos, c.avisos) << c.nombre;
    // The notice about lines arrives as a warning; a message box here would mean the save had
    // failed.
    EXPECT_TRUE(ventana.mensajes.empty());
  }
  std::filesystem::remove_all(carpeta);
}

// A file whose tree would take more records than the budget ended the program for lack of
// memory, and was later refused: it opens without its tree, drawn by depth, and says so.
TEST_F(NucleoTest, UnArchivoDemasiadoComplejoSeAbreSinArbol) {
  const auto ruta = std::filesystem::temp_directory_path() /
                    ("vorlan-complejo-" + std::to_string(::getpid()) + ".obj");
  std::string texto;
  // Twenty triangles through one another: every plane cuts every other face.
  for (int i = 0; i < 20; ++i) {
    // Two corners lie opposite each other at angle a and the third on the z axis, so every
    // triangle's plane contains that axis. No two angles differ by a multiple of pi, so the planes
    // are all distinct.
    const double a = i * 0.3;
    texto += "v " + std::to_string(100 * std::cos(a)) + " " + std::to_string(100 * std::sin(a)) +
             " -50\nv " + std::to_string(-100 * std::cos(a)) + " " +
             std::to_string(-100 * std::sin(a)) + " -50\nv 0 0 " + std::to_string(60 + i) + "\nf " +
             std::to_string(3 * i + 1) + " " + std::to_string(3 * i + 2) + " " +
             std::to_string(3 * i + 3) + "\n";
  }
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // file is opened.
  std::ofstream(ruta) << texto;
  // Twenty faces fit in 40 records, but the pieces cut from them do not: with the usual budget the
  // same file ends up with more than 40 faces.
  nucleo.presupuestoabrir = 40;
  EXPECT_TRUE(mandar(nucleo, "abrir " + ruta.string()).hizo());
  EXPECT_TRUE(ventana.mensajes.empty());
  EXPECT_EQ(ventana.estado, vistaporprofundidad);
  EXPECT_EQ(nucleo.escena.pintor, Pintor::profundidad);
  EXPECT_EQ(nucleo.escena.arbol.raiz(), nullptr);
  EXPECT_EQ(nucleo.escena.modelo.totalcaras(), 20u);  // no pieces of the tree given up
  EXPECT_FALSE(nucleo.escena.sinnombre);
  // Opening the same file with the usual budget must bring the tree back, so drawing by depth does
  // not stick from one file to the next.
  nucleo.presupuestoabrir = maximoregistrosabrir;
  ventana.estado.clear();
  EXPECT_TRUE(mandar(nucleo, "abrir " + ruta.string()).hizo());
  EXPECT_EQ(nucleo.escena.pintor, Pintor::arbol);
  EXPECT_GT(nucleo.escena.modelo.totalcaras(), 40u);
  EXPECT_TRUE(ventana.estado.empty());
  std::filesystem::remove(ruta);
}

// Dropped faces were silent: opening says how many the file left out, once.
TEST_F(NucleoTest, AbrirDiceCuantasCarasSeDescartaron) {
  const auto ruta = std::filesystem::temp_directory_path() /
                    ("vorlan-descartadas-" + std::to_string(::getpid()) + ".obj");
  // The second face has its corners at x = 0, 1 and 2 on one line, and the third has just two
  // corners; both are dropped and the first stays.
  std::ofstream(ruta) << "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 2 0 0\nf 1 2 3\nf 1 2 4\nf 1 2\n";
  ASSERT_TRUE(mandar(nucleo, "abrir " + ruta.string()).hizo());
  EXPECT_EQ(nucleo.escena.modelo.numcaras(), 1u);
  EXPECT_EQ(nucleo.escena.descartadas, 2u);
  EXPECT_EQ(ventana.estado, "caras descartadas 2");
  std::filesystem::remove(ruta);
}

}  // namespace
}  // namespace vorlan
