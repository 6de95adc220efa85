// Faces over shared points, the solids they make and whether those close.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/indicevertices.h"
#include "model/lista.h"
#include "model/punto3.h"
#include "tools/solido.h"

namespace vorlan {

class Modelo;

// Faces as lists of point numbers, the points with equal coordinates being one (as the
// model store shares them, +0 and −0 alike), whatever the faces came from.
class Poliedro {
 public:
  void agregarcara(std::span<const Punto3> puntos);

  uint32_t numcaras() const { return static_cast<uint32_t>(inicios_.size() - 1); }
  uint32_t numpuntos() const { return puntos_.cuenta() / 3; }
  // The numbers of face i's points, in its vertex order.
  std::span<const uint32_t> cara(uint32_t i) const {
    return {vertices_.data() + inicios_[i], inicios_[i + 1] - inicios_[i]};
  }
  Punto3 punto(uint32_t numero) const { return puntoen(puntos_, 3 * numero); }

 private:
  ListaReales puntos_;
  IndiceVertices indice_;
  std::vector<uint32_t> inicios_{0};  // face i's point numbers start at vertices_[inicios_[i]]
  std::vector<uint32_t> vertices_;
};

// The model's faces of these face numbers, in that order.
Poliedro poliedrode(const Modelo& modelo, std::span<const uint32_t> caras);
Poliedro poliedrode(const CarasSolido& caras);

// How the faces hang together. A solid is a set of faces connected through shared edges;
// it is closed when each of its edges is used by exactly two of its faces, once in each
// direction. Where more faces meet at an edge (solids touching there, or lying one on the
// other), each is paired with the next one about the edge that walks it the other way, on
// the side its normal leaves: touching solids stay apart, each closed. Faces that find no
// pair on an edge still share it, and leave it open.
struct Cierre {
  std::vector<uint32_t> solido;  // of each face: 0, 1, … in the order of their first face
  uint32_t solidos = 0;
  uint32_t sueltas = 0;  // edges where a face finds no pair
};
Cierre cierre(const Poliedro& poliedro);

// The faces among `caras` of the solid that face `numero` belongs to, in their order in
// `caras`; empty when `numero` is not among them.
std::vector<uint32_t> carasdelsolido(const Modelo& modelo, std::span<const uint32_t> caras,
                                     uint32_t numero);

// The points of each of these faces in vertex order, as the solid operations take them.
CarasSolido puntosdecaras(const Modelo& modelo, std::span<const uint32_t> caras);

}  // namespace vorlan
