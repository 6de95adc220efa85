// Extrusion: a flat polygon turned into a closed prism along the drawing plane's normal.
#pragma once

#include <span>

#include "model/punto3.h"
#include "tools/solido.h"

namespace vorlan {

// The prism over `poligono` (points in order around it, in a plane parallel to the
// drawing plane) moved by `altura` along the unit `normal`; a negative height extrudes
// against it. Its faces come bottom first, then the top (the bottom's points moved, in
// reverse order), then one side for each edge, from base point i to i + 1. The polygon is
// reversed where needed so that every face's normal, as agregarcara works it out, points
// out of the prism. Points repeated one after the other count once. Refused when the
// height is 0 or a face has no usable normal (a polygon whose points lie on one line).
Solido extruir(std::span<const Punto3> poligono, Punto3 normal, float altura);

}  // namespace vorlan
