// The canvas interface backed by a QImage, painted pixel by pixel.
#pragma once

#include <QImage>
#include <vector>

#include "view/lienzo.h"

namespace vorlan {

// Lines, rectangles and polygons are set pixel by pixel: a line never paints its end
// pixel whatever its direction, the exclusive-or modes invert exactly the pixels a second
// drawing restores, and a frame of many small faces costs little per face.
class LienzoQImage final : public Lienzo {
 public:
  explicit LienzoQImage(Tamano t = {});

  void colorpluma(Color c) override;
  void modopluma(ModoPluma m) override;
  void colorbrocha(Color c) override;
  void rectangulo(int x1, int y1, int x2, int y2) override;
  void moverA(int x, int y) override;
  void lineaA(int x, int y) override;
  void poligono(std::span<const Pixel> puntos) override;
  void polilinea(std::span<const Pixel> puntos) override;
  Tamano tamano() const override;
  void redimensionar(Tamano t) override;

  // The picture as painted so far.
  const QImage& imagen() const { return imagen_; }
  // Replaces the picture by a copy of another and starts afresh: black pen, copy mode,
  // white brush, pen position at the origin.
  void asignar(const QImage& otra);

 private:
  // Pixels x0 … x1 − 1 of row y, already inside the picture, combined with colour c.
  void tramo(int y, int x0, int x1, Color c);
  // The inside of a polygon by the even-odd rule: the pixels whose centres it holds.
  void rellenar(std::span<const Pixel> puntos);

  QImage imagen_;
  Color pluma_ = negro;
  Color brocha_ = blanco;
  ModoPluma modo_ = ModoPluma::copia;
  Pixel posicion_;
  std::vector<double> cortes_;  // one row's crossings, kept between polygons
};

}  // namespace vorlan
