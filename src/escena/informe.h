// The counts of a scene's model and tree and what its solids measure, as `vorlan-cli info`
// prints them.
#pragma once

#include <cstdint>
#include <string_view>

#include "escena/escena.h"
#include "model/punto3.h"
#include "tools/medidas.h"

namespace vorlan {

struct Informe {
  std::string_view formato;  // of the file the model was read from
  uint32_t puntos = 0, lineas = 0, caras = 0;
  uint32_t registros = 0;               // face records, the pieces cut by the tree included
  uint32_t nodos = 0, profundidad = 0;  // of the BSP tree
  Punto3 cajamin, cajamax;              // the bounding box
  Medidas medidas;                      // of the user's faces
};

Informe informe(const Escena& escena);

}  // namespace vorlan
