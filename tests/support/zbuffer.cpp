// A z-buffer rendering of a model's faces, compared with the painter's picture.
#include "support/zbuffer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "support/png.h"

namespace vorlan::prueba {

namespace {

struct Plano2 {
  std::vector<double> x, y;  // the face's view points, in pixels
  double nx, ny, nz, x0, y0, z0;
};

// Depth of the face's plane under a view point.
double profundidad(const Plano2& f, double xv, double yv) {
  return f.z0 - (f.nx * (xv - f.x0) + f.ny * (yv - f.y0)) / f.nz;
}

bool dentro(const Plano2& f, double px, double py) {
  bool d = false;
  for (size_t i = 0, j = f.x.size() - 1; i < f.x.size(); j = i++)
    if ((f.y[i] > py) != (f.y[j] > py) &&
        px < f.x[j] + (f.x[i] - f.x[j]) * (py - f.y[j]) / (f.y[i] - f.y[j]))
      d = !d;
  return d;
}

double adistancia(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0) : 0;
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

ComparacionZ compararzbuffer(const Modelo& m, const Vista& v, const Raster& pintada, Color fondo,
                             const std::string& nombre) {
  // Pixel (x, y) is sampled at the point (x, y), as the raster fills it.
  const int ancho = pintada.tamano().ancho, alto = pintada.tamano().alto;
  const double mediox = ancho / 2, medioy = alto / 2;
  auto plano = [&](uint32_t cara) {
    Plano2 f;
    const RegistroCara r = m.cara(cara);
    for (uint32_t o : r.vertices) {
      f.x.push_back(v.puntosvista[o] + mediox);
      f.y.push_back(v.puntosvista[o + 1] + medioy);
    }
    const uint32_t o = r.vertices[0], no = r.normal;
    f.x0 = v.puntosvista[o], f.y0 = v.puntosvista[o + 1], f.z0 = v.puntosvista[o + 2];
    f.nx = v.normalesvista[no], f.ny = v.normalesvista[no + 1], f.nz = v.normalesvista[no + 2];
    return f;
  };
  std::vector<Plano2> caras;
  for (uint32_t c : m.indicecaras())
    if (v.normalesvista[m.cara(c).normal + 2] < 0) caras.push_back(plano(c));

  std::vector<bool> cerca(size_t(ancho) * size_t(alto), false);
  for (uint32_t c = 0; c < m.caras().cuenta(); c += 2 + uint32_t(m.cara(c).vertices.size())) {
    const Plano2 f = plano(c);
    for (size_t i = 0, j = f.x.size() - 1; i < f.x.size(); j = i++) {
      const int x1 = std::max(0, int(std::min(f.x[i], f.x[j])) - 4);
      const int x2 = std::min(ancho - 1, int(std::max(f.x[i], f.x[j])) + 4);
      const int y1 = std::max(0, int(std::min(f.y[i], f.y[j])) - 4);
      const int y2 = std::min(alto - 1, int(std::max(f.y[i], f.y[j])) + 4);
      for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
          if (adistancia(x, y, f.x[i], f.y[i], f.x[j], f.y[j]) < 2.5)
            cerca[size_t(y) * size_t(ancho) + size_t(x)] = true;
    }
  }

  ComparacionZ r;
  Raster diferencia({ancho, alto});
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x) {
      const double xv = x - mediox, yv = y - medioy;
      double z1 = std::numeric_limits<double>::infinity(), z2 = z1;
      const Plano2* primera = nullptr;
      for (const Plano2& f : caras) {
        if (!dentro(f, x, y)) continue;
        const double z = profundidad(f, xv, yv);
        if (z < z1) {
          z2 = z1, z1 = z, primera = &f;
        } else {
          z2 = std::min(z2, z);
        }
      }
      Color esperado = fondo;
      if (primera)
        esperado = {uint8_t(std::clamp(std::trunc(-255 * primera->nz), 0.0, 255.0)), 0, 0};
      const Color q = pintada.color(x, y);
      const bool salta = cerca[size_t(y) * size_t(ancho) + size_t(x)] || z2 - z1 < 0.1;
      const bool igual = q.g == esperado.g && q.b == esperado.b &&
                         std::abs(q.r - esperado.r) <= 1;  // pieces' own normals round
      if (!salta) {
        ++r.comprobados;
        if (!igual) ++r.distintos;
      }
      const Color marca =
          salta   ? Color{uint8_t(esperado.r / 2 + 64), 64, uint8_t(esperado.b / 2 + 64)}
          : igual ? esperado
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

}  // namespace vorlan::prueba
