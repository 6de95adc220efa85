// Faces from lists of points and lists as vectors, for tests that build models.
#pragma once

#include <cstdint>
#include <vector>

#include "model/modelo.h"
#include "model/punto3.h"

namespace vorlan::prueba {

// The items of a list up to its end.
template <typename T>
std::vector<T> items(const Lista<T>& l) {
  return {l.datos(), l.datos() + l.cuenta()};
}

// Adds the face of these points through agregarcara; returns its face number.
inline uint32_t agregarcara(Modelo& m, const std::vector<Punto3>& puntos, bool pieza = false) {
  return m.agregarcara(puntos, pieza);
}

}  // namespace vorlan::prueba
