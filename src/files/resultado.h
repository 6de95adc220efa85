// What the model file readers and writers report, and the bounding box a reading gives.
#pragma once

#include <optional>

#include "model/caja.h"

namespace vorlan {

enum class Lectura { bien, noabre, malformado };

struct ResultadoLectura {
  Lectura estado = Lectura::bien;
  std::optional<Caja> caja;  // set when the file had at least one point
};

enum class Escritura { bien, nopuede, demasiadogrande };

}  // namespace vorlan
