// QPainter back end of the canvas: cosmetic flat-cap pens, raster-op pen modes.
#include "app/lienzoqimage.h"

#include <QPolygon>
#include <vector>

namespace vorlan {

namespace {

QColor qcolor(Color c) { return QColor(c.r, c.g, c.b); }

QPainter::CompositionMode composicion(ModoPluma m) {
  switch (m) {
    case ModoPluma::xor_:
      return QPainter::RasterOp_SourceXorDestination;
    case ModoPluma::notxor:
      return QPainter::RasterOp_NotSourceXorDestination;
    case ModoPluma::copia:
      break;
  }
  return QPainter::CompositionMode_SourceOver;
}

QPolygon qpoligono(std::span<const Pixel> puntos) {
  QPolygon p(static_cast<int>(puntos.size()));
  for (size_t i = 0; i < puntos.size(); ++i) p.setPoint(static_cast<int>(i), puntos[i].x, puntos[i].y);
  return p;
}

}  // namespace

LienzoQImage::LienzoQImage(Tamano t) : imagen_(t.ancho, t.alto, QImage::Format_RGB32) {
  imagen_.fill(Qt::white);
}

LienzoQImage::~LienzoQImage() { cerrar(); }

QPainter& LienzoQImage::pintor() {
  if (!pintor_) {
    pintor_ = std::make_unique<QPainter>(&imagen_);
    pintor_->setRenderHint(QPainter::Antialiasing, false);
    aplicarpluma();
    pintor_->setBrush(qcolor(brocha_));
  }
  return *pintor_;
}

void LienzoQImage::cerrar() { pintor_.reset(); }

void LienzoQImage::aplicarpluma() {
  if (!pintor_) return;
  // A cosmetic pen one pixel wide with a flat cap leaves out the end pixel of a line.
  QPen pen(qcolor(pluma_), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setCosmetic(true);
  pintor_->setPen(pen);
  pintor_->setCompositionMode(composicion(modo_));
}

void LienzoQImage::colorpluma(Color c) {
  pluma_ = c;
  aplicarpluma();
}

void LienzoQImage::modopluma(ModoPluma m) {
  modo_ = m;
  aplicarpluma();
}

void LienzoQImage::colorbrocha(Color c) {
  brocha_ = c;
  if (pintor_) pintor_->setBrush(qcolor(c));
}

void LienzoQImage::rectangulo(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1) return;
  QPainter& p = pintor();
  if (x2 - x1 > 2 && y2 - y1 > 2) p.fillRect(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2, qcolor(brocha_));
  const std::vector<Pixel> borde{{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}, {x1, y1}};
  for (size_t i = 0; i + 1 < borde.size(); ++i) {
    // Each side leaves out its end pixel, which the next side paints: every border pixel
    // is painted once, as exclusive-or needs.
    posicion_ = borde[i];
    lineaA(borde[i + 1].x, borde[i + 1].y);
  }
  if (x2 - x1 == 1 || y2 - y1 == 1) {
    posicion_ = {x1, y1};
    p.drawPoint(x1, y1);
  }
}

void LienzoQImage::moverA(int x, int y) { posicion_ = {x, y}; }

void LienzoQImage::lineaA(int x, int y) {
  if (posicion_ != Pixel{x, y}) pintor().drawLine(posicion_.x, posicion_.y, x, y);
  posicion_ = {x, y};
}

void LienzoQImage::poligono(std::span<const Pixel> puntos) {
  if (puntos.empty()) return;
  pintor().drawPolygon(qpoligono(puntos), Qt::OddEvenFill);
}

void LienzoQImage::polilinea(std::span<const Pixel> puntos) {
  if (puntos.empty()) return;
  moverA(puntos[0].x, puntos[0].y);
  for (size_t i = 1; i < puntos.size(); ++i) lineaA(puntos[i].x, puntos[i].y);
}

Tamano LienzoQImage::tamano() const { return {imagen_.width(), imagen_.height()}; }

void LienzoQImage::redimensionar(Tamano t) {
  if (t == tamano()) return;
  cerrar();
  imagen_ = QImage(t.ancho, t.alto, QImage::Format_RGB32);
  imagen_.fill(Qt::white);
}

const QImage& LienzoQImage::imagen() {
  cerrar();
  return imagen_;
}

void LienzoQImage::asignar(const QImage& otra) {
  cerrar();
  imagen_ = otra.convertToFormat(QImage::Format_RGB32);
  pluma_ = negro;
  brocha_ = blanco;
  modo_ = ModoPluma::copia;
  posicion_ = {};
}

}  // namespace vorlan
