// What the commands need of the main window: pictures, messages and a few controls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/punto3.h"
#include "view/imagenes.h"

namespace vorlan {

class Ventana {
 public:
  virtual ~Ventana() = default;

  virtual Imagenes& imagenes() = 0;
  // A message box with a fixed text, a caption and an OK button.
  virtual void mensaje(std::string_view texto, std::string_view titulo) = 0;
  // Panel 0 of the status bar.
  virtual void textoestado(std::string_view texto) = 0;
  // The text of "Altura de extrusión" (Edit8).
  virtual std::string textoaltura() = 0;
  // Hands a point picked on the main view to the point dialog of mode 4 to 7.
  virtual void ponerpunto(uint8_t modo, Punto3 p) = 0;
  // Shows a bounding box in Edit1 … Edit6 (X1, Y1, Z1, X2, Y2, Z2).
  virtual void mostrarcaja(Punto3 minimo, Punto3 maximo) = 0;
};

}  // namespace vorlan
