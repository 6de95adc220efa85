// Whether two models hold the same lines and user faces, by their points' coordinates.
#pragma once

#include "model/modelo.h"

namespace vorlan::fuzz {

// Lines (unless `conlineas` is false: OBJ keeps none) and user faces compared by the bit
// patterns of their points' coordinates, so that a file's renumbering does not matter; the
// faces' normals too.
bool mismomodelo(const Modelo& a, const Modelo& b, bool conlineas = true);

}  // namespace vorlan::fuzz
