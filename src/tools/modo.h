// The tool mode `modo` of the main view: what a drag or a click on it does.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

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
  seleccionar = 8,  // "Seleccionar": a click picks what it shows, a drag what it encloses
  medir = 9,        // "Medir": the distance between two points picked
  edicion = 10,     // picks for the edit dialogs (move, copy, rotate, mirror, scale)
  solidos = 11,     // picks of the solids of an operation, a face of each
};

// The tools of the tool bar's group, by the number `modo N` gives each in scripts.
inline constexpr std::array<Modo, 6> herramientas{Modo::rotarlibre,  Modo::rotarplana,
                                                  Modo::dibujar,     Modo::extruir,
                                                  Modo::seleccionar, Modo::medir};

inline std::optional<Modo> herramienta(int numero) {
  if (numero < 0 || numero >= int(herramientas.size())) return std::nullopt;
  return herramientas[size_t(numero)];
}

// Nothing for the modes in which a dialog takes picks.
inline std::optional<int> numeroherramienta(Modo modo) {
  for (size_t i = 0; i < herramientas.size(); ++i)
    if (herramientas[i] == modo) return int(i);
  return std::nullopt;
}

}  // namespace vorlan
