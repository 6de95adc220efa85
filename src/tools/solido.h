// A solid as the construction tools hand it over: the points of its faces, or why it
// cannot be made.
#pragma once

#include <optional>
#include <vector>

#include "model/punto3.h"
#include "model/rango.h"

namespace vorlan {

// The points of each face in its vertex order, in the order in which the faces are to
// be added to the model.
using CarasSolido = std::vector<std::vector<Punto3>>;

// Why a solid is not made.
enum class Rechazo {
  sinarea,     // a face would have no usable normal: no height, no area, no radius
  fuerarango,  // a point would lie beyond ±limitesolido (enrango)
  sinradio,    // the base of a cylinder or cone: its points too close to part in floats
};

struct Solido {
  CarasSolido caras;               // empty when refused
  std::optional<Rechazo> rechazo;  // set when refused
};

// p moved by h along the direction n, each coordinate rounded to a float.
Punto3 desplazado(Punto3 p, Punto3 n, float h);

// The solid of these faces, or its refusal: a point beyond the limit first, then a face
// without a usable normal.
Solido comprobarsolido(CarasSolido caras);

}  // namespace vorlan
