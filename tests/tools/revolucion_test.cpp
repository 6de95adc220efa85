// Cylinders and cones: the sides of the base, its points, and the faces on the start-up
// drawing plane.
#include "tools/revolucion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/modelo.h"
#include "view/ejes.h"

namespace vorlan {
namespace {

// The start-up drawing plane: normal (0, 0, −1), ejex (−1, 0, 0), ejey (0, 1, 0).
const Triedro arranque = ejesdenormal({0, 0, -1});

// Adds the faces in order, so face i of the solid is entry i of indicecaras().
Modelo modelode(const Solido& s) {
  Modelo m;
  for (const auto& c : s.caras) m.agregarcara(c, false);
  return m;
}

TEST(Revolucion, NumeroDeLados) {
  // Each step includes its upper bound: 20 still gives 14 sides and 20.5 gives 18; 60 gives 28 and
  // 60.01 gives 36. Zero and negative radii fall in the lowest step.
  const struct {
    float radio;
    int lados;
  } casos[] = {{20, 14},     {20.5f, 18}, {40, 18}, {41, 28},   {60, 28},
               {60.01f, 36}, {61, 36},    {0, 14},  {-100, 14}, {1e30f, 36}};
  for (const auto& c : casos) EXPECT_EQ(numlados(c.radio), c.lados) << c.radio;
}

TEST(Revolucion, ElConoDeArranque) {
  const Solido s = cono({0, 0, 0}, 10, 40, arranque);
  ASSERT_FALSE(s.rechazo);
  // Fourteen side triangles, each a base point, the apex and the next base point, then the base as
  // face 14.
  ASSERT_EQ(s.caras.size(), 15u);
  // The first point lies one radius along ejex from the centre, 10 · (−1, 0, 0); the apex lies one
  // height along the normal.
  EXPECT_EQ(s.caras[0][0], (Punto3{-10, 0, 0}));
  EXPECT_EQ(s.caras[0][1], (Punto3{0, 0, -40})) << "the apex";
  EXPECT_EQ(s.caras[13][2], s.caras[0][0]) << "the last triangle closes the fan";
  EXPECT_EQ(s.caras[14].size(), 14u);
  const Modelo m = modelode(s);
  // Three coordinates for each of 14 base points and the apex: corners shared between faces are
  // stored once. Kept apart, they would come to 14 · 3 + 14 = 56 points.
  EXPECT_EQ(m.puntos().cuenta(), 15u * 3);
  EXPECT_EQ(m.normalde(m.indicecaras()[14]), (Punto3{0, 0, 1}));
}

TEST(Revolucion, ElCilindroDeArranque) {
  const Solido s = cilindro({0, 0, 0}, 10, 40, arranque);
  ASSERT_FALSE(s.rechazo);
  // The two bases come first, at the centre and at the height, then the 14 sides, which share the
  // bases' points.
  ASSERT_EQ(s.caras.size(), 16u);
  EXPECT_EQ(s.caras[0][0], (Punto3{-10, 0, 0})) << "not reversed";
  for (Punto3 p : s.caras[1]) EXPECT_EQ(p.z, -40);
  const Modelo m = modelode(s);
  EXPECT_EQ(m.puntos().cuenta(), 28u * 3);
  EXPECT_EQ(m.normalde(m.indicecaras()[0]), (Punto3{0, 0, 1}));
  EXPECT_EQ(m.normalde(m.indicecaras()[1]), (Punto3{0, 0, -1}));
}

TEST(Revolucion, LosPuntosDeLaBase) {
  const Punto3 c{5, 6, 7};
  const std::vector<Punto3> p = puntosbase(c, 10, 40, arranque);
  ASSERT_EQ(p.size(), 14u);
  for (Punto3 q : p) {
    EXPECT_NEAR(std::hypot(q.x - c.x, q.y - c.y), 10, 1e-5);
    EXPECT_EQ(q.z, 7);
  }
  // Clockwise seen from the side the normal (−z) points into, for a positive height: the
  // second point lies at −y. Zero and negative heights turn the other way.
  EXPECT_LT(p[1].y, c.y);
  EXPECT_GT(puntosbase(c, 10, 0, arranque)[1].y, c.y);
  EXPECT_GT(puntosbase(c, 10, -5, arranque)[1].y, c.y);
}

TEST(Revolucion, UnRadioNegativoEmpiezaEnElPuntoOpuesto) {
  const std::vector<Punto3> positivo = puntosbase({0, 0, 0}, 100, 40, arranque);
  const std::vector<Punto3> negativo = puntosbase({0, 0, 0}, -100, 40, arranque);
  ASSERT_EQ(negativo.size(), 14u) << "whatever its size";
  ASSERT_EQ(positivo.size(), 36u);
  const std::vector<Punto3> diez = puntosbase({0, 0, 0}, 10, 40, arranque);
  const std::vector<Punto3> menosdiez = puntosbase({0, 0, 0}, -10, 40, arranque);
  // Both have 14 points, so index i is the same angle in each and the sign of the radius mirrors
  // the point through the centre. Radii 100 and −100 cannot be paired so: 36 points against 14.
  for (size_t i = 0; i < 14; ++i) {
    EXPECT_EQ(menosdiez[i].x, -diez[i].x) << i;
    EXPECT_EQ(menosdiez[i].y, -diez[i].y) << i;
  }
  EXPECT_FALSE(cono({0, 0, 0}, -10, 40, arranque).rechazo);
  EXPECT_FALSE(cilindro({0, 0, 0}, -10, 40, arranque).rechazo);
}

TEST(Revolucion, UnConoDeAlturaCeroEsUnAbanicoPlano) {
  const Solido s = cono({1, 2, 3}, 10, 0, arranque);
  ASSERT_FALSE(s.rechazo);
  ASSERT_EQ(s.caras.size(), 15u);
  EXPECT_EQ(s.caras[0][1], (Punto3{1, 2, 3})) << "the apex at the centre";
  for (const auto& c : s.caras)
    for (Punto3 p : c) EXPECT_EQ(p.z, 3);
}

TEST(Revolucion, RechazaLoQueNoDaUnSolido) {
  struct Caso {
    const char* que;
    Punto3 centro;
    float radio, altura;
    // The reason expected for each solid; Rechazo{} under cono means that the cone is accepted.
    Rechazo cilindro, cono;
  };
  // Floats near 1e7 are 1 apart, so a radius of 1e-3 vanishes when added to the centre; near 1e18
  // they are about 7e10 apart, which swallows a radius of 10. That centre still passes the range
  // check, while 2e18 does not.
  const Caso casos[] = {
      {"radius 0", {0, 0, 0}, 0, 40, Rechazo::sinradio, Rechazo::sinradio},
      {"height 0 (a cone is a flat fan)", {0, 0, 0}, 10, 0, Rechazo::sinarea, Rechazo{}},
      // Base points that round to one float beside the centre: sides without area.
      {"radius lost beside the centre",
       {1e7, 0, 0},
       1e-3f,
       40,
       Rechazo::sinradio,
       Rechazo::sinradio},
      {"radius of denormals", {0, 0, 0}, 1e-45f, 10, Rechazo::sinradio, Rechazo::sinradio},
      {"at the edge of the range", {1e18f, 0, 0}, 10, 10, Rechazo::sinradio, Rechazo::sinradio},
      // The range is told before the area that the base lost in rounding.
      {"centre beyond the range", {2e18f, 0, 0}, 10, 10, Rechazo::fuerarango, Rechazo::fuerarango},
      {"radius beyond the range", {0, 0, 0}, 3e38f, 40, Rechazo::fuerarango, Rechazo::fuerarango},
      {"height beyond the range", {0, 0, 0}, 10, 3e38f, Rechazo::fuerarango, Rechazo::fuerarango},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // An accepted solid has an empty rechazo, which equals no reason, so every cylinder here must
    // be rejected.
    EXPECT_EQ(cilindro(c.centro, c.radio, c.altura, arranque).rechazo, c.cilindro);
    const std::optional<Rechazo> cono_ = cono(c.centro, c.radio, c.altura, arranque).rechazo;
    if (c.cono == Rechazo{})
      EXPECT_FALSE(cono_);
    else
      EXPECT_EQ(cono_, c.cono);
  }
}

}  // namespace
}  // namespace vorlan
