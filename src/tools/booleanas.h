// Union, difference and intersection of two solids, worked exactly.
#pragma once

#include <string_view>

#include "tools/solido.h"

namespace vorlan {

enum class Operacion {
  unir,        // A ∪ B
  restar,      // A − B
  intersecar,  // A ∩ B
};

// The faces of the result, or why there is none (a message and its caption).
struct ResultadoBooleana {
  CarasSolido caras;         // outward, every edge used once in each direction
  std::string_view mensaje;  // empty when done
  std::string_view titulo;
};

// Each solid is given by its faces, points in vertex order, turning counter-clockwise seen
// from outside. Each is refused unless it is closed ("El sólido no está cerrado"), does not
// cut or touch itself ("El sólido se corta a sí mismo") and faces outward ("El sólido está
// del revés"). Faces in one plane facing the same way come back as one polygon, or as a
// few simple ones where the region has holes; edges stay split where another face meets
// them, so that each edge is shared by two faces. A result that is empty, not a manifold
// (solids touching along an edge or at a corner) or that is no longer a solid that could
// be an operand once its points are rounded to floats is refused with "El resultado no es
// un sólido".
ResultadoBooleana booleana(Operacion operacion, const CarasSolido& a, const CarasSolido& b);

}  // namespace vorlan
