// Cylinders and cones: solids of revolution over a regular polygon in a plane parallel
// to the drawing plane.
#pragma once

#include <vector>

#include "model/punto3.h"
#include "tools/solido.h"
#include "view/ejes.h"

namespace vorlan {

// Sides of the base polygon: 36 above radius 60, 28 above 40, 18 above 20, else 14 (zero
// and negative radii included).
int numlados(float radio);

// The base polygon around `centro` in the plane of `ejes` (the drawing plane's axes and
// normal): point i at radio·cos(i·α) along ejex and radio·sin(i·α) along ejey, with
// α = 2π / numlados, negated for a positive height. A negative radius starts at the point
// opposite ejex.
std::vector<Punto3> puntosbase(Punto3 centro, float radio, float altura, const Triedro& ejes);

// The base polygon extruded by `altura` along the normal: bottom, top, then the sides.
Solido cilindro(Punto3 centro, float radio, float altura, const Triedro& ejes);

// One triangle from each base edge to the apex centro + altura·normal, shared by all,
// then the base polygon. A height of 0 gives a flat fan over the base.
Solido cono(Punto3 centro, float radio, float altura, const Triedro& ejes);

}  // namespace vorlan
