// What the model file readers and writers report, and the bounding box a reading gives.
#pragma once

#include <cstdint>
#include <optional>

#include "model/caja.h"

namespace vorlan {

enum class Lectura {
  bien,
  noabre,
  malformado,
  demasiadogrande,
  fuera,        // the file names another outside its own folder
  fallolector,  // the reader of another program's format crashed or stopped
  sinmemoria,   // the reader needed more memory than it may have
  sintiempo,    // the reader took longer than it may
};

struct ResultadoLectura {
  Lectura estado = Lectura::bien;
  std::optional<Caja> caja;  // set when the file had at least one point
  uint32_t descartadas = 0;  // faces left out: fewer than three points or no usable normal
};

// `sincaras`: a format of faces only, and no face to write in it.
enum class Escritura { bien, nopuede, demasiadogrande, sincaras };

}  // namespace vorlan
