// The mouse on the main view, fed pixel events against recording pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/lienzograbado.h"
#include "tools/raton.h"

namespace vorlan {
namespace {

using prueba::Trazo;

struct Entrega {
  Modo modo;
  Punto3 p;
};

// The status bar as the mouse writes it.
class EntornoFalso : public EntornoRaton {
 public:
  void textoestado(std::string_view texto) override { barra = texto; }
  std::string barra;
};

// A main view of 300 × 349 under the start view moved to distance 300: world (x, y, 0)
// shows at view (x, y, 300), pixel (x + 150, y + 174), and the drawing plane is z = 0.
// What the mouse makes is met as the scene meets it: a rotation step turns the view,
// re-projects and repaints (replacing the shown picture, whose record is kept); a line
// drawn is stored and re-projected; a pick goes to its dialog.
struct Mesa {
  Mesa() {
    identidad(vista.matrizvista);
    traslacion(vista);
    vista.anchoimagen = 300;
    vista.altoimagen = 349;
  }

  ContextoRaton ctx(int modo) {
    return {modelo, vista, plano, estado, Modo(modo), imagen1, {300, 349}, entorno, '.', razon};
  }
  void pulsar(int modo, int x, int y, Boton b = Boton::izquierdo) {
    Image1MouseDown(ctx(modo), b, x, y);
  }
  void mover(int modo, int x, int y) { atender(modo, Image1MouseMove(ctx(modo), x, y)); }
  std::optional<PoligonoCerrado> soltar(int modo, int x, int y, Boton b = Boton::izquierdo) {
    const Gesto g = Image1MouseUp(ctx(modo), b, x, y);
    atender(modo, g);
    if (const auto* p = std::get_if<PoligonoCerrado>(&g)) return *p;
    return std::nullopt;
  }
  std::optional<PoligonoCerrado> clic(int modo, int x, int y, Boton b = Boton::izquierdo) {
    pulsar(modo, x, y, b);
    return soltar(modo, x, y, b);
  }
  uint32_t vertice(float x, float y) {
    const uint32_t o = modelo.agregarpunto({x, y, 0});
    transformarmodelo(vista, modelo);
    return o;
  }
  const std::vector<Trazo>& trazos() { return imagen1.trazos; }
  void transformar() {
    ++transformados;
    transformarmodelo(vista, modelo);
  }
  void dibujar2() {
    ++dibujados;
    reemplazada = imagen1.trazos;
    imagen1.trazos.clear();
    estado.cuadroenimagen = false;
  }
  void atender(int modo, const Gesto& g) {
    if (const auto* p = std::get_if<PasoGiro>(&g)) {
      pasogiro(vista.matrizvista, Modo(modo), p->dx, p->dy, p->x, p->y);
      traslacion(vista);
      transformar();
      dibujar2();
    } else if (const auto* l = std::get_if<LineaTrazada>(&g)) {
      modelo.agregarlinea(l->inicio.x, l->inicio.y, l->inicio.z, l->fin.x, l->fin.y, l->fin.z);
      traslacion(vista);
      transformar();
    } else if (const auto* e = std::get_if<PuntoElegido>(&g)) {
      entregas.push_back({e->modo, e->punto});
    }
  }

  Modelo modelo;
  Vista vista;
  PlanoDibujo plano;
  EstadoRaton estado;
  prueba::LienzoGrabado imagen1;
  EntornoFalso entorno;
  double razon = 1;
  int transformados = 0, dibujados = 0;
  std::vector<Trazo> reemplazada;  // the shown picture's record before the last repaint
  std::vector<Entrega> entregas;
};

struct Segmento {
  Pixel desde, hasta;
  ModoPluma modo;
  friend bool operator==(const Segmento&, const Segmento&) = default;
};

std::ostream& operator<<(std::ostream& o, const Segmento& s) {
  return o << "(" << s.desde.x << "," << s.desde.y << ")-(" << s.hasta.x << "," << s.hasta.y
           << ") modo " << int(s.modo);
}

// The straight lines of a record, each with the pen mode it was drawn in.
std::vector<Segmento> segmentos(const std::vector<Trazo>& trazos) {
  std::vector<Segmento> r;
  Pixel pluma;
  ModoPluma modo = ModoPluma::copia;
  for (const Trazo& t : trazos) {
    if (t.tipo == Trazo::modo) modo = t.modopluma;
    if (t.tipo == Trazo::mover) pluma = t.puntos[0];
    if (t.tipo == Trazo::linea) {
      r.push_back({pluma, t.puntos[0], modo});
      pluma = t.puntos[0];
    }
  }
  return r;
}

std::vector<std::vector<Pixel>> rectangulos(const std::vector<Trazo>& trazos) {
  std::vector<std::vector<Pixel>> r;
  for (const Trazo& t : trazos)
    if (t.tipo == Trazo::rectangulo) r.push_back(t.puntos);
  return r;
}

void cerca(Punto3 a, Punto3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

constexpr auto notxor = ModoPluma::notxor;
constexpr auto copia = ModoPluma::copia;

TEST(Raton, CadaModoAtiendePulsarMoverYSoltarALaSuya) {
  const struct {
    int modo;
    Boton boton;
    bool pulsado;  // botonpulsado after the press, held beforehand
    bool busca;    // the move looks for vertices
    int transformados, dibujados;
    uint32_t lineas, clics;
    size_t entregas;
  } casos[] = {
      {0, Boton::derecho, true, false, 1, 1, 0, 0, 0},
      {1, Boton::medio, true, false, 1, 1, 0, 0, 0},
      {2, Boton::derecho, true, true, 1, 0, 1, 0, 0},
      {3, Boton::izquierdo, false, false, 0, 0, 0, 1, 0},
      {4, Boton::izquierdo, true, true, 0, 0, 0, 0, 1},
      {5, Boton::medio, true, true, 0, 0, 0, 0, 1},
      {6, Boton::derecho, true, true, 0, 0, 0, 0, 1},
      {7, Boton::izquierdo, true, true, 0, 0, 0, 0, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(int(c.modo));
    Mesa m;
    m.estado.botonpulsado = true;
    m.pulsar(c.modo, 120, 130, c.boton);
    EXPECT_EQ(m.estado.botonpulsado, c.pulsado);
    m.mover(c.modo, 125, 140);
    EXPECT_EQ(m.estado.ultimox, 125);
    EXPECT_EQ(m.estado.ultimoy, 140);
    bool busca = false;
    for (const Trazo& t : m.trazos())
      busca |= t.tipo == Trazo::modo && t.modopluma == ModoPluma::xor_;
    EXPECT_EQ(busca, c.busca);
    m.soltar(c.modo, 125, 140, c.boton);
    EXPECT_FALSE(m.estado.botonpulsado);
    EXPECT_EQ(m.transformados, c.transformados);
    EXPECT_EQ(m.dibujados, c.dibujados);
    EXPECT_EQ(m.modelo.lineas().cuenta(), 2 * c.lineas);
    EXPECT_EQ(m.estado.numclics, c.clics);
    ASSERT_EQ(m.entregas.size(), c.entregas);
    for (const Entrega& e : m.entregas) EXPECT_EQ(e.modo, Modo(c.modo));
  }
}

Matriz inicial() {
  Matriz r;
  identidad(r);
  r.m[14] = 300;
  return r;
}

void igual(const Matriz& a, const Matriz& b) {
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(a.m[i], b.m[i]) << i;
}

TEST(Raton, LaRotacionLibreGiraUnaCentesimaDeRadianPorPixelDesdeLaUltimaPosicion) {
  Mesa m;
  m.vista.distancia = 250;  // the step copies the translation in
  m.mover(0, 100, 100);
  EXPECT_EQ(m.dibujados, 0) << "a move without a button only records";
  m.pulsar(0, 150, 150);
  m.mover(0, 103, 90);  // measured from (100, 100), not from the press
  Matriz r = inicial();
  r.m[14] = 250;
  rotarx(r, -0.1f);
  rotary(r, -0.03f);
  igual(m.vista.matrizvista, r);
  m.mover(0, 103, 95);
  rotarx(r, 0.05f);
  igual(m.vista.matrizvista, r);
  EXPECT_EQ(m.transformados, 2);
  EXPECT_EQ(m.dibujados, 2);
}

TEST(Raton, LaRotacionPlanaCambiaDeSignoSegunLaMitadDeLaImagen) {
  const struct {
    Pixel desde, hasta;
    float angulo;
  } casos[] = {
      {{200, 100}, {200, 110}, 0.1f},   // right half, downwards
      {{100, 100}, {100, 110}, -0.1f},  // left half, downwards
      {{200, 300}, {190, 300}, 0.1f},   // lower half, leftwards
      {{200, 100}, {190, 100}, -0.1f},  // upper half, leftwards
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.angulo);
    Mesa m;
    m.mover(1, c.desde.x, c.desde.y);
    m.pulsar(1, c.desde.x, c.desde.y);
    m.mover(1, c.hasta.x, c.hasta.y);
    Matriz r = inicial();
    rotarz(r, c.angulo);
    igual(m.vista.matrizvista, r);
  }
}

TEST(Raton, LaLineaElasticaSeBorraRedibujandolaAntesDeLaNueva) {
  Mesa m;
  m.vertice(50, 50);  // pixel (200, 224)
  m.pulsar(2, 10, 10);
  m.mover(2, 20, 20);
  m.mover(2, 202, 222);  // snaps: the line ends at the vertex's pixel
  EXPECT_EQ(m.estado.ultimox, 200);
  EXPECT_EQ(m.estado.ultimoy, 224);
  m.mover(2, 30, 25);
  const std::vector<Segmento> esperado{
      {{10, 10}, {20, 20}, notxor},   {{10, 10}, {20, 20}, notxor}, {{10, 10}, {200, 224}, notxor},
      {{10, 10}, {200, 224}, notxor}, {{10, 10}, {30, 25}, notxor},
  };
  EXPECT_EQ(segmentos(m.trazos()), esperado);

  // A new drag has no line of the last one to remove.
  m.soltar(2, 30, 25);
  m.imagen1.trazos.clear();
  m.pulsar(2, 50, 50);
  m.mover(2, 60, 60);
  EXPECT_EQ(segmentos(m.trazos()), (std::vector<Segmento>{{{50, 50}, {60, 60}, notxor}}));
}

TEST(Raton, SoltarGuardaLaLineaEntreVerticesEnganchadosOPuntosDelPlano) {
  const struct {
    const char* nombre;
    Pixel pulsa, suelta;
    Punto3 inicio, fin;
    Pixel pixelinicio, pixelfin;
  } casos[] = {
      // The vertex's pixel truncates its view x and y before adding half the picture.
      {"de un vertice al vacio",
       {111, 133},
       {250, 300},
       {-40.5f, -40.5f, 0},
       {100, 126, 0},
       {110, 134},
       {250, 300}},
      {"del vacio a un vertice",
       {20, 20},
       {201, 225},
       {-130, -154, 0},
       {50, 50, 0},
       {20, 20},
       {200, 224}},
      {"sin moverse", {20, 20}, {20, 20}, {-130, -154, 0}, {-130, -154, 0}, {20, 20}, {20, 20}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Mesa m;
    m.vertice(-40.5f, -40.5f);
    m.vertice(50, 50);
    m.mover(2, c.pulsa.x, c.pulsa.y);
    m.pulsar(2, c.pulsa.x, c.pulsa.y);
    if (!(c.suelta == c.pulsa)) m.mover(2, c.suelta.x, c.suelta.y);
    m.vista.distancia = 250;
    m.soltar(2, c.suelta.x, c.suelta.y);
    EXPECT_EQ(m.vista.matrizvista.m[14], 250) << "the commit copies the translation in";

    const Modelo& mo = m.modelo;
    ASSERT_EQ(mo.lineas().cuenta(), 2u);
    EXPECT_EQ(mo.punto(mo.lineas()[0]), c.inicio);
    EXPECT_EQ(mo.punto(mo.lineas()[1]), c.fin);
    EXPECT_EQ(segmentos(m.trazos()).back(), (Segmento{c.pixelinicio, c.pixelfin, copia}));
    EXPECT_EQ(m.transformados, 1);
    EXPECT_EQ(m.dibujados, 0) << "the stroke stays until the next repaint";
    EXPECT_EQ(m.vista.puntosvista.cuenta(), mo.puntos().cuenta());
  }
}

TEST(Raton, EnganchaElPrimerVerticeDeLaListaAunqueOtroEsteMasCerca) {
  Mesa m;
  m.vertice(4, 0);  // pixel (154, 174)
  m.vertice(0, 0);  // pixel (150, 174), under the cursor
  m.mover(4, 150, 174);
  EXPECT_EQ(m.estado.candidatos, (std::vector<uint32_t>{0, 3}));
  EXPECT_TRUE(m.estado.enganchado);
  EXPECT_EQ(m.entorno.barra, "4.0000    0.0000    0.0000");
  EXPECT_EQ(rectangulos(m.trazos()), (std::vector<std::vector<Pixel>>{{{149, 169}, {159, 179}}}));
  m.soltar(4, 150, 174);
  ASSERT_EQ(m.entregas.size(), 1u);
  EXPECT_EQ(m.entregas[0].p, (Punto3{4, 0, 0}));
}

TEST(Raton, LaVentanaDeEngancheEsEstrictaYSinRedondear) {
  const struct {
    float x;  // the vertex's world and view x; it shows at x + 150
    int cursorx, cursory;
    bool engancha;
    double razon = 1;  // the picture's pixels a screen pixel
  } casos[] = {
      {0, 154, 174, true},
      {0, 155, 174, false},
      {0, 145, 174, false},
      {0, 150, 179, false},
      {0, 150, 170, true},
      {0, 146, 178, true},
      {0.5f, 155, 174, true},   // 150.5 lies inside (150, 160)
      {-0.5f, 145, 174, true},  // 149.5 lies inside (140, 150)
      // On a screen of twice the pixels the window is still 5 of the screen's.
      {0, 159, 174, true, 2},
      {0, 160, 174, false, 2},
      {0, 150, 165, true, 2},
      {0, 157, 174, true, 1.5},
      {0, 158, 174, false, 1.5},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message()
                 << c.x << " " << c.cursorx << " " << c.cursory << " " << c.razon);
    Mesa m;
    m.razon = c.razon;
    m.vertice(c.x, 0);
    m.mover(2, c.cursorx, c.cursory);
    EXPECT_EQ(m.estado.enganchado, c.engancha);
    EXPECT_EQ(m.estado.candidatos.size(), c.engancha ? 1u : 0u);
    // The marking square is as wide on the screen too.
    if (c.engancha) {
      EXPECT_EQ(m.estado.cuadro[1].x - m.estado.cuadro[0].x, int(10 * c.razon));
    }
  }
}

TEST(Raton, ElCuadroSeQuitaDondeSeDibujoYLaLecturaSeQueda) {
  Mesa m;
  m.vertice(4, 0);
  const std::vector<Pixel> cuadro{{149, 169}, {159, 179}};
  m.mover(5, 150, 174);
  m.vista.anchoimagen = 400;  // a pick took a new size without a repaint
  m.mover(5, 20, 20);
  EXPECT_EQ(rectangulos(m.trazos()), (std::vector<std::vector<Pixel>>{cuadro, cuadro}))
      << "the square must be removed where it was drawn";
  EXPECT_FALSE(m.estado.enganchado);
  EXPECT_TRUE(m.estado.candidatos.empty());
  EXPECT_EQ(m.entorno.barra, "4.0000    0.0000    0.0000");
  m.mover(5, 25, 25);
  EXPECT_EQ(rectangulos(m.trazos()).size(), 2u);

  // A repaint takes the square with the old picture: nothing to remove on the new one.
  m.vista.anchoimagen = 300;
  m.mover(5, 150, 174);
  m.dibujar2();
  m.mover(5, 20, 20);
  EXPECT_TRUE(rectangulos(m.trazos()).empty());
}

TEST(Raton, OlvidarVerticesSueltaLosCandidatosYElInicioDeLaLinea) {
  Mesa m;
  m.vertice(2, 0);  // pixel (152, 174), within reach of the press
  m.mover(2, 150, 174);
  m.pulsar(2, 150, 174);
  ASSERT_TRUE(m.estado.inicioenganchado);
  // New during the drag: the vertex is gone.
  m.modelo.vaciar();
  m.vista.puntosvista.reiniciar();
  olvidarvertices(m.estado);
  EXPECT_TRUE(m.estado.candidatos.empty());
  EXPECT_FALSE(m.estado.enganchado);
  EXPECT_FALSE(m.estado.cuadroenimagen);
  m.imagen1.trazos.clear();
  m.mover(2, 160, 174);
  EXPECT_TRUE(rectangulos(m.trazos()).empty());
  m.soltar(2, 160, 174);
  ASSERT_EQ(m.modelo.lineas().cuenta(), 2u);
  EXPECT_EQ(m.modelo.punto(m.modelo.lineas()[0]), (Punto3{0, 0, 0}));
  EXPECT_EQ(m.modelo.punto(m.modelo.lineas()[1]), (Punto3{10, 0, 0}));
}

TEST(Raton, ElPoligonoSeTrazaClicAClicYSeCierraConOtroBoton) {
  Mesa m;
  m.clic(3, 10, 10, Boton::derecho);
  m.clic(3, 10, 10);
  m.clic(3, 60, 60, Boton::derecho);
  EXPECT_EQ(m.estado.numclics, 1u) << "closing needs two clicks";
  EXPECT_TRUE(segmentos(m.trazos()).empty()) << "the first click draws nothing";
  m.clic(3, 50, 10);
  m.clic(3, 50, 50);
  EXPECT_EQ(segmentos(m.trazos()),
            (std::vector<Segmento>{{{10, 10}, {50, 10}, copia}, {{50, 10}, {50, 50}, copia}}));
  EXPECT_EQ(m.transformados, 0);

  const std::optional<PoligonoCerrado> cerrado = m.clic(3, 10, 50, Boton::medio);
  EXPECT_EQ(segmentos(m.trazos()), (std::vector<Segmento>{{{10, 10}, {50, 10}, copia},
                                                          {{50, 10}, {50, 50}, copia},
                                                          {{50, 50}, {10, 50}, copia},
                                                          {{10, 50}, {10, 10}, copia}}));
  EXPECT_EQ(m.transformados + m.dibujados, 0) << "the scene extrudes and redraws";
  const std::vector<Punto3> esquinas{
      {-140, -164, 0}, {-100, -164, 0}, {-100, -124, 0}, {-140, -124, 0}};
  ASSERT_TRUE(cerrado);
  EXPECT_EQ(std::vector<Punto3>(cerrado->puntos.begin(), cerrado->puntos.end()), esquinas);
  EXPECT_EQ(m.estado.poligono, esquinas);
  EXPECT_EQ(m.estado.numclics, 4u) << "pending until the scene takes it";
  poligonoterminado(m.estado);

  m.clic(3, 0, 0);
  EXPECT_EQ(m.estado.poligono.size(), 1u) << "a new polygon starts afresh";
}

// Guards against a line drawn between two clicks moving where the next edge starts.
TEST(Raton, ElPoligonoPendienteSobreviveAOtraHerramienta) {
  Mesa m;
  m.clic(3, 10, 10);
  m.pulsar(2, 90, 90);
  m.soltar(2, 95, 95);
  m.clic(3, 50, 10);
  EXPECT_EQ(m.estado.numclics, 2u);
  EXPECT_EQ(segmentos(m.trazos()).back(), (Segmento{{10, 10}, {50, 10}, copia}));
}

TEST(Raton, LasEleccionesDanElVerticeEnganchadoOElPuntoDelPlano) {
  const struct {
    int modo;
    Pixel cursor;
    Punto3 p;
  } casos[] = {
      {4, {160, 194}, {10, 20, 0}},   {4, {201, 225}, {50, 50, 0}}, {5, {160, 194}, {10, 20, 300}},
      {5, {201, 225}, {50, 50, 300}}, {6, {160, 194}, {10, 20, 0}}, {7, {201, 225}, {50, 50, 0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << int(c.modo) << " " << c.cursor.x);
    Mesa m;
    m.vertice(50, 50);
    m.mover(c.modo, c.cursor.x, c.cursor.y);
    const size_t dibujado = m.trazos().size();
    m.soltar(c.modo, c.cursor.x, c.cursor.y, Boton::derecho);
    ASSERT_EQ(m.entregas.size(), 1u);
    EXPECT_EQ(m.entregas[0].modo, Modo(c.modo));
    cerca(m.entregas[0].p, c.p);
    EXPECT_EQ(m.trazos().size(), dibujado) << "a pick draws nothing";
  }
}

// Zoomed in about a pivot and panned, the cursor over a vertex's pixel snaps to that
// vertex, within a window that stays 5 screen pixels wide, and a pick hands it over.
TEST(Raton, ConZoomEnganchaElMismoVerticeEnUnaVentanaDeCincoPixeles) {
  for (double escala : {1.0, 10.0}) {
    SCOPED_TRACE(escala);
    Mesa m;
    m.vista.escala = escala;
    m.vista.pivote = {5, 5, 0};
    m.vista.centrox = 2;
    m.vista.centroy = -3;
    traslacion(m.vista);
    m.vertice(0, 0);
    const uint32_t buscado = m.vertice(8.25f, 4);  // not on a pixel's edge
    m.vertice(-8, 7);
    const Pixel p =
        pixelvertice(m.vista, m.vista.puntosvista[buscado], m.vista.puntosvista[buscado + 1]);
    m.mover(4, p.x, p.y);
    ASSERT_TRUE(m.estado.enganchado);
    EXPECT_EQ(m.estado.candidatos[0], buscado);
    EXPECT_EQ(m.entorno.barra, "8.2500    4.0000    0.0000");
    m.soltar(4, p.x, p.y);
    ASSERT_EQ(m.entregas.size(), 1u);
    EXPECT_EQ(m.entregas[0].p, (Punto3{8.25f, 4, 0}));
    // The window is 5 pixels each way from the cursor, whatever the scale.
    const float vx = m.vista.puntosvista[buscado];
    const int columna = int(std::floor(enpixeles(vx, 300, escala)));
    m.mover(4, columna + 5, p.y);
    EXPECT_TRUE(m.estado.enganchado);
    m.mover(4, columna + 6, p.y);
    EXPECT_FALSE(m.estado.enganchado);
  }
}

// At a zoom of 0.01, a line drawn on the plane ends at the world point under the cursor,
// the translation and the pivot included: one pixel is 100 units there.
TEST(Raton, ConZoomLaLineaTerminaEnElPuntoDelPlanoBajoElCursor) {
  Mesa m;
  m.vista.escala = 0.01;
  m.vista.pivote = {1000, -500, 0};
  m.vista.centrox = 40;
  m.vista.centroy = -30;
  traslacion(m.vista);
  m.pulsar(2, 100, 50);
  m.mover(2, 260, 300);
  m.soltar(2, 260, 300);
  ASSERT_EQ(m.modelo.lineas().cuenta(), 2u);
  // World = pivot + (view − translation), view = (pixel − half the picture) / 0.01.
  cerca(m.modelo.punto(m.modelo.lineas()[0]), {1000 - 5000 - 40, -500 - 12400 + 30, 0});
  cerca(m.modelo.punto(m.modelo.lineas()[1]), {1000 + 11000 - 40, -500 + 12600 + 30, 0});
  for (uint32_t k : {0u, 1u}) {
    const uint32_t o = m.modelo.lineas()[k];
    const Pixel p = apantalla(m.vista, m.vista.puntosvista[o], m.vista.puntosvista[o + 1]);
    EXPECT_EQ(p, k == 0 ? (Pixel{100, 50}) : (Pixel{260, 300}));
  }
}

TEST(Raton, ConElPlanoDeCantoSoloSeUsanLosVertices) {
  Mesa m;
  m.clic(3, 10, 10);
  m.clic(3, 50, 10);
  m.plano.normalplano = {1, 0, 0};  // the view looks along the plane

  m.pulsar(2, 20, 20);
  m.mover(2, 30, 30);
  m.soltar(2, 30, 30);
  EXPECT_EQ(m.modelo.lineas().cuenta(), 0u);
  m.clic(3, 50, 50);
  m.clic(3, 10, 50, Boton::derecho);
  EXPECT_EQ(m.estado.numclics, 2u);
  EXPECT_EQ(m.estado.poligono.size(), 2u);
  for (int modo = 4; modo <= 7; ++modo) m.clic(modo, 20, 20);
  EXPECT_TRUE(m.entregas.empty());
  EXPECT_EQ(m.transformados + m.dibujados, 0);

  m.vertice(50, 50);
  m.mover(4, 200, 224);
  m.soltar(4, 200, 224);
  ASSERT_EQ(m.entregas.size(), 1u);
  EXPECT_EQ(m.entregas[0].p, (Punto3{50, 50, 0}));
}

}  // namespace
}  // namespace vorlan
