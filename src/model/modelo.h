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
  // Every line made, those deleted since included (lineaviva tells them apart).
  const ListaIndices& lineas() const { return lineas_; }
  const ListaIndices& caras() const { return caras_; }
  const ListaReales& normales() const { return normales_; }
  // Every face of the user's made, in order, those deleted since included.
  const std::vector<uint32_t>& indicecaras() const { return indicecaras_; }
  // The faces of the user's there are: those made, less those deleted.
  uint32_t numcaras() const { return static_cast<uint32_t>(indicecaras_.size()) - carasmuertas_; }
  uint32_t totalcaras() const { return totalcaras_; }
  // The lines there are: those made, less those deleted.
  uint32_t numlineas() const { return lineas_.cuenta() / 2 - lineasmuertas_; }

  // The record that starts at face number `numero`.
  RegistroCara cara(uint32_t numero) const {
    return {caras_[numero + 1], {caras_.datos() + numero + 2, caras_[numero]}};
  }
  Punto3 punto(uint32_t offset) const { return puntoen(puntos_, offset); }
  // The unit normal of face `numero`, as stored.
  Punto3 normalde(uint32_t numero) const { return puntoen(normales_, caras_[numero + 1]); }

  // Faces and lines are deleted by marking them: every number and offset stays as it was,
  // so that the tree keeps its records and undo its marks. A piece goes with the face it
  // was cut from.
  static constexpr uint32_t ninguna = UINT32_MAX;
  // The face of the user's that record `numero` is, or was cut from; ninguna for a piece
  // added on its own.
  uint32_t origen(uint32_t numero) const { return origenes_[caras_[numero + 1] / 3]; }
  // Whether record `numero` is there, by its face of the user's.
  bool viva(uint32_t numero) const { return vivas_[caras_[numero + 1] / 3] != 0; }
  // The same for every record, by its normal's offset / 3.
  const Lista<uint8_t>& vivas() const { return vivas_; }
  const ListaIndices& origenes() const { return origenes_; }
  // Records not there, pieces of deleted faces included.
  uint32_t registrosmuertos() const { return registrosmuertos_; }
  // Whether `numero` names a face of the user's that is there: a face number the store
  // gave out and that a mark may since have cut off.
  bool esviva(uint32_t numero) const;
  // Line `linea` (the pair at lineas[2 × linea]) is there.
  bool lineaviva(uint32_t linea) const { return lineasvivas_[linea] != 0; }
  // The faces of the user's that are there, in the order they were made: what a save writes.
  std::vector<uint32_t> carasvivas() const;
  // Deletes faces of the user's and lines that are there.
  void borrar(std::span<const uint32_t> caras, std::span<const uint32_t> lineas);
  // Offset of the first stored vertex with exactly these coordinates.
  std::optional<uint32_t> buscarpunto(float x, float y, float z) const {
    return indice_.buscar(puntos_, x, y, z);
  }

  // How far each list had grown: everything a command adds comes after such a mark, since
  // the store only appends.
  // How far each list had grown, and the log of deletions with it: everything a command
  // adds comes after such a mark, since the store only appends and deletes by marking.
  struct Marca {
    uint32_t puntos = 0, lineas = 0, caras = 0, normales = 0, numcaras = 0, totalcaras = 0;
    uint32_t muertes = 0;  // entries of the log of deletions
    friend bool operator==(const Marca&, const Marca&) = default;
  };
  Marca marca() const;
  // Back to the store of `m`: what was deleted since is there again, and what was added
  // since is cut off the lists' ends, where it stays until something is appended again.
  // Returns the entries of indicecaras it took.
  std::vector<uint32_t> volvera(const Marca& m);
  // What volvera undid, done again: nothing may have been appended since.
  void avanzara(const Marca& despues, std::span<const uint32_t> indicecaras);

  // The same store, item for item: a model may be millions of items, so it is copied
  // only when asked.
  Modelo copia() const;

  void agregarlinea(float x1, float y1, float z1, float x2, float y2, float z2);
  // Makes a face record from the points, sharing vertices with equal coordinates;
  // `pieza` is true for a piece of a cut face, which is kept out of indicecaras. Returns
  // the new face number.
  uint32_t agregarcara(std::span<const Punto3> puntos, bool pieza);
  // A piece cut from a record whose face of the user's is `origen`.
  uint32_t agregarpieza(std::span<const Punto3> puntos, uint32_t origen);
  void vaciar();
  // Adds pieces of cut faces as agregarpieza adds them one after the other: the points of
  // piece i are the cuentas[i] points that follow those of piece i − 1 in `puntos`, its
  // face of the user's origenes[i]. `numeros` gets their face numbers. The cores share the
  // work.
  void agregarpiezas(std::span<const Punto3> puntos, std::span<const uint32_t> cuentas,
                     std::span<const uint32_t> origenes, std::vector<uint32_t>& numeros);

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
  // The next record's face of the user's, and that it is there.
  void anotar(uint32_t origen);
  uint32_t agregarregistro(std::span<const Punto3> puntos, uint32_t origen);
  // Marks the faces and lines of log entries desde … hasta − 1 alive or not.
  void marcar(uint32_t desde, uint32_t hasta, bool viva);

  ListaReales puntos_;
  ListaIndices lineas_;
  ListaIndices caras_;
  ListaReales normales_;
  std::vector<uint32_t> indicecaras_;
  uint32_t totalcaras_ = 0;
  // Per record, by its normal's offset / 3: its face of the user's, and whether it is there.
  ListaIndices origenes_;
  Lista<uint8_t> vivas_;
  Lista<uint8_t> lineasvivas_;  // per line
  // The faces of the user's and the lines (lineas' pair number | eslinea) deleted, in order.
  ListaIndices muertes_;
  uint32_t carasmuertas_ = 0, lineasmuertas_ = 0, registrosmuertos_ = 0;
  IndiceVertices indice_;
  std::vector<Punto3> puntosleidos_;  // scratch of agregarcaraoffsets, kept between faces
};

}  // namespace vorlan
