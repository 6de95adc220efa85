// A z-buffer rendering of a model's faces, compared with the painter's picture.
#include "support/zbuffer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "support/png.h"

namespace vorlan::prueba {

namespace {

double adistancia(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0) : 0;
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

ZBuffer::Plano2 ZBuffer::plano(uint32_t cara) const {
  const double mediox = tamano_.ancho / 2, medioy = tamano_.alto / 2;
  Plano2 f;
  f.cara = cara;
  const RegistroCara r = m_.cara(cara);
  for (uint32_t o : r.vertices) {
    f.x.push_back(v_.puntosvista[o] + mediox);
    f.y.push_back(v_.puntosvista[o + 1] + medioy);
  }
  const uint32_t o = r.vertices[0], no = r.normal;
  f.x0 = v_.puntosvista[o], f.y0 = v_.puntosvista[o + 1], f.z0 = v_.puntosvista[o + 2];
  f.nx = v_.normalesvista[no], f.ny = v_.normalesvista[no + 1], f.nz = v_.normalesvista[no + 2];
  return f;
}

ZBuffer::ZBuffer(const Modelo& m, const Vista& v, Tamano tamano)
    : m_(m), v_(v), tamano_(tamano), cerca_(size_t(tamano.ancho) * size_t(tamano.alto), false) {
  for (uint32_t c : m.carasvivas())
    if (v.normalesvista[m.cara(c).normal + 2] < 0) caras_.push_back(plano(c));
  const int ancho = tamano.ancho, alto = tamano.alto;
  for (uint32_t c = 0; c < m.caras().cuenta(); c += 2 + uint32_t(m.cara(c).vertices.size())) {
    if (!m.viva(c)) continue;
    const Plano2 f = plano(c);
    for (size_t i = 0, j = f.x.size() - 1; i < f.x.size(); j = i++) {
      const int x1 = std::max(0, int(std::min(f.x[i], f.x[j])) - 4);
      const int x2 = std::min(ancho - 1, int(std::max(f.x[i], f.x[j])) + 4);
      const int y1 = std::max(0, int(std::min(f.y[i], f.y[j])) - 4);
      const int y2 = std::min(alto - 1, int(std::max(f.y[i], f.y[j])) + 4);
      for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
          if (adistancia(x, y, f.x[i], f.y[i], f.x[j], f.y[j]) < 2.5)
            cerca_[size_t(y) * size_t(ancho) + size_t(x)] = true;
    }
  }
}

ZBuffer::Frente ZBuffer::frente(int x, int y) const {
  auto dentro = [&](const Plano2& f) {
    bool d = false;
    for (size_t i = 0, j = f.x.size() - 1; i < f.x.size(); j = i++)
      if ((f.y[i] > y) != (f.y[j] > y) &&
          x < f.x[j] + (f.x[i] - f.x[j]) * (y - f.y[j]) / (f.y[i] - f.y[j]))
        d = !d;
    return d;
  };
  const double xv = x - tamano_.ancho / 2, yv = y - tamano_.alto / 2;
  double z1 = std::numeric_limits<double>::infinity(), z2 = z1;
  const Plano2* primera = nullptr;
  for (const Plano2& f : caras_) {
    if (!dentro(f)) continue;
    // Depth of the face's plane under the view point.
    const double z = f.z0 - (f.nx * (xv - f.x0) + f.ny * (yv - f.y0)) / f.nz;
    if (z < z1) {
      z2 = z1, z1 = z, primera = &f;
    } else {
      z2 = std::min(z2, z);
    }
  }
  Frente r;
  r.dudoso = cerca_[size_t(y) * size_t(tamano_.ancho) + size_t(x)] || z2 - z1 < 0.1;
  if (primera) r.cara = primera->cara, r.nz = primera->nz;
  return r;
}

ComparacionZ compararzbuffer(const Modelo& m, const Vista& v, const Raster& pintada, Color fondo,
                             const std::string& nombre) {
  const int ancho = pintada.tamano().ancho, alto = pintada.tamano().alto;
  const ZBuffer z(m, v, pintada.tamano());
  ComparacionZ r;
  Raster diferencia({ancho, alto});
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x) {
      const ZBuffer::Frente f = z.frente(x, y);
      Color esperado = fondo;
      if (f.cara) esperado = {uint8_t(std::clamp(std::trunc(-255 * f.nz), 0.0, 255.0)), 0, 0};
      const Color q = pintada.color(x, y);
      const bool igual = q.g == esperado.g && q.b == esperado.b &&
                         std::abs(q.r - esperado.r) <= 1;  // pieces' own normals round
      if (!f.dudoso) {
        ++r.comprobados;
        if (!igual) ++r.distintos;
      }
      const Color marca =
          f.dudoso ? Color{uint8_t(esperado.r / 2 + 64), 64, uint8_t(esperado.b / 2 + 64)}
          : igual  ? esperado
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
