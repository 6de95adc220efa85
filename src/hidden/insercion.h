// Adding many faces to a grown tree at once: each goes down the nodes there are on its own.
#pragma once

#include <cstdint>
#include <span>

#include "hidden/arbol.h"
#include "model/modelo.h"

namespace vorlan {

// Adds newly made faces to the tree. Each face goes down the nodes there are on its own,
// side by side with the others, and is cut by the planes it crosses; the faces and pieces
// that reach the same empty child slot become the subtree built there, in the order of
// the faces and, within a face, of its walk (front before back), and the slots are filled
// in the order they were first reached. The tree is the one insertarcaras grows; only the
// pieces are numbered otherwise, face by face, and a piece cut again is not kept as a record
// of its own. Each new subtree is hung through the tree's log.
void insertarjuntas(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> caras);

}  // namespace vorlan
