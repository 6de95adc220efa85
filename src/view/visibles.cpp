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

}  // namespace

void escribirvisibles(const Dibujo& dibujo, LienzoVectorial& destino) {
  const size_t n = dibujo.cuenta();
  const Tamano t = dibujo.tamano();
  const Marco todo{0, 0, cl::cInt(t.ancho * escala), cl::cInt(t.alto * escala)};
  std::vector<cl::Path> caminos(n);
  std::vector<cl::Paths> interiores(n);
  std::vector<Marco> marcos(n);
  tbb::parallel_for(size_t{0}, n, [&](size_t i) {
    const Figura f = dibujo.figura(i);
    if (f.puntos.empty()) return;
    cl::Path& c = caminos[i];
    for (const PuntoImagen& p : f.puntos) c.push_back(entero(p));
    marcos[i] = marcode(c);
    if (f.cerrada && f.estilo.relleno) interiores[i] = interior(c);
    if (f.cerrada) c.push_back(c.front());
  });
  Rejilla rejilla(marcos, todo, n);
  for (uint32_t i = 0; i < n; ++i)
    if (!interiores[i].empty() && marcos[i].toca(todo)) rejilla.agregar(i);

  // Each line's visible parts, side by side; a line that nothing covers keeps its points.
  std::vector<cl::Paths> partes(n);
  std::vector<uint8_t> entera(n);
  tbb::parallel_for(size_t{0}, n, [&](size_t i) {
    const Figura f = dibujo.figura(i);
    const bool traza =
        f.estilo.linea && !(f.cerrada && f.estilo.relleno == f.estilo.linea) && f.puntos.size() > 1;
    if (!traza || !marcos[i].toca(todo)) return;
    const Marco& m = marcos[i];
    cl::Clipper clipper;
    bool tapado = false;
    rejilla.despues(uint32_t(i), m, [&](uint32_t j) {
      clipper.AddPaths(interiores[j], cl::ptClip, true);
      tapado = true;
    });
    // Outside the picture, as far as the line reaches: a box round both with the picture
    // cut out of it.
    const bool fuera = m.x0 < todo.x0 || m.y0 < todo.y0 || m.x1 > todo.x1 || m.y1 > todo.y1;
    if (!tapado && !fuera) return void(entera[i] = true);
    if (fuera) {
      const Marco a{std::min(m.x0, todo.x0) - 1, std::min(m.y0, todo.y0) - 1,
                    std::max(m.x1, todo.x1) + 1, std::max(m.y1, todo.y1) + 1};
      clipper.AddPath(caja(a, true), cl::ptClip, true);
      clipper.AddPath(caja(todo, false), cl::ptClip, true);
    }
    clipper.AddPath(caminos[i], cl::ptSubject, false);
    cl::PolyTree arbol;
    clipper.Execute(cl::ctDifference, arbol, cl::pftNonZero, cl::pftNonZero);
    cl::OpenPathsFromPolyTree(arbol, partes[i]);
  });

  std::vector<PuntoImagen> puntos;
  struct Parte {
    size_t inicio, cuenta;
    std::optional<Color> color;
  };
  std::vector<Parte> hechas;
  for (size_t i = 0; i < n; ++i) {
    const Figura f = dibujo.figura(i);
    auto parte = [&](auto desde, auto hasta) {
      hechas.push_back({puntos.size(), size_t(hasta - desde), f.estilo.linea});
      puntos.insert(puntos.end(), desde, hasta);
    };
    if (entera[i]) {
      parte(f.puntos.begin(), f.puntos.end());
      if (f.cerrada) puntos.push_back(f.puntos.front()), ++hechas.back().cuenta;
    }
    for (const cl::Path& p : partes[i]) {
      if (p.size() < 2) continue;
      std::vector<PuntoImagen> q(p.size());
      std::transform(p.begin(), p.end(), q.begin(), deentero);
      parte(q.begin(), q.end());
    }
  }
  std::vector<Figura> lineas(hechas.size());
  for (size_t k = 0; k < hechas.size(); ++k)
    lineas[k] = {std::span(puntos).subspan(hechas[k].inicio, hechas[k].cuenta),
                 false,
                 {std::nullopt, hechas[k].color}};
  destino.figuras(lineas);
}

}  // namespace vorlan
