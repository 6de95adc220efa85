// Outlines clipped by the figures painted over them, through the Clipper library, each
// against only the figures that reach it.
#include "view/visibles.h"

#include <tbb/parallel_for.h>
#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorlan {

namespace {

namespace cl = ClipperLib;

// Clipper works in integers: 1/65536 of a pixel. Pictures of up to 16384 pixels keep within
// the range of its fast arithmetic; points beyond take its wider one.
constexpr double escala = 65536;

cl::IntPoint entero(PuntoImagen p) {
  return {cl::cInt(std::llround(saturada(p.x) * escala)),
          cl::cInt(std::llround(saturada(p.y) * escala))};
}

PuntoImagen deentero(const cl::IntPoint& p) {
  return {double(p.X) / escala, double(p.Y) / escala};
}

struct Marco {
  cl::cInt x0, y0, x1, y1;
  bool toca(const Marco& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

Marco marcode(const cl::Path& p) {
  Marco m{p[0].X, p[0].Y, p[0].X, p[0].Y};
  for (const cl::IntPoint& q : p)
    m = {std::min(m.x0, q.X), std::min(m.y0, q.Y), std::max(m.x1, q.X), std::max(m.y1, q.Y)};
  return m;
}

// The box as a polygon that turns the way the insides turn, or the other way.
cl::Path caja(const Marco& m, bool comointerior) {
  cl::Path p{{m.x0, m.y0}, {m.x1, m.y0}, {m.x1, m.y1}, {m.x0, m.y1}};
  if (cl::Orientation(p) != comointerior) cl::ReversePath(p);
  return p;
}

// A polygon that turns one way at every corner and goes round once covers by the even-odd
// rule what it covers by any rule.
bool convexo(const cl::Path& p) {
  const size_t n = p.size();
  int signo = 0, cambios = 0;
  for (size_t i = 0; i < n; ++i) {
    const cl::IntPoint a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
    const double giro =
        double(b.X - a.X) * double(c.Y - b.Y) - double(b.Y - a.Y) * double(c.X - b.X);
    const int s = (giro > 0) - (giro < 0);
    if (s != 0 && signo != 0 && s != signo) return false;
    if (s != 0) signo = s;
    if ((b.X - a.X > 0) != (c.X - b.X > 0)) ++cambios;
  }
  return cambios <= 2;
}

// The inside of a filled figure by the even-odd rule, as polygons that all turn the same
// way round their insides, so that many of them together cover their union by the non-zero
// rule. It is grown by a hair, everything within 1/1024 of a pixel of it, so that it covers
// its own border: an edge that an earlier figure shares with it is then written once, with
// the later figure's outline, which paints over it.
cl::Paths interior(cl::Path p) {
  if (std::fabs(cl::Area(p)) == 0) return {};
  cl::Paths partes;
  if (convexo(p)) {
    if (!cl::Orientation(p)) cl::ReversePath(p);
    partes.push_back(std::move(p));
  } else {
    cl::SimplifyPolygon(p, partes, cl::pftEvenOdd);
  }
  constexpr double pelo = escala / 1024;
  cl::ClipperOffset crecer(2, pelo / 4);
  crecer.AddPaths(partes, cl::jtRound, cl::etClosedPolygon);
  crecer.Execute(partes, pelo);
  return partes;
}

// The figures that cover, found by the cells of a grid over the picture.
class Rejilla {
 public:
  Rejilla(const std::vector<Marco>& marcos, Marco todo, size_t cuantos) : marcos_(marcos) {
    const double area = double(todo.x1 - todo.x0) * double(todo.y1 - todo.y0);
    lado_ = std::max<cl::cInt>(cl::cInt(std::sqrt(area / double(std::max<size_t>(cuantos, 1)))) * 2,
                               cl::cInt(4 * escala));
    origen_ = todo;
    columnas_ = size_t((todo.x1 - todo.x0) / lado_ + 1);
    filas_ = size_t((todo.y1 - todo.y0) / lado_ + 1);
    celdas_.resize(columnas_ * filas_);
  }
  // Figures are added in painting order, so each cell lists them in that order.
  void agregar(uint32_t i) {
    const Marco& m = marcos_[i];
    for (size_t f = fila(m.y0); f <= fila(m.y1); ++f)
      for (size_t c = columna(m.x0); c <= columna(m.x1); ++c)
        celdas_[f * columnas_ + c].push_back(i);
  }
  // The figures after `desde` that reach `m`, each once: in the cell of the corner where
  // the two boxes start to overlap.
  template <typename F>
  void despues(uint32_t desde, const Marco& m, F hacer) const {
    for (size_t f = fila(m.y0); f <= fila(m.y1); ++f)
      for (size_t c = columna(m.x0); c <= columna(m.x1); ++c) {
        const std::vector<uint32_t>& celda = celdas_[f * columnas_ + c];
        for (auto k = std::upper_bound(celda.begin(), celda.end(), desde); k != celda.end(); ++k) {
          const Marco& o = marcos_[*k];
          if (o.toca(m) && fila(std::max(o.y0, m.y0)) == f && columna(std::max(o.x0, m.x0)) == c)
            hacer(*k);
        }
      }
  }

 private:
  size_t columna(cl::cInt x) const {
    return size_t(std::clamp<cl::cInt>((x - origen_.x0) / lado_, 0, cl::cInt(columnas_) - 1));
  }
  size_t fila(cl::cInt y) const {
    return size_t(std::clamp<cl::cInt>((y - origen_.y0) / lado_, 0, cl::cInt(filas_) - 1));
  }

  const std::vector<Marco>& marcos_;
  Marco origen_;
  cl::cInt lado_;
  size_t columnas_, filas_;
  std::vector<std::vector<uint32_t>> celdas_;
};

// The figures of a drawing in Clipper's terms, and what of each one's line shows.
class Recorte {
 public:
  explicit Recorte(const Dibujo& dibujo)
      : dibujo_(dibujo),
        n_(dibujo.cuenta()),
        todo_{0, 0, cl::cInt(dibujo.tamano().ancho * escala),
              cl::cInt(dibujo.tamano().alto * escala)},
        caminos_(n_),
        interiores_(n_),
        marcos_(n_),
        rejilla_(marcos_, todo_, n_) {
    tbb::parallel_for(size_t{0}, n_, [&](size_t i) {
      const Figura f = dibujo.figura(i);
      if (f.puntos.empty()) return;
      cl::Path& c = caminos_[i];
      for (const PuntoImagen& p : f.puntos) c.push_back(entero(p));
      marcos_[i] = marcode(c);
      if (f.cerrada && f.estilo.relleno) interiores_[i] = interior(c);
      if (f.cerrada) c.push_back(c.front());
    });
    for (uint32_t i = 0; i < n_; ++i)
      if (!interiores_[i].empty() && marcos_[i].toca(todo_)) rejilla_.agregar(i);
  }

  // Figure i's line less what the figures after it cover and what lies outside the
  // picture; nothing when the figure shows no line. `entera` when nothing of it goes.
  cl::Paths cortar(size_t i, bool& entera) const {
    const Figura f = dibujo_.figura(i);
    const Marco& m = marcos_[i];
    const bool traza =
        f.estilo.linea && !(f.cerrada && f.estilo.relleno == f.estilo.linea) && f.puntos.size() > 1;
    if (!traza || !m.toca(todo_)) return {};
    cl::Clipper clipper;
    bool tapado = false;
    rejilla_.despues(uint32_t(i), m, [&](uint32_t j) {
      clipper.AddPaths(interiores_[j], cl::ptClip, true);
      tapado = true;
    });
    // Outside the picture, as far as the line reaches: a box round both with the picture
    // cut out of it.
    const bool fuera = m.x0 < todo_.x0 || m.y0 < todo_.y0 || m.x1 > todo_.x1 || m.y1 > todo_.y1;
    entera = !tapado && !fuera;
    if (entera) return {};
    if (fuera) {
      const Marco a{std::min(m.x0, todo_.x0) - 1, std::min(m.y0, todo_.y0) - 1,
                    std::max(m.x1, todo_.x1) + 1, std::max(m.y1, todo_.y1) + 1};
      clipper.AddPath(caja(a, true), cl::ptClip, true);
      clipper.AddPath(caja(todo_, false), cl::ptClip, true);
    }
    clipper.AddPath(caminos_[i], cl::ptSubject, false);
    cl::PolyTree arbol;
    clipper.Execute(cl::ctDifference, arbol, cl::pftNonZero, cl::pftNonZero);
    cl::Paths partes;
    cl::OpenPathsFromPolyTree(arbol, partes);
    return partes;
  }

 private:
  const Dibujo& dibujo_;
  size_t n_;
  Marco todo_;
  std::vector<cl::Path> caminos_;      // each figure's points, a polygon's closed again
  std::vector<cl::Paths> interiores_;  // what each filled figure covers
  std::vector<Marco> marcos_;
  Rejilla rejilla_;
};

}  // namespace

void escribirvisibles(const Dibujo& dibujo, LienzoVectorial& destino) {
  const size_t n = dibujo.cuenta();
  const Recorte recorte(dibujo);
  std::vector<cl::Paths> partes(n);
  std::vector<uint8_t> enteras(n);
  tbb::parallel_for(size_t{0}, n, [&](size_t i) {
    bool entera = false;
    partes[i] = recorte.cortar(i, entera);
    enteras[i] = entera;
  });
  // A line that nothing covers keeps its own points; the parts of the others come back
  // from Clipper's integers.
  std::vector<PuntoImagen> puntos;
  std::vector<std::pair<size_t, size_t>> tramos;  // each part's points
  std::vector<std::optional<Color>> colores;
  auto parte = [&](std::optional<Color> color) {
    tramos.push_back({puntos.size(), 0});
    colores.push_back(color);
  };
  for (size_t i = 0; i < n; ++i) {
    const Figura f = dibujo.figura(i);
    if (enteras[i]) {
      parte(f.estilo.linea);
      puntos.insert(puntos.end(), f.puntos.begin(), f.puntos.end());
      if (f.cerrada) puntos.push_back(f.puntos.front());
      tramos.back().second = puntos.size() - tramos.back().first;
    }
    for (const cl::Path& p : partes[i]) {
      if (p.size() < 2) continue;
      parte(f.estilo.linea);
      for (const cl::IntPoint& q : p) puntos.push_back(deentero(q));
      tramos.back().second = p.size();
    }
  }
  std::vector<Figura> lineas(tramos.size());
  for (size_t k = 0; k < tramos.size(); ++k)
    lineas[k] = {std::span(puntos).subspan(tramos[k].first, tramos[k].second),
                 false,
                 {std::nullopt, colores[k]}};
  destino.figuras(lineas);
}

}  // namespace vorlan
