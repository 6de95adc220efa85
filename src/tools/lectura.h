// The status-bar readout of coordinates and measures.
#pragma once

#include <string>

#include "model/punto3.h"

namespace vorlan {

// A coordinate or a measure, rounded to 6 significant digits or to 4 decimals, whichever is
// coarser, and written in fixed notation with exactly 4 decimals: 40 → "40.0000", 123.456789 →
// "123.4570". Past six integer digits the rounding to 6 significant digits goes on in
// the same fixed form (1234567 → "1234570.0000"), so the readout never turns to exponents
// or shows digits finer than the rest. A value that rounds to zero shows without a sign.
std::string textocoordenada(double valor, char separador);

// x, y and z separated by four spaces each.
std::string textocoordenadas(Punto3 p, char separador);

}  // namespace vorlan
