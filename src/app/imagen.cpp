// The image control of the main view and the section view.
#include "app/imagen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "qt/lienzoqimage.h"

namespace vorlan {

Imagen::Imagen(QWidget* padre) : QWidget(padre) {
  setMouseTracking(true);
}

void Imagen::paintEvent(QPaintEvent*) {
  const QImage imagen = comoqimage(lienzo_);
  if (imagen.isNull()) return;
  QPainter p(this);
  p.drawImage(0, 0, imagen);
}

void Imagen::mousePressEvent(QMouseEvent* e) {
  if (alpulsar) alpulsar(e->button(), e->position().toPoint());
}

void Imagen::mouseMoveEvent(QMouseEvent* e) {
  if (almover) almover(e->position().toPoint());
}

void Imagen::mouseReleaseEvent(QMouseEvent* e) {
  if (alsoltar) alsoltar(e->button(), e->position().toPoint(), e->modifiers());
}

void Imagen::wheelEvent(QWheelEvent* e) {
  if (alrodar) alrodar(e->angleDelta().y(), e->position().toPoint());
}

}  // namespace vorlan
