// The tool mode `modo` of the main view: what a drag or a click on it does.
#pragma once

#include <cstdint>

namespace vorlan {

enum class Modo : uint8_t {
  rotarlibre = 0,   // "Rotar libremente", the start value
  rotarplana = 1,   // "Rotación plana": about the view's own z axis
  dibujar = 2,      // "Dibujar línea" on the drawing plane
  extruir = 3,      // "Extruir": a polygon outlined, then extruded
  planodibujo = 4,  // picks for the drawing-plane dialog
  planocorte = 5,   // picks for the cutting-plane dialog, in view coordinates
  cilindro = 6,     // picks for the cylinder dialog
  cono = 7,         // picks for the cone dialog
};

}  // namespace vorlan
