// What a set of faces measures: how many solids, their area and, when they close, their
// volume.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "tools/poliedro.h"

namespace vorlan {

struct Medidas {
  uint32_t solidos = 0;
  double area = 0;                // of all the faces
  uint32_t abiertas = 0;          // edges where a face finds no pair (Cierre::sueltas)
  std::optional<double> volumen;  // when abiertas is 0; below 0 for faces turned inward
};

Medidas medidasde(const Poliedro& poliedro);
// The model's faces of these face numbers: all of the user's for the model, or a selection.
Medidas medidasde(const Modelo& modelo, std::span<const uint32_t> caras);

// For the status bar: "Área 600.0000    Volumen 1000.0000", or for faces that do not close
// "Área 500.0000    Abierto: 4 aristas sin pareja".
std::string textomedidas(const Medidas& medidas, char separador);

}  // namespace vorlan
