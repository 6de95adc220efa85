// The screenless main window.
#include "qt/ventanaimagen.h"

namespace vorlan {

VentanaImagen::VentanaImagen(Tamano tamano) : tamano_(tamano) {}

}  // namespace vorlan
