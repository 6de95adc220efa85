// The screenless main window.
#include "app/ventanaimagen.h"

namespace vorlan {

VentanaImagen::VentanaImagen(Tamano tamano) : tamano_(tamano) {}

void VentanaImagen::mensaje(std::string_view texto, std::string_view titulo) {
  mensajes.push_back({std::string(texto), std::string(titulo)});
}

}  // namespace vorlan
