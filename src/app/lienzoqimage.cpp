// The QImage canvas: integer line raster, scanline polygon fill, pen modes as pixel ops.
#include "app/lienzoqimage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vorlan {

namespace {

uint32_t rgb(Color c) { return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b; }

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

void LienzoQImage::colorpluma(Color c) { pluma_ = c; }
void LienzoQImage::modopluma(ModoPluma m) { modo_ = m; }
void LienzoQImage::colorbrocha(Color c) { brocha_ = c; }

void LienzoQImage::tramo(int y, int x0, int x1, Color c) {
  auto* fila = reinterpret_cast<uint32_t*>(imagen_.scanLine(y));
  if (modo_ == ModoPluma::copia) {
    std::fill(fila + x0, fila + x1, 0xff000000u | rgb(c));
    return;
  }
  for (int x = x0; x < x1; ++x) combinar(fila + x, rgb(c), modo_);
}

void LienzoQImage::rectangulo(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const int x0 = std::max(x1, 0), xf = std::min(x2, imagen_.width());
  const int y0 = std::max(y1, 0), yf = std::min(y2, imagen_.height());
  if (x0 >= xf || y0 >= yf) return;
  for (int y = y0; y < yf; ++y) {
    if (y == y1 || y == y2 - 1) {
      tramo(y, x0, xf, pluma_);
      continue;
    }
    // The border's two pixels of this row with the pen, the inside with the brush.
    const int dentro0 = std::max(x1 + 1, x0), dentro1 = std::min(x2 - 1, xf);
    if (x1 == x0) tramo(y, x1, x1 + 1, pluma_);
    if (dentro0 < dentro1) tramo(y, dentro0, dentro1, brocha_);
    if (x2 == xf && x2 - 1 > x1) tramo(y, x2 - 1, x2, pluma_);
  }
}

void LienzoQImage::moverA(int x, int y) { posicion_ = {x, y}; }

void LienzoQImage::lineaA(int x, int y) {
  const Pixel a = posicion_;
  posicion_ = {x, y};
  if (imagen_.isNull()) return;
  // Every pixel of the line is worked out from its step k, with exact integer rounding,
  // so that only the steps inside the picture need to be visited.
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
    if (px >= 0 && py >= 0 && px < ancho && py < alto) combinar(base + py * paso + px, color, modo_);
    resto += 2 * corto;
    if (resto >= 2 * largo) {
      resto -= 2 * largo;
      ++menor;
    }
  }
}

void LienzoQImage::rellenar(std::span<const Pixel> puntos) {
  const auto [bajo, alto] = std::minmax_element(
      puntos.begin(), puntos.end(), [](Pixel a, Pixel b) { return a.y < b.y; });
  const int y0 = std::max(bajo->y, 0), y1 = std::min(alto->y, imagen_.height() - 1);
  const double ancho = imagen_.width();
  for (int y = y0; y <= y1; ++y) {
    const double centro = y + 0.5;
    cortes_.clear();
    for (size_t i = 0, j = puntos.size() - 1; i < puntos.size(); j = i++) {
      const Pixel a = puntos[j], b = puntos[i];
      if ((a.y <= centro) != (b.y <= centro))
        cortes_.push_back(a.x + (centro - a.y) * (b.x - a.x) / double(b.y - a.y));
    }
    std::sort(cortes_.begin(), cortes_.end());
    // Pixel x is inside when its centre x + 0.5 lies in [entrada, salida).
    for (size_t k = 0; k + 1 < cortes_.size(); k += 2) {
      const int x0 = int(std::clamp(std::ceil(cortes_[k] - 0.5), 0.0, ancho));
      const int x1 = int(std::clamp(std::ceil(cortes_[k + 1] - 0.5), 0.0, ancho));
      if (x0 < x1) tramo(y, x0, x1, brocha_);
    }
  }
}

void LienzoQImage::poligono(std::span<const Pixel> puntos) {
  if (puntos.empty() || imagen_.isNull()) return;
  rellenar(puntos);
  // The closed outline: each side leaves out its end pixel, the start of the next side.
  moverA(puntos.back().x, puntos.back().y);
  for (const Pixel& p : puntos) lineaA(p.x, p.y);
  if (puntos.size() == 1) {
    const Pixel p = puntos[0];
    if (p.x >= 0 && p.y >= 0 && p.x < imagen_.width() && p.y < imagen_.height())
      tramo(p.y, p.x, p.x + 1, pluma_);
  }
}

void LienzoQImage::polilinea(std::span<const Pixel> puntos) {
  if (puntos.empty()) return;
  moverA(puntos[0].x, puntos[0].y);
  for (size_t i = 1; i < puntos.size(); ++i) lineaA(puntos[i].x, puntos[i].y);
}

Tamano LienzoQImage::tamano() const { return {imagen_.width(), imagen_.height()}; }

void LienzoQImage::redimensionar(Tamano t) {
  if (t == tamano()) return;
  imagen_ = QImage(t.ancho, t.alto, QImage::Format_RGB32);
  imagen_.fill(Qt::white);
}

void LienzoQImage::asignar(const QImage& otra) {
  imagen_ = otra.convertToFormat(QImage::Format_RGB32);
  pluma_ = negro;
  brocha_ = blanco;
  modo_ = ModoPluma::copia;
  posicion_ = {};
}

}  // namespace vorlan
