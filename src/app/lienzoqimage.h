// The canvas interface backed by a QImage: own line raster, QPainter for polygons.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

#include "view/lienzo.h"

namespace vorlan {

// Lines and rectangles are set pixel by pixel, so that a line never paints its end
// pixel whatever its direction and the exclusive-or modes invert exactly the pixels a
// second drawing restores. Filled polygons go through a QPainter, which stays open
// between polygons so that a frame of many faces costs one painter.
class LienzoQImage final : public Lienzo {
 public:
  explicit LienzoQImage(Tamano t = {});
  ~LienzoQImage() override;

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
  const QImage& imagen();
  // Replaces the picture by a copy of another and starts afresh: black pen, copy mode,
  // white brush, pen position at the origin.
  void asignar(const QImage& otra);

 private:
  QPainter& pintor();
  void cerrar();
  // Combines colour c into pixel (x, y) by the pen mode; outside the picture, nothing.
  void aplicar(int x, int y, Color c);

  QImage imagen_;
  std::unique_ptr<QPainter> pintor_;
  Color pluma_ = negro;
  Color brocha_ = blanco;
  ModoPluma modo_ = ModoPluma::copia;
  Pixel posicion_;
};

}  // namespace vorlan
