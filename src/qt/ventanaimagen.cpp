// The screenless main window.
#include "qt/ventanaimagen.h"

#include "qt/lienzoqimage.h"

namespace vorlan {

VentanaImagen::VentanaImagen(Tamano tamano) : tamano_(tamano) {}

std::string VentanaImagen::pngmapa() {
  return pngde(mapa_);
}

}  // namespace vorlan
