// Moves, turns, mirrors and scales as maps of points in double.
#include "view/afin.h"

#include <cmath>
#include <numbers>

#include "view/trespuntos.h"

namespace vorlan {

namespace {

using Vector = std::array<double, 3>;

Vector doble(Punto3 p) {
  return {p.x, p.y, p.z};
}

double largo(const Vector& v) {
  return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// cos and sin of an angle in degrees, those of whole quarter turns exact.
std::array<double, 2> cosenoyseno(double grados) {
  // fmod keeps the sign of its first operand, so a negative remainder is moved up a turn: −450
  // gives −90, then 270, and takes the exact {0, -1}.
  double g = std::fmod(grados, 360.0);
  if (g < 0) g += 360.0;
  if (g == 0) return {1, 0};
  if (g == 90) return {0, 1};
  if (g == 180) return {-1, 0};
  if (g == 270) return {0, -1};
  // Nearer to 0 the radians keep more of their digits.
  const double r = (g > 180 ? g - 360 : g) * std::numbers::pi / 180;
  return {std::cos(r), std::sin(r)};
}

}  // namespace

// Works in double on the offset from the centre and rounds to float once, at the end; with no
// translation the centre maps to itself.
Punto3 Afin::aplicar(Punto3 p) const {
  const Vector q = {double{p.x} - centro[0], double{p.y} - centro[1], double{p.z} - centro[2]};
  std::array<float, 3> r;
  for (int i = 0; i < 3; ++i)
    r[i] = static_cast<float>(centro[i] + (m[i][0] * q[0] + m[i][1] * q[1] + m[i][2] * q[2]) +
                              traslado[i]);
  return {r[0], r[1], r[2]};
}

Afin desplazamiento(Punto3 d) {
  Afin a;
  a.traslado = doble(d);
  return a;
}

std::variant<Afin, Negativa> giro(Punto3 punto, Punto3 direccion, double grados) {
  const Vector d = doble(direccion);
  const double l = largo(d);
  // Written so that a NaN length is refused along with zero; an infinite one would make NaN
  // components in the division below.
  if (!(l > 0) || !std::isfinite(l))
    return Negativa{"La dirección del eje no puede ser nula", "Eje inválido"};
  const Vector e = {d[0] / l, d[1] / l, d[2] / l};
  const auto [c, s] = cosenoyseno(grados);
  // Rodrigues: c I + s [e]× + (1 − c) e eᵀ.
  const std::array<Vector, 3> cruz{{{0, -e[2], e[1]}, {e[2], 0, -e[0]}, {-e[1], e[0], 0}}};
  Afin a;
  a.centro = doble(punto);
  // The formula needs e of length 1. About z by 90 degrees, c = 0 and s = 1 give rows (0, −1, 0),
  // (1, 0, 0), (0, 0, 1), taking (1, 0, 0) to (0, 1, 0).
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      a.m[i][j] = (i == j ? c : 0) + s * cruz[i][j] + (1 - c) * e[i] * e[j];
  return a;
}

std::variant<Afin, Negativa> reflexion(Punto3 a, Punto3 b, Punto3 c) {
  const std::optional<NormalTres> n = normaldetres(a, b, c);
  if (!n) return Negativa{"Los tres puntos no definen un plano", "Plano inválido"};
  const double l = largo(n->doble);
  const Vector u = {n->doble[0] / l, n->doble[1] / l, n->doble[2] / l};
  // I − 2 u uᵀ.
  Afin r;
  // Any point of the plane would do as centre, since the mirror leaves them all in place. The sign
  // of u cancels in the product, so the order of the three points does not matter.
  r.centro = doble(a);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = (i == j ? 1 : 0) - 2 * u[i] * u[j];
  r.invierte = true;
  return r;
}

std::variant<Afin, Negativa> escalado(Punto3 centro, double factor) {
  if (factor == 0) return Negativa{"El factor no puede ser cero", "Factor inválido"};
  Afin a;
  a.centro = doble(centro);
  a.m = {{{factor, 0, 0}, {0, factor, 0}, {0, 0, factor}}};
  // The determinant is factor³, so a negative factor reverses orientation as a mirror does.
  a.invierte = factor < 0;
  return a;
}

}  // namespace vorlan
