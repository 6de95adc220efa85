// Undo and redo: each command undone gives back the scene built without it, and redone
// the scene built with it, down to the tree's shape and the picture's pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "escena/nucleo.h"
#include "escena/ventanasinpantalla.h"
#include "support/mandar.h"
#include "support/ventanafalsa.h"

namespace vorlan {
namespace {

using prueba::mandar;

// Everything undo must give back, as plain values.
struct Estado {
  std::vector<float> puntos, normales;
  std::vector<uint32_t> lineas, caras, indicecaras;
  uint32_t totalcaras = 0;
  std::vector<uint32_t> arbol;  // preorder: face, then 1 or 0 for each child present
  bool cubo = false;
  std::vector<Color> pixeles;
  // Memberwise comparison with exact float equality: a coordinate or normal that comes back off by
  // one rounding step makes two states differ.
  friend bool operator==(const Estado&, const Estado&) = default;
};

template <typename T>
std::vector<T> items(const Lista<T>& l) {
  // Pointers do not convert to T, so the braces pick the iterator-range constructor. The result is
  // a copy, which keeps its values when later commands change the model.
  return {l.datos(), l.datos() + l.cuenta()};
}

// The scene seen through one fixed view, so that the pixels can be compared.
Estado estado(Nucleo& n, const VentanaSinPantalla& v) {
  // Sets the same view direction for every scene and repaints, so the pixels read below belong to
  // this view. It leaves the history alone: the parameterised test calls this between an undo and
  // its redo.
  mandar(n, "vector 1,-0.6,0.8");
  const Modelo& m = n.escena.modelo;
  Estado e{items(m.puntos()),
           items(m.normales()),
           items(m.lineas()),
           items(m.caras()),
           m.indicecaras(),
           m.totalcaras(),
           {},
           n.escena.cubo.mostrarcubo,
           {}};
  // Walks the tree with an explicit stack. The two flags per node make the list unambiguous: a
  // root with face 4 and just a front child with face 7 gives 4,1,0,7,0,0.
  std::vector<const NodoArbol*> pila;
  if (n.escena.arbol.raiz()) pila.push_back(n.escena.arbol.raiz());
  while (!pila.empty()) {
    const NodoArbol* a = pila.back();
    pila.pop_back();
    e.arbol.insert(e.arbol.end(), {a->cara, a->delante != nullptr, a->detras != nullptr});
    // The back child goes in first so that the front one is popped first; swapping these two lines
    // would change the order of the list.
    if (a->detras) pila.push_back(a->detras);
    if (a->delante) pila.push_back(a->delante);
  }
  const Raster& r = v.imagenmapa();
  // Row by row, so pixel (x, y) lands at index y * width + x.
  for (int y = 0; y < r.tamano().alto; ++y)
    for (int x = 0; x < r.tamano().ancho; ++x) e.pixeles.push_back(r.color(x, y));
  return e;
}

// Types a face as the user would: the click starts the entry, each text adds a corner, and the
// final empty text closes the face. Without that last call the face stays unfinished.
void cara(Nucleo& n, std::initializer_list<const char*> puntos) {
  n.BotoncaraClick();
  for (const char* p : puntos) n.EditcaraEnter(p);
  n.EditcaraEnter("");
}

// Two crossing faces, a line and the view cube: undo must find them as they were.
void base(Nucleo& n) {
  n.escena.sombrear = true;
  // This face lies in z = 0 and the next in x = 0; they meet along the y axis from -30 to 30, so
  // whichever comes first in the tree, its plane cuts the other.
  cara(n, {"-30,-30,0", "30,-30,0", "30,30,0", "-30,30,0"});
  cara(n, {"0,-40,-20", "0,40,-20", "0,40,20", "0,-40,20"});
  mandar(n, "linea -50,0,0 50,10,5");
  mandar(n, "cubo si");
}

// One step under test. The action takes the core as a parameter because the same step is run on
// two separate cores.
struct Paso {
  const char* nombre;
  std::function<void(Nucleo&)> hacer;
};

// The names become suffixes of the test names, so they must be unique and hold no spaces or
// punctuation. Each step must also change the number of faces or lines, which the test checks.
const Paso pasos[] = {
    {"linea", [](Nucleo& n) { mandar(n, "linea 30,30,0 70,-20,10"); }},
    {"lineaconelraton",
     [](Nucleo& n) {
       // The mode has to be chosen before the mouse events, as it decides what a press and release
       // do. The line runs from the press to the release.
       n.elegirmodo(Modo::dibujar);
       n.Image1MouseMove(120, 150);
       n.Image1MouseDown(Boton::izquierdo, 120, 150);
       n.Image1MouseMove(200, 220);
       n.Image1MouseUp(Boton::izquierdo, 200, 220, 40.0f);
     }},
    // It crosses both faces of the base: the tree cuts it.
    {"cara",
     [](Nucleo& n) {
       // The corners lie in the plane z = 2.2y + 1, which meets z = 0 near y = -0.45, while x = 0
       // crosses the face at half its width.
       cara(n, {"-45,-5,-10", "45,-5,-10", "45,5,12", "-45,5,12"});
     }},
    {"extrusion",
     [](Nucleo& n) {
       // Two left clicks place corners and the right click closes the polygon; the 40 handed to
       // each release is the text of the extrusion height's box.
       n.elegirmodo(Modo::extruir);
       for (Pixel p : {Pixel{140, 160}, Pixel{175, 165}}) {
         n.Image1MouseDown(Boton::izquierdo, p.x, p.y);
         n.Image1MouseUp(Boton::izquierdo, p.x, p.y, 40.0f);
       }
       n.Image1MouseDown(Boton::derecho, 150, 200);
       n.Image1MouseUp(Boton::derecho, 150, 200, 40.0f);
     }},
    {"cilindro", [](Nucleo& n) { ASSERT_TRUE(mandar(n, "cilindro 10,5,-5 25 30").hizo()); }},
    {"cono", [](Nucleo& n) { ASSERT_TRUE(mandar(n, "cono -10,0,5 45 -35").hizo()); }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Paso.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Paso& o, std::ostream* os) {
  *os << o.nombre;
}

class Deshacer : public ::testing::TestWithParam<Paso> {};

// Compares three cores: one with the base alone, one with the base and the step, and one that also
// undoes and redoes the step. The expected states thus come from scenes in which undo never ran.
TEST_P(Deshacer, DeshacerYRehacerDanLaEscenaSinYConLaOrden) {
  // Each core has its own window, so their pictures do not mix, and the windows are declared first
  // so that they outlive the cores.
  VentanaSinPantalla vsin, vcon, v;
  Nucleo sin(vsin), con(vcon), n(v);
  base(sin);
  base(con);
  GetParam().hacer(con);
  base(n);
  GetParam().hacer(n);
  const Estado esperadosin = estado(sin, vsin), esperadocon = estado(con, vcon);
  // If the step changed nothing, the comparisons below would hold without proving anything. An
  // ASSERT failing inside a step's lambda leaves just the lambda, so this is also what stops the
  // test then.
  ASSERT_NE(esperadosin.caras.size() + esperadosin.lineas.size(),
            esperadocon.caras.size() + esperadocon.lineas.size());
  ASSERT_TRUE(n.hayquedeshacer());

  mandar(n, "deshacer");
  // A failure here says only that the states differ, not in which field; compare the fields one at
  // a time to find it.
  EXPECT_TRUE(estado(n, v) == esperadosin);
  EXPECT_TRUE(n.hayquerehacer());
  mandar(n, "rehacer");
  EXPECT_TRUE(estado(n, v) == esperadocon);
  // Twice over: what undo keeps aside is put back and taken again without loss.
  mandar(n, "deshacer");
  mandar(n, "rehacer");
  EXPECT_TRUE(estado(n, v) == esperadocon);
  EXPECT_FALSE(n.hayquerehacer());
}

INSTANTIATE_TEST_SUITE_P(Ordenes, Deshacer, ::testing::ValuesIn(pasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

class HistoriaTest : public ::testing::Test {
 protected:
  // Members are built in the order declared: the core needs the window, and m needs the core.
  prueba::VentanaFalsa ventana;
  Nucleo nucleo{ventana};
  const Modelo& m = nucleo.escena.modelo;
  // The process id keeps test processes running at the same time out of each other's folder, which
  // TearDown deletes whole.
  std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / ("vorlan-historia-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(carpeta); }
  void TearDown() override { std::filesystem::remove_all(carpeta); }
};

TEST_F(HistoriaTest, DosLineasYUnaCaraDeshechasTresVecesYRehechasDos) {
  mandar(nucleo, "linea 0,0,0 10,0,0");
  mandar(nucleo, "linea 0,0,0 0,10,0");
  cara(nucleo, {"0,0,5", "10,0,5", "0,10,5"});
  for (int i = 0; i < 3; ++i) mandar(nucleo, "deshacer");
  EXPECT_EQ(m.puntos().cuenta(), 0u);
  EXPECT_EQ(m.totalcaras(), 0u);
  EXPECT_EQ(nucleo.escena.arbol.raiz(), nullptr);
  EXPECT_FALSE(nucleo.hayquedeshacer());
  EXPECT_EQ(m.buscarpunto(10, 0, 0), std::nullopt) << "undone points are not shared";
  mandar(nucleo, "deshacer");  // nothing left: nothing happens
  mandar(nucleo, "rehacer");
  mandar(nucleo, "rehacer");
  // Two lines of two point indices each.
  EXPECT_EQ(m.lineas().cuenta(), 4u);
  EXPECT_EQ(m.numcaras(), 0u);
  // An index counts coordinates, not points: (0,0,0) sits at 0, (10,0,0) at 3 and (0,10,0) at 6.
  // The second line reuses the first line's origin.
  EXPECT_EQ(m.buscarpunto(0, 10, 0), 6u) << "redone points are found again";
  EXPECT_TRUE(nucleo.hayquerehacer());
}

TEST_F(HistoriaTest, UnaOrdenNuevaBorraLoQueSePodiaRehacer) {
  mandar(nucleo, "linea 0,0,0 10,0,0");
  mandar(nucleo, "linea 0,0,0 0,10,0");
  mandar(nucleo, "deshacer");
  mandar(nucleo, "linea 5,5,5 0,0,0");
  EXPECT_FALSE(nucleo.hayquerehacer());
  EXPECT_EQ(m.lineas().cuenta(), 4u);
  // Entry 2 is the start of the second line, so the new line has taken the place of the undone
  // one.
  EXPECT_EQ(m.punto(m.lineas()[2]), (Punto3{5, 5, 5}));
  // A command that changed nothing (a refused face) leaves the history alone.
  mandar(nucleo, "deshacer");
  // The three corners lie on one straight line, so they span no plane and the face is refused.
  cara(nucleo, {"0,0,0", "1,1,1", "2,2,2"});
  EXPECT_TRUE(nucleo.hayquerehacer());
}

TEST_F(HistoriaTest, NuevoYAbrirBorranLaHistoria) {
  const std::string ruta = (carpeta / "m.o3d").string();
  cara(nucleo, {"0,0,0", "10,0,0", "0,10,0"});
  ASSERT_TRUE(mandar(nucleo, "guardar " + ruta).hizo());
  // Adding a line and undoing it leaves the face to undo and the line to redo, so opening has both
  // kinds of history to clear.
  mandar(nucleo, "linea 0,0,0 10,0,0");
  mandar(nucleo, "deshacer");
  ASSERT_TRUE(mandar(nucleo, "abrir " + ruta).hizo());
  EXPECT_FALSE(nucleo.hayquedeshacer() || nucleo.hayquerehacer());
  // Opening has just emptied the history; this line gives New something to clear.
  mandar(nucleo, "linea 0,0,0 10,0,0");
  nucleo.NuevoClick();
  EXPECT_FALSE(nucleo.hayquedeshacer() || nucleo.hayquerehacer());
}

TEST_F(HistoriaTest, ModificadoPorCadaCambioYLimpioTrasGuardarAbrirYNuevo) {
  Escena& e = nucleo.escena;
  const std::string ruta = (carpeta / "m.obj").string();
  // The order matters: "deshacer" takes back the extrusion just before it, and "rehacer" needs
  // that undo.
  const std::vector<std::pair<const char*, std::function<void()>>> cambios{
      {"linea", [&] { mandar(nucleo, "linea 0,0,0 1,2,3"); }},
      {"cara",
       [&] {
         cara(nucleo, {"0,0,0", "10,0,0", "0,10,0"});
       }},
      {"cilindro", [&] { mandar(nucleo, "cilindro 0,0,0 5 5").hizo(); }},
      {"cono", [&] { mandar(nucleo, "cono 0,0,0 5 5").hizo(); }},
      {"extruir", [&] { mandar(nucleo, "extruir 3 0,0,0 5,0,0 0,5,0"); }},
      {"deshacer", [&] { mandar(nucleo, "deshacer"); }},
      {"rehacer", [&] { mandar(nucleo, "rehacer"); }},
  };
  for (const auto& [nombre, cambio] : cambios) {
    // Saving before each change starts it from a clean flag, so the check after it cannot pass
    // because of an earlier change. It does not clear the history, or the undo would find nothing.
    ASSERT_TRUE(mandar(nucleo, "guardar " + ruta).hizo()) << nombre;
    EXPECT_FALSE(e.modificado) << nombre;
    cambio();
    EXPECT_TRUE(e.modificado) << nombre;
  }
  mandar(nucleo, "cubo si");
  mandar(nucleo, "vector 1,1,1");
  ASSERT_TRUE(mandar(nucleo, "abrir " + ruta).hizo());
  EXPECT_FALSE(e.modificado) << "the view is not the model";
  mandar(nucleo, "linea 0,0,0 1,2,3");
  // The line just added is unsaved, so New asks; "no" lets it go on and discard the line.
  ventana.grabados.respuesta = Respuesta::no;
  nucleo.NuevoClick();
  EXPECT_FALSE(e.modificado);
}

// Undo and redo back to the saved state leave the model as saved; a change made after
// undoing past it leaves no way back there.
TEST_F(HistoriaTest, DeshacerHastaLoGuardadoLoDejaSinCambios) {
  const std::string ruta = (carpeta / "g.o3d").string();
  // Counting commands would not be enough: after "deshacer" and a new line the model again holds
  // one line, as when saved, but a different one. A further undo then reaches the empty model, and
  // the saved one can no longer be redone.
  const struct {
    std::vector<const char*> lineas;  // after a line and a save
    bool modificado;
  } casos[] = {
      {{}, false},
      {{"linea 0,0,0 4,5,6"}, true},
      {{"linea 0,0,0 4,5,6", "deshacer"}, false},
      {{"deshacer"}, true},
      {{"deshacer", "rehacer"}, false},
      {{"deshacer", "linea 0,0,0 7,8,9"}, true},
      {{"deshacer", "linea 0,0,0 7,8,9", "deshacer"}, true},
      {{"linea 0,0,0 4,5,6", "linea 0,0,0 7,8,9", "deshacer", "deshacer", "rehacer"}, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::PrintToString(c.lineas));
    mandar(nucleo, "nuevo");
    mandar(nucleo, "linea 0,0,0 1,2,3");
    ASSERT_TRUE(mandar(nucleo, "guardar " + ruta).hizo());
    for (const char* l : c.lineas) mandar(nucleo, l);
    EXPECT_EQ(nucleo.escena.modificado, c.modificado);
  }
  // Opening starts at the file's state: undoing what followed comes back to it.
  mandar(nucleo, "abrir " + ruta);
  mandar(nucleo, "linea 0,0,0 4,5,6");
  mandar(nucleo, "deshacer");
  EXPECT_FALSE(nucleo.escena.modificado);
}

// Unsaved work was lost without a word on New and Open: the question, and its three answers.
TEST_F(HistoriaTest, LosCambiosSinGuardarSePreguntanAntesDeNuevoYAbrir) {
  Escena& e = nucleo.escena;
  DialogosGrabados& d = ventana.grabados;
  const std::string guardado = (carpeta / "g.o3d").string(), otro = (carpeta / "o.o3d").string();
  cara(nucleo, {"0,0,0", "10,0,0", "0,10,0"});
  ASSERT_TRUE(mandar(nucleo, "guardar " + otro).hizo());
  // With no name or path, answering yes has to ask for a file name, which lets the cases make the
  // save succeed, fail or be cancelled.
  e.sinnombre = true;
  e.archivo.clear();
  const std::vector<Mensaje> pregunta{{"¿Guardar los cambios del modelo?", "Vorlan"}};
  struct Caso {
    const char* nombre;
    Respuesta respuesta;
    std::optional<std::string> dondeguardar;
    // Whether New or Open goes ahead after the answer; if not, the model and its unsaved mark must
    // stay.
    bool sigue;
  };
  for (const bool abrir : {false, true}) {
    for (const Caso& c :
         {Caso{"cancelar", Respuesta::cancelar, {}, false},
          Caso{"si y el guardado falla", Respuesta::si, (carpeta / "no" / "hay.o3d").string(),
               false},
          Caso{"si y no se elige nombre", Respuesta::si, std::nullopt, false},
          Caso{"no", Respuesta::no, {}, true}, Caso{"si", Respuesta::si, guardado, true}}) {
      SCOPED_TRACE(std::string(abrir ? "abrir, " : "nuevo, ") + c.nombre);
      // Makes the model modified again in each case, also after one that went ahead and left it
      // clean.
      mandar(nucleo, "linea 0,0,0 1,2,3");
      const uint32_t lineas = m.lineas().cuenta();
      d.preguntas.clear();
      d.respuesta = c.respuesta;
      d.nombreguardar = c.dondeguardar;
      d.nombreabrir = otro;
      if (abrir)
        nucleo.Abrir1Click();
      else
        nucleo.NuevoClick();
      EXPECT_EQ(d.preguntas, pregunta);
      // When the action goes ahead no lines remain, since New empties the model and the opened
      // file holds just a face. The count taken above is at least 2, so equality means the model
      // was kept.
      EXPECT_EQ(m.lineas().cuenta() == lineas, !c.sigue);
      EXPECT_EQ(e.modificado, !c.sigue);
      d.mensajes.clear();
      // A successful save or open gives the scene a name; clearing it sends the next case through
      // the name dialog again.
      e.sinnombre = true;
    }
  }
  // Without changes nothing is asked.
  d.preguntas.clear();
  nucleo.NuevoClick();
  EXPECT_TRUE(d.preguntas.empty());
}

// A bare name took the program's own format whatever file type was chosen in the dialog.
TEST_F(HistoriaTest, ElTipoDeArchivoElegidoDaLaExtension) {
  DialogosGrabados& d = ventana.grabados;
  cara(nucleo, {"0,0,0", "10,0,0", "0,10,0"});
  for (const auto& [entrada, nombre] :
       {std::pair{0, "modelo.O3D"}, std::pair{1, "modelo.obj"}, std::pair{2, "modelo.stl"}}) {
    d.nombreguardar = (carpeta / "modelo").string();
    d.filtroelegido = entrada;
    // The argument makes the save take the dialog's name even though the scene already has one
    // from the previous round.
    ASSERT_TRUE(nucleo.Guardar1Click(true));
    EXPECT_EQ(nucleo.escena.archivo, (carpeta / nombre).string());
    EXPECT_TRUE(std::filesystem::exists(carpeta / nombre));
  }
  // A name typed with an extension keeps it, whatever the type chosen.
  d.nombreguardar = (carpeta / "otro.obj").string();
  d.filtroelegido = 0;
  ASSERT_TRUE(nucleo.Guardar1Click(true));
  EXPECT_EQ(nucleo.escena.archivo, (carpeta / "otro.obj").string());
}

// The name's extension, or else the file type chosen, picks the picture's format; the last
// type writes the visible edges alone.
TEST_F(HistoriaTest, ExportarImagenEscribeElFormatoElegidoOAvisa) {
  DialogosGrabados& d = ventana.grabados;
  mandar(nucleo, "linea 0,0,0 10,0,0");
  const struct {
    const char* nombre;
    int entrada;
    const char* archivo;
    std::string inicio;  // of its bytes
    // The model holds a single line, so the fills expected in the whole view are not those of
    // model faces.
    bool rellenos;       // fills in it
  } casos[] = {{"vista", 0, "vista.png", "mapa ", false},
               {"vista", 1, "vista.svg", "<?xml", true},
               {"otra.SVG", 0, "otra.SVG", "<?xml", true},
               {"aristas", 3, "aristas.svg", "<?xml", false}};
  for (const auto& c : casos) {
    d.nombreguardar = (carpeta / c.nombre).string();
    d.filtroelegido = c.entrada;
    nucleo.ExportarimagenClick();
    EXPECT_EQ(d.filtros.back(),
              "Imagen PNG (*.png)|*.png|Imagen SVG (*.svg)|*.svg|Documento PDF (*.pdf)|*.pdf"
              "|SVG, solo aristas visibles (*.svg)|*.svg");
    // If the file was not written, the stream reads as empty and the check of the first bytes
    // fails.
    std::ifstream f(carpeta / c.archivo, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(f), {}};
    EXPECT_EQ(bytes.substr(0, c.inicio.size()), c.inicio) << c.archivo;
    EXPECT_EQ(bytes.find("fill=\"#") != std::string::npos, c.rellenos) << c.archivo;
  }
  EXPECT_TRUE(d.mensajes.empty());
  // A window that writes no PDF cannot save one.
  d.nombreguardar = (carpeta / "vista").string();
  d.filtroelegido = 2;
  nucleo.ExportarimagenClick();
  EXPECT_FALSE(std::filesystem::exists(carpeta / "vista.pdf"));
  EXPECT_EQ(d.mensajes,
            (std::vector<Mensaje>{{"No se puede guardar el archivo", "Error en archivo"}}));
  d.mensajes.clear();
  d.filtroelegido = 0;
  // The folder "no" is never created, so the file cannot be opened for writing.
  d.nombreguardar = (carpeta / "no" / "hay.png").string();
  nucleo.ExportarimagenClick();
  EXPECT_EQ(d.mensajes,
            (std::vector<Mensaje>{{"No se puede guardar el archivo", "Error en archivo"}}));
  d.mensajes.clear();
  d.nombreguardar.reset();
  nucleo.ExportarimagenClick();
  EXPECT_TRUE(d.mensajes.empty()) << "a cancelled dialog writes nothing";
}

}  // namespace
}  // namespace vorlan
