// The painter's picture against a z-buffer rendering of the same faces, for picture tests
// that explain their failures.
#pragma once

#include <span>
#include <string>

#include "model/modelo.h"
#include "view/lienzo.h"
#include "view/raster.h"
#include "view/vista.h"

namespace vorlan::prueba {

struct ComparacionZ {
  int comprobados = 0, distintos = 0;
  int sombreados = 0;  // of those compared, the pixels that should show a shaded face
};

// Renders the faces the user made (those of indicecaras that face the viewer) with a
// z-buffer under the view, shaded as the painter shades, on `fondo`, and compares the
// painter's picture with it pixel by pixel, away from every projected edge (of the faces
// and of their pieces) and from near ties of depth. When they differ, the painter's
// picture goes to <nombre>.out.png and the z-buffer's, with the differing pixels in green
// and the skipped ones dimmed, to <nombre>.diff.png.
ComparacionZ compararzbuffer(const Modelo& m, const Vista& v, const Raster& pintada, Color fondo,
                             const std::string& nombre);
// The painter's picture against another picture of the same faces (such as the depth
// buffer's), pixel by pixel away from the pixels that compararzbuffer skips and from the
// edges of the faces drawn at the points of `otros` (the view cube's); written out as
// compararzbuffer writes them when they differ.
ComparacionZ compararlejosdearistas(const Modelo& m, const Vista& v, const Raster& pintada,
                                    const Raster& otra, const std::string& nombre,
                                    std::span<const ListaReales* const> otros = {});

}  // namespace vorlan::prueba
