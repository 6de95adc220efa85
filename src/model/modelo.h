// The model store: shared vertices, lines, face records and their normals.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/indicevertices.h"
#include "model/lista.h"
#include "model/punto3.h"

namespace vorlan {

// The three corners of a face from which its normal is worked out, as offsets
// (multiples of 3: point k at 3k) into the face's point list.
struct Esquina {
  uint32_t anterior = 0, elegido = 0, siguiente = 0;
};

// elegirvertices over a face's points, of which there is at least one.
Esquina elegirvertices(std::span<const Punto3> puntos);

// The normal of a face given by its points in vertex order.
struct NormalCara {
  Punto3 unitaria;  // (0, 0, 0) when the normal is not usable
  bool util = false;
};
// A face has three points or more and is worked at its chosen corner A, B, C, where
// N = (B − A) × (C − B) is usable when longer than 1e-6 × |B − A| × |C − B|, a test that
// does not depend on the model's units: first with N's components and length rounded to
// float, then, where float overflows or underflows, with N in double. Where the corner's
// edges lie in line, the face's Newell normal is taken, usable when longer than 1e-6 × D²
// (D the diagonal of the face's box: twice the area of a face at least 5e-7 × D wide).
// The normal is (0, 0, 0) and not usable when none of these is.
NormalCara normaldecara(std::span<const Punto3> puntos);

// The Newell normal of a polygon, in double: twice its area along the normal, pointing so
// that the points run counter-clockwise around it. (0, 0, 0) when it has no points.
std::array<double, 3> normalnewell(std::span<const Punto3> puntos);

// A face record as its readers see it: where its normal is and which vertices it has.
struct RegistroCara {
  uint32_t normal = 0;                 // offset of its nx in normales
  std::span<const uint32_t> vertices;  // offsets of its vertices in puntos, in order
};

class Modelo {
 public:
  const ListaReales& puntos() const { return puntos_; }
  const ListaIndices& lineas() const { return lineas_; }
  const ListaIndices& caras() const { return caras_; }
  const ListaReales& normales() const { return normales_; }
  const std::vector<uint32_t>& indicecaras() const { return indicecaras_; }
  uint32_t numcaras() const { return static_cast<uint32_t>(indicecaras_.size()); }
  uint32_t totalcaras() const { return totalcaras_; }

  // The record that starts at face number `numero`.
  RegistroCara cara(uint32_t numero) const {
    return {caras_[numero + 1], {caras_.datos() + numero + 2, caras_[numero]}};
  }
  Punto3 punto(uint32_t offset) const { return puntoen(puntos_, offset); }
  // The unit normal of face `numero`, as stored.
  Punto3 normalde(uint32_t numero) const { return puntoen(normales_, caras_[numero + 1]); }
  // Offset of the first stored vertex with exactly these coordinates.
  std::optional<uint32_t> buscarpunto(float x, float y, float z) const {
    return indice_.buscar(puntos_, x, y, z);
  }

  // How far each list had grown: everything a command adds comes after such a mark, since
  // the store only appends.
  struct Marca {
    uint32_t puntos = 0, lineas = 0, caras = 0, normales = 0, numcaras = 0, totalcaras = 0;
    friend bool operator==(const Marca&, const Marca&) = default;
  };
  Marca marca() const;
  // Back to the store of `m`: what was added since is cut off the lists' ends, where it
  // stays until something is appended again. Returns the entries of indicecaras it took.
  std::vector<uint32_t> volvera(const Marca& m);
  // What volvera cut off, back again: nothing may have been appended since.
  void avanzara(const Marca& despues, std::span<const uint32_t> indicecaras);

  // The same store, item for item: a model may be millions of items, so it is copied
  // only when asked.
  Modelo copia() const;

  void agregarlinea(float x1, float y1, float z1, float x2, float y2, float z2);
  // Makes a face record from the points, sharing vertices with equal coordinates;
  // `pieza` is true for a piece of a cut face, which is kept out of indicecaras. Returns
  // the new face number.
  uint32_t agregarcara(std::span<const Punto3> puntos, bool pieza);
  void vaciar();
  // Adds pieces of cut faces as agregarcara(puntos, true) adds them one after the other:
  // the points of piece i are the cuentas[i] points that follow those of piece i − 1 in
  // `puntos`. `numeros` gets their face numbers. The cores share the work.
  void agregarpiezas(std::span<const Punto3> puntos, std::span<const uint32_t> cuentas,
                     std::vector<uint32_t>& numeros);

  // For the file readers, which write the layouts as the file gives them.
  uint32_t agregarpunto(Punto3 p);
  void agregarlineaoffsets(uint32_t a, uint32_t b);
  // A face the user made, over stored vertices. Returns false and adds nothing when
  // the face has no usable normal.
  bool agregarcaraoffsets(std::span<const uint32_t> offsets);
  // The same for many points, and for many faces, the offsets of face i being the cuentas[i]
  // after those of face i − 1, as one after the other; the cores share the work. Returns
  // how many faces were left out.
  void agregarpuntos(std::span<const Punto3> puntos);
  // The offsets of points added as vertices shared by exact coordinates, as agregarcara
  // shares them one point after the other: a point equal to one stored, or to one before it,
  // takes its vertex; the others become vertices in their order. The cores share the work.
  std::vector<uint32_t> compartirpuntos(std::span<const Punto3> puntos);
  uint32_t agregarcarasoffsets(std::span<const uint32_t> offsets,
                               std::span<const uint32_t> cuentas);

 private:
  uint32_t guardarpunto(float x, float y, float z);
  void escribirnormal(uint32_t numero, const NormalCara& normal);

  ListaReales puntos_;
  ListaIndices lineas_;
  ListaIndices caras_;
  ListaReales normales_;
  std::vector<uint32_t> indicecaras_;
  uint32_t totalcaras_ = 0;
  IndiceVertices indice_;
  std::vector<Punto3> puntosleidos_;  // scratch of agregarcaraoffsets, kept between faces
};

}  // namespace vorlan
