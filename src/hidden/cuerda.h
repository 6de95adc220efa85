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

// The box of a face record, and of a face given by its points.
CajaCaras cajadecara(const Modelo& modelo, uint32_t cara);
CajaCaras cajadepuntos(std::span<const Punto3> puntos);
// A face record's points in vertex order, into `puntos`.
void puntosdecara(const Modelo& modelo, uint32_t cara, std::vector<Punto3>& puntos);
// A box grown to take in another.
void ampliar(CajaCaras& a, const CajaCaras& b);
// The side to which the plane sends every face inside the box whole, as sorting each of them
// would; nothing when the box does not settle it.
std::optional<Lado> ladodecaja(const Plano& plano, const CajaCaras& caja);

// Whether every face in the box lies beyond the plane's band in front of it, or behind it:
// proved on the box's corners with the very formula the faces' vertices go through, so that
// sorting them would send each of them to that side uncut. A plane with a number that is
// not finite proves nothing (finito).
bool todasdelante(const Plano& p, const CajaCaras& c);
bool todasdetras(const Plano& p, const CajaCaras& c);
bool finito(const Plano& p);

// The faces that lists hold, by number: where sorting reads them and where the pieces of the
// faces it cuts go. Reading may go on in several threads at once.
class FuenteCaras {
 public:
  virtual ~FuenteCaras() = default;
  virtual Plano plano(uint32_t cara) const = 0;
  virtual Lado lado(const Plano& plano, uint32_t cara) const = 0;
  virtual CajaCaras caja(uint32_t cara) const = 0;
  // The face's points in vertex order, into `puntos`.
  virtual void puntos(uint32_t cara, std::vector<Punto3>& puntos) const = 0;
  // Cuts a face whose side is cortada: the numbers of its pieces go to their sides' lists in
  // the order in which they are made, or the face itself to the back when it has no pieces.
  // False when the build may go no further.
  virtual bool cortar(const Plano& plano, uint32_t cara, std::vector<uint32_t>& delante,
                      std::vector<uint32_t>& detras) = 0;
};

struct NudoCuerda;

// The faces of a list that a plane sends to the side that gets fewer of them, when it cuts
// none: their positions in the list, in order, and that side.
struct Excepciones {
  Lado lado = Lado::delante;
  std::vector<uint32_t> posiciones;
  uint32_t pruebas = 0;  // faces the look had to sort one by one: what it cost
};

// A list of face numbers held as a balanced tree: leaves of a few faces in list order, and
// in every node the box of the faces below it. Nodes never change once made, so a list
// sorted out of another shares the runs it takes from it whole, and a run wholly beyond a
// plane's band is sorted with one test and no copy.
class Cuerda {
 public:
  Cuerda() = default;
  Cuerda(const FuenteCaras& fuente, std::span<const uint32_t> caras);
  // The faces of a node from its `inicio`-th on; for the lists' own code.
  Cuerda(NudoCuerda* raiz, uint32_t inicio);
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
  // A box around the faces of a list that is not empty.
  const CajaCaras& caja() const;
  // The list without the faces at these positions (sorted).
  Cuerda sin(const FuenteCaras& fuente, std::span<const uint32_t> posiciones) const;

 private:
  friend class Reparto;
  friend std::optional<Excepciones> examinar(const FuenteCaras& fuente, const Plano& plano,
                                             const Cuerda& lista, uint32_t maximo);

  NudoCuerda* raiz_ = nullptr;
  uint32_t inicio_ = 0;  // the root's faces before this one are not in the list
};

// What sorting the list by the plane comes to when it cuts no face and sends all but at most
// `maximo` faces to one side: those faces; nothing otherwise. It only reads, so that several
// lists can be looked at side by side.
std::optional<Excepciones> examinar(const FuenteCaras& fuente, const Plano& plano,
                                    const Cuerda& lista, uint32_t maximo);

// Sorts lists by planes, keeping its scratch from one list to the next.
class Reparto {
 public:
  Reparto();
  ~Reparto();
  Reparto(const Reparto&) = delete;
  Reparto& operator=(const Reparto&) = delete;

  // Sorts the faces of `lista` to the two sides of `plano` in list order, cutting the
  // faces that cross it, into `delante` and `detras`, as partircaras does. When every face
  // goes whole to one side, that side is `lista` itself. False, at once, when a cut says
  // the build may go no further.
  bool partir(FuenteCaras& fuente, const Plano& plano, const Cuerda& lista, Cuerda& delante,
              Cuerda& detras);

 private:
  struct Datos;
  std::unique_ptr<Datos> d_;
};

}  // namespace vorlan
