// The painter's picture against a z-buffer rendering of the same faces, for picture tests
// that explain their failures.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/modelo.h"
#include "view/lienzo.h"
#include "view/raster.h"
#include "view/vista.h"

namespace vorlan::prueba {

// The faces of the user's there are that face the viewer, rendered with a z-buffer under the
// view onto a picture of `tamano`, each pixel (x, y) sampled at the point (x, y) as the
// raster fills it.
class ZBuffer {
 public:
  ZBuffer(const Modelo& m, const Vista& v, Tamano tamano);

  struct Frente {
    std::optional<uint32_t> cara;  // the nearest face there, nothing for the background
    double nz = 0;                 // its view normal's z
    // Too near to tell: within 2.5 pixels of a projected edge (of the faces there are and of
    // their pieces), or with two faces there within 0.1 of each other in depth.
    bool dudoso = false;
  };
  Frente frente(int x, int y) const;

 private:
  struct Plano2 {
    uint32_t cara;
    std::vector<double> x, y;  // the face's view points, in pixels
    double nx, ny, nz, x0, y0, z0;
  };
  Plano2 plano(uint32_t cara) const;

  const Modelo& m_;
  const Vista& v_;
  Tamano tamano_;
  std::vector<Plano2> caras_;
  std::vector<bool> cerca_;
};

struct ComparacionZ {
  int comprobados = 0, distintos = 0;
};

// Compares the painter's picture with the z-buffer's, shaded as the painter shades, on
// `fondo`, pixel by pixel, away from the pixels too near to tell. When they differ, the
// painter's picture goes to <nombre>.out.png and the z-buffer's, with the differing pixels
// in green and the skipped ones dimmed, to <nombre>.diff.png.
ComparacionZ compararzbuffer(const Modelo& m, const Vista& v, const Raster& pintada, Color fondo,
                             const std::string& nombre);

}  // namespace vorlan::prueba
