// What the main view shows at a pixel, and what lies inside a rectangle of it: the
// geometry of selecting.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hidden/arbol.h"
#include "model/modelo.h"
#include "view/lienzo.h"
#include "view/vista.h"

namespace vorlan {

// The face of the user's that the main view's picture shows at pixel (x, y): the one whose
// face or piece the painter paints there last, as a frame paints them, with the view's
// lists as the last transformar left them and its size as at the last repaint. Nothing
// where no face is painted.
std::optional<uint32_t> caraenpixel(const Arbol& arbol, const Modelo& modelo, const Vista& vista,
                                    int x, int y);

// How far from a pixel a line may pass and still be picked there.
inline constexpr double cercalinea = 5;
// The line there is whose drawn segment passes nearest to pixel (x, y), no farther than
// cercalinea; of lines as near, the first.
std::optional<uint32_t> lineaenpixel(const Modelo& modelo, const Vista& vista, int x, int y);

// The faces of the user's and the lines there are, in order, whose every vertex the main view
// shows inside the rectangle of pixels with corners a and b, both included.
struct Dentro {
  std::vector<uint32_t> caras, lineas;
};
Dentro enrectangulo(const Modelo& modelo, const Vista& vista, Pixel a, Pixel b);

}  // namespace vorlan
