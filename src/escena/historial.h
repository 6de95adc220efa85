// The history of the model's changes, for undo and redo.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "hidden/arbol.h"
#include "model/modelo.h"

namespace vorlan {

// One command's change of the model. The store only appends and logs what it deletes, and
// the tree only hangs new subtrees in empty slots or takes a root built in nodes of its own,
// so the marks before and after say all of it; while it is undone, the entries of
// indicecaras and the slots it filled wait here for a redo.
struct Cambio {
  Modelo::Marca antes, despues;
  Arbol::Marca arbolantes, arboldespues;
  bool cuboantes = false, cubodespues = false;  // the view cube shown
  std::vector<uint32_t> indicecaras;
  std::vector<Arbol::Colgado> colgados;
};

// Changes that can be undone, the last one last, and those undone that can be redone.
// There is no fixed depth: each change holds only what it added.
struct Historial {
  std::vector<Cambio> hechos, deshechos;
  // How many changes were done when the model was as it was last saved, opened or made
  // new; nothing once no undo or redo leads back there.
  std::optional<size_t> guardado = 0;
};

}  // namespace vorlan
