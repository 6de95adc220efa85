// The image control of the main view and the section view.
#include "app/imagen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "qt/lienzoqimage.h"

namespace vorlan {

namespace {

int redondear(double v) {
  return static_cast<int>(std::lround(v));
}

}  // namespace

Imagen::Imagen(QWidget* padre) : QWidget(padre) {
  setMouseTracking(true);
}

Tamano Imagen::tamanopixeles() const {
  return {redondear(width() * razon()), redondear(height() * razon())};
}

// The system reports the mouse in whole pixels of the device; rounding undoes the division
// by the ratio that made them screen pixels.
QPoint Imagen::pixelen(QPointF posicion) const {
  return {redondear(posicion.x() * razon()), redondear(posicion.y() * razon())};
}

QPoint Imagen::pantallaen(QPoint pixel) const {
  return {redondear(pixel.x() / razon()), redondear(pixel.y() / razon())};
}

// The picture is the device's pixels: drawn at the device's ratio, Qt lays it 1:1 on them.
void Imagen::paintEvent(QPaintEvent*) {
  QImage imagen = comoqimage(lienzo_);
  if (imagen.isNull()) return;
  imagen.setDevicePixelRatio(razon());
  QPainter p(this);
  p.drawImage(QPointF(0, 0), imagen);
}

void Imagen::mousePressEvent(QMouseEvent* e) {
  if (alpulsar) alpulsar(e->button(), pixelen(e->position()));
}

void Imagen::mouseMoveEvent(QMouseEvent* e) {
  if (almover) almover(pixelen(e->position()));
}

void Imagen::mouseReleaseEvent(QMouseEvent* e) {
  if (alsoltar) alsoltar(e->button(), pixelen(e->position()), e->modifiers());
}

void Imagen::wheelEvent(QWheelEvent* e) {
  if (alrodar) alrodar(e->angleDelta().y(), pixelen(e->position()));
}

}  // namespace vorlan
