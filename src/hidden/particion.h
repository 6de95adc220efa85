// Sorting faces to the two sides of a face's plane, cutting the faces that cross it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "hidden/corte.h"
#include "model/modelo.h"
#include "model/punto3.h"

namespace vorlan {

// Half the thickness of a plane: points nearer than this lie in it.
inline constexpr double banda = 0.01;

// A face's plane: its unit normal and its first vertex.
struct Plano {
  Punto3 normal, origen;
};

// The plane of a face record; a record without vertices has its plane through the origin.
Plano planodecara(const Modelo& modelo, uint32_t cara);

// Signed distance of a point to a plane, in single precision. Every side test goes
// through this one formula, so that bounds worked out on boxes round as the points do.
inline float distancia(const Plano& p, float x, float y, float z) {
  return p.normal.x * (x - p.origen.x) + p.normal.y * (y - p.origen.y) +
         p.normal.z * (z - p.origen.z);
}

inline bool enbanda(float d) {
  return -banda < d && d < banda;
}

// Both beyond the band, on opposite sides. Distances are floats and the band a double,
// so no distance ever equals its edge: outside the band always means beyond it.
inline bool opuestos(float a, float b) {
  return (a < -banda && b > banda) || (a > banda && b < -banda);
}

enum class Lado { delante, detras, cortada };

// The side to which a face is sorted whole, or cortada when the plane cuts it.
Lado ladodecara(const Modelo& modelo, const Plano& plano, uint32_t cara);
// The same for a face given by its points.
Lado ladodepuntos(const Plano& plano, std::span<const Punto3> puntos);

// The pieces of a face that the plane cuts (its side is cortada), each with its side, in
// the order in which they are made; none when one of its distances is not a number, for
// such a face goes whole to the back.
void piezasde(const Plano& plano, std::span<const Punto3> puntos, std::vector<Pieza>& piezas);

// Sorts one face: appends it, or its pieces when the plane cuts it, to its side's list.
void clasificarcara(Modelo& modelo, const Plano& plano, uint32_t cara,
                    std::vector<uint32_t>& delante, std::vector<uint32_t>& detras);
// The second half of clasificarcara, for a face that ladodecara found cortada: its pieces
// are made and appended to their sides' lists.
void cortarcara(Modelo& modelo, const Plano& plano, uint32_t cara, std::vector<uint32_t>& delante,
                std::vector<uint32_t>& detras);

// Sorts the faces of `lista` to the two sides of the plane of `divisoria`, in list order,
// skipping the first entry when `empiezacondivisoria`. A crossing face is cut: its pieces
// become face records of their own (agregarcara with pieza = true) and go to their sides in
// the order in which they were made; the face itself goes to neither list. A face that
// crosses twice gives two pieces, one that crosses more often all the pieces it falls into.
// A record without vertices goes to the back. Returns `divisoria`.
uint32_t partircaras(Modelo& modelo, uint32_t divisoria, std::span<const uint32_t> lista,
                     bool empiezacondivisoria, std::vector<uint32_t>& delante,
                     std::vector<uint32_t>& detras);

}  // namespace vorlan
