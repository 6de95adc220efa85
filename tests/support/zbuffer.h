// The painter's picture against a z-buffer rendering of the same faces, for picture tests
// that explain their failures.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/modelo.h"
#include "view/lienzo.h"
#include "view/raster.h"
#include "view/vista.h"

namespace vorlan::prueba {

// The faces of the user's there are that face the viewer, rendered with a z-buffer under the
// view onto a picture of `tamano`, each pixel (x, y) sampled at the point (x, y) as the
// raster fills it. The faces' edges drawn at the points of `otros` (the view cube's) count
// as edges too.
class ZBuffer {
 public:
  ZBuffer(const Modelo& m, const Vista& v, Tamano tamano,
          std::span<const ListaReales* const> otros = {});

  struct Frente {
    std::optional<uint32_t> cara;  // the nearest face there, nothing for the background
    double nz = 0;                 // its view normal's z
    // Too near to tell: within 2.5 pixels of a projected edge (of the faces there are and of
    // their pieces), or with two faces there within 0.1 of each other in depth.
    bool dudoso = false;
  };
  const Frente& frente(int x, int y) const {
    return frentes_[size_t(y) * size_t(tamano_.ancho) + size_t(x)];
  }

 private:
  Tamano tamano_;
  std::vector<Frente> frentes_;
};

struct ComparacionZ {
  int comprobados = 0, distintos = 0;
  int sombreados = 0;  // of those compared, the pixels that should show a shaded face
};

// Compares the painter's picture with the z-buffer's, shaded as the painter shades, on
// `fondo`, pixel by pixel, away from the pixels too near to tell. When they differ, the
// painter's picture goes to <nombre>.out.png and the z-buffer's, with the differing pixels
// in green and the skipped ones dimmed, to <nombre>.diff.png.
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
