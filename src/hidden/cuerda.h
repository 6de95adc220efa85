// A face list kept as a tree of boxes in list order, whose runs the lists sorted from it share.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "hidden/particion.h"
#include "model/caja.h"
#include "model/modelo.h"

namespace vorlan {

// The box around the vertices of some faces, and whether one of them is a record without
// vertices. An axis on which some coordinate is not finite spans everything.
struct CajaCaras {
  Caja caja;
  bool vacias = false;
};

struct NudoCuerda;

// A list of face numbers held as a balanced tree: leaves of a few faces in list order, and
// in every node the box of the faces below it. Nodes never change once made, so a list
// sorted out of another shares the runs it takes from it whole, and a run wholly beyond a
// plane's band is sorted with one test and no copy.
class Cuerda {
 public:
  Cuerda() = default;
  Cuerda(const Modelo& modelo, std::span<const uint32_t> caras);
  Cuerda(const Cuerda& otra);
  Cuerda(Cuerda&& otra) noexcept;
  Cuerda& operator=(Cuerda otra) noexcept;
  ~Cuerda();

  uint32_t cuenta() const;
  bool vacia() const { return cuenta() == 0; }
  // The face at position i.
  uint32_t cara(uint32_t i) const;
  // Drops the first n faces.
  void quitar(uint32_t n);
  // The faces in list order.
  std::vector<uint32_t> caras() const;
  // Nodes from the root down to the deepest leaf; 0 for an empty list.
  uint32_t altura() const;

 private:
  friend class Reparto;
  friend std::optional<Lado> ladocomun(const Modelo& modelo, const Plano& plano,
                                       const Cuerda& lista);
  Cuerda(NudoCuerda* raiz, uint32_t inicio);

  NudoCuerda* raiz_ = nullptr;
  uint32_t inicio_ = 0;  // the root's faces before this one are not in the list
};

// The side to which every face of the list goes whole, if there is one (none for an empty
// list). It only reads, so that several lists can be looked at side by side.
std::optional<Lado> ladocomun(const Modelo& modelo, const Plano& plano, const Cuerda& lista);

// Sorts lists by planes, keeping its scratch from one list to the next.
class Reparto {
 public:
  Reparto();
  ~Reparto();
  Reparto(const Reparto&) = delete;
  Reparto& operator=(const Reparto&) = delete;

  // Sorts the faces of `lista` to the two sides of `plano` in list order, cutting the
  // faces that cross it as clasificarcara does, into `delante` and `detras`. When every
  // face goes whole to one side, that side is `lista` itself. False, at once, when a cut
  // takes the model past `limite` face records.
  bool partir(Modelo& modelo, const Plano& plano, const Cuerda& lista, uint32_t limite,
              Cuerda& delante, Cuerda& detras);

 private:
  struct Datos;
  std::unique_ptr<Datos> d_;
};

}  // namespace vorlan
