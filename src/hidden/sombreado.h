// Painting the model's faces back to front in the order of the BSP tree.
#pragma once

#include <cstdint>

#include "hidden/arbol.h"
#include "model/modelo.h"
#include "view/lienzo.h"
#include "view/vista.h"

namespace vorlan {

// True when the face turns towards the viewer, who looks along view +z: the z of its
// view-space normal is below 0. A face seen edge-on is not visible.
bool caravisible(const Modelo& modelo, const Vista& vista, uint32_t cara);

// Fills the face's polygon on `mapa` at the pixels of its view-space points. Shaded, pen
// and brush take the red trunc(−255 × nz); otherwise the caller's colours are kept.
void pintarcara(const Modelo& modelo, const Vista& vista, Lienzo& mapa, bool sombrear,
                uint32_t cara);

// Fills the polygon of a face record with the canvas's pen and brush, at the pixels of the
// x and y that `puntos` (view-space points parallel to the model's) holds at the record's
// vertex offsets. A face whose points `puntos` does not hold is left out.
void rellenarcara(const Modelo& modelo, const ListaReales& puntos, const Vista& vista, Lienzo& mapa,
                  uint32_t cara);

// Paints the visible faces of a subtree from the farthest to the nearest. Once its scratch
// has grown to the tree's needs, a frame asks for no memory.
void dibujararbol(const NodoArbol* nodo, const Modelo& modelo, const Vista& vista, Lienzo& mapa,
                  bool sombrear);

}  // namespace vorlan
