// The plane through three points: the cross product of two of its edges, when they span one.
#pragma once

#include <array>
#include <optional>

#include "model/punto3.h"

namespace vorlan {

// N = (b − a) × (c − a), each component rounded to a float, and |N| rounded to a float.
struct NormalTres {
  Punto3 cruz;
  float largo = 0;
  std::array<double, 3> doble{};  // N before rounding
  // N / |N|, rounded to floats.
  Punto3 unitaria() const;
};

// Nothing when the three points lie on one line or two of them coincide, that is when
// |N| is no larger than 1e-6 × |b − a| × |c − a| (a test that does not depend on the
// model's units), nor when N or its length lies beyond the range of a float.
std::optional<NormalTres> normaldetres(Punto3 a, Punto3 b, Punto3 c);

}  // namespace vorlan
