// The view matrix: rotation conventions, identity, transforms.
#include <gtest/gtest.h>

#include <numbers>

#include "view/matriz.h"

namespace vorlan {
namespace {

// identidad leaves m[12] to m[14] alone, so the zero translation comes from Matriz's own initial
// values.
Matriz identica() {
  Matriz a;
  identidad(a);
  return a;
}

// The tolerance is needed because pi / 2 as a float is not exact: its cosine is about −4e-8, not
// 0.
void esperarcerca(Punto3 p, Punto3 q) {
  EXPECT_NEAR(p.x, q.x, 1e-6);
  EXPECT_NEAR(p.y, q.y, 1e-6);
  EXPECT_NEAR(p.z, q.z, 1e-6);
}

TEST(Matriz, RotarzUnCuartoDeVueltaLlevaXHaciaAbajo) {
  Matriz a = identica();
  rotarz(a, static_cast<float>(std::numbers::pi / 2));
  esperarcerca(transformarpunto(a, {1, 0, 0}), {0, 1, 0});
}

TEST(Matriz, RotarxPositivoAlejaLaYPositiva) {
  Matriz a = identica();
  rotarx(a, 0.1f);
  const Punto3 p = transformarpunto(a, {0, 10, 0});
  EXPECT_GT(p.z, 0);
  EXPECT_LT(p.y, 10);
}

TEST(Matriz, CadaRotacionActuaEnSusDosColumnas) {
  struct Caso {
    void (*rotar)(Matriz&, float);
    Punto3 entra, sale;
  };
  const float t = static_cast<float>(std::numbers::pi / 2);
  // In view space: x' = z·sin t + x·cos t for rotary, y' = x·sin t + y·cos t for rotarz.
  for (Caso c : {Caso{rotarx, {0, 1, 0}, {0, 0, 1}}, Caso{rotary, {0, 0, 1}, {1, 0, 0}},
                 Caso{rotarz, {1, 0, 0}, {0, 1, 0}}}) {
    // A fresh matrix for each case, or the quarter turns would add up.
    Matriz a = identica();
    c.rotar(a, t);
    esperarcerca(transformarpunto(a, c.entra), c.sale);
  }
}

TEST(Matriz, UnaRotacionYSuContrariaDevuelvenElBloque) {
  Matriz a = identica();
  rotarx(a, 0.3f);
  rotary(a, -0.7f);
  // Two turns first, so that the round trip starts from a block with no plain zeros and ones to
  // hide a mixed-up column.
  const Matriz antes = a;
  rotarz(a, 1.1f);
  rotarz(a, -1.1f);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], antes.m[i], 1e-6) << i;
}

TEST(Matriz, IdentidadConservaLaTraslacion) {
  Matriz a;
  // Set before the turn: the exact values below show that neither rotary nor identidad touches the
  // translation.
  a.m[12] = 1, a.m[13] = 2, a.m[14] = 300;
  rotary(a, 0.5f);
  identidad(a);
  EXPECT_EQ(a.m[12], 1);
  EXPECT_EQ(a.m[13], 2);
  EXPECT_EQ(a.m[14], 300);
  EXPECT_EQ(a.m[0], 1);
  EXPECT_EQ(a.m[15], 1);
}

TEST(Matriz, LasDireccionesNoSeTrasladan) {
  Matriz a = identica();
  a.m[14] = 300;
  // The direction keeps its z of 1, while the point's goes from 30 to 30 + 300.
  EXPECT_EQ(girarvector(a, {0, 0, 1}), (Punto3{0, 0, 1}));
  EXPECT_EQ(transformarpunto(a, {10, 20, 30}), (Punto3{10, 20, 330}));
}

}  // namespace
}  // namespace vorlan
