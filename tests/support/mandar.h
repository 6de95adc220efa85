// Orders for tests: a script line dispatched as the window dispatches an order.
#pragma once

#include <string_view>

#include "escena/guion.h"
#include "escena/nucleo.h"

namespace vorlan::prueba {

// The line's order dispatched and its outcome shown; a line that is no order is refused
// the same way (its outcome shown), as the window refuses texts it cannot read.
inline Desenlace mandar(Nucleo& nucleo, std::string_view linea) {
  Resultado<std::optional<Orden>> leida = leerlinea(linea);
  if (const auto* d = std::get_if<Desenlace>(&leida)) {
    nucleo.mostrar(*d);
    return *d;
  }
  return nucleo.atender(*std::get<std::optional<Orden>>(leida));
}

}  // namespace vorlan::prueba
