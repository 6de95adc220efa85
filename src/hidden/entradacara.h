// Reading a typed point of a face: up to three comma-separated decimal numbers.
#pragma once

#include <optional>
#include <string_view>

#include "model/punto3.h"

namespace vorlan {

// Fields are split at commas, empty ones skipped; the first three are x, y and z, any
// further ones ignored, missing ones 0. A field reads as the longest decimal number it
// begins with (after white space; "." as the point, optional exponent), or 0 when it
// begins with none. No point when the line has no field (commas only) or when a number
// lies beyond the range of a 32-bit float.
std::optional<Punto3> leerpuntocara(std::string_view linea);

}  // namespace vorlan
