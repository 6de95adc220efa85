// The drawing plane: axes from the normal, the marker, and pixels mapped onto the plane.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/lienzograbado.h"
#include "tools/plano.h"

namespace vorlan {
namespace {

using prueba::Trazo;

// The tolerance is absolute for each coordinate. The default suits unit vectors; callers with
// larger coordinates or rounded expectations pass their own.
void cerca(Punto3 a, Punto3 b, float tolerancia = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tolerancia);
  EXPECT_NEAR(a.y, b.y, tolerancia);
  EXPECT_NEAR(a.z, b.z, tolerancia);
}

// Right-handed cross product, worked here independently of the code under test.
Punto3 cruz(Punto3 a, Punto3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Away from the Y axis the expected ejex is world Y × normal, made unit length, and ejey is normal
// × ejex: for (1, 0, 0) that gives −Z and +Y. Near Y the first product shrinks towards zero and
// its direction becomes unstable, so fixed axes take over, with ejey along −Z or +Z according to
// the sign of the normal's y.
TEST(EjesDelPlano, CasosDeLosEjesYCercaDelEjeY) {
  const struct {
    Punto3 normal, ejex, ejey;
  } casos[] = {
      {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      // Just outside the band round Y: world Y projected, which is nearly −X.
      {{0.02f, 0.9998f, 0}, {0, 0, -1}, {-0.9998f, 0.019998f, 0}},
      // Inside it: the fixed axes.
      {{0.005f, 0.99998f, 0.005f}, {1, 0, 0}, {0, 0, -0.99998f}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.normal.x << " " << c.normal.y << " " << c.normal.z);
    PlanoDibujo plano;
    plano.normalplano = c.normal;
    const Triedro t = ejesdelplano(plano);
    // Wide enough for the rounded figures of the table, yet narrow enough to tell the fixed axes
    // from projected ones, whose ejey would be off by about 0.005 in the last case.
    cerca(t.ejex, c.ejex, 2e-4f);
    cerca(t.ejey, c.ejey, 2e-4f);
    EXPECT_EQ(t.normal, c.normal);
  }
}

TEST(EjesDelPlano, FormanUnTriedroDirectoParaUnaNormalCualquiera) {
  PlanoDibujo plano;
  // 1 + 4 + 9 = 14, so dividing by this root makes the normal unit length.
  const float l = std::sqrt(14.0f);
  plano.normalplano = {1 / l, -2 / l, 3 / l};
  const Triedro t = ejesdelplano(plano);
  // The order of the product matters: ejey × ejex would give the opposite normal.
  cerca(cruz(t.ejex, t.ejey), t.normal);
  EXPECT_NEAR(t.ejex.y, 0, 1e-7) << "ejex stays horizontal";
  EXPECT_GT(t.ejey.y, 0) << "ejey leans towards world +Y";
}

// Index 3 is the marker's origin, 5 the tip of X and 1 the tip of Y, 40 units out. The starting
// marker is the base itself and not one placed from the normal's axes, which for (0, 0, −1) would
// send the X arrow along −X.
TEST(Marca, EmpiezaComoLaBaseEnElPlanoXY) {
  const PlanoDibujo plano;
  EXPECT_EQ(plano.marcaplano, marcabase);
  EXPECT_EQ(plano.marcavista, marcabase);
  EXPECT_EQ(plano.marcaplano[3], (Punto3{0, 0, 0}));
  EXPECT_EQ(plano.marcaplano[5], (Punto3{40, 0, 0}));
  EXPECT_EQ(plano.marcaplano[1], (Punto3{0, 40, 0}));
  EXPECT_EQ(plano.normalplano, (Punto3{0, 0, -1}));
  EXPECT_EQ(plano.constanteplano, 0);
}

TEST(Marca, SeColocaEnElOrigenSegunLosEjesDeLaNormal) {
  PlanoDibujo plano;
  plano.normalplano = {1, 0, 0};
  colocarmarca(plano, {5, 6, 7});
  EXPECT_EQ(plano.marcaplano[3], (Punto3{5, 6, 7}));
  EXPECT_EQ(plano.marcaplano[5], (Punto3{5, 6, -33})) << "X tip along ejex = -Z";
  EXPECT_EQ(plano.marcaplano[1], (Punto3{5, 46, 7})) << "Y tip along ejey = +Y";
  // This corner is 30 along X and 10 along Y in the base, hence 7 − 30 = −23 in z and 6 + 10 = 16
  // in y.
  EXPECT_EQ(plano.marcaplano[4], (Punto3{5, 16, -23}));
}

// The normal is (puntox − origen) × (puntoy − origen) at unit length, and the constant is normal ·
// origen. In the last case (3, 0, 0) × (1, 0, 4) = (0, −12, 0), which gives the normal (0, −1, 0)
// and the constant −5.
TEST(CambiarPlano, TresPuntosDanNormalConstanteOrigenYMarca) {
  const struct {
    Punto3 origen, puntox, puntoy, normal;
    float constante;
  } casos[] = {
      // The opposite of the start-up normal; the arrows along +X and +Y.
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0},
      {{0, 0, 10}, {10, 0, 10}, {0, 10, 10}, {0, 0, 1}, 10},
      // X and Y swapped: the same plane, the normal reversed.
      {{0, 0, 10}, {0, 10, 10}, {10, 0, 10}, {0, 0, -1}, -10},
      // The directions need not be square to each other.
      {{0, 5, 0}, {3, 5, 0}, {1, 5, 4}, {0, -1, 0}, -5},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.constante << " " << c.normal.y);
    PlanoDibujo plano;
    ASSERT_TRUE(cambiarplano(plano, c.origen, c.puntox, c.puntoy));
    EXPECT_EQ(plano.normalplano, c.normal);
    EXPECT_EQ(plano.constanteplano, c.constante);
    EXPECT_EQ(plano.origenplano, c.origen);
    const Triedro t = ejesdelplano(plano);
    EXPECT_EQ(plano.marcaplano[3], c.origen);
    // The arrow follows the axes derived from the normal, not the direction of the X point. With X
    // and Y swapped, puntox lies along +Y but the tip goes to (−40, 0, 10).
    cerca(plano.marcaplano[5],
          {c.origen.x + 40 * t.ejex.x, c.origen.y + 40 * t.ejex.y, c.origen.z + 40 * t.ejex.z});
    EXPECT_EQ(plano.marcavista, marcabase) << "the marker is not transformed here";
  }
  PlanoDibujo plano;
  ASSERT_TRUE(cambiarplano(plano, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  EXPECT_EQ(plano.marcaplano[5], (Punto3{40, 0, 0}));
  EXPECT_EQ(plano.marcaplano[1], (Punto3{0, 40, 0}));
}

// The rows are points on a line, a repeated point, sides whose product of 9e60 is beyond a float,
// and a constant of about −4.2e38. A refusal has to leave the plane whole, with no new normal
// beside an old constant.
TEST(CambiarPlano, TresPuntosSinPlanoLoDejanComoEstaba) {
  const struct {
    Punto3 origen, puntox, puntoy;
  } casos[] = {
      {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}},
      {{1, 2, 3}, {1, 2, 3}, {0, 1, 0}},
      {{0, 0, 0}, {3e30f, 0, 0}, {0, 3e30f, 0}},
      // A plane far from the origin whose constant overflows a float.
      {{3e38f, 3e38f, 0}, {3e38f, 3e38f, 1}, {3e38f - 1e32f, 3e38f + 1e32f, 0}},
  };
  for (const auto& c : casos) {
    PlanoDibujo plano;
    EXPECT_FALSE(cambiarplano(plano, c.origen, c.puntox, c.puntoy)) << c.puntox.x;
    EXPECT_EQ(plano.normalplano, (Punto3{0, 0, -1}));
    EXPECT_EQ(plano.constanteplano, 0);
    EXPECT_EQ(plano.marcaplano, marcabase);
  }
}

TEST(Marca, SeDibujaEnAzulConUnaPolilineaDeNuevePuntos) {
  PlanoDibujo plano;
  Vista v;
  Matriz& m = v.matrizvista;
  identidad(m);
  // Moves the marker 300 along the view's Z; the turn about Z that follows leaves this translation
  // as it is.
  m.m[14] = 300;
  rotarz(m, std::numbers::pi_v<float> / 2);  // world +X goes down the screen
  transformarmarca(plano, v);
  v.anchoimagen = 300;
  v.altoimagen = 349;
  prueba::LienzoGrabado imagen;
  dibujarmarca(plano, imagen, v);

  // Pen, mode and polyline, in that order; the checks below index these three records.
  ASSERT_EQ(imagen.trazos.size(), 3u);
  EXPECT_EQ(imagen.trazos[0].tipo, Trazo::pluma);
  EXPECT_EQ(imagen.trazos[0].color, azul);
  EXPECT_EQ(imagen.trazos[1].modopluma, ModoPluma::copia);
  // One stroke draws both arrows by passing twice through each tip, (110, 174) and (150, 214). The
  // X tip (40, 0) is at view (0, 40), so at pixel (150, 214).
  ASSERT_EQ(imagen.trazos[2].tipo, Trazo::polilinea);
  // Base (a, b) is shown at view (−b, a): pixel (150 − b, 174 + a), truncated.
  const std::vector<Pixel> esperado{{120, 164}, {110, 174}, {120, 184}, {110, 174}, {150, 174},
                                    {150, 214}, {160, 204}, {150, 214}, {140, 204}};
  ASSERT_EQ(imagen.trazos[2].puntos.size(), esperado.size());
  for (size_t i = 0; i < esperado.size(); ++i) {
    // The float cosine of a quarter turn is not exactly 0, so a coordinate can land just under a
    // whole pixel and truncate to the one before.
    EXPECT_NEAR(imagen.trazos[2].puntos[i].x, esperado[i].x, 1) << i;
    EXPECT_NEAR(imagen.trazos[2].puntos[i].y, esperado[i].y, 1) << i;
  }
}

class PuntoEnPlanoTest : public ::testing::Test {
 protected:
  // The matrix has to be the identity before traslacion writes the translation into it. Under the
  // starting view, world (x, y, z) is then at view (x, y, z + 300).
  PuntoEnPlanoTest() {
    identidad(vista.matrizvista);
    traslacion(vista);
  }
  Vista vista;
  PlanoDibujo plano;
  const Tamano imagen{300, 349};
};

// Half the picture is (150, 174), so pixel (160, 194) is view (10, 20). In the tilted case z = (10
// − 12) / 0.8 = −2.5 in the world and 297.5 in the view.
TEST_F(PuntoEnPlanoTest, DaElPuntoDelPlanoBajoElPixelEnMundoYEnVista) {
  const struct {
    Punto3 normal;
    float constante;
    Punto3 origen, mundo, vista;
  } casos[] = {
      {{0, 0, -1}, 0, {0, 0, 0}, {10, 20, 0}, {10, 20, 300}},
      {{0, 0, 1}, 10, {0, 0, 10}, {10, 20, 10}, {10, 20, 310}},
      // Tilted about x: z = (10 − 0.6·y) / 0.8 on the plane.
      {{0, 0.6f, 0.8f}, 10, {0, 0, 12.5f}, {10, 20, -2.5f}, {10, 20, 297.5f}},
  };
  for (const auto& c : casos) {
    // The three fields are set by hand and must agree, normal · origin = constant; for the tilted
    // plane 0.8 · 12.5 = 10.
    plano.normalplano = c.normal;
    plano.constanteplano = c.constante;
    plano.origenplano = c.origen;
    const auto mundo = puntoenplano(vista, plano, imagen, 160, 194);
    const auto envista = puntovistaenplano(vista, plano, imagen, 160, 194);
    ASSERT_TRUE(mundo && envista);
    cerca(*mundo, c.mundo, 1e-4f);
    cerca(*envista, c.vista, 1e-4f);
  }
}

TEST_F(PuntoEnPlanoTest, ConLaVistaGiradaElPuntoCaeEnElPlanoYBajoElPixel) {
  rotarx(vista.matrizvista, 0.7f);
  rotary(vista.matrizvista, -0.4f);
  plano.normalplano = {0, 0.6f, 0.8f};
  plano.constanteplano = 10;
  plano.origenplano = {0, 0, 12.5f};
  const auto mundo = puntoenplano(vista, plano, {400, 300}, 260, 100);
  const auto envista = puntovistaenplano(vista, plano, {400, 300}, 260, 100);
  ASSERT_TRUE(mundo && envista);
  EXPECT_NEAR(0.6f * mundo->y + 0.8f * mundo->z, 10, 1e-3);
  // Takes the world point back through the matrix: pixel (260, 100) of a 400 × 300 picture is view
  // (60, −50).
  cerca(transformarpunto(vista.matrizvista, *mundo), {60, -50, envista->z}, 1e-3f);
  EXPECT_EQ(envista->x, 60);
  EXPECT_EQ(envista->y, -50);
  EXPECT_EQ(vista.anchoimagen, 400) << "the picture size is taken for later conversions";
  EXPECT_EQ(vista.altoimagen, 300);
}

// Zoomed, panned and turned about a pivot, the world point and the view point of a pixel
// are one point of the plane, and it shows at that pixel: the scale, the translation and
// the pivot all undone.
TEST_F(PuntoEnPlanoTest, ConEscalaPivoteYDesplazamientoElPuntoQuedaBajoElPixel) {
  const struct {
    double escala;
    Punto3 pivote;
    float centrox, centroy;
  } casos[] = {
      {1, {0, 0, 0}, 35, -20},
      {10, {4, -3, 7}, 0, 0},
      {0.01, {2000, 1000, -300}, -80, 60},
      {3.5, {-50, 20, 12.5f}, 7, 9},
  };
  rotarx(vista.matrizvista, 0.7f);
  rotary(vista.matrizvista, -0.4f);
  plano.normalplano = {0, 0.6f, 0.8f};
  plano.constanteplano = 10;
  plano.origenplano = {0, 0, 12.5f};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.escala);
    vista.escala = c.escala;
    vista.pivote = c.pivote;
    vista.centrox = c.centrox;
    vista.centroy = c.centroy;
    // Needed after the changes above, because centrox and centroy reach the matrix through this
    // call.
    traslacion(vista);
    const auto mundo = puntoenplano(vista, plano, {400, 300}, 260, 100);
    const auto envista = puntovistaenplano(vista, plano, {400, 300}, 260, 100);
    ASSERT_TRUE(mundo && envista);
    // Float error grows with the size of the coordinates: at scale 0.01, 60 pixels are 6000 units,
    // and the tolerance grows to some hundredths.
    const float tolerancia =
        1e-5f * (1 + std::abs(mundo->x) + std::abs(mundo->y) + std::abs(mundo->z));
    EXPECT_NEAR(0.6f * mundo->y + 0.8f * mundo->z, 10, tolerancia);
    EXPECT_FLOAT_EQ(envista->x, static_cast<float>(60 / c.escala));
    EXPECT_FLOAT_EQ(envista->y, static_cast<float>(-50 / c.escala));
    cerca(avista(vista, *mundo), *envista, tolerancia);
    const Punto3 v = avista(vista, *mundo);
    // Measured in pixels, so one fixed tolerance serves for all the scales.
    EXPECT_NEAR(enpixeles(v.x, 400, c.escala), 260, 1e-3);
    EXPECT_NEAR(enpixeles(v.y, 300, c.escala), 100, 1e-3);
  }
}

TEST_F(PuntoEnPlanoTest, SinPuntoCuandoElPlanoSeVeDeCantoOSaleDeRango) {
  plano.normalplano = {1, 0, 0};  // edge-on to the unrotated view
  EXPECT_FALSE(puntoenplano(vista, plano, imagen, 160, 194));
  EXPECT_FALSE(puntovistaenplano(vista, plano, imagen, 160, 194));
  plano.normalplano = {1, 0, 1e-30f};  // nearly edge-on: the depth overflows a float
  plano.constanteplano = 1e10f;
  plano.origenplano = {1e10f, 0, 0};
  // On the ray x = 10 the depth would be about 1e10 / 1e-30 = 1e40, so no point is returned rather
  // than an infinite one.
  EXPECT_FALSE(puntoenplano(vista, plano, imagen, 160, 194));
  EXPECT_FALSE(puntovistaenplano(vista, plano, imagen, 160, 194));
}

}  // namespace
}  // namespace vorlan
