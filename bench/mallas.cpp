// Generators of the benchmark meshes.
#include "mallas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

namespace vorlan::banco {

namespace {

// A grid of `filas` × `columnas` quads wrapped around by `f(u, v)`, u and v in [0, 1).
// Two triangles per quad; `cerrarfilas` joins the last row to the first (torus).
template <typename F>
Malla rejilla(uint32_t filas, uint32_t columnas, bool cerrarfilas, F f) {
  Malla m;
  const uint32_t anillos = cerrarfilas ? filas : filas + 1;
  for (uint32_t i = 0; i < anillos; ++i)
    for (uint32_t j = 0; j < columnas; ++j)
      m.vertices.push_back(f(double(i) / filas, double(j) / columnas));
  auto v = [&](uint32_t i, uint32_t j) { return (i % anillos) * columnas + j % columnas; };
  for (uint32_t i = 0; i < filas; ++i)
    for (uint32_t j = 0; j < columnas; ++j) {
      m.triangulos.push_back({v(i, j), v(i + 1, j + 1), v(i + 1, j)});
      m.triangulos.push_back({v(i, j), v(i, j + 1), v(i + 1, j + 1)});
    }
  return m;
}

}  // namespace

Malla esfera(uint32_t triangulos, float radio) {
  // Poles are rings of one point each (the sine of π is not 0 in floating point): the
  // triangles there have no area and are skipped, so the mesh stays closed with only proper
  // triangles.
  const uint32_t filas = std::max<uint32_t>(2, uint32_t(std::sqrt(triangulos / 4.0)));
  const uint32_t columnas = std::max<uint32_t>(3, triangulos / (2 * filas));
  Malla m = rejilla(filas, columnas, false, [&](double u, double v) {
    if (u == 0 || u == 1) return Punto3{0, u == 0 ? radio : -radio, 0};
    const double th = u * std::numbers::pi, ph = v * 2 * std::numbers::pi;
    return Punto3{float(radio * std::sin(th) * std::cos(ph)), float(radio * std::cos(th)),
                  float(radio * std::sin(th) * std::sin(ph))};
  });
  std::vector<std::array<uint32_t, 3>> buenos;
  for (const auto& t : m.triangulos) {
    const Punto3 a = m.vertices[t[0]], b = m.vertices[t[1]], c = m.vertices[t[2]];
    if (a == b || b == c || a == c) continue;
    buenos.push_back(t);
  }
  m.triangulos = std::move(buenos);
  return m;
}

Malla toro(uint32_t triangulos, float radio, float grosor) {
  const uint32_t filas = std::max<uint32_t>(3, uint32_t(std::sqrt(triangulos / 2.0)));
  const uint32_t columnas = std::max<uint32_t>(3, triangulos / (2 * filas));
  return rejilla(filas, columnas, true, [&](double u, double v) {
    const double a = u * 2 * std::numbers::pi, b = v * 2 * std::numbers::pi;
    const double r = radio + grosor * std::cos(b);
    return Punto3{float(r * std::cos(a)), float(grosor * std::sin(b)), float(r * std::sin(a))};
  });
}

Malla triangulosalazar(uint32_t triangulos, float lado) {
  std::mt19937 azar(12345);
  std::uniform_real_distribution<float> d(-lado / 2, lado / 2);
  Malla m;
  for (uint32_t i = 0; i < triangulos; ++i) {
    for (int k = 0; k < 3; ++k) m.vertices.push_back({d(azar), d(azar), d(azar)});
    m.triangulos.push_back({3 * i, 3 * i + 1, 3 * i + 2});
  }
  return m;
}

std::string textoobj(const Malla& malla) {
  std::string s;
  s.reserve(malla.vertices.size() * 40 + malla.triangulos.size() * 24);
  char buf[96];
  for (const Punto3& p : malla.vertices) {
    std::snprintf(buf, sizeof buf, "v %.6f %.6f %.6f\n", p.x, p.y, p.z);
    s += buf;
  }
  for (const auto& t : malla.triangulos) {
    std::snprintf(buf, sizeof buf, "f %u %u %u\n", t[0] + 1, t[1] + 1, t[2] + 1);
    s += buf;
  }
  return s;
}

std::string stlbinario(const Malla& malla) {
  std::string s(80, ' ');
  auto poner = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) s.push_back(char(v >> (8 * k)));
  };
  s.reserve(84 + 50 * malla.triangulos.size());
  poner(uint32_t(malla.triangulos.size()));
  for (const auto& t : malla.triangulos) {
    for (int k = 0; k < 3; ++k) poner(0);  // the normal, which readers work out themselves
    for (uint32_t v : t)
      for (float c : {malla.vertices[v].x, malla.vertices[v].y, malla.vertices[v].z})
        poner(std::bit_cast<uint32_t>(c));
    s += std::string(2, '\0');
  }
  return s;
}

void cargar(Modelo& modelo, const Malla& malla) {
  for (const auto& t : malla.triangulos) {
    const Punto3 puntos[] = {malla.vertices[t[0]], malla.vertices[t[1]], malla.vertices[t[2]]};
    modelo.agregarcara(puntos, false);
  }
}

}  // namespace vorlan::banco
