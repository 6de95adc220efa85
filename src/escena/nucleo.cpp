// The scene's start and what the mouse tools ask of it.
#include "escena/nucleo.h"

namespace vorlan {

Nucleo::Nucleo(Ventana& ventana) : ventana_(ventana) {
  identidad(escena.vista.matrizvista);
}

void Nucleo::ponerpunto(Modo modo, Punto3 p) {
  ventana_.ponerpunto(modo, p);
}

void Nucleo::textoestado(std::string_view texto) {
  ventana_.textoestado(texto);
}

std::string Nucleo::textoaltura() {
  return ventana_.textoaltura();
}

}  // namespace vorlan
