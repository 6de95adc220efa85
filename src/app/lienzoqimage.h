// The canvas interface backed by QPainter on a QImage.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

#include "view/lienzo.h"

namespace vorlan {

// Paints into a QImage of its own. A painter stays open between calls so that a frame
// of many lines costs one QPainter; imagen() closes it before the picture is read.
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
  void aplicarpluma();

  QImage imagen_;
  std::unique_ptr<QPainter> pintor_;
  Color pluma_ = negro;
  Color brocha_ = blanco;
  ModoPluma modo_ = ModoPluma::copia;
  Pixel posicion_;
};

}  // namespace vorlan
