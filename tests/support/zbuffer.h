// The painter's picture against a z-buffer rendering of the same faces, for picture tests
// that explain their failures.
#pragma once

#include <string>

#include "model/modelo.h"
#include "view/lienzo.h"
#include "view/raster.h"
#include "view/vista.h"

namespace vorlan::prueba {

struct ComparacionZ {
  int comprobados = 0, distintos = 0;
};

// Renders the faces the user made (those of indicecaras that face the viewer) with a
// z-buffer under the view, shaded as the painter shades, on `fondo`, and compares the
// painter's picture with it pixel by pixel, away from every projected edge (of the faces
// and of their pieces) and from near ties of depth. When they differ, the painter's
// picture goes to <nombre>.out.png and the z-buffer's, with the differing pixels in green
// and the skipped ones dimmed, to <nombre>.diff.png.
ComparacionZ compararzbuffer(const Modelo& m, const Vista& v, const Raster& pintada, Color fondo,
                             const std::string& nombre);

}  // namespace vorlan::prueba
