// Zoom about a pixel, panning, framing a box, and the start scale.
#include "view/navegacion.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorlan {

bool escalavalida(double escala) {
  return escala >= escalaminima && escala <= escalamaxima;
}

namespace {

// The box's eight corners.
std::array<Punto3, 8> esquinas(const Caja& c) {
  std::array<Punto3, 8> e;
  for (size_t i = 0; i < e.size(); ++i)
    e[i] = {(i & 1) ? c.maximo.x : c.minimo.x, (i & 2) ? c.maximo.y : c.minimo.y,
            (i & 4) ? c.maximo.z : c.minimo.z};
  return e;
}

// Smallest and largest x and y of a set of points.
struct Rectangulo {
  double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
  void agregar(double x, double y) {
    x0 = std::min(x0, x), x1 = std::max(x1, x);
    y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
};

// The view x and y of the box's corners about `centro`, in double: the rotation block
// alone, as the corners lie relative to the pivot once it is there.
Rectangulo proyectada(const Matriz& a, const Caja& caja, const std::array<double, 3>& centro) {
  const auto& m = a.m;
  Rectangulo r;
  for (const Punto3& p : esquinas(caja)) {
    const double x = p.x - centro[0], y = p.y - centro[1], z = p.z - centro[2];
    r.agregar(x * m[0] + y * m[4] + z * m[8], x * m[1] + y * m[5] + z * m[9]);
  }
  return r;
}

}  // namespace

bool acercar(Vista& v, double factor, Tamano imagen, double x, double y) {
  const double nueva = v.escala * factor;
  if (!escalavalida(nueva)) return false;
  // The view point there is (x − W div 2) / escala; the translation takes up its change so
  // that the world point there stays.
  const double dx = x - imagen.ancho / 2, dy = y - imagen.alto / 2;
  v.centrox = static_cast<float>(v.centrox + dx / nueva - dx / v.escala);
  v.centroy = static_cast<float>(v.centroy + dy / nueva - dy / v.escala);
  v.escala = nueva;
  return true;
}

void desplazar(Vista& v, double dx, double dy) {
  v.centrox = static_cast<float>(v.centrox + dx / v.escala);
  v.centroy = static_cast<float>(v.centroy + dy / v.escala);
}

void encuadrar(Vista& v, const Caja& caja, Tamano imagen) {
  const std::array<double, 3> centro{(double{caja.minimo.x} + caja.maximo.x) / 2,
                                     (double{caja.minimo.y} + caja.maximo.y) / 2,
                                     (double{caja.minimo.z} + caja.maximo.z) / 2};
  v.pivote = {static_cast<float>(centro[0]), static_cast<float>(centro[1]),
              static_cast<float>(centro[2])};
  v.centrox = 0;
  v.centroy = 0;
  const Rectangulo r = proyectada(v.matrizvista, caja, centro);
  const double lado = std::max(r.x1 - r.x0, r.y1 - r.y0);
  const int menor = std::min(imagen.ancho, imagen.alto);
  if (!(lado > 0) || !std::isfinite(lado) || menor <= 0) return;
  v.escala = std::clamp(0.9 * menor / lado, escalaminima, escalamaxima);
}

bool pideencuadre(const Vista& v, const Caja& caja, Tamano imagen) {
  const auto& m = v.matrizvista.m;
  const Punto3 p = v.pivote;
  const Rectangulo r = proyectada(v.matrizvista, caja, {p.x, p.y, p.z});
  const double s = v.escala;
  const double x0 = enpixeles(r.x0 + m[12], imagen.ancho, s);
  const double x1 = enpixeles(r.x1 + m[12], imagen.ancho, s);
  const double y0 = enpixeles(r.y0 + m[13], imagen.alto, s);
  const double y1 = enpixeles(r.y1 + m[13], imagen.alto, s);
  constexpr double diminuto = 16;  // pixels
  const bool cabeencuadrito = x1 - x0 <= diminuto && y1 - y0 <= diminuto;
  const bool dentro = x0 >= 0 && y0 >= 0 && x1 <= imagen.ancho && y1 <= imagen.alto;
  return cabeencuadrito || !dentro;
}

void tamanoreal(Vista& v) {
  v.escala = 1;
  v.pivote = {};
  v.centrox = 0;
  v.centroy = 0;
  v.distancia = distanciainicial;
}

void vistadeabrir(Vista& v, const std::optional<Caja>& caja, Tamano imagen) {
  identidad(v.matrizvista);
  traslacion(v);
  if (caja && pideencuadre(v, *caja, imagen)) {
    encuadrar(v, *caja, imagen);
    traslacion(v);
  }
}

}  // namespace vorlan
