// A wall with a door, cut by the plane of a floor seen edge-on, painted on the raster.
#include <gtest/gtest.h>

#include <string>

#include "caras.h"
#include "hidden/sombreado.h"
#include "view/raster.h"

namespace vorlan {
namespace {

constexpr int lado = 160;
constexpr Color fondo{240, 240, 240};

// The model of the OBJ file: v 0 15 10, v 60 15 10, v 60 15 40, v 0 15 40, v 0 0 0,
// v 20 0 0, v 20 30 0, v 40 30 0, v 40 0 0, v 60 0 0, v 60 50 0, v 0 50 0, f 1 2 3 4,
// f 5 12 11 10 9 8 7 6; optionally with a face behind the door, turned half away.
Modelo pared(bool conalgodetras) {
  Modelo m;
  prueba::agregarcara(m, {{0, 15, 10}, {60, 15, 10}, {60, 15, 40}, {0, 15, 40}});
  prueba::agregarcara(m, {{0, 0, 0},
                          {0, 50, 0},
                          {60, 50, 0},
                          {60, 0, 0},
                          {40, 0, 0},
                          {40, 30, 0},
                          {20, 30, 0},
                          {20, 0, 0}});
  if (conalgodetras)
    prueba::agregarcara(m, {{10, -5, 30}, {10, 45, 30}, {50, 45, 50}, {50, -5, 50}});
  return m;
}

// The start view of a picture of 160 × 160: the door is pixels 100 to 120 across and 80
// to 110 down.
Raster pintar(Modelo& m, bool sombrear) {
  Arbol arbol;
  rehacerarbol(arbol, m, m.indicecaras());
  const Vista v = prueba::vistaidentidad(m, lado, lado);
  Raster lienzo({lado, lado});
  lienzo.colorpluma(fondo);
  lienzo.colorbrocha(fondo);
  lienzo.rectangulo(0, 0, lado, lado);
  lienzo.colorpluma(negro);
  dibujararbol(arbol.raiz(), m, v, lienzo, sombrear);
  return lienzo;
}

Color color(const Raster& imagen, int x, int y) {
  return imagen.color(x, y);
}

// Pixels inside the doorway of another colour than `esperado`, as "x,y" texts.
std::string distintosenlapuerta(const Raster& imagen, Color esperado) {
  std::string distintos;
  for (int y = 81; y < 110; ++y)
    for (int x = 101; x < 120; ++x)
      if (color(imagen, x, y) != esperado)
        distintos += std::to_string(x) + "," + std::to_string(y) + " ";
  return distintos;
}

// Regression: the first piece of the cut wall ran straight across the doorway and painted
// it over: in red, or in hidden-line mode in the background colour with a black chord.
TEST(Puerta, LaPuertaDejaVerLoQueHayDetras) {
  struct Caso {
    const char* nombre;
    bool conalgodetras, sombrear;
    Color puerta;
  };
  for (const Caso& c :
       {Caso{"sombreada", false, true, fondo}, Caso{"lineasocultas", false, false, fondo},
        // Its normal is (0.447, 0, −0.894): red 228.
        Caso{"conunacaradetras", true, true, {228, 0, 0}}}) {
    Modelo m = pared(c.conalgodetras);
    const Raster imagen = pintar(m, c.sombrear);
    EXPECT_EQ(distintosenlapuerta(imagen, c.puerta), "") << c.nombre;
    const Color pared = c.sombrear ? Color{255, 0, 0} : fondo;
    EXPECT_EQ(color(imagen, 90, 85), pared) << c.nombre;    // beside the door
    EXPECT_EQ(color(imagen, 110, 120), pared) << c.nombre;  // above it
  }
}

// In hidden-line mode the door's edges are drawn.
TEST(Puerta, LosBordesDeLaPuertaSeVenSinSombrear) {
  Modelo m = pared(false);
  const Raster imagen = pintar(m, false);
  for (int y = 81; y < 110; ++y) {
    EXPECT_EQ(color(imagen, 100, y), negro) << y;
    EXPECT_EQ(color(imagen, 120, y), negro) << y;
  }
  for (int x = 101; x < 120; ++x) EXPECT_EQ(color(imagen, x, 110), negro) << x;
}

}  // namespace
}  // namespace vorlan
