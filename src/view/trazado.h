// The pixels that a line and a polygon's fill cover: one rule for every back end that sets them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <span>
#include <vector>

#include "view/lienzo.h"

namespace vorlan {

// A part of a picture: columns x0 … x1 − 1 of rows y0 … y1 − 1.
struct Recorte {
  int x0, x1, y0, y1;
};

inline bool toca(const Recorte& a, const Recorte& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// The part of `a` within `b`.
inline Recorte comun(Recorte a, Recorte b) {
  return {std::max(a.x0, b.x0), std::min(a.x1, b.x1), std::max(a.y0, b.y0), std::min(a.y1, b.y1)};
}

// The part of `r` within a picture of this size.
inline Recorte dentrode(Recorte r, Tamano t) {
  return comun(r, {0, t.ancho, 0, t.alto});
}

// Calls punto(x, y) for each pixel of the line from a to b, its end pixel left out, that
// lies in `r` (a part within the picture), in the order of the line.
template <typename Punto>
void pixelesdelinea(Pixel a, Pixel b, Recorte r, Punto&& punto) {
  if (r.x0 >= r.x1 || r.y0 >= r.y1) return;
  // Every pixel of the line is worked out from its step k, with exact integer rounding:
  // menor(k) = round(k · corto / largo), carried from step to step by its remainder.
  const long dx = long{b.x} - a.x, dy = long{b.y} - a.y;
  const bool enx = std::labs(dx) >= std::labs(dy);
  const long largo = enx ? std::labs(dx) : std::labs(dy);
  const long corto = enx ? std::labs(dy) : std::labs(dx);
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  // A line with both ends in the part stays in it: no pixel needs looking at twice.
  if (std::min(a.x, b.x) >= r.x0 && std::max(a.x, b.x) < r.x1 && std::min(a.y, b.y) >= r.y0 &&
      std::max(a.y, b.y) < r.y1) {
    int x = a.x, y = a.y;
    long resto = largo;
    for (long k = 0; k < largo; ++k) {
      punto(x, y);
      (enx ? x : y) += enx ? sx : sy;
      resto += 2 * corto;
      if (resto >= 2 * largo) {
        resto -= 2 * largo;
        (enx ? y : x) += enx ? sy : sx;
      }
    }
    return;
  }
  // Else only the steps inside the part are visited: those k in [0, largo) whose coordinate
  // inicio + s·k lies in [bajo, alto).
  long kmin = 0, kmax = largo;
  auto acotar = [&](long inicio, int s, long bajo, long alto) {
    if (s > 0) {
      kmin = std::max(kmin, bajo - inicio);
      kmax = std::min(kmax, alto - inicio);
    } else {
      kmin = std::max(kmin, inicio - alto + 1);
      kmax = std::min(kmax, inicio - bajo + 1);
    }
  };
  if (enx)
    acotar(a.x, sx, r.x0, r.x1);
  else
    acotar(a.y, sy, r.y0, r.y1);
  // menor grows with k: the steps whose other coordinate is in range start at the first step
  // at which menor reaches a value (while nothing can overflow).
  constexpr long cota = long{1} << 28;
  const long inicio = enx ? a.y : a.x, bajo = enx ? r.y0 : r.x0, alto = enx ? r.y1 : r.x1;
  const int s = enx ? sy : sx;
  if (corto > 0 && largo < cota && std::labs(inicio) < cota && alto < cota) {
    auto primerpaso = [&](long m) {
      if (m <= 0) return long{0};
      return (2 * largo * m - largo + 2 * corto - 1) / (2 * corto);
    };
    kmin = std::max(kmin, primerpaso(s > 0 ? bajo - inicio : inicio - alto + 1));
    kmax = std::min(kmax, primerpaso(s > 0 ? alto - inicio : inicio - bajo + 1));
  }
  if (kmin >= kmax) return;
  long menor = (2 * kmin * corto + largo) / (2 * largo);
  long resto = 2 * kmin * corto + largo - menor * 2 * largo;
  for (long k = kmin; k < kmax; ++k) {
    const long px = enx ? a.x + sx * k : a.x + sx * menor;
    const long py = enx ? a.y + sy * menor : a.y + sy * k;
    if (px >= r.x0 && py >= r.y0 && px < r.x1 && py < r.y1) punto(int(px), int(py));
    resto += 2 * corto;
    if (resto >= 2 * largo) {
      resto -= 2 * largo;
      ++menor;
    }
  }
}

// Calls tramo(y, x0, x1) for the pixels x0 … x1 − 1 of row y inside the polygon by the
// even-odd rule, within `r` (a part within the picture): the pixels (x, y) whose point
// (x, y) it holds, on the same grid as the lines. `cortes` is scratch for polygons of many
// sides.
template <typename Tramo>
void pixelesdepoligono(std::span<const Pixel> puntos, Recorte r, std::vector<double>& cortes,
                       Tramo&& tramo) {
  const auto [bajo, alto] =
      std::minmax_element(puntos.begin(), puntos.end(), [](Pixel a, Pixel b) { return a.y < b.y; });
  const int desde = std::max(bajo->y, r.y0);
  const int hasta = std::min(alto->y, r.y1 - 1);
  const double izquierda = r.x0, derecha = r.x1;
  // A row has at most as many crossings as the polygon has sides; a small polygon's fit here.
  double pocos[16];
  double* x = pocos;
  if (puntos.size() > std::size(pocos)) {
    cortes.resize(puntos.size());
    x = cortes.data();
  }
  for (int y = desde; y <= hasta; ++y) {
    // Pixel (x, y) stands for the point (x, y), as it does for lines, so that a fill meets
    // its own outline and a face thinner than a pixel leaves no gap between the two.
    const double fila = y;
    size_t m = 0;
    for (size_t i = 0, j = puntos.size() - 1; i < puntos.size(); j = i++) {
      const Pixel a = puntos[j], b = puntos[i];
      if ((a.y <= fila) != (b.y <= fila))
        x[m++] = a.x + (fila - a.y) * (b.x - a.x) / double(b.y - a.y);
    }
    if (m == 2) {
      if (x[1] < x[0]) std::swap(x[0], x[1]);
    } else {
      std::sort(x, x + m);
    }
    // Pixel x is inside when x lies in [entrada, salida).
    for (size_t k = 0; k + 1 < m; k += 2) {
      const int x0 = int(std::clamp(std::ceil(x[k]), izquierda, derecha));
      const int x1 = int(std::clamp(std::ceil(x[k + 1]), izquierda, derecha));
      if (x0 < x1) tramo(y, x0, x1);
    }
  }
}

// Every pixel of a polygon as the canvas paints it: relleno(y, x0, x1) for the runs of its
// inside, then contorno(x, y) for its closed outline, each side without its end pixel (the
// start of the next), within `r`. All corners at one pixel paint nothing, unless the polygon
// is that one point, which its outline then takes.
template <typename Relleno, typename Contorno>
void pixelesdecara(std::span<const Pixel> puntos, Recorte r, std::vector<double>& cortes,
                   Relleno&& relleno, Contorno&& contorno) {
  if (puntos.empty()) return;
  if (puntos.size() > 1 &&
      std::all_of(puntos.begin() + 1, puntos.end(), [&](Pixel p) { return p == puntos[0]; }))
    return;
  pixelesdepoligono(puntos, r, cortes, relleno);
  Pixel desde = puntos.back();
  for (const Pixel& p : puntos) {
    pixelesdelinea(desde, p, r, contorno);
    desde = p;
  }
  if (puntos.size() == 1) {
    const Pixel p = puntos[0];
    if (p.x >= r.x0 && p.y >= r.y0 && p.x < r.x1 && p.y < r.y1) contorno(p.x, p.y);
  }
}

}  // namespace vorlan
