// The visible lines of a picture against a plain count: each line sampled finely, a sample
// kept where the picture holds it and no later filled figure does, by the even-odd rule or
// within 1/1024 of a pixel of its edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "view/dibujo.h"
#include "view/visibles.h"

namespace vorlan {
namespace {

double largo(std::span<const PuntoImagen> l) {
  double s = 0;
  for (size_t i = 1; i < l.size(); ++i) s += std::hypot(l[i].x - l[i - 1].x, l[i].y - l[i - 1].y);
  return s;
}

bool tapa(PuntoImagen q, std::span<const PuntoImagen> p) {
  bool d = false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    const PuntoImagen a = p[j], b = p[i];
    if ((b.y > q.y) != (a.y > q.y) && q.x < a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y)) d = !d;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t =
        std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    if (std::hypot(q.x - a.x - t * dx, q.y - a.y - t * dy) < 1.0 / 1024) return true;
  }
  return d;
}

// The length of each colour's visible lines.
std::map<uint8_t, double> largos(const Dibujo& visibles) {
  std::map<uint8_t, double> l;
  for (size_t i = 0; i < visibles.cuenta(); ++i) {
    const Figura f = visibles.figura(i);
    EXPECT_FALSE(f.cerrada || f.estilo.relleno) << "lines without fills";
    l[f.estilo.linea->r] += largo(f.puntos);
  }
  return l;
}

struct Muestreo {
  double largo = 0;
  int cambios = 0;  // times a line goes from seen to hidden or back
};

// Figure i's line sampled: what of it shows over the figures after it.
Muestreo muestrear(const Dibujo& d, size_t i) {
  const Figura f = d.figura(i);
  std::vector<PuntoImagen> l(f.puntos.begin(), f.puntos.end());
  if (f.cerrada) l.push_back(l.front());
  constexpr double paso = 0.005;
  Muestreo m;
  bool antes = false;
  for (size_t k = 1; k < l.size(); ++k) {
    const double n = std::ceil(largo(std::span(l).subspan(k - 1, 2)) / paso);
    for (double s = 0.5; s < n; ++s) {
      const PuntoImagen q{l[k - 1].x + (l[k].x - l[k - 1].x) * s / n,
                          l[k - 1].y + (l[k].y - l[k - 1].y) * s / n};
      bool ve = q.x > 0 && q.y > 0 && q.x < d.tamano().ancho && q.y < d.tamano().alto;
      for (size_t j = i + 1; j < d.cuenta() && ve; ++j) {
        const Figura g = d.figura(j);
        ve = !(g.cerrada && g.estilo.relleno && tapa(q, g.puntos));
      }
      m.largo += ve ? largo(std::span(l).subspan(k - 1, 2)) / n : 0;
      m.cambios += ve != antes;
      antes = ve;
    }
  }
  return m;
}

// Triangles, quadrilaterals, stars and other polygons that cross themselves, filled or
// not, some outlined in their own colour, and open lines, partly out of the picture; every
// figure's line in a colour of its own.
TEST(Visibles, CadaLineaComoSuMuestreo) {
  for (unsigned semilla = 1; semilla <= 4; ++semilla) {
    std::mt19937 azar(semilla);
    auto coordenada = [&](double a, double b) {
      return std::uniform_real_distribution<double>(a, b)(azar);
    };
    Dibujo d({100, 80});
    std::vector<std::vector<PuntoImagen>> puntos(40);
    std::vector<Figura> figuras;
    for (size_t i = 0; i < puntos.size(); ++i) {
      const unsigned tipo = azar() % 5;
      const size_t n = tipo == 0 ? 2 + azar() % 3 : tipo == 1 ? 3 : tipo == 2 ? 4 : 5 + azar() % 3;
      for (size_t k = 0; k < n; ++k)
        puntos[i].push_back({coordenada(-20, 120), coordenada(-20, 100)});
      const Color linea{uint8_t(i), 0, 100};
      Estilo estilo{Color{240, 240, 240}, linea};
      if (azar() % 8 == 0) estilo.relleno.reset();
      if (azar() % 8 == 0) estilo.relleno = linea;
      figuras.push_back({puntos[i], tipo != 0, tipo == 0 ? Estilo{std::nullopt, linea} : estilo});
    }
    d.figuras(figuras);
    Dibujo visibles({100, 80});
    escribirvisibles(d, visibles);
    std::map<uint8_t, double> hechos = largos(visibles);
    for (size_t i = 0; i < d.cuenta(); ++i) {
      const Figura f = d.figura(i);
      const Muestreo m =
          f.cerrada && f.estilo.relleno == f.estilo.linea ? Muestreo{} : muestrear(d, i);
      EXPECT_NEAR(hechos[uint8_t(i)], m.largo, 0.02 + 0.02 * m.cambios)
          << "seed " << semilla << ", figure " << i;
    }
    // In painting order.
    for (size_t i = 1; i < visibles.cuenta(); ++i)
      EXPECT_LE(visibles.figura(i - 1).estilo.linea->r, visibles.figura(i).estilo.linea->r);
  }
}

TEST(Visibles, UnaAristaCompartidaSaleUnaVezYLoQueNadaTapaConservaSusPuntos) {
  Dibujo d({100, 80});
  d.colorbrocha({240, 240, 240});
  d.colorpluma({240, 240, 240});
  d.rectangulo(0, 0, 100, 80);  // the background, outlined in its own colour
  d.colorpluma(negro);
  const Pixel a[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}},
              b[] = {{30, 10}, {50, 10}, {50, 30}, {30, 30}};
  d.poligono(a);
  d.poligono(b);
  d.colorpluma({1, 0, 0});
  const PuntoImagen linea[] = {{60.123456, 5.5}, {95.654321, 70.25}};
  d.polilineaexacta(linea);
  Dibujo visibles({100, 80});
  escribirvisibles(d, visibles);
  const std::map<uint8_t, double> l = largos(visibles);
  EXPECT_EQ(l.size(), 2u) << "the background shows no line";
  EXPECT_NEAR(l.at(0), 7 * 20, 0.05) << "the two squares' seven edges, each once";
  const Figura ultima = visibles.figura(visibles.cuenta() - 1);
  EXPECT_EQ(std::vector(ultima.puntos.begin(), ultima.puntos.end()),
            std::vector(std::begin(linea), std::end(linea)));
}

}  // namespace
}  // namespace vorlan
