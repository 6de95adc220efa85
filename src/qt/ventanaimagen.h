// The main window without a screen, with PNG files and PDF documents of its pictures
// through Qt.
#pragma once

#include "escena/ventanasinpantalla.h"
#include "qt/lienzoqimage.h"
#include "qt/pdf.h"

namespace vorlan {

class VentanaImagen final : public VentanaSinPantalla {
 public:
  explicit VentanaImagen(Tamano tamano = {300, 349}) : VentanaSinPantalla(tamano, pngde, pdfde) {}
};

}  // namespace vorlan
