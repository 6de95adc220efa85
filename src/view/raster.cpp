// The raster: integer line drawing, scanline polygon fill, pen modes as pixel operations.
#include "view/raster.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include <tbb/parallel_for.h>

#include "model/hilos.h"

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
  trazar(a, posicion_, todo(), pluma_);
}

bool Raster::toca(const Recorte& a, const Recorte& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

Raster::Recorte Raster::todo() const {
  return {0, tamano_.ancho, 0, tamano_.alto};
}

void Raster::trazar(Pixel a, Pixel b, Recorte r, Color c) {
  r = {std::max(r.x0, 0), std::min(r.x1, tamano_.ancho), std::max(r.y0, 0),
       std::min(r.y1, tamano_.alto)};
  if (r.x0 >= r.x1 || r.y0 >= r.y1) return;
  // Every pixel of the line is worked out from its step k, with exact integer rounding:
  // menor(k) = round(k · corto / largo), carried from step to step by its remainder.
  const long dx = long{b.x} - a.x, dy = long{b.y} - a.y;
  const bool enx = std::labs(dx) >= std::labs(dy);
  const long largo = enx ? std::labs(dx) : std::labs(dy);
  const long corto = enx ? std::labs(dy) : std::labs(dx);
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  uint32_t* base = pixeles_.data();
  const long ancho = tamano_.ancho;
  const uint32_t color = rgb(c);
  // A line with both ends in the part stays in it: no pixel needs looking at twice, and the
  // next pixel is a step along the picture's rows or columns.
  if (std::min(a.x, b.x) >= r.x0 && std::max(a.x, b.x) < r.x1 && std::min(a.y, b.y) >= r.y0 &&
      std::max(a.y, b.y) < r.y1) {
    const long paso = enx ? sx : sy * ancho, pasomenor = enx ? sy * ancho : sx;
    long o = long{a.y} * ancho + a.x, resto = largo;
    for (long k = 0; k < largo; ++k) {
      if (modo_ == ModoPluma::copia)
        base[o] = opaco | color;
      else
        combinar(base + o, color, modo_);
      o += paso;
      resto += 2 * corto;
      if (resto >= 2 * largo) {
        resto -= 2 * largo;
        o += pasomenor;
      }
    }
    return;
  }
  // Else only the steps inside the picture, and inside the part painted, are visited: those
  // k in [0, largo) whose coordinate inicio + s·k lies in [bajo, alto).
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
    if (px >= r.x0 && py >= r.y0 && px < r.x1 && py < r.y1)
      combinar(base + py * ancho + px, color, modo_);
    resto += 2 * corto;
    if (resto >= 2 * largo) {
      resto -= 2 * largo;
      ++menor;
    }
  }
}

void Raster::rellenar(std::span<const Pixel> puntos, Recorte r, Color c,
                      std::vector<double>& cortes) {
  const auto [bajo, alto] =
      std::minmax_element(puntos.begin(), puntos.end(), [](Pixel a, Pixel b) { return a.y < b.y; });
  const int desde = std::max({bajo->y, 0, r.y0});
  const int hasta = std::min({alto->y, tamano_.alto - 1, r.y1 - 1});
  const double izquierda = std::max(r.x0, 0), derecha = std::min(r.x1, tamano_.ancho);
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
      if (x0 < x1) tramo(y, x0, x1, c);
    }
  }
}

void Raster::pintarpoligono(std::span<const Pixel> puntos, Recorte r, Color brocha, Color pluma,
                            std::vector<double>& cortes) {
  // All corners at one pixel: no side crosses a row and every side is empty, so only a
  // polygon of one point paints anything.
  if (puntos.size() > 1 &&
      std::all_of(puntos.begin() + 1, puntos.end(), [&](Pixel p) { return p == puntos[0]; }))
    return;
  rellenar(puntos, r, brocha, cortes);
  // The closed outline: each side leaves out its end pixel, the start of the next side.
  Pixel desde = puntos.back();
  for (const Pixel& p : puntos) {
    trazar(desde, p, r, pluma);
    desde = p;
  }
  if (puntos.size() == 1) {
    const Pixel p = puntos[0];
    if (p.x >= std::max(r.x0, 0) && p.y >= std::max(r.y0, 0) &&
        p.x < std::min(r.x1, tamano_.ancho) && p.y < std::min(r.y1, tamano_.alto))
      tramo(p.y, p.x, p.x + 1, pluma);
  }
}

void Raster::poligono(std::span<const Pixel> puntos) {
  if (puntos.empty() || pixeles_.empty()) return;
  pintarpoligono(puntos, todo(), brocha_, pluma_, cortes_);
  posicion_ = puntos.back();
}

void Raster::poligonos(const ListaPoligonos& lista) {
  if (!pixeles_.empty() && !lista.poligonos.empty()) pintarentrozos(lista);
  // The canvas ends as painting them one by one leaves it.
  for (const ListaPoligonos::Poligono& p : lista.poligonos) {
    if (p.colores) {
      brocha_ = p.brocha;
      pluma_ = p.pluma;
    }
    if (p.pinta && p.cuenta > 0 && !pixeles_.empty())
      posicion_ = lista.puntos[p.inicio + p.cuenta - 1];
  }
}

void Raster::pintarentrozos(const ListaPoligonos& lista) {
  const std::vector<ListaPoligonos::Poligono>& todos = lista.poligonos;
  const size_t n = todos.size();
  const int alto = tamano_.alto, ancho = tamano_.ancho;
  const int hilos = hilosdisponibles();
  // Runs of the list worked side by side, in order.
  const size_t trozos = std::min<size_t>(n, 8 * size_t(hilos));
  auto cadatrozo = [&](auto hacer) {
    tbb::parallel_for(size_t{0}, trozos,
                      [&](size_t t) { hacer(t, n * t / trozos, n * (t + 1) / trozos); });
  };
  // Room is kept for as many polygons as the list has room for, so that later batches ask
  // for no memory.
  marcos_.reserve(todos.capacity());
  colores_.reserve(todos.capacity());
  marcos_.resize(n);
  colores_.resize(n);
  entrozo_.resize(trozos);
  const size_t filas = size_t(alto) + 1;
  diferencias_.assign(trozos * filas, 0);

  // What each polygon reaches, and per run the rows its polygons reach, its largest
  // polygon and the last of its polygons that sets the colours.
  cadatrozo([&](size_t t, size_t desde, size_t hasta) {
    int32_t* d = diferencias_.data() + t * filas;
    Trozo& e = entrozo_[t] = {0, SIZE_MAX, {}};
    for (size_t i = desde; i < hasta; ++i) {
      const ListaPoligonos::Poligono& p = todos[i];
      e.mayor = std::max<size_t>(e.mayor, p.cuenta);
      if (p.colores) e.colores = i;
      marcos_[i] = {0, 0, 0, 0};
      if (!p.pinta || p.cuenta == 0) continue;
      const std::span<const Pixel> q = lista.puntosde(p);
      Recorte m{q[0].x, q[0].x, q[0].y, q[0].y};
      for (const Pixel& v : q.subspan(1))
        m = {std::min(m.x0, v.x), std::max(m.x1, v.x), std::min(m.y0, v.y), std::max(m.y1, v.y)};
      // The columns and rows it may paint, within the picture, the ends past the last.
      m = {std::max(m.x0, 0), std::min(m.x1, ancho - 1) + 1, std::max(m.y0, 0),
           std::min(m.y1, alto - 1) + 1};
      if (m.x0 >= m.x1 || m.y0 >= m.y1) continue;
      marcos_[i] = m;
      ++d[m.y0];
      --d[m.y1];
    }
  });
  // Each run's colours at its start, and the largest polygon.
  size_t mayor = 0;
  std::pair<Color, Color> actuales{brocha_, pluma_};
  for (Trozo& e : entrozo_) {
    mayor = std::max(mayor, e.mayor);
    e.inicio = actuales;
    if (e.colores != SIZE_MAX) actuales = {todos[e.colores].brocha, todos[e.colores].pluma};
  }
  cadatrozo([&](size_t t, size_t desde, size_t hasta) {
    std::pair<Color, Color> c = entrozo_[t].inicio;
    for (size_t i = desde; i < hasta; ++i) {
      if (todos[i].colores) c = {todos[i].brocha, todos[i].pluma};
      colores_[i] = c;
    }
  });

  // Bands of rows of about the same work, a row costing one plus the polygons that reach
  // it; a band heavier than that is cut into columns too.
  carga_.assign(size_t(alto), 1);
  int64_t llegan = 0, total = 0;
  for (int y = 0; y < alto; ++y) {
    for (size_t t = 0; t < trozos; ++t) llegan += diferencias_[t * filas + size_t(y)];
    carga_[size_t(y)] += llegan;
    total += carga_[size_t(y)];
  }
  const int64_t partes = hilos == 1 || n < 64 ? 1 : 4 * int64_t(hilos);
  bandas_.assign(1, 0);
  int64_t hecha = 0;
  for (int y = 0; y < alto; ++y) {
    hecha += carga_[size_t(y)];
    if (hecha * partes >= total * int64_t(bandas_.size()) && y + 1 < alto) bandas_.push_back(y + 1);
  }
  bandas_.push_back(alto);
  const size_t nb = bandas_.size() - 1;
  cachos_.clear();
  for (size_t b = 0; b < nb; ++b) {
    int64_t peso = 0;
    for (int y = bandas_[b]; y < bandas_[b + 1]; ++y) peso += carga_[size_t(y)];
    const int columnas = int(
        std::clamp<int64_t>(peso * partes / std::max<int64_t>(total, 1), 1, std::min(16, ancho)));
    for (int c = 0; c < columnas; ++c)
      cachos_.push_back(
          {int(b), {ancho * c / columnas, ancho * (c + 1) / columnas, bandas_[b], bandas_[b + 1]}});
  }
  if (cortescachos_.size() < cachos_.size()) cortescachos_.resize(cachos_.size());
  for (std::vector<double>& c : cortescachos_) c.reserve(mayor);

  // What the polygons of each run of `tira` reach, so that a part skips the runs that reach
  // nothing of it.
  const size_t tiras = (n + tira - 1) / tira;
  alcances_.reserve((todos.capacity() + tira - 1) / tira);
  alcances_.resize(tiras);
  tbb::parallel_for(size_t{0}, tiras, [&](size_t j) {
    Recorte a{ancho, 0, alto, 0};
    for (size_t i = j * tira; i < std::min(n, (j + 1) * tira); ++i)
      if (marcos_[i].y0 < marcos_[i].y1)
        a = {std::min(a.x0, marcos_[i].x0), std::max(a.x1, marcos_[i].x1),
             std::min(a.y0, marcos_[i].y0), std::max(a.y1, marcos_[i].y1)};
    alcances_[j] = a;
  });
  // One part to a task, so that threads that finish early take over the rest.
  tbb::parallel_for(
      tbb::blocked_range<size_t>(0, cachos_.size(), 1),
      [&](const tbb::blocked_range<size_t>& partes) {
        for (size_t k = partes.begin(); k < partes.end(); ++k) pintarparte(lista, k);
      },
      tbb::simple_partitioner());
}

void Raster::pintarparte(const ListaPoligonos& lista, size_t k) {
  const std::vector<ListaPoligonos::Poligono>& todos = lista.poligonos;
  const size_t n = todos.size();
  const Recorte r = cachos_[k].recorte;
  std::vector<double>& cortes = cortescachos_[k];
  for (size_t j = 0; j < alcances_.size(); ++j) {
    if (!toca(alcances_[j], r)) continue;
    for (size_t i = j * tira; i < std::min(n, (j + 1) * tira); ++i)
      if (toca(marcos_[i], r))
        pintarpoligono(lista.puntosde(todos[i]), r, colores_[i].first, colores_[i].second, cortes);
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
