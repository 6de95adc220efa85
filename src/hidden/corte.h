// Cutting a face along a plane: in two at its first change of side, or into all its pieces.
#pragma once

#include <cstdint>
#include <vector>

#include "model/punto3.h"

namespace vorlan {

// A polygon being cut: its points and their distances to the splitting plane.
struct Poligono {
  std::vector<Punto3> puntos;
  std::vector<float> d;
};

// A piece of a cut polygon, in the polygon's cyclic order, and the side it lies on.
struct Pieza {
  std::vector<Punto3> puntos;
  bool adelante = false;
};

// Cuts the polygon at its first change of side, between vertices k − 1 and k: piece A runs
// from there to the next change, B is the rest and lies on the other side when the polygon
// crosses the plane only twice. B keeps the distances of its points, so that the caller can
// tell whether it crosses again.
void cortarendos(const Poligono& f, uint32_t k, Pieza& a, Poligono& b);

// Splits a polygon whose boundary crosses the plane more than twice, its first change of
// side between vertices k − 1 and k, into pieces that each lie wholly on one side and
// inside it. `normalplano` is the plane's normal. Pieces come in the order in which a walk
// from that first change meets them, each starting where the walk enters it.
void trocear(const Poligono& f, Punto3 normalplano, uint32_t k, std::vector<Pieza>& piezas);

}  // namespace vorlan
