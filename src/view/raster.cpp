// The raster: integer line drawing, scanline polygon fill, pen modes as pixel operations.
#include "view/raster.h"

#include <algorithm>
#include <atomic>
#include <cassert>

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

Recorte Raster::todo() const {
  return {0, tamano_.ancho, 0, tamano_.alto};
}

void Raster::punto(int x, int y, uint32_t color) {
  uint32_t* p = pixeles_.data() + size_t(y) * size_t(tamano_.ancho) + size_t(x);
  if (modo_ == ModoPluma::copia)
    *p = opaco | color;
  else
    combinar(p, color, modo_);
}

void Raster::trazar(Pixel a, Pixel b, Recorte r, Color c) {
  const uint32_t color = rgb(c);
  pixelesdelinea(a, b, dentrode(r, tamano_), [&](int x, int y) { punto(x, y, color); });
}

void Raster::pintarpoligono(std::span<const Pixel> puntos, Recorte r, Color brocha, Color pluma,
                            std::vector<double>& cortes) {
  const uint32_t color = rgb(pluma);
  pixelesdecara(
      puntos, dentrode(r, tamano_), cortes,
      [&](int y, int x0, int x1) { tramo(y, x0, x1, brocha); },
      [&](int x, int y) { punto(x, y, color); });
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

void Raster::calcar(const Calco& calco) {
  const size_t ancho = size_t(std::min(tamano_.ancho, calco.tamano.ancho));
  const size_t alto = size_t(std::min(tamano_.alto, calco.tamano.alto));
  tbb::parallel_for(size_t{0}, alto, [&](size_t y) {
    const uint32_t* desde = calco.pixeles.data() + y * size_t(calco.tamano.ancho);
    uint32_t* hacia = pixeles_.data() + y * size_t(tamano_.ancho);
    for (size_t x = 0; x < ancho; ++x)
      if (desde[x] != 0) hacia[x] = desde[x];
  });
  brocha_ = calco.brocha;
  pluma_ = calco.pluma;
}

void Raster::lineas(std::span<const Segmento> segmentos) {
  if (segmentos.empty()) return;
  posicion_ = segmentos.back().hasta;
  if (pixeles_.empty()) return;
  // Every pixel is opaque, so each mode is an exclusive-or with a constant or a store of one:
  // done atomically, the lines may be drawn in any order on any thread.
  const uint32_t color = rgb(pluma_);
  const uint32_t mascara = modo_ == ModoPluma::xor_ ? color : ~color & 0xffffffu;
  uint32_t* base = pixeles_.data();
  const size_t ancho = size_t(tamano_.ancho);
  const Recorte r = todo();
  using Rango = tbb::blocked_range<size_t>;
  tbb::parallel_for(Rango(0, segmentos.size(), 512), [&](const Rango& rango) {
    for (size_t i = rango.begin(); i < rango.end(); ++i)
      pixelesdelinea(segmentos[i].desde, segmentos[i].hasta, r, [&](int x, int y) {
        std::atomic_ref<uint32_t> p(base[size_t(y) * ancho + size_t(x)]);
        if (modo_ == ModoPluma::copia)
          p.store(opaco | color, std::memory_order_relaxed);
        else
          p.fetch_xor(mascara, std::memory_order_relaxed);
      });
  });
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
