// What Open does after reading a file, for the reader targets.
#pragma once

#include <vector>

#include "hidden/arbol.h"
#include "model/modelo.h"

namespace vorlan::fuzz {

// Builds the tree, which cuts faces and adds their pieces' points to the model.
inline void cortar(Modelo& m) {
  Arbol arbol;
  const std::vector<uint32_t> caras = m.indicecaras();
  rehacerarbol(arbol, m, caras);
}

}  // namespace vorlan::fuzz
