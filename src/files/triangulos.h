// Planar faces cut into triangles by GLU's tessellator, for the formats that hold triangles.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/punto3.h"

struct GLUtesselator;

namespace vorlan {

// One tessellator, reused from face to face.
class Triangulador {
 public:
  Triangulador();
  ~Triangulador();
  Triangulador(const Triangulador&) = delete;
  Triangulador& operator=(const Triangulador&) = delete;

  // Cuts the face of these corners, concave or not, into triangles that turn about
  // `normal` as the face does, over its own corners; `normal` (0, 0, 0) lets the
  // tessellator work it out. Appends each triangle to `triangulos` as three positions in
  // `puntos`. A face without area gives none; a face that crosses itself is cut as if
  // each crossing were at the nearest of the corners that make it.
  void cortar(std::span<const Punto3> puntos, Punto3 normal, std::vector<uint32_t>& triangulos);

 private:
  GLUtesselator* teselador_;
  std::vector<double> coordenadas_;  // of the face being cut: GLU keeps pointers to them
};

}  // namespace vorlan
