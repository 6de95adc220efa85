// The core's own raster: the canvas interface over a plain buffer of 32-bit pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "view/lienzo.h"

namespace vorlan {

// Pixels are 0xffRRGGBB, row by row with no padding, so that a window can show the buffer
// as it is. Lines, rectangles and polygons are set pixel by pixel rather than through a
// platform painter: a line never paints its end pixel whatever its direction, the
// exclusive-or modes invert exactly the pixels a second drawing restores, and a frame of
// many small faces costs little per face.
class Raster final : public Lienzo {
 public:
  explicit Raster(Tamano t = {});

  void colorpluma(Color c) override;
  void modopluma(ModoPluma m) override;
  void colorbrocha(Color c) override;
  void rectangulo(int x1, int y1, int x2, int y2) override;
  void moverA(int x, int y) override;
  void lineaA(int x, int y) override;
  void poligono(std::span<const Pixel> puntos) override;
  void polilinea(std::span<const Pixel> puntos) override;
  Tamano tamano() const override { return tamano_; }
  // A new size clears the picture to white; the same size keeps it as it is.
  void redimensionar(Tamano t) override;

  // Replaces the picture by a copy of another and starts afresh: black pen, copy mode,
  // white brush, pen position at the origin.
  void asignar(const Raster& otro);

  const uint32_t* pixeles() const { return pixeles_.data(); }
  Color color(int x, int y) const;

 private:
  // Pixels x0 … x1 − 1 of row y, already inside the picture, combined with colour c.
  void tramo(int y, int x0, int x1, Color c);
  // The inside of a polygon by the even-odd rule: the pixels (x, y) whose point (x, y) it
  // holds, on the same grid as the lines.
  void rellenar(std::span<const Pixel> puntos);

  Tamano tamano_;
  std::vector<uint32_t> pixeles_;
  Color pluma_ = negro;
  Color brocha_ = blanco;
  ModoPluma modo_ = ModoPluma::copia;
  Pixel posicion_;
  std::vector<double> cortes_;  // one row's crossings, kept between polygons
};

}  // namespace vorlan
