// The QImage canvas: integer line raster with pen modes, QPainter polygons.
#include "app/lienzoqimage.h"

#include <QPolygon>
#include <algorithm>
#include <cstdlib>

namespace vorlan {

namespace {

QColor qcolor(Color c) {
  return QColor(c.r, c.g, c.b);
}

uint32_t rgb(Color c) {
  return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
}

void combinar(uint32_t* p, uint32_t color, ModoPluma modo) {
  switch (modo) {
    case ModoPluma::copia:
      *p = 0xff000000u | color;
      break;
    case ModoPluma::xor_:
      *p = 0xff000000u | ((*p ^ color) & 0xffffffu);
      break;
    case ModoPluma::notxor:
      *p = 0xff000000u | (~(*p ^ color) & 0xffffffu);
      break;
  }
}

}  // namespace

LienzoQImage::LienzoQImage(Tamano t) : imagen_(t.ancho, t.alto, QImage::Format_RGB32) {
  imagen_.fill(Qt::white);
}

LienzoQImage::~LienzoQImage() {
  cerrar();
}

QPainter& LienzoQImage::pintor() {
  if (!pintor_) {
    pintor_ = std::make_unique<QPainter>(&imagen_);
    pintor_->setRenderHint(QPainter::Antialiasing, false);
  }
  QPen pen(qcolor(pluma_), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setCosmetic(true);
  pintor_->setPen(pen);
  pintor_->setBrush(qcolor(brocha_));
  return *pintor_;
}

void LienzoQImage::cerrar() {
  pintor_.reset();
}

void LienzoQImage::aplicar(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= imagen_.width() || y >= imagen_.height()) return;
  combinar(reinterpret_cast<uint32_t*>(imagen_.scanLine(y)) + x, rgb(c), modo_);
}

void LienzoQImage::colorpluma(Color c) {
  pluma_ = c;
}
void LienzoQImage::modopluma(ModoPluma m) {
  modo_ = m;
}
void LienzoQImage::colorbrocha(Color c) {
  brocha_ = c;
}

void LienzoQImage::rectangulo(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1 || imagen_.isNull()) return;
  cerrar();
  const int x0 = std::max(x1, 0), xf = std::min(x2, imagen_.width());
  const int y0 = std::max(y1, 0), yf = std::min(y2, imagen_.height());
  if (x0 >= xf || y0 >= yf) return;
  if (modo_ == ModoPluma::copia) {
    // The common case, the background of every frame: whole rows at a time.
    for (int y = y0; y < yf; ++y) {
      auto* fila = reinterpret_cast<uint32_t*>(imagen_.scanLine(y));
      const bool bordey = y == y1 || y == y2 - 1;
      std::fill(fila + x0, fila + xf, 0xff000000u | rgb(bordey ? pluma_ : brocha_));
      if (x1 == x0) fila[x1] = 0xff000000u | rgb(pluma_);
      if (x2 == xf) fila[x2 - 1] = 0xff000000u | rgb(pluma_);
    }
    return;
  }
  for (int y = y0; y < yf; ++y) {
    const bool bordey = y == y1 || y == y2 - 1;
    for (int x = x0; x < xf; ++x)
      aplicar(x, y, bordey || x == x1 || x == x2 - 1 ? pluma_ : brocha_);
  }
}

void LienzoQImage::moverA(int x, int y) {
  posicion_ = {x, y};
}

void LienzoQImage::lineaA(int x, int y) {
  const Pixel a = posicion_;
  posicion_ = {x, y};
  if (imagen_.isNull()) return;
  cerrar();
  // Every pixel of the line is worked out from its own step k, with exact integer
  // rounding, so that only the steps inside the picture need to be visited.
  const long dx = long{x} - a.x, dy = long{y} - a.y;
  const bool enx = std::labs(dx) >= std::labs(dy);
  const long largo = enx ? std::labs(dx) : std::labs(dy);
  const long corto = enx ? std::labs(dy) : std::labs(dx);
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  const long inicio = enx ? a.x : a.y, lado = enx ? imagen_.width() : imagen_.height();
  const int sl = enx ? sx : sy;
  // Steps k in [0, largo) whose major coordinate inicio + sl·k lies in [0, lado).
  long kmin = 0, kmax = largo;
  if (sl > 0) {
    kmin = std::max(kmin, -inicio);
    kmax = std::min(kmax, lado - inicio);
  } else {
    kmin = std::max(kmin, inicio - lado + 1);
    kmax = std::min(kmax, inicio + 1);
  }
  if (kmin >= kmax) return;
  // menor(k) = round(k · corto / largo), carried from step to step by its remainder.
  long menor = (2 * kmin * corto + largo) / (2 * largo);
  long resto = 2 * kmin * corto + largo - menor * 2 * largo;
  auto* base = reinterpret_cast<uint32_t*>(imagen_.bits());
  const long paso = imagen_.bytesPerLine() / 4, ancho = imagen_.width(), alto = imagen_.height();
  const uint32_t color = rgb(pluma_);
  for (long k = kmin; k < kmax; ++k) {
    const long px = enx ? a.x + sx * k : a.x + sx * menor;
    const long py = enx ? a.y + sy * menor : a.y + sy * k;
    if (px >= 0 && py >= 0 && px < ancho && py < alto)
      combinar(base + py * paso + px, color, modo_);
    resto += 2 * corto;
    if (resto >= 2 * largo) {
      resto -= 2 * largo;
      ++menor;
    }
  }
}

void LienzoQImage::poligono(std::span<const Pixel> puntos) {
  if (puntos.empty() || imagen_.isNull()) return;
  QPolygon p(static_cast<int>(puntos.size()));
  for (size_t i = 0; i < puntos.size(); ++i)
    p.setPoint(static_cast<int>(i), puntos[i].x, puntos[i].y);
  QPainter& pintor = this->pintor();
  pintor.setCompositionMode(QPainter::CompositionMode_SourceOver);
  pintor.drawPolygon(p, Qt::OddEvenFill);
}

void LienzoQImage::polilinea(std::span<const Pixel> puntos) {
  if (puntos.empty()) return;
  moverA(puntos[0].x, puntos[0].y);
  for (size_t i = 1; i < puntos.size(); ++i) lineaA(puntos[i].x, puntos[i].y);
}

Tamano LienzoQImage::tamano() const {
  return {imagen_.width(), imagen_.height()};
}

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
