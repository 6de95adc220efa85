// The drawing plane: its state, the axes derived from its normal, its marker, and the
// mapping of a main-view pixel onto it.
#pragma once

#include <array>
#include <optional>

#include "model/punto3.h"
#include "view/ejes.h"
#include "view/lienzo.h"
#include "view/matriz.h"
#include "view/vista.h"

namespace vorlan {

// The marker in the plane's own frame (along ejex, ejey, normal): two arrows 40 units
// long that meet at the origin, point 3. Points 0-2 are the Y arrow's head, 4-6 the X's.
inline constexpr std::array<Punto3, 7> marcabase{{
    {-10, 30, 0},
    {0, 40, 0},
    {10, 30, 0},
    {0, 0, 0},
    {30, 10, 0},
    {40, 0, 0},
    {30, -10, 0},
}};

// A world point P lies on the plane when normalplano · P = constanteplano. At start the
// plane is world X-Y and the marker is marcabase taken as world points, not placed by
// colocarmarca (whose axes for this normal would point the X arrow along −X).
struct PlanoDibujo {
  Punto3 normalplano{0, 0, -1};
  float constanteplano = 0;
  Punto3 origenplano{};
  std::array<Punto3, 7> marcaplano = marcabase;  // world space
  std::array<Punto3, 7> marcavista = marcabase;  // view space, refreshed by transformarmarca
};

// The in-plane axes of the plane's normal (ejesdenormal).
Triedro ejesdelplano(const PlanoDibujo& plano);
// Lays marcabase out at `origen` along the plane's axes, into marcaplano.
void colocarmarca(PlanoDibujo& plano, Punto3 origen);
// marcavista = marcaplano under the full view transform.
void transformarmarca(PlanoDibujo& plano, const Vista& vista);
// The plane through `origen` whose positive X and Y directions run from it to `puntox`
// and `puntoy`: its normal by the right-hand rule from X to Y, its constant, its origin,
// and the marker laid out there (not transformed). False, with the plane unchanged, when
// the three points span no plane (normaldetres) or the constant lies beyond a float.
bool cambiarplano(PlanoDibujo& plano, Punto3 origen, Punto3 puntox, Punto3 puntoy);
// One blue polyline over the shown picture, at the main view's mapping: both arrow heads
// and both shafts.
void dibujarmarca(const PlanoDibujo& plano, Lienzo& imagen1, const Vista& vista);

// The point of the plane nearest to p: p moved along the normal onto it, rounded to
// floats (so it may overflow to infinity far out).
Punto3 puntomascercano(const PlanoDibujo& plano, Punto3 p);

// The world point of the plane shown at pixel (x, y) of a main view of size `imagen`,
// whose size it stores in vista.anchoimagen and altoimagen. No point when the plane is
// seen edge-on or the point lies beyond the range of a float.
std::optional<Punto3> puntoenplano(Vista& vista, const PlanoDibujo& plano, Tamano imagen, int x,
                                   int y);
// The same point in view coordinates, worked out from origenplano rather than from
// constanteplano.
std::optional<Punto3> puntovistaenplano(Vista& vista, const PlanoDibujo& plano, Tamano imagen,
                                        int x, int y);

}  // namespace vorlan
