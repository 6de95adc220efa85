// The cutting plane, held in view coordinates, and the section of the model's faces by it.
#pragma once

#include <optional>

#include "model/lista.h"
#include "model/modelo.h"
#include "model/punto3.h"
#include "view/lienzo.h"

namespace vorlan {

// The plane stays fixed to the screen: when the view turns, the model turns through it.
// At start it is the plane parallel to the screen through the world origin, as the view
// stands after opening a file (rotation block the identity, translation (0, 0, 300)).
struct PlanoCorte {
  Punto3 normalcorte{0, 0, 1};   // unit normal, view coordinates
  Punto3 puntocorte{0, 0, 300};  // a point of the plane, view coordinates
};

// The plane through three view points, through the first, its normal by the right-hand
// rule from p2 − p1 to p3 − p1; nothing when the points span no plane (normaldetres).
std::optional<PlanoCorte> planocorte(Punto3 p1, Punto3 p2, Punto3 p3);

// Clears imagen2 to `fondo` and draws the section in lime: for each face the user made,
// in indicecaras order, a polyline through the points where its boundary meets the plane,
// in boundary order from its first vertex back to it. A vertex within 0.01 of the plane
// is on it; an edge between vertices beyond 0.01 on either side crosses it. Points are
// placed by their view x and y around the picture's centre, at the main view's scale
// (`escala` pixels a view unit). Reads the points' view coordinates; a face with a vertex
// not yet re-projected is skipped.
void dibujarcorte(const PlanoCorte& plano, const Modelo& modelo, const ListaReales& puntosvista,
                  double escala, Lienzo& imagen2, Color fondo);

}  // namespace vorlan
