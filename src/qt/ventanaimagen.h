// The main window without a screen, with PNG files of its pictures through Qt.
#pragma once

#include "escena/ventanasinpantalla.h"
#include "qt/lienzoqimage.h"

namespace vorlan {

class VentanaImagen final : public VentanaSinPantalla {
 public:
  explicit VentanaImagen(Tamano tamano = {300, 349}) : VentanaSinPantalla(tamano, pngde) {}
};

}  // namespace vorlan
