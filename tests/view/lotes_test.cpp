// Batches of polygons and of lines painted in parts of the picture side by side against the
// same painted one by one.
#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <ostream>
#include <random>
#include <vector>

#include "view/raster.h"

namespace vorlan {
namespace {

// Polygons of every kind, most of them small and many in a few crowded rows, as a frame of
// a large model brings them: triangles, quads and stars, lines and points seen edge-on,
// polygons whose corners all fall on one pixel, ones that cross themselves, ones that
// reach far out of the picture, changes of colours alone, and faces left out.
ListaPoligonos lotealazar(unsigned semilla, Tamano t, size_t cuantos) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> tipo(0, 399), lados(3, 9), byte(0, 255);
  std::uniform_int_distribution<int> x(-20, t.ancho + 20), y(-20, t.alto + 20);
  std::normal_distribution<double> cerca(0, 3), medio(0, 40), fila(t.alto / 2.0, 4);
  ListaPoligonos l;
  for (size_t i = 0; i < cuantos; ++i) {
    ListaPoligonos::Poligono p;
    p.inicio = uint32_t(l.puntos.size());
    const int k = tipo(azar) / 20 + (tipo(azar) == 0);  // 0 … 19, and 20 for one in 8,000
    p.colores = k % 3 == 0;
    p.brocha = {uint8_t(byte(azar)), uint8_t(byte(azar)), 0};
    p.pluma = k % 2 ? p.brocha : Color{0, uint8_t(byte(azar)), 255};
    if (k == 1) {
      p.pinta = false;  // only the colours
      p.colores = true;
    } else if (k == 2) {
      p.pinta = false;  // a face left out, whose colours are kept
    } else {
      const Pixel c = k < 12 ? Pixel{x(azar), int(fila(azar))} : Pixel{x(azar), y(azar)};
      const int n = k == 3 ? 1 : k == 4 ? 2 : k == 5 ? 4 : k < 9 ? 3 : lados(azar);
      for (int j = 0; j < n; ++j) {
        Pixel q = c;  // k == 6: every corner on one pixel
        if (k == 20)
          q = {x(azar) * 50 - 20000, y(azar) * 50 - 20000};
        else if (k == 19 && i % 8 == 0)
          q = {x(azar), y(azar)};
        else if (k > 14)
          q = {c.x + int(medio(azar)), c.y + int(medio(azar))};
        else if (k != 6)
          q = {c.x + int(cerca(azar)), c.y + int(cerca(azar) / 3)};
        l.puntos.push_back(q);
      }
    }
    p.cuenta = uint32_t(l.puntos.size()) - p.inicio;
    l.poligonos.push_back(p);
  }
  return l;
}

// Paints the batch, then a line from where the pen was left and a polygon in the colours the
// batch left, so that the canvas's state shows too.
void pintar(Raster& r, const ListaPoligonos& l, ModoPluma modo, bool enlote) {
  r.colorpluma({1, 2, 3});
  r.colorbrocha({200, 210, 220});
  r.rectangulo(0, 0, r.tamano().ancho, r.tamano().alto);
  r.modopluma(modo);
  r.moverA(5, 5);
  if (enlote)
    r.poligonos(l);
  else
    r.Lienzo::poligonos(l);
  r.lineaA(r.tamano().ancho / 3, r.tamano().alto - 1);
  const Pixel tres[] = {{10, 10}, {60, 12}, {30, 40}};
  r.poligono(tres);
}

bool iguales(const Raster& a, const Raster& b) {
  const Tamano t = a.tamano();
  for (int y = 0; y < t.alto; ++y)
    for (int x = 0; x < t.ancho; ++x)
      if (a.color(x, y) != b.color(x, y)) {
        ADD_FAILURE() << "pixel " << x << ", " << y;
        return false;
      }
  return true;
}

struct CasoLote {
  Tamano tamano;
  size_t poligonos;
  ModoPluma modo;
  int hilos;  // 0: those of the machine
};

void PrintTo(const CasoLote& c, std::ostream* os) {
  *os << c.tamano.ancho << "x" << c.tamano.alto << ", " << c.poligonos << " polygons, mode "
      << int(c.modo) << ", threads " << c.hilos;
}

class Lote : public ::testing::TestWithParam<CasoLote> {};

// The threads a case may use while the result lives: those of the machine for 0.
std::unique_ptr<tbb::global_control> limitarhilos(int hilos) {
  if (hilos == 0) return nullptr;
  return std::make_unique<tbb::global_control>(tbb::global_control::max_allowed_parallelism, hilos);
}

// Guards the painting of a frame in parts side by side: every pixel, and the pen, brush and
// pen position left, as painting the polygons one by one gives them.
TEST_P(Lote, ComoUnoAUno) {
  const CasoLote c = GetParam();
  const auto hilos = limitarhilos(c.hilos);
  for (unsigned semilla = 1; semilla <= 2; ++semilla) {
    const ListaPoligonos l = lotealazar(semilla, c.tamano, c.poligonos);
    Raster uno(c.tamano), lote(c.tamano);
    pintar(uno, l, c.modo, false);
    pintar(lote, l, c.modo, true);
    // A second batch onto the first, as frames follow each other.
    pintar(uno, l, c.modo, false);
    pintar(lote, l, c.modo, true);
    EXPECT_TRUE(iguales(lote, uno)) << semilla;
  }
}

INSTANTIATE_TEST_SUITE_P(Raster, Lote,
                         ::testing::Values(CasoLote{{640, 480}, 20'000, ModoPluma::copia, 0},
                                           CasoLote{{640, 480}, 20'000, ModoPluma::copia, 1},
                                           CasoLote{{640, 480}, 20'000, ModoPluma::copia, 3},
                                           CasoLote{{640, 480}, 5'000, ModoPluma::xor_, 0},
                                           CasoLote{{1920, 1080}, 20'000, ModoPluma::copia, 0},
                                           CasoLote{{37, 700}, 3'000, ModoPluma::notxor, 0},
                                           CasoLote{{700, 3}, 3'000, ModoPluma::copia, 0},
                                           CasoLote{{1, 1}, 200, ModoPluma::copia, 0},
                                           CasoLote{{300, 200}, 10, ModoPluma::copia, 0}));

// Lines short and long, many of them in a few crowded rows, some reaching far out of the
// picture or lying wholly outside it, and some of one pixel.
std::vector<Segmento> lineasalazar(unsigned semilla, Tamano t, size_t n) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> x(-t.ancho / 4, t.ancho + t.ancho / 4),
      y(-t.alto / 4, t.alto + t.alto / 4), paso(-40, 40), lejos(-3'000'000, 3'000'000), tipo(0, 9);
  std::vector<Segmento> l;
  for (size_t i = 0; i < n; ++i) {
    const Pixel a{x(azar), tipo(azar) < 3 ? t.alto / 2 + paso(azar) / 8 : y(azar)};
    Pixel b{a.x + paso(azar), a.y + paso(azar)};
    if (tipo(azar) == 0) b = {lejos(azar), lejos(azar)};
    if (tipo(azar) == 1) b = a;
    l.push_back({a, b});
  }
  return l;
}

// Guards the lines drawn in bands side by side: every pixel, in every pen mode, and the pen
// position left, as drawing them one by one gives them.
TEST_P(Lote, LineasComoUnaAUna) {
  const CasoLote c = GetParam();
  const auto hilos = limitarhilos(c.hilos);
  const std::vector<Segmento> l = lineasalazar(3, c.tamano, c.poligonos);
  Raster una(c.tamano), juntas(c.tamano);
  for (Raster* r : {&una, &juntas}) {
    r->colorpluma({1, 2, 3});
    r->colorbrocha({200, 210, 220});
    r->rectangulo(0, 0, c.tamano.ancho, c.tamano.alto);
    r->modopluma(c.modo);
    r->colorpluma({90, 30, 250});
    for (int vez = 0; vez < 2; ++vez) {
      if (r == &una)
        r->Lienzo::lineas(l);
      else
        r->lineas(l);
    }
    r->lineaA(c.tamano.ancho / 2, 0);
  }
  EXPECT_TRUE(iguales(juntas, una));
}

TEST(Lote, SinPixelesSoloCambiaElEstado) {
  Raster vacio;
  ListaPoligonos l = lotealazar(4, {50, 50}, 100);
  vacio.poligonos(l);
  EXPECT_EQ(vacio.tamano(), (Tamano{0, 0}));
}

}  // namespace
}  // namespace vorlan
