// Two axes square to a unit normal, shared by the drawing plane and the view vector.
#pragma once

#include "model/punto3.h"

namespace vorlan {

// Two in-plane unit axes and the plane's unit normal.
struct Triedro {
  Punto3 ejex, ejey, normal;
};

// ejey is world Y projected square to the normal and ejex = ejey × normal, unless the
// normal lies within 0.01 of the Y axis in x and z, where that projection would vanish:
// then ejex = (1, 0, 0) and ejey = (0, 0, −ny). Rounded to floats step by step.
Triedro ejesdenormal(Punto3 normal);

}  // namespace vorlan
