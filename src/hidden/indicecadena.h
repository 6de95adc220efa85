// The faces of a long list indexed by where they lie, so that the levels of a chain are
// looked at side by side without sorting the whole list at each of them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "hidden/cuerda.h"
#include "hidden/particion.h"

namespace vorlan {

// A list's faces by their places in it (0 the first), in a tree of nested groups of faces
// near each other. Each group is bounded by its box and by a slab about the mean of its
// normals, which a smooth surface's faces fill closely: a plane proves a whole group on
// one side of its band when the bound says so, and only the faces of the groups it cannot
// prove are sorted one by one. So a convex surface, every face of which sends all others to
// the back, is looked at near each face only.
class IndiceCadena {
 public:
  IndiceCadena(const FuenteCaras& fuente, std::span<const uint32_t> caras);

  // examinar of the list's faces after place `despuesde` by the plane, the places of the
  // exceptions counted from despuesde + 1 on; the faces taken out are not in the list.
  std::optional<Excepciones> examinar(const FuenteCaras& fuente, const Plano& plano,
                                      uint32_t despuesde, uint32_t maximo) const;
  // The face at place `lugar` leaves the list.
  void quitar(uint32_t lugar);

  uint32_t cuenta() const { return static_cast<uint32_t>(caras_.size()); }
  uint32_t cara(uint32_t lugar) const { return caras_[lugar]; }
  bool esta(uint32_t lugar) const { return estan_[lugar] != 0; }

  // What bounds a group's faces.
  struct Cota {
    CajaCaras caja;
    bool finita = true;           // every coordinate is a finite number
    double c[3] = {}, m[3] = {};  // a centre, and a unit axis
    double alto = 0, ancho = 0;   // half the slab's thickness along m, its radius across
  };

 private:
  struct Grupo {
    Cota cota;
    uint32_t desde = 0, hasta = 0;  // its places in orden_
    uint32_t hijos[2] = {0, 0};     // none: a group of a few faces
    uint32_t padre = 0;
    uint32_t ultimo = 0;  // its last place in the list
    uint32_t quedan = 0;  // its faces still in the list
  };
  // The places of the faces that the plane cannot prove to lie wholly on `lado`'s side,
  // after `despuesde`, into `dudosas`; false, and a part of them, when there are more than
  // `tope`.
  bool dudosas(const Plano& plano, Lado lado, uint32_t despuesde, uint32_t tope,
               std::vector<uint32_t>& dudosas) const;
  // Parts the places desde … hasta − 1 of orden_ into the group `propio` and those below it.
  uint32_t agrupar(uint32_t desde, uint32_t hasta, uint32_t propio);
  // The faces still in the list before place `lugar`.
  uint32_t antesde(uint32_t lugar) const;

  std::vector<uint32_t> caras_;     // by place
  std::vector<uint32_t> orden_;     // places, group by group
  std::vector<uint32_t> grupode_;   // by place, its group of a few faces
  std::vector<uint8_t> estan_;      // by place
  std::vector<uint32_t> contadas_;  // the faces still in the list, summed as a Fenwick tree
  std::vector<Grupo> grupos_;       // [0] the whole list
  // While it is built: each face's centre, normal and points.
  std::vector<Punto3> centros_, normales_, puntos_;
  std::vector<uint32_t> inicios_;
};

}  // namespace vorlan
