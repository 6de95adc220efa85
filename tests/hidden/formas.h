// Random faces in random planes for the tests of this folder: convex ones, and stars, U and C
// shapes and notched walls.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "hidden/arbol.h"
#include "model/modelo.h"
#include "model/punto3.h"

namespace vorlan::prueba {

// Two unit axes square to a random unit normal.
struct Ejes {
  double ax, ay, az, bx, by, bz;
};

inline Ejes ejesalazar(std::mt19937& azar) {
  std::uniform_real_distribution<double> u(-1, 1);
  double nx, ny, nz, largo;
  do {
    nx = u(azar), ny = u(azar), nz = u(azar);
    largo = std::sqrt(nx * nx + ny * ny + nz * nz);
  } while (largo < 0.2 || largo > 1);
  nx /= largo, ny /= largo, nz /= largo;
  double ax = -ny, ay = nx, az = 0;
  if (std::fabs(nz) > 0.9) ax = 0, ay = -nz, az = ny;
  const double la = std::sqrt(ax * ax + ay * ay + az * az);
  ax /= la, ay /= la, az /= la;
  return {ax, ay, az, ny * az - nz * ay, nz * ax - nx * az, nx * ay - ny * ax};
}

using Contorno = std::vector<std::array<double, 2>>;

// The outline, in model units along the two axes, placed around a centre; its winding, and
// so its facing, is random.
inline std::vector<Punto3> colocar(std::mt19937& azar, const Ejes& e, Punto3 centro,
                                   const Contorno& contorno) {
  std::vector<Punto3> p;
  for (const auto& [ca, cb] : contorno)
    p.push_back({float(centro.x + ca * e.ax + cb * e.bx), float(centro.y + ca * e.ay + cb * e.by),
                 float(centro.z + ca * e.az + cb * e.bz)});
  if (std::uniform_real_distribution<double>(-1, 1)(azar) < 0) std::reverse(p.begin(), p.end());
  return p;
}

// A convex polygon within the radius: an ellipse of 3 to 7 corners, spread evenly with some
// jitter.
inline Contorno convexo(std::mt19937& azar, double radio) {
  std::uniform_real_distribution<double> u(-1, 1);
  const int n = std::uniform_int_distribution<int>(3, 7)(azar);
  const double achatado = std::uniform_real_distribution<double>(0.4, 1)(azar);
  const double giro = u(azar) * std::numbers::pi, paso = 2 * std::numbers::pi / n;
  Contorno c;
  for (int k = 0; k < n; ++k) {
    const double t = giro + paso * (k + 0.3 * u(azar));
    c.push_back({radio * std::cos(t), radio * achatado * std::sin(t)});
  }
  return c;
}

// A face that is not convex, within the radius and turned at random in its plane: a star,
// a U, a C (a ring cut open) or a wall with doors.
inline Contorno noconvexo(std::mt19937& azar, double radio) {
  std::uniform_real_distribution<double> u(0, 1);
  const double pi = std::numbers::pi;
  Contorno c;
  const double s = radio / std::sqrt(2.0);  // half the side of a square within the radius
  switch (std::uniform_int_distribution<int>(0, 3)(azar)) {
    case 0: {
      const int puntas = std::uniform_int_distribution<int>(4, 7)(azar);
      const double dentro = radio * (0.3 + 0.3 * u(azar));
      for (int k = 0; k < 2 * puntas; ++k) {
        const double t = pi * k / puntas, r = k % 2 ? dentro : radio;
        c.push_back({r * std::cos(t), r * std::sin(t)});
      }
      break;
    }
    case 1: {
      const double g = s * (0.2 + 0.5 * u(azar)), fondo = s * (0.6 - 1.2 * u(azar));
      c = {{-s, -s}, {s, -s}, {s, s}, {g, s}, {g, fondo}, {-g, fondo}, {-g, s}, {-s, s}};
      break;
    }
    case 2: {
      const double dentro = radio * (0.4 + 0.3 * u(azar)), abierto = pi * (0.2 + 0.6 * u(azar));
      const int n = 8;
      for (int k = 0; k <= n; ++k) {
        const double t = abierto / 2 + (2 * pi - abierto) * k / n;
        c.push_back({radio * std::cos(t), radio * std::sin(t)});
      }
      for (int k = n; k >= 0; --k) {
        const double t = abierto / 2 + (2 * pi - abierto) * k / n;
        c.push_back({dentro * std::cos(t), dentro * std::sin(t)});
      }
      break;
    }
    default: {
      const double h = s * (0.5 + 0.5 * u(azar));
      const int puertas = std::uniform_int_distribution<int>(1, 3)(azar);
      const double paso = 2 * s / puertas;
      c.push_back({-s, -h});
      for (int k = 0; k < puertas; ++k) {
        const double x1 = -s + paso * (k + 0.2 + 0.2 * u(azar)), x2 = x1 + paso * 0.4;
        const double alto = -h + 2 * h * (0.3 + 0.6 * u(azar));
        c.insert(c.end(), {{x1, -h}, {x1, alto}, {x2, alto}, {x2, -h}});
      }
      c.insert(c.end(), {{s, -h}, {s, h}, {-s, h}});
    }
  }
  const double giro = 2 * pi * u(azar), cg = std::cos(giro), sg = std::sin(giro);
  for (auto& [a, b] : c) {
    const double a0 = a;
    a = a0 * cg - b * sg;
    b = a0 * sg + b * cg;
  }
  return c;
}

// A face within a sphere, in a random plane, convex or not.
inline std::vector<Punto3> caraenesfera(std::mt19937& azar, Punto3 centro, float radio,
                                        bool noconvexa) {
  const Ejes ejes = ejesalazar(azar);
  const Contorno c = noconvexa ? noconvexo(azar, radio) : convexo(azar, radio);
  return colocar(azar, ejes, centro, c);
}

// Faces inside bounding spheres that keep apart, so that no two of them meet; or faces
// thrown together, most of them crossing others. Added as the user's faces.
inline void escenaalazar(Modelo& m, std::mt19937& azar, bool secortan, bool noconvexas) {
  struct Esfera {
    Punto3 centro;
    float radio;
  };
  std::uniform_real_distribution<float> c(secortan ? -40.f : -70.f, secortan ? 40.f : 70.f);
  std::uniform_real_distribution<float> r(secortan ? 25.f : 6.f, secortan ? 60.f : 24.f);
  std::vector<Esfera> puestas;
  const size_t caras = secortan ? 16 : 40;
  for (int intento = 0; puestas.size() < caras && intento < 5000; ++intento) {
    const Esfera e{{c(azar), c(azar), c(azar)}, r(azar)};
    const bool choca = std::any_of(puestas.begin(), puestas.end(), [&](const Esfera& o) {
      const float dx = e.centro.x - o.centro.x, dy = e.centro.y - o.centro.y,
                  dz = e.centro.z - o.centro.z;
      return std::sqrt(dx * dx + dy * dy + dz * dz) < e.radio + o.radio + 1;
    });
    if (secortan || !choca) {
      puestas.push_back(e);
      m.agregarcara(caraenesfera(azar, e.centro, e.radio, noconvexas), false);
    }
  }
}

// A scene of faces that cut one another (escenaalazar, convex ones for odd seeds), with its
// tree built and the generator that drew it, to draw what the test does with it.
struct EscenaAlAzar {
  std::mt19937 azar;
  Modelo m;
  Arbol arbol;
  explicit EscenaAlAzar(unsigned semilla) : azar(semilla) {
    escenaalazar(m, azar, true, semilla % 2 == 0);
    rehacerarbol(arbol, m, m.indicecaras());
  }
};

// A closed UV sphere of triangles: nearly all faces lie behind any face's plane, its
// neighbours touching it, so long runs of faces go to the back whole. `comotexto` rounds the
// coordinates to six decimals as exporters write them, which makes negative zeros.
inline void esfera(Modelo& m, float radio, Punto3 centro, uint32_t filas, uint32_t columnas,
                   bool comotexto = false) {
  auto redondear = [&](double c) { return float(comotexto ? std::round(c * 1e6) / 1e6 : c); };
  auto v = [&](uint32_t i, uint32_t j) {
    const double t = std::numbers::pi * i / filas, f = 2 * std::numbers::pi * j / columnas;
    return Punto3{redondear(centro.x + radio * std::sin(t) * std::cos(f)),
                  redondear(centro.y + radio * std::cos(t)),
                  redondear(centro.z + radio * std::sin(t) * std::sin(f))};
  };
  for (uint32_t i = 0; i < filas; ++i)
    for (uint32_t j = 0; j < columnas; ++j) {
      if (i + 1 < filas)
        m.agregarcara(std::vector<Punto3>{v(i, j), v(i + 1, j + 1), v(i + 1, j)}, false);
      if (i > 0) m.agregarcara(std::vector<Punto3>{v(i, j), v(i, j + 1), v(i + 1, j + 1)}, false);
    }
}

// A torus of filas × columnas quads, two triangles each, around the y axis.
inline void toro(Modelo& m, uint32_t filas, uint32_t columnas, float radio = 100,
                 float grosor = 35) {
  auto v = [&](uint32_t i, uint32_t j) {
    const double a = 2 * std::numbers::pi * (i % filas) / filas;
    const double b = 2 * std::numbers::pi * (j % columnas) / columnas;
    const double r = radio + grosor * std::cos(b);
    return Punto3{float(r * std::cos(a)), float(grosor * std::sin(b)), float(r * std::sin(a))};
  };
  for (uint32_t i = 0; i < filas; ++i)
    for (uint32_t j = 0; j < columnas; ++j) {
      m.agregarcara(std::vector<Punto3>{v(i, j), v(i + 1, j + 1), v(i + 1, j)}, false);
      m.agregarcara(std::vector<Punto3>{v(i, j), v(i, j + 1), v(i + 1, j + 1)}, false);
    }
}

}  // namespace vorlan::prueba
