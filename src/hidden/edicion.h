// Editing the model's faces and lines in place: deleting them, and moving or copying them
// through a map of points, the tree grown with the copies rather than built anew.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "hidden/arbol.h"
#include "model/modelo.h"
#include "model/negativa.h"
#include "view/afin.h"

namespace vorlan {

inline constexpr Negativa nadaseleccionado{"No hay nada seleccionado", "Edición"};
inline constexpr Negativa carasinarea{"La cara necesita tres puntos no alineados", "Cara inválida"};

// What an edit comes to: done, with the faces of the user's and the lines it made, in
// order (what a selection of the copies holds); or refused, with nothing changed.
struct Edicion {
  std::optional<Negativa> negativa;
  std::vector<uint32_t> caras, lineas;
};

// Each keeps `arbol` up with the model; with no tree (a model drawn by depth) there is none
// to keep.
//
// Deletes faces of the user's (face numbers) and lines (their pairs' numbers), all there.
// Nothing to delete is refused.
Edicion borrarelegidos(Modelo& modelo, Arbol* arbol, std::span<const uint32_t> caras,
                       std::span<const uint32_t> lineas);
// Faces and lines of their own for these, through `afin` (the faces' vertex order reversed
// when it turns space inside out), put into the tree; moving, that is without `copiar`, the
// originals are deleted. Refused, before anything changes, with nothing to edit, with a
// point beyond ±limitesolido, or with a face whose points come to no usable normal.
Edicion transformarelegidos(Modelo& modelo, Arbol* arbol, std::span<const uint32_t> caras,
                            std::span<const uint32_t> lineas, const Afin& afin, bool copiar);
// Faces of the user's `nuevas` (each by its points, already checked) in place of `quitadas`,
// which are deleted: the result of a solid operation replacing its operands.
Edicion reemplazarcaras(Modelo& modelo, Arbol* arbol, std::span<const uint32_t> quitadas,
                        std::span<const std::vector<Punto3>> nuevas);

// Whether the tree's nodes of faces deleted outnumber the others, and it is time to build
// it anew from the faces there are.
bool convienerehacer(const Arbol& arbol, const Modelo& modelo);

}  // namespace vorlan
