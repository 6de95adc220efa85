// Adding many faces to a grown tree at once: each goes down the nodes there are on its own.
#pragma once

#include <cstdint>
#include <span>

#include "hidden/arbol.h"
#include "model/modelo.h"

namespace vorlan {

// Adds newly made faces to the tree. Where a face goes, cut by the planes of the nodes
// there are, does not depend on the others, so the faces go down in lists of near ones,
// side by side; the faces and pieces that reach the same empty child slot become the
// subtree built there, in the order of the faces and, within a face, of its walk (front
// before back), and the slots are filled in that order of their first. The tree is the one
// insertarcaras grows; only the pieces are numbered otherwise, face by face, and a piece cut
// again is not kept as a record of its own. Each new subtree is hung through the tree's log.
void insertarjuntas(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> caras);

}  // namespace vorlan
