// Building a tree on every core: the tree first, then its pieces numbered in order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "hidden/arbol.h"
#include "model/modelo.h"

namespace vorlan {

// The tree of `lista`, as construirarbol builds it one list after the other. The subtrees
// and the pieces of the faces they cut are worked out side by side without touching the
// model; then the pieces go into the model and the nodes into `arbol` in the order in
// which the one-by-one build makes them, so that every number comes out the same. Nothing,
// and the model as it was, when a cut would take the model past `limite` face records or
// when that order cannot be promised: a negative zero in a point, which the model shares
// with a positive one, could make a point read back otherwise than it was worked out. Nor
// with one thread, for which the one-by-one build is the faster.
std::optional<NodoArbol*> construirenparalelo(Arbol& arbol, Modelo& modelo,
                                              std::span<const uint32_t> lista, uint32_t limite);

}  // namespace vorlan
