// The raster: integer line drawing, scanline polygon fill, pen modes as pixel operations.
#include "view/raster.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

namespace vorlan {

namespace {

constexpr uint32_t opaco = 0xff000000u;

uint32_t rgb(Color c) {
  return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
}

void combinar(uint32_t* p, uint32_t color, ModoPluma modo) {
  switch (modo) {
    case ModoPluma::copia:
      *p = opaco | color;
      break;
    case ModoPluma::xor_:
      *p = opaco | ((*p ^ color) & 0xffffffu);
      break;
    case ModoPluma::notxor:
      *p = opaco | (~(*p ^ color) & 0xffffffu);
      break;
  }
}

}  // namespace

Raster::Raster(Tamano t) {
  redimensionar(t);
}

void Raster::colorpluma(Color c) {
  pluma_ = c;
}
void Raster::modopluma(ModoPluma m) {
  modo_ = m;
}
void Raster::colorbrocha(Color c) {
  brocha_ = c;
}

void Raster::tramo(int y, int x0, int x1, Color c) {
  uint32_t* fila = pixeles_.data() + size_t(y) * size_t(tamano_.ancho);
  if (modo_ == ModoPluma::copia) {
    std::fill(fila + x0, fila + x1, opaco | rgb(c));
    return;
  }
  for (int x = x0; x < x1; ++x) combinar(fila + x, rgb(c), modo_);
}

void Raster::rectangulo(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const int x0 = std::max(x1, 0), xf = std::min(x2, tamano_.ancho);
  const int y0 = std::max(y1, 0), yf = std::min(y2, tamano_.alto);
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

void Raster::moverA(int x, int y) {
  posicion_ = {x, y};
}

void Raster::lineaA(int x, int y) {
  const Pixel a = posicion_;
  posicion_ = {x, y};
  if (pixeles_.empty()) return;
  // Every pixel of the line is worked out from its step k, with exact integer rounding,
  // so that only the steps inside the picture need to be visited.
  const long dx = long{x} - a.x, dy = long{y} - a.y;
  const bool enx = std::labs(dx) >= std::labs(dy);
  const long largo = enx ? std::labs(dx) : std::labs(dy);
  const long corto = enx ? std::labs(dy) : std::labs(dx);
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  const long inicio = enx ? a.x : a.y, lado = enx ? tamano_.ancho : tamano_.alto;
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
  uint32_t* base = pixeles_.data();
  const long ancho = tamano_.ancho, alto = tamano_.alto;
  const uint32_t color = rgb(pluma_);
  for (long k = kmin; k < kmax; ++k) {
    const long px = enx ? a.x + sx * k : a.x + sx * menor;
    const long py = enx ? a.y + sy * menor : a.y + sy * k;
    if (px >= 0 && py >= 0 && px < ancho && py < alto)
      combinar(base + py * ancho + px, color, modo_);
    resto += 2 * corto;
    if (resto >= 2 * largo) {
      resto -= 2 * largo;
      ++menor;
    }
  }
}

void Raster::rellenar(std::span<const Pixel> puntos) {
  const auto [bajo, alto] =
      std::minmax_element(puntos.begin(), puntos.end(), [](Pixel a, Pixel b) { return a.y < b.y; });
  const int y0 = std::max(bajo->y, 0), y1 = std::min(alto->y, tamano_.alto - 1);
  const double ancho = tamano_.ancho;
  for (int y = y0; y <= y1; ++y) {
    // Pixel (x, y) stands for the point (x, y), as it does for lines, so that a fill meets
    // its own outline and a face thinner than a pixel leaves no gap between the two.
    const double fila = y;
    cortes_.clear();
    for (size_t i = 0, j = puntos.size() - 1; i < puntos.size(); j = i++) {
      const Pixel a = puntos[j], b = puntos[i];
      if ((a.y <= fila) != (b.y <= fila))
        cortes_.push_back(a.x + (fila - a.y) * (b.x - a.x) / double(b.y - a.y));
    }
    std::sort(cortes_.begin(), cortes_.end());
    // Pixel x is inside when x lies in [entrada, salida).
    for (size_t k = 0; k + 1 < cortes_.size(); k += 2) {
      const int x0 = int(std::clamp(std::ceil(cortes_[k]), 0.0, ancho));
      const int x1 = int(std::clamp(std::ceil(cortes_[k + 1]), 0.0, ancho));
      if (x0 < x1) tramo(y, x0, x1, brocha_);
    }
  }
}

void Raster::poligono(std::span<const Pixel> puntos) {
  if (puntos.empty() || pixeles_.empty()) return;
  rellenar(puntos);
  // The closed outline: each side leaves out its end pixel, the start of the next side.
  moverA(puntos.back().x, puntos.back().y);
  for (const Pixel& p : puntos) lineaA(p.x, p.y);
  if (puntos.size() == 1) {
    const Pixel p = puntos[0];
    if (p.x >= 0 && p.y >= 0 && p.x < tamano_.ancho && p.y < tamano_.alto)
      tramo(p.y, p.x, p.x + 1, pluma_);
  }
}

void Raster::polilinea(std::span<const Pixel> puntos) {
  if (puntos.empty()) return;
  moverA(puntos[0].x, puntos[0].y);
  for (size_t i = 1; i < puntos.size(); ++i) lineaA(puntos[i].x, puntos[i].y);
}

void Raster::redimensionar(Tamano t) {
  if (t == tamano_) return;
  tamano_ = {std::max(t.ancho, 0), std::max(t.alto, 0)};
  pixeles_.assign(size_t(tamano_.ancho) * size_t(tamano_.alto), opaco | rgb(blanco));
}

void Raster::asignar(const Raster& otro) {
  tamano_ = otro.tamano_;
  pixeles_ = otro.pixeles_;
  pluma_ = negro;
  brocha_ = blanco;
  modo_ = ModoPluma::copia;
  posicion_ = {};
}

Color Raster::color(int x, int y) const {
  assert(x >= 0 && y >= 0 && x < tamano_.ancho && y < tamano_.alto);
  const uint32_t p = pixeles_[size_t(y) * size_t(tamano_.ancho) + size_t(x)];
  return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
}

}  // namespace vorlan
