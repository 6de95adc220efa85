// An image control: shows a picture at its top left corner, pixel for pixel of the
// device, and reports the mouse in the picture's pixels.
#pragma once

#include <QWidget>
#include <functional>

#include "qt/lienzoqimage.h"

namespace vorlan {

class Imagen : public QWidget {
  Q_OBJECT
 public:
  explicit Imagen(QWidget* padre = nullptr);

  // The picture shown; drawing on it through the canvas shows at the next repaint.
  Raster& lienzo() { return lienzo_; }

  // The device's pixels to a screen pixel, and the control's size in the device's pixels
  // (rounded where the ratio is fractional): the size its picture is painted at.
  double razon() const { return devicePixelRatioF(); }
  Tamano tamanopixeles() const;
  // A pixel of the picture at the screen pixel the mouse is on, and back.
  QPoint pixelen(QPointF posicion) const;
  QPoint pantallaen(QPoint pixel) const;

  // The mouse, in the picture's pixels; the release with the keys held (Shift adds to a
  // selection).
  std::function<void(Qt::MouseButton, QPoint)> alpulsar;
  std::function<void(Qt::MouseButton, QPoint, Qt::KeyboardModifiers)> alsoltar;
  std::function<void(QPoint)> almover;
  // The wheel: eighths of a degree turned (120 a notch, positive away from the user).
  std::function<void(int, QPoint)> alrodar;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  Raster lienzo_;
};

}  // namespace vorlan
