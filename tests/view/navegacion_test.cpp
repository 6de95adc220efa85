// The main view's mapping at any scale and pivot, zoom about a pixel, panning and framing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "view/navegacion.h"

namespace vorlan {
namespace {

constexpr Tamano imagen{300, 349};

// A view turned a little, as after some dragging, with its translation copied in.
Vista girada(double escala = 1, Punto3 pivote = {}, float centrox = 0, float centroy = 0) {
  Vista v;
  identidad(v.matrizvista);
  rotarx(v.matrizvista, 0.7f);
  rotary(v.matrizvista, -0.4f);
  v.escala = escala;
  v.pivote = pivote;
  v.centrox = centrox;
  v.centroy = centroy;
  traslacion(v);
  v.anchoimagen = imagen.ancho;
  v.altoimagen = imagen.alto;
  return v;
}

// The pixels a box covers in the main view, unrounded.
struct Extension {
  double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
};

Extension extension(const Vista& v, const Caja& c) {
  Extension e;
  for (int i = 0; i < 8; ++i) {
    const Punto3 p{(i & 1) ? c.maximo.x : c.minimo.x, (i & 2) ? c.maximo.y : c.minimo.y,
                   (i & 4) ? c.maximo.z : c.minimo.z};
    const Punto3 q = avista(v, p);
    const double x = enpixeles(q.x, imagen.ancho, v.escala);
    const double y = enpixeles(q.y, imagen.alto, v.escala);
    e.x0 = std::min(e.x0, x), e.x1 = std::max(e.x1, x);
    e.y0 = std::min(e.y0, y), e.y1 = std::max(e.y1, y);
  }
  return e;
}

struct CasoVista {
  double escala;
  Punto3 pivote;
  float centrox, centroy;
};

const CasoVista vistas[] = {
    {1, {0, 0, 0}, 0, 0},         {10, {3, -2, 5}, 0, 0},        {0.01, {1000, -500, 20}, 40, -30},
    {2.5, {-7, 4, 1}, -12.5f, 9}, {1e6, {0.5f, 0.25f, 0}, 0, 0}, {1e-6, {0, 0, 0}, 1e6f, 0},
};

// A point lies in the pixel the mapping gives it, and the inverse of the pixel's corners
// brackets its view coordinates.
TEST(Mapeo, ElPixelDeUnPuntoEncierraSuVistaATodaEscalaYPivote) {
  for (const CasoVista& c : vistas) {
    SCOPED_TRACE(c.escala);
    const Vista v = girada(c.escala, c.pivote, c.centrox, c.centroy);
    for (Punto3 d : {Punto3{0.3f, -0.2f, 0.1f}, Punto3{-0.01f, 0.02f, 0}, Punto3{0, 0, 0}}) {
      // Points a few pixels from the pivot, whatever the scale.
      const float k = static_cast<float>(40 / c.escala);
      const Punto3 p{c.pivote.x + k * d.x, c.pivote.y + k * d.y, c.pivote.z + k * d.z};
      const Punto3 q = avista(v, p);
      const Pixel px = apantalla(v, q.x, q.y);
      EXPECT_LE(devista(px.x, imagen.ancho, v.escala), q.x);
      EXPECT_GT(devista(px.x + 1, imagen.ancho, v.escala), q.x);
      EXPECT_LE(devista(px.y, imagen.alto, v.escala), q.y);
      EXPECT_GT(devista(px.y + 1, imagen.alto, v.escala), q.y);
    }
  }
}

// The pivot is taken off before the point is turned, in double: a point a hair from a
// far pivot keeps that hair in view space.
TEST(Mapeo, LejosDelOrigenElPivoteGuardaLaPrecision) {
  Vista v;
  identidad(v.matrizvista);
  rotarz(v.matrizvista, 0.3f);
  v.pivote = {1e6f, -1e6f, 3e5f};
  const Punto3 p{1e6f + 0.0625f, -1e6f, 3e5f};
  const Punto3 q = avista(v, p);
  EXPECT_NEAR(std::hypot(q.x, q.y), 0.0625, 1e-8);
  EXPECT_EQ(avista(v, v.pivote), (Punto3{0, 0, 0}));
}

TEST(Mapeo, ElPixelDeUnVerticeTruncaAntesDeSumarLaMitad) {
  Vista v;
  v.anchoimagen = 300;
  v.altoimagen = 349;
  v.escala = 4;
  EXPECT_EQ(pixelvertice(v, -0.1f, 0.3f), (Pixel{150, 175}));  // trunc(−0.4) = 0, trunc(1.2)
  EXPECT_EQ(apantalla(v, -0.1f, 0.3f), (Pixel{149, 175}));     // trunc(149.6), trunc(175.2)
}

// A step keeps in its pixel the world point at the middle of the pixel under the cursor.
TEST(Acercar, ElPuntoBajoElCursorSeQuedaEnSuPixel) {
  for (const CasoVista& c : vistas) {
    for (double factor : {pasozoom, 1 / pasozoom, pasozoom * pasozoom * pasozoom}) {
      Vista v = girada(c.escala, c.pivote, c.centrox, c.centroy);
      if (!escalavalida(c.escala * factor)) continue;
      SCOPED_TRACE(testing::Message() << c.escala << " by " << factor);
      const Pixel cursor{211, 57};
      const double vx = devista(cursor.x + 0.5, imagen.ancho, v.escala);
      const double vy = devista(cursor.y + 0.5, imagen.alto, v.escala);
      // The world point there, with the view's own rotation undone.
      const auto& m = v.matrizvista.m;
      const double a = vx - m[12], b = vy - m[13];
      const Punto3 p{static_cast<float>(c.pivote.x + a * m[0] + b * m[1]),
                     static_cast<float>(c.pivote.y + a * m[4] + b * m[5]),
                     static_cast<float>(c.pivote.z + a * m[8] + b * m[9])};
      ASSERT_TRUE(acercar(v, factor, imagen, cursor.x + 0.5, cursor.y + 0.5));
      traslacion(v);
      EXPECT_DOUBLE_EQ(v.escala, c.escala * factor);
      const Punto3 q = avista(v, p);
      EXPECT_EQ(apantalla(v, q.x, q.y), cursor);
    }
  }
}

TEST(Acercar, UnPasoMasAllaDeLosLimitesNoHaceNada) {
  for (double escala : {escalamaxima / 1.2, escalaminima * 1.2}) {
    Vista v = girada(escala, {1, 2, 3}, 5, 6);
    const double factor = escala > 1 ? pasozoom : 1 / pasozoom;
    EXPECT_FALSE(acercar(v, factor, imagen, 10, 20));
    EXPECT_EQ(v.escala, escala);
    EXPECT_EQ(v.centrox, 5);
    EXPECT_EQ(v.centroy, 6);
    EXPECT_TRUE(acercar(v, 1 / factor, imagen, 10, 20)) << "the way back is open";
  }
  EXPECT_TRUE(escalavalida(escalamaxima));
  EXPECT_TRUE(escalavalida(escalaminima));
  EXPECT_FALSE(escalavalida(std::nan("")));
}

TEST(Desplazar, MueveLaImagenLosPixelesDados) {
  Vista v = girada(4, {10, 10, 10});
  const Punto3 p{12, 9, 11};
  const Punto3 antes = avista(v, p);
  desplazar(v, 30, -10);
  traslacion(v);
  const Punto3 despues = avista(v, p);
  EXPECT_NEAR((despues.x - antes.x) * v.escala, 30, 1e-4);
  EXPECT_NEAR((despues.y - antes.y) * v.escala, -10, 1e-4);
}

// Models of any size and place fill 90 % of the smaller side, centred, under the current
// rotation; afterwards they turn about their own centre.
TEST(Encuadrar, LaCajaLlenaNoventaPorCientoDelLadoMenor) {
  const Caja cajas[] = {
      {{-0.0947f, 0.0330f, -0.0619f}, {0.0610f, 0.1873f, 0.0588f}},  // 0.2 across
      {{-10000, -6000, -2000}, {10000, 6000, 2000}},                 // 20,000 across
      {{52000, -31000, 7000}, {52040, -30990, 7030}},                // far from the origin
  };
  for (const Caja& caja : cajas) {
    SCOPED_TRACE(caja.maximo.x);
    Vista v = girada(1, {}, 17, -23);
    encuadrar(v, caja, imagen);
    traslacion(v);
    const Extension e = extension(v, caja);
    const double lado = std::max(e.x1 - e.x0, e.y1 - e.y0);
    EXPECT_NEAR(lado, 0.9 * 300, 1e-3);
    EXPECT_NEAR((e.x0 + e.x1) / 2, 150, 1e-3);
    EXPECT_NEAR((e.y0 + e.y1) / 2, 174, 1e-3);
    EXPECT_GE(e.x0, 0);
    EXPECT_LE(e.y1, 349);
    const Punto3 centro = v.pivote;
    rotary(v.matrizvista, 1.1f);
    rotarx(v.matrizvista, -0.6f);
    const Punto3 q = avista(v, centro);
    EXPECT_EQ(apantalla(v, q.x, q.y), (Pixel{150, 174})) << "the centre stays as the view turns";
  }
}

TEST(Encuadrar, LaEscalaQuedaEnSusLimites) {
  struct Caso {
    Caja caja;
    double escala;
  } casos[] = {
      {{{0, 0, 0}, {1e-9f, 1e-9f, 0}}, escalamaxima},
      {{{-1e12f, 0, 0}, {1e12f, 0, 0}}, escalaminima},
      {{{5, 6, 7}, {5, 6, 7}}, 3},  // a point has no size: the scale stays as it was
  };
  for (const Caso& c : casos) {
    Vista v = girada(3);
    encuadrar(v, c.caja, imagen);
    EXPECT_EQ(v.escala, c.escala);
    EXPECT_EQ(v.pivote, (Punto3{(c.caja.minimo.x + c.caja.maximo.x) / 2,
                                (c.caja.minimo.y + c.caja.maximo.y) / 2,
                                (c.caja.minimo.z + c.caja.maximo.z) / 2}));
    EXPECT_EQ(v.centrox, 0);
    EXPECT_EQ(v.centroy, 0);
  }
}

// Opening frames what would show as a dot or not wholly, and leaves the rest as it is.
TEST(Encuadrar, PideEncuadreLoDiminutoYLoQueNoCabe) {
  struct Caso {
    Caja caja;
    double escala;
    bool pide;
  } casos[] = {
      {{{-40, -40, -40}, {40, 40, 40}}, 1, false},
      {{{-0.1f, -0.1f, 0}, {0.1f, 0.1f, 0.1f}}, 1, true},
      {{{-8, -8, 0}, {8, 8, 0}}, 1, true},         // 16 pixels square
      {{{-8, -8.5f, 0}, {8, 8.5f, 0}}, 1, false},  // 17 high
      {{{-0.1f, -0.1f, 0}, {0.1f, 0.1f, 0}}, 100, false},
      {{{960, -40, 0}, {1040, 40, 0}}, 1, true},  // off to the right
      {{{-200, -20, 0}, {200, 20, 0}}, 1, true},  // wider than the view
      {{{-200, -20, 0}, {200, 20, 0}}, 0.5, false},
      {{{3, 4, 5}, {3, 4, 5}}, 1, true},  // a single point
  };
  for (const Caso& c : casos) {
    Vista v;
    identidad(v.matrizvista);
    v.escala = c.escala;
    traslacion(v);
    EXPECT_EQ(pideencuadre(v, c.caja, imagen), c.pide) << c.caja.maximo.x << " at " << c.escala;
  }
}

TEST(TamanoReal, VuelveALaEscalaYLaTraslacionDelInicio) {
  Vista v = girada(7, {1, 2, 3}, 4, 5);
  v.distancia = 10;
  const Matriz giro = v.matrizvista;
  tamanoreal(v);
  EXPECT_EQ(v.escala, 1);
  EXPECT_EQ(v.pivote, (Punto3{}));
  EXPECT_EQ(v.centrox, 0);
  EXPECT_EQ(v.centroy, 0);
  EXPECT_EQ(v.distancia, 300);
  EXPECT_EQ(v.matrizvista.m, giro.m) << "the rotation stays";
}

}  // namespace
}  // namespace vorlan
