// The scene's start.
#include "escena/nucleo.h"

namespace vorlan {

Nucleo::Nucleo(Ventana& ventana) : ventana_(ventana) {
  identidad(escena.vista.matrizvista);
}

}  // namespace vorlan
