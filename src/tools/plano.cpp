// Axes, marker and pixel picking of the drawing plane.
#include "tools/plano.h"

#include <cmath>

#include "view/trespuntos.h"

namespace vorlan {

namespace {

struct Vector {
  double x, y, z;
};

Vector doble(Punto3 p) {
  return {p.x, p.y, p.z};
}
double punto(Vector a, Vector b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A finite float point, or nothing when a coordinate overflows or is not a number.
std::optional<Punto3> sifinito(Vector v) {
  const Punto3 p{static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return std::nullopt;
  return p;
}

// The world directions of the view's x, y and z axes: the columns of the rotation block.
struct Columnas {
  Vector c0, c1, c2;
};

Columnas columnas(const Matriz& a) {
  const auto& m = a.m;
  return {{m[0], m[4], m[8]}, {m[1], m[5], m[9]}, {m[2], m[6], m[10]}};
}

// The view x and y at the corner of the pixel (z left 0); also records the picture size
// for later pixel conversions.
Vector centrado(Vista& vista, Tamano imagen, int x, int y) {
  vista.anchoimagen = imagen.ancho;
  vista.altoimagen = imagen.alto;
  return {devista(x, imagen.ancho, vista.escala), devista(y, imagen.alto, vista.escala), 0};
}

}  // namespace

Triedro ejesdelplano(const PlanoDibujo& plano) {
  return ejesdenormal(plano.normalplano);
}

void colocarmarca(PlanoDibujo& plano, Punto3 origen) {
  const Triedro t = ejesdelplano(plano);
  const Vector o = doble(origen), ex = doble(t.ejex), ey = doble(t.ejey), en = doble(t.normal);
  for (size_t i = 0; i < marcabase.size(); ++i) {
    const Vector b = doble(marcabase[i]);
    plano.marcaplano[i] = {static_cast<float>(o.x + b.x * ex.x + b.y * ey.x + b.z * en.x),
                           static_cast<float>(o.y + b.x * ex.y + b.y * ey.y + b.z * en.y),
                           static_cast<float>(o.z + b.x * ex.z + b.y * ey.z + b.z * en.z)};
  }
}

bool cambiarplano(PlanoDibujo& plano, Punto3 origen, Punto3 puntox, Punto3 puntoy) {
  const std::optional<NormalTres> n = normaldetres(origen, puntox, puntoy);
  if (!n) return false;
  const float constante = static_cast<float>(punto(doble(n->cruz), doble(puntox)) / n->largo);
  if (!std::isfinite(constante)) return false;
  plano.normalplano = n->unitaria();
  plano.constanteplano = constante;
  plano.origenplano = origen;
  colocarmarca(plano, origen);
  return true;
}

void transformarmarca(PlanoDibujo& plano, const Vista& vista) {
  for (size_t i = 0; i < plano.marcaplano.size(); ++i)
    plano.marcavista[i] = avista(vista, plano.marcaplano[i]);
}

void dibujarmarca(const PlanoDibujo& plano, Lienzo& imagen1, const Vista& vista) {
  constexpr std::array<int, 9> orden{0, 1, 2, 1, 3, 5, 6, 5, 4};
  std::array<Pixel, orden.size()> trazo;
  for (size_t i = 0; i < orden.size(); ++i) {
    const Punto3 v = plano.marcavista[orden[i]];
    trazo[i] = apantalla(vista, v.x, v.y);
  }
  imagen1.colorpluma(azul);
  imagen1.modopluma(ModoPluma::copia);
  imagen1.polilinea(trazo);
}

Punto3 puntomascercano(const PlanoDibujo& plano, Punto3 p) {
  const Vector n = doble(plano.normalplano), q = doble(p);
  const double d = punto(n, q) - plano.constanteplano;
  return {static_cast<float>(q.x - d * n.x), static_cast<float>(q.y - d * n.y),
          static_cast<float>(q.z - d * n.z)};
}

std::optional<Punto3> puntoenplano(Vista& vista, const PlanoDibujo& plano, Tamano imagen, int x,
                                   int y) {
  const Vector c = centrado(vista, imagen, x, y);
  const auto [c0, c1, c2] = columnas(vista.matrizvista);
  const Vector n = doble(plano.normalplano);
  const double denominador = punto(n, c2);
  if (denominador == 0) return std::nullopt;
  // The view point less the translation, turned back into the world about the pivot:
  // p = pivote + a·c0 + b·c1 + z·c2, with z along the line of sight to the plane.
  const auto& m = vista.matrizvista.m;
  const double a = c.x - m[12], b = c.y - m[13];
  const Vector enpantalla{a * c0.x + b * c1.x, a * c0.y + b * c1.y, a * c0.z + b * c1.z};
  const Vector pivote = doble(vista.pivote);
  const double z = (plano.constanteplano - punto(n, pivote) - punto(n, enpantalla)) / denominador;
  return sifinito({enpantalla.x + z * c2.x + pivote.x, enpantalla.y + z * c2.y + pivote.y,
                   enpantalla.z + z * c2.z + pivote.z});
}

std::optional<Punto3> puntovistaenplano(Vista& vista, const PlanoDibujo& plano, Tamano imagen,
                                        int x, int y) {
  const Vector c = centrado(vista, imagen, x, y);
  const auto [c0, c1, c2] = columnas(vista.matrizvista);
  const Vector n = doble(plano.normalplano);
  const Vector nv{punto(n, c0), punto(n, c1), punto(n, c2)};
  if (nv.z == 0) return std::nullopt;
  const auto& m = vista.matrizvista.m;
  const Vector o{double{plano.origenplano.x} - vista.pivote.x,
                 double{plano.origenplano.y} - vista.pivote.y,
                 double{plano.origenplano.z} - vista.pivote.z};
  const Vector ov{o.x * m[0] + o.y * m[4] + o.z * m[8] + m[12],
                  o.x * m[1] + o.y * m[5] + o.z * m[9] + m[13],
                  o.x * m[2] + o.y * m[6] + o.z * m[10] + m[14]};
  const double z = (punto(nv, ov) - c.x * nv.x - c.y * nv.y) / nv.z;
  return sifinito({c.x, c.y, z});
}

}  // namespace vorlan
