// An image control: shows a picture 1:1 at its top left corner and reports the mouse.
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

  std::function<void(Qt::MouseButton, QPoint)> alpulsar;
  // The release, with the keys held (Shift adds to a selection).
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
