// A z-buffer rendering of a model's faces, compared with the painter's picture.
#include "support/zbuffer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "support/png.h"

namespace vorlan::prueba {

namespace {

// Renders the model's faces a second way and counts where the painter's picture disagrees. The
// ZBuffer constructor projects the faces turned to the viewer into these, marks pixels near edges
// as doubtful, then keeps the two nearest depths at each pixel to settle the front face and spot
// near ties. Both public comparisons build a ZBuffer and hand `comparar` the expected colours: one
// shades the front face, the other reads a second picture.
struct Plano2 {
  uint32_t cara;
  std::vector<double> x, y;  // the face's view points, in pixels
  double nx, ny, nz, x0, y0, z0;
};

// Depth of the face's plane under a view point.
double profundidad(const Plano2& f, double xv, double yv) {
  // Solves the plane's equation for z, so `nz` must not be 0; the constructor asks this just of
  // faces where it is negative. With normal (0.6, 0, -0.8) through (0, 0, 10), xv = 4 gives 10 +
  // 2.4 / 0.8 = 13.
  return f.z0 - (f.nx * (xv - f.x0) + f.ny * (yv - f.y0)) / f.nz;
}

bool dentro(const Plano2& f, double px, double py) {
  bool d = false;
  // Each edge crossed to the right of the point flips the answer. Using > for both ends counts a
  // corner at the point's height once where the outline passes through it, and skips level edges,
  // which would divide by 0.
  for (size_t i = 0, j = f.x.size() - 1; i < f.x.size(); j = i++)
    if ((f.y[i] > py) != (f.y[j] > py) &&
        px < f.x[j] + (f.x[i] - f.x[j]) * (py - f.y[j]) / (f.y[i] - f.y[j]))
      d = !d;
  return d;
}

// The square of a point's distance to a segment.
double adistancia2(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0) : 0;
  const double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
  return ex * ex + ey * ey;
}

// Counts the pixels not skipped and those among them where the picture differs from
// `esperado`; when some do, writes the picture and the expected one, with the differing
// pixels in green and the skipped ones dimmed.
ComparacionZ comparar(const Raster& pintada, const ZBuffer& z,
                      const std::function<Color(int, int)>& esperado, const std::string& nombre) {
  const int ancho = pintada.tamano().ancho, alto = pintada.tamano().alto;
  ComparacionZ r;
  Raster diferencia({ancho, alto});
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x) {
      const bool salta = z.frente(x, y).dudoso;
      const Color e = esperado(x, y), q = pintada.color(x, y);
      const bool igual =
          q.g == e.g && q.b == e.b && std::abs(q.r - e.r) <= 1;  // pieces' own normals round
      if (!salta) {
        ++r.comprobados;
        if (!igual) ++r.distintos;
        if (e.r > 0 && e.g == 0 && e.b == 0) ++r.sombreados;
      }
      const Color marca =
          salta   ? Color{uint8_t(e.r / 2 + 64), uint8_t(e.g / 2 + 64), uint8_t(e.b / 2 + 64)}
          : igual ? e
                  : lima;
      diferencia.colorpluma(marca);
      diferencia.colorbrocha(marca);
      diferencia.rectangulo(x, y, x + 1, y + 1);
    }
  if (r.distintos > 0) {
    guardarpng(pintada, nombre + ".out.png");
    guardarpng(diferencia, nombre + ".diff.png");
  }
  return r;
}

}  // namespace

ZBuffer::ZBuffer(const Modelo& m, const Vista& v, Tamano tamano,
                 std::span<const ListaReales* const> otros)
    : tamano_(tamano), frentes_(size_t(tamano.ancho) * size_t(tamano.alto)) {
  const int ancho = tamano.ancho, alto = tamano.alto;
  const double mediox = ancho / 2, medioy = alto / 2;
  auto plano = [&](uint32_t cara, const ListaReales& puntos) {
    Plano2 f;
    f.cara = cara;
    const RegistroCara r = m.cara(cara);
    for (uint32_t o : r.vertices) {
      f.x.push_back(puntos[o] + mediox);
      f.y.push_back(puntos[o + 1] + medioy);
    }
    // The plane comes from the view even when `puntos` is another list, which lends just its x and
    // y for the edges.
    const uint32_t o = r.vertices[0], no = r.normal;
    f.x0 = v.puntosvista[o], f.y0 = v.puntosvista[o + 1], f.z0 = v.puntosvista[o + 2];
    f.nx = v.normalesvista[no], f.ny = v.normalesvista[no + 1], f.nz = v.normalesvista[no + 2];
    return f;
  };
  std::vector<Plano2> caras;
  for (uint32_t c : m.carasvivas())
    if (v.normalesvista[m.cara(c).normal + 2] < 0) caras.push_back(plano(c, v.puntosvista));

  // Near the edges of the faces there are and of their pieces.
  std::vector<const ListaReales*> listas{&v.puntosvista};
  listas.insert(listas.end(), otros.begin(), otros.end());
  for (uint32_t c = 0; c < m.caras().cuenta(); c += 2 + uint32_t(m.cara(c).vertices.size())) {
    if (!m.viva(c)) continue;
    for (const ListaReales* puntos : listas) {
      const Plano2 f = plano(c, *puntos);
      for (size_t i = 0, j = f.x.size() - 1; i < f.x.size(); j = i++) {
        // int() can cut off almost a pixel, so a margin of 4 leaves at least 3 around the edge,
        // enough for the 2.5 tested below.
        const int x1 = std::max(0, int(std::min(f.x[i], f.x[j])) - 4);
        const int x2 = std::min(ancho - 1, int(std::max(f.x[i], f.x[j])) + 4);
        const int y1 = std::max(0, int(std::min(f.y[i], f.y[j])) - 4);
        const int y2 = std::min(alto - 1, int(std::max(f.y[i], f.y[j])) + 4);
        for (int y = y1; y <= y2; ++y)
          for (int x = x1; x <= x2; ++x)
            if (adistancia2(x, y, f.x[i], f.y[i], f.x[j], f.y[j]) < 2.5 * 2.5)
              frentes_[size_t(y) * size_t(ancho) + size_t(x)].dudoso = true;
      }
    }
  }
  // The two nearest depths at each pixel, face by face over the pixels of its box.
  const size_t n = frentes_.size();
  std::vector<double> z1(n, std::numeric_limits<double>::infinity()), z2 = z1;
  std::vector<const Plano2*> primera(n, nullptr);
  for (const Plano2& f : caras) {
    const auto [xmin, xmax] = std::minmax_element(f.x.begin(), f.x.end());
    const auto [ymin, ymax] = std::minmax_element(f.y.begin(), f.y.end());
    const int x1 = std::max(0, int(std::floor(*xmin))), x2 = std::min(ancho - 1, int(*xmax) + 1);
    const int y1 = std::max(0, int(std::floor(*ymin))), y2 = std::min(alto - 1, int(*ymax) + 1);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        if (!dentro(f, x, y)) continue;
        const size_t i = size_t(y) * size_t(ancho) + size_t(x);
        const double z = profundidad(f, x - mediox, y - medioy);
        if (z < z1[i]) {
          // The old nearest depth must move to z2 before it is overwritten. Depths 12, 10 and
          // 10.05 leave z1 = 10 and z2 = 10.05; an exact tie keeps the earlier face and leaves
          // both equal.
          z2[i] = z1[i], z1[i] = z, primera[i] = &f;
        } else {
          z2[i] = std::min(z2[i], z);
        }
      }
  }
  for (size_t i = 0; i < n; ++i) {
    if (primera[i]) frentes_[i].cara = primera[i]->cara, frentes_[i].nz = primera[i]->nz;
    // With one face z2 is still infinite and the gap too. With none, infinity minus infinity is
    // NaN, which is not below 0.1, so plain background is not made doubtful here.
    if (z2[i] - z1[i] < 0.1) frentes_[i].dudoso = true;
  }
}

ComparacionZ compararzbuffer(const Modelo& m, const Vista& v, const Raster& pintada, Color fondo,
                             const std::string& nombre) {
  const ZBuffer z(m, v, pintada.tamano());
  return comparar(
      pintada, z,
      [&](int x, int y) {
        const ZBuffer::Frente& f = z.frente(x, y);
        if (!f.cara) return fondo;
        // Cut, not rounded: nz = -0.5 gives 127.5 and so 127. The clamp keeps a normal slightly
        // longer than 1 within what uint8_t holds.
        return Color{uint8_t(std::clamp(std::trunc(-255 * f.nz), 0.0, 255.0)), 0, 0};
      },
      nombre);
}

ComparacionZ compararlejosdearistas(const Modelo& m, const Vista& v, const Raster& pintada,
                                    const Raster& otra, const std::string& nombre,
                                    std::span<const ListaReales* const> otros) {
  // Here the z-buffer just decides which pixels to skip; the colours come from `otra`, read at
  // every pixel of `pintada`, so it must be as large.
  const ZBuffer z(m, v, pintada.tamano(), otros);
  return comparar(
      pintada, z, [&](int x, int y) { return otra.color(x, y); }, nombre);
}

}  // namespace vorlan::prueba
