// Building a tree on every core: the tree first, then its pieces numbered in order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "hidden/arbol.h"
#include "model/modelo.h"

namespace vorlan {

// How a build on every core ended: the tree made, the budget or a request to stop reached
// (the model as it was), or the work left to the one-by-one build.
enum class Obra { hecha, excedida, cancelada, pendiente };

struct ObraParalela {
  Obra estado = Obra::pendiente;
  NodoArbol* raiz = nullptr;  // when hecha
};

// The tree of `lista`, as construirarbol builds it one list after the other. The subtrees
// and the pieces of the faces they cut are worked out side by side without touching the
// model; then the pieces go into the model and the nodes into `arbol` in the order in
// which the one-by-one build makes them, so that every number comes out the same. Left to
// the one-by-one build with one thread, for which it is the faster, and when a thread's
// pieces would overflow their numbers.
ObraParalela construirenparalelo(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> lista,
                                 uint32_t limite, AvanceArbol* avance);

}  // namespace vorlan
