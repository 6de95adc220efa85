// The depth-buffer painter: faces rasterised side by side, the nearest kept at each pixel.
#include "hidden/profundidad.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>

#include "hidden/sombreado.h"
#include "view/trazado.h"

namespace vorlan {

namespace {

// A fragment: its depth in the high half, ordered as the floats are, then the face's place
// in the layer's list and 1 for a fill, 0 for an outline. The smallest wins: the nearest,
// then the face first in the list, then a face's outline over its own fill, as the painter
// draws the outline last. So the picture does not depend on which thread got where first.
constexpr uint64_t vacio = std::numeric_limits<uint64_t>::max();

uint64_t fragmento(float z, uint32_t lugar, bool relleno) {
  const uint32_t b = std::bit_cast<uint32_t>(z);
  const uint32_t orden = (b & 0x80000000u) ? ~b : b | 0x80000000u;
  return uint64_t{orden} << 32 | uint64_t{lugar} << 1 | uint64_t{relleno};
}

void anotar(uint64_t& celda, uint64_t f) {
  std::atomic_ref<uint64_t> a(celda);
  uint64_t actual = a.load(std::memory_order_relaxed);
  while (f < actual && !a.compare_exchange_weak(actual, f, std::memory_order_relaxed)) {
  }
}

uint32_t rgbde(Color c) {
  return 0xff000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
}

// The depth over a face's pixels: the plane through its points (Newell's, in pixels and
// depth), kept within the depths of its corners, which a face seen nearly edge-on would
// otherwise leave far behind.
struct PlanoProfundidad {
  double a = 0, b = 0, c = 0;
  float minimo = 0, maximo = 0;

  float en(int x, int y) const {
    const double z = a * x + b * y + c;
    return std::clamp(static_cast<float>(z), minimo, maximo);
  }
};

template <typename Punto>
PlanoProfundidad planode(size_t n, Punto p) {
  double nx = 0, ny = 0, nz = 0, mx = 0, my = 0, mz = 0;
  PlanoProfundidad r;
  r.minimo = std::numeric_limits<float>::infinity();
  r.maximo = -r.minimo;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const auto& u = p(j);
    const auto& v = p(i);
    nx += (u.y - v.y) * (double{u.z} + v.z);
    ny += (double{u.z} - v.z) * (u.x + v.x);
    nz += (u.x - v.x) * (u.y + v.y);
    mx += v.x, my += v.y, mz += v.z;
    r.minimo = std::min(r.minimo, v.z);
    r.maximo = std::max(r.maximo, v.z);
  }
  mx /= double(n), my /= double(n), mz /= double(n);
  // A face seen edge-on in the picture has no depth to follow: its nearest corner stands.
  if (std::abs(nz) > 1e-9 * (std::abs(nx) + std::abs(ny))) {
    r.a = -nx / nz;
    r.b = -ny / nz;
  }
  r.c = mz - r.a * mx - r.b * my;
  if (r.a == 0 && r.b == 0) r.c = r.minimo;
  return r;
}

// The z of a face's normal in the view; 0 for a face made since the last re-projection.
float nzvista(const Modelo& modelo, const Vista& vista, uint32_t cara) {
  const uint32_t o = modelo.cara(cara).normal + 2;
  return o < vista.normalesvista.cuenta() ? vista.normalesvista[o] : 0.0f;
}

}  // namespace

void PintorProfundidad::empezar(Tamano tamano, Color brocha, Color pluma) {
  const size_t n = size_t(std::max(tamano.ancho, 0)) * size_t(std::max(tamano.alto, 0));
  calco_.tamano = tamano;
  calco_.brocha = brocha;
  calco_.pluma = pluma;
  calco_.pixeles.assign(n, 0);
  cercanas_.assign(n, vacio);
}

template <typename Ve, typename Profundidad, typename Colorear>
void PintorProfundidad::capa(const Modelo& modelo, const Vista& vista, const ListaReales& puntos,
                             Ve ve, Profundidad profundidad, Colorear color, bool sesgo) {
  using Rango = tbb::blocked_range<size_t>;
  const Tamano t = calco_.tamano;
  if (t.ancho <= 0 || t.alto <= 0) return;
  pantalla_.resize(puntos.cuenta() / 3);
  tbb::parallel_for(Rango(0, pantalla_.size(), 4096), [&](const Rango& r) {
    for (size_t k = r.begin(); k < r.end(); ++k) {
      const float x = puntos[uint32_t(3 * k)], y = puntos[uint32_t(3 * k + 1)];
      pantalla_[k] = {apantalla(vista, x, y), enpixeles(x, t.ancho, vista.escala),
                      enpixeles(y, t.alto, vista.escala), profundidad(uint32_t(3 * k))};
    }
  });
  const std::vector<uint32_t>& caras = modelo.indicecaras();
  const size_t ancho = size_t(t.ancho);
  const Recorte todo = zona_.value_or(Recorte{0, t.ancho, 0, t.alto});
  tbb::parallel_for(Rango(0, caras.size(), 256), [&](const Rango& r) {
    thread_local std::vector<Pixel> pixeles;
    thread_local std::vector<double> cortes;
    for (size_t i = r.begin(); i < r.end(); ++i) {
      if (!modelo.viva(caras[i]) || !ve(caras[i])) continue;
      const std::span<const uint32_t> v = modelo.cara(caras[i]).vertices;
      if (v.empty() ||
          !std::all_of(v.begin(), v.end(), [&](uint32_t o) { return o / 3 < pantalla_.size(); }))
        continue;
      pixeles.clear();
      Recorte marco{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN};
      for (uint32_t o : v) {
        const Pixel p = pantalla_[o / 3].pixel;
        pixeles.push_back(p);
        marco = {std::min(marco.x0, p.x), std::max(marco.x1, p.x + 1), std::min(marco.y0, p.y),
                 std::max(marco.y1, p.y + 1)};
      }
      if (!toca(marco, todo)) continue;
      const PlanoProfundidad plano =
          planode(v.size(), [&](size_t k) -> const PuntoPantalla& { return pantalla_[v[k] / 3]; });
      if (!std::isfinite(plano.a + plano.b + plano.c + plano.minimo + plano.maximo)) continue;
      const float adelanto =
          sesgo ? std::min<float>(float(2 * (std::abs(plano.a) + std::abs(plano.b))),
                                  plano.maximo - plano.minimo)
                : 0.0f;
      const uint32_t lugar = uint32_t(i);
      pixelesdecara(
          pixeles, comun(marco, todo), cortes,
          [&](int y, int x0, int x1) {
            uint64_t* fila = cercanas_.data() + size_t(y) * ancho;
            for (int x = x0; x < x1; ++x) anotar(fila[x], fragmento(plano.en(x, y), lugar, true));
          },
          [&](int x, int y) {
            anotar(cercanas_[size_t(y) * ancho + size_t(x)],
                   fragmento(plano.en(x, y) - adelanto, lugar, false));
          });
    }
  });
  // The layer over what was there; its buffer is emptied for the next one.
  tbb::parallel_for(Rango(0, cercanas_.size(), 16384), [&](const Rango& r) {
    for (size_t p = r.begin(); p < r.end(); ++p) {
      const uint64_t f = cercanas_[p];
      if (f == vacio) continue;
      calco_.pixeles[p] = color(caras[uint32_t(f) >> 1], (f & 1) != 0);
      cercanas_[p] = vacio;
    }
  });
}

template <typename Colorear>
void PintorProfundidad::capadelmodelo(const Modelo& modelo, const Vista& vista, Colorear color,
                                      bool sesgo) {
  capa(
      modelo, vista, vista.puntosvista,
      [&](uint32_t cara) { return nzvista(modelo, vista, cara) < 0; },
      [&](uint32_t o) { return vista.puntosvista[o + 2]; }, color, sesgo);
}

void PintorProfundidad::modelo(const Modelo& modelo, const Vista& vista, bool sombrear,
                               std::span<const uint32_t> elegidas) {
  elegidas_.assign(modelo.caras().cuenta() / 64 + 1, 0);
  for (uint32_t c : elegidas) elegidas_[c / 64] |= uint64_t{1} << (c % 64);
  auto elegida = [&](uint32_t cara) {
    const uint32_t o = modelo.origen(cara);
    return o != Modelo::ninguna && (elegidas_[o / 64] >> (o % 64) & 1) != 0;
  };
  const uint32_t brocha = rgbde(calco_.brocha), pluma = rgbde(calco_.pluma),
                 resalte = rgbde(colorresalte);
  capadelmodelo(
      modelo, vista,
      [&](uint32_t cara, bool relleno) {
        if (!relleno && elegida(cara)) return resalte;
        if (sombrear) return rgbde(sombra(nzvista(modelo, vista, cara)));
        return relleno ? brocha : pluma;
      },
      !sombrear || !elegidas.empty());
}

std::optional<uint32_t> PintorProfundidad::caraen(const Modelo& modelo, const Vista& vista,
                                                  Tamano tamano, int x, int y) {
  if (x < 0 || y < 0 || x >= tamano.ancho || y >= tamano.alto) return std::nullopt;
  empezar(tamano, negro, negro);
  zona_ = Recorte{x, x + 1, y, y + 1};
  // The "colour" a pixel gets is the record that wins it, plus one: 0 is the background.
  capadelmodelo(
      modelo, vista, [](uint32_t cara, bool) { return cara + 1; }, true);
  zona_.reset();
  const uint32_t ganadora = calco_.pixeles[size_t(y) * size_t(tamano.ancho) + size_t(x)];
  if (ganadora == 0) return std::nullopt;
  const uint32_t o = modelo.origen(ganadora - 1);
  if (o == Modelo::ninguna) return std::nullopt;
  return o;
}

void PintorProfundidad::caracubo(const CaraCubo& cara, const Modelo& modelo, const Vista& vista) {
  const float dx = float(cara.direccion[0]), dy = float(cara.direccion[1]),
              dz = float(cara.direccion[2]);
  const uint32_t brocha = rgbde(calco_.brocha), pluma = rgbde(calco_.pluma);
  // Nearer to the cube face is less far along its direction into the cube.
  capa(
      modelo, vista, cara.proyeccionvista,
      [&](uint32_t c) {
        const Punto3 n = modelo.normalde(c);
        return dx * n.x + dy * n.y + dz * n.z < 0;
      },
      [&](uint32_t o) {
        const Punto3 p = modelo.punto(o);
        return dx * p.x + dy * p.y + dz * p.z;
      },
      [&](uint32_t, bool relleno) { return relleno ? brocha : pluma; }, true);
}

void PintorProfundidad::pintar(Lienzo& mapa) {
  mapa.calcar(calco_);
}

void dibujarporprofundidad(const CuboVistas& cubo, const Modelo& modelo, const Vista& vista,
                           Lienzo& mapa, bool sombrear, Color fondo,
                           std::span<const uint32_t> elegidas) {
  if (modelo.numcaras() == 0) return;
  thread_local PintorProfundidad p;
  p.empezar(mapa.tamano(), fondo, negro);
  if (!cubo.mostrarcubo) {
    p.modelo(modelo, vista, sombrear, elegidas);
  } else {
    const OrdenCubo orden = ordencubo(cubo);
    for (size_t i : orden.antes) p.caracubo(cubo.cubovistas[i], modelo, vista);
    p.modelo(modelo, vista, sombrear, elegidas);
    for (size_t i : orden.despues) p.caracubo(cubo.cubovistas[i], modelo, vista);
  }
  p.pintar(mapa);
}

std::optional<uint32_t> caraporprofundidad(const Modelo& modelo, const Vista& vista, int x, int y) {
  thread_local PintorProfundidad p;
  return p.caraen(modelo, vista, {vista.anchoimagen, vista.altoimagen}, x, y);
}

}  // namespace vorlan
