// What is selected: faces of the user's and lines, for the edits to act on.
#pragma once

#include <cstdint>
#include <vector>

namespace vorlan {

// Faces by their face numbers and lines by their pairs' numbers in lineas, each sorted.
// Numbers stay valid while the model grows and deletes; an undo drops those it takes away.
struct Seleccion {
  std::vector<uint32_t> caras, lineas;

  bool vacia() const { return caras.empty() && lineas.empty(); }
  friend bool operator==(const Seleccion&, const Seleccion&) = default;
};

}  // namespace vorlan
