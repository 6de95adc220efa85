// The BSP tree of the model's faces: building, inserting, freeing, measuring, walking.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "hidden/particion.h"
#include "model/modelo.h"

namespace vorlan {

inline constexpr uint32_t sinlugar = UINT32_MAX;

struct NodoArbol {
  uint32_t cara = 0;             // face number
  uint32_t plano = sinlugar;     // its place in the tree laid out flat, once laid out
  NodoArbol* delante = nullptr;  // faces on the side the face's normal points into
  NodoArbol* detras = nullptr;
};

// A node of a tree laid out flat, so that each node comes before its children: its face,
// the offset of the face's normal, and where its children are (0 for none).
struct NodoPlano {
  uint32_t cara, normal, delante, detras;
};

// A tree laid out flat, with the vertex offsets of each node's face, those of node i from
// esquinas[inicio[i]] to esquinas[inicio[i + 1]]: a walk reads them near each other.
// The first `base` nodes are the tree as it was laid out whole, depth first with the front
// before the back; they are parted, for walks on every core, into `cima`, the nodes with
// more than a few thousand below them, in order, and `ramas`, the roots of the subtrees
// that hang from them, each a run of nodes of its own. The subtrees hung since follow, each
// laid out as the tree is, in the order they were hung.
struct PlanoArbol {
  std::vector<NodoPlano> nodos;
  std::vector<uint32_t> inicio, esquinas;
  uint32_t base = 0;
  std::vector<uint32_t> tamano;  // nodes in each of the first base nodes' subtrees, as laid out
  std::vector<uint32_t> cima, ramas;

  std::span<const uint32_t> vertices(size_t i) const {
    return std::span(esquinas).subspan(inicio[i], inicio[i + 1] - inicio[i]);
  }
};

// Owns every node of one tree. Nodes are freed only all together, so they live in
// blocks: freeing a tree of any depth takes no recursion.
class Arbol {
 public:
  Arbol() = default;
  Arbol(Arbol&& otro) noexcept;
  Arbol& operator=(Arbol&& otro) noexcept;
  Arbol(const Arbol&) = delete;
  Arbol& operator=(const Arbol&) = delete;

  NodoArbol* raiz() const { return raiz_; }
  void fijarraiz(NodoArbol* nodo) {
    raiz_ = nodo;
    planocompleto_ = false;
  }
  // A node without children, owned by this tree until vaciar. It becomes part of the tree
  // through fijarraiz or colgar, itself or an ancestor of it.
  NodoArbol* nuevonodo(uint32_t cara);
  // Frees every node; the root becomes null.
  void vaciar();
  // The tree laid out flat, for walks over every node. The subtrees hung since it was last
  // asked for are laid out after the rest; the whole is laid out again when they grow too
  // many, or when the tree got a new root.
  const PlanoArbol& plano(const Modelo& modelo) const;

  // Inserting faces only hangs new subtrees in empty child slots of the nodes there were,
  // or makes the root of an empty tree, and a tree built anew over the same nodes takes new
  // ones and leaves the old as they were. So a growth of the tree is undone by emptying the
  // slots it filled, handing its nodes back and taking the old root, and redone by filling
  // them again.
  struct Marca {
    size_t bloques = 0;   // blocks in use
    uint32_t usados = 0;  // nodes taken from the last of them
    NodoArbol* raiz = nullptr;
    size_t colgados = 0;  // entries of the log of filled slots
  };
  struct Colgado {
    NodoArbol* padre;  // the node whose empty child slot it filled
    bool delante;      // which slot
    NodoArbol* nodo;   // the subtree hung there
    NodoArbol*& hueco() const { return delante ? padre->delante : padre->detras; }
  };
  Marca marca() const { return {enuso_, usados_, raiz_, colgados_.size()}; }
  // Hangs a new subtree in an empty child slot of a node, noting it in the log.
  void colgar(NodoArbol* padre, bool delante, NodoArbol* nodo);
  // Back to the tree of `m`: the slots filled since are emptied and their nodes handed back
  // for reuse. Returns what was hung, for avanzara.
  std::vector<Colgado> volvera(const Marca& m);
  // The growth undone by volvera, once more exactly: nothing may have been allocated since.
  void avanzara(const Marca& despues, const std::vector<Colgado>& colgados);

 private:
  // Lays out the subtree below `nodo` after the nodes there are, as the child of the node
  // `padre` (sinlugar for the root); children marked pendiente are left for later.
  void disponer(NodoArbol* nodo, uint32_t padre, bool delante, const Modelo& modelo) const;
  void disponertodo(const Modelo& modelo) const;
  // Where the layout of each subtree hung since the tree was laid out whole begins.
  struct Inicio {
    size_t nodos, esquinas;
  };
  mutable PlanoArbol plano_;
  mutable bool planocompleto_ = false;  // plano_ is the tree of raizplano_ and what was hung
  mutable NodoArbol* raizplano_ = nullptr;
  mutable std::vector<Inicio> iniciosplano_;  // for the log's entries from basecolgados_ on
  mutable size_t basecolgados_ = 0;
  std::vector<std::unique_ptr<NodoArbol[]>> bloques_;
  size_t enuso_ = 0;     // blocks in use; those after them are kept for reuse
  uint32_t usados_ = 0;  // nodes taken from the last block in use
  NodoArbol* raiz_ = nullptr;
  std::vector<Colgado> colgados_;  // the slots filled since the tree was built, in order
};

// What a build lets another thread watch and ask: the nodes made and the pieces cut so far,
// and a request to stop, looked at often.
struct AvanceArbol {
  std::atomic<uint64_t> nodos{0}, piezas{0};
  std::atomic<bool> cancelar{false};

  bool cancelado() const { return cancelar.load(std::memory_order_relaxed); }
  // The share of the work done for a list of `caras` faces, from 0 to 1: every face and
  // every piece becomes a node. It never goes back, though pieces still to come may make
  // the work more than it seemed.
  double fraccion(uint64_t caras) const;

 private:
  mutable std::atomic<double> mayor_{0};
};

// The tree built from `lista` (null when it is empty); the splitter of every subtree is
// the first face of its list, and the front side is built before the back side. May add
// pieces of cut faces to the model.
NodoArbol* construirarbol(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> lista);
// Pushes the faces of `lista` down from `nodo`, cutting them by the planes on the way.
void insertarennodo(Arbol& arbol, Modelo& modelo, NodoArbol* nodo, std::span<const uint32_t> lista);
// Adds newly made faces to the tree.
void insertarcaras(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> lista);
// The face records, pieces of cut faces included, that building the tree of a model opened
// from a file may bring the model to. The 100,000 triangles of the benchmarks' torus come to
// 774,820 and the largest model of the tests to under 15,000; a soup of large triangles
// that cross one another grows as about n^2.7 and would need gigabytes for a few thousand.
inline constexpr uint32_t maximoregistrosabrir = 2'000'000;

// Frees the tree and builds it anew from `lista`. With a budget, building stops as soon as
// the model would hold more face records than that: the tree is left empty, the model may
// keep some of the pieces cut so far, and the result is false. So it does, with the same
// result, when `avance` is asked to stop.
bool rehacerarbol(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> lista,
                  std::optional<uint32_t> presupuesto = std::nullopt,
                  AvanceArbol* avance = nullptr);
void borrararbol(Arbol& arbol);

struct MedidasArbol {
  uint32_t nodos = 0, profundidad = 0;
  friend bool operator==(const MedidasArbol&, const MedidasArbol&) = default;
};
MedidasArbol medirarbol(const Arbol& arbol);

// Scratch of ordenararbol, kept by a caller so that a walk asks for no memory once grown.
struct EspacioOrden {
  std::vector<uint32_t> cuenta, posicion;
};

// What a viewer makes of a node's face: behind it, or in front of it and painting it, or in
// front of it with nothing to paint (its face deleted). The side orders the subtrees.
inline constexpr uint8_t detrasdecara = 0, verypintar = 1, delantesinpintar = 2;

// The nodes of a flat tree whose faces the back-to-front walk (recorrerarbol) hands over, in
// that order, for a viewer whose view of node i is ve[i], and who is handed over only the
// faces of the nodes seen as verypintar.
void ordenararbol(const PlanoArbol& plano, std::span<const uint8_t> ve, EspacioOrden& e,
                  std::vector<uint32_t>& orden);

// A step of the back-to-front walk: a subtree still to walk, or a face to hand over.
struct PasoArbol {
  const NodoArbol* nodo;
  bool entregar;
};

// Hands over the faces of a subtree back to front for a viewer who sees the faces for
// which `ve(cara)` is true: behind a seen face come first its back subtree, then the
// face, then its front subtree; a face not seen is not handed over and its front subtree
// comes before its back one. `pila` is scratch, so that a caller can keep its storage.
template <typename Ve, typename Entrega>
void recorrerarbol(const NodoArbol* raiz, std::vector<PasoArbol>& pila, Ve ve, Entrega entrega) {
  pila.clear();
  if (raiz) pila.push_back({raiz, false});
  while (!pila.empty()) {
    const PasoArbol paso = pila.back();
    pila.pop_back();
    const NodoArbol* n = paso.nodo;
    if (paso.entregar) {
      entrega(n->cara);
      continue;
    }
    // Pushed in reverse: the last pushed is walked first.
    const bool visto = ve(n->cara);
    const NodoArbol* primero = visto ? n->detras : n->delante;
    const NodoArbol* ultimo = visto ? n->delante : n->detras;
    if (ultimo) pila.push_back({ultimo, false});
    if (visto) pila.push_back({n, true});
    if (primero) pila.push_back({primero, false});
  }
}

}  // namespace vorlan
