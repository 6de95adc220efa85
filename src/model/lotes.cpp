// Adding many points, faces and pieces at once, on every core, as adding them one by one would.
#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <optional>

#include "model/modelo.h"

namespace vorlan {

namespace {

constexpr uint32_t ninguno = UINT32_MAX;

bool connan(Punto3 p) {
  return std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z);
}

// For every point of `puntos` marked in `nuevo`, the first marked point equal to it (a NaN
// is equal to none): a table of first positions, filled side by side, in which each group
// of equal points keeps the smallest of their positions.
std::vector<uint32_t> primerasiguales(std::span<const Punto3> puntos,
                                      const std::vector<uint8_t>& nuevo, uint32_t nuevos) {
  const uint32_t n = static_cast<uint32_t>(puntos.size());
  std::vector<uint32_t> primera(n, ninguno);
  size_t tam = 64;
  while (tam < 2 * size_t{nuevos}) tam *= 2;
  const size_t mascara = tam - 1;
  const auto casillas = std::make_unique_for_overwrite<uint32_t[]>(tam);
  tbb::parallel_for(size_t{0}, tam, size_t{1} << 16, [&](size_t i) {
    std::fill(casillas.get() + i, casillas.get() + std::min(tam, i + (size_t{1} << 16)), 0);
  });
  auto tabla = [&](size_t h) { return std::atomic_ref<uint32_t>(casillas[h]); };
  auto hueco = [&](uint32_t j) {
    const Punto3 p = puntos[j];
    return IndiceVertices::clave(p.x, p.y, p.z) & mascara;
  };
  tbb::parallel_for(tbb::blocked_range<uint32_t>(0, n), [&](const tbb::blocked_range<uint32_t>& r) {
    for (uint32_t j = r.begin(); j < r.end(); ++j) {
      if (!nuevo[j] || connan(puntos[j])) continue;
      for (size_t h = hueco(j);; h = (h + 1) & mascara) {
        uint32_t v = 0;
        if (tabla(h).compare_exchange_strong(v, j + 1)) break;
        if (!(puntos[v - 1] == puntos[j])) continue;
        // An equal point got here first: the smaller position stays.
        while (j + 1 < v && !tabla(h).compare_exchange_weak(v, j + 1)) {
        }
        break;
      }
    }
  });
  tbb::parallel_for(tbb::blocked_range<uint32_t>(0, n), [&](const tbb::blocked_range<uint32_t>& r) {
    for (uint32_t j = r.begin(); j < r.end(); ++j) {
      if (!nuevo[j]) continue;
      if (connan(puntos[j])) {
        primera[j] = j;
        continue;
      }
      size_t h = hueco(j);
      while (!(puntos[casillas[h] - 1] == puntos[j])) h = (h + 1) & mascara;
      primera[j] = casillas[h] - 1;
    }
  });
  return primera;
}

}  // namespace

void Modelo::agregarpiezas(std::span<const Punto3> puntos, std::span<const uint32_t> cuentas,
                           std::vector<uint32_t>& numeros) {
  const uint32_t n = static_cast<uint32_t>(puntos.size());
  const uint32_t m = static_cast<uint32_t>(cuentas.size());
  std::vector<uint32_t> inicio(m + 1, 0);
  for (uint32_t i = 0; i < m; ++i) inicio[i + 1] = inicio[i] + cuentas[i];
  assert(inicio[m] == n);
  using Rango = tbb::blocked_range<uint32_t>;

  // The vertices stored before that the points are equal to.
  std::vector<uint32_t> offsets(n, ninguno);
  std::vector<uint8_t> nuevo(n, 0);
  tbb::parallel_for(Rango(0, m), [&](const Rango& r) {
    for (uint32_t i = r.begin(); i < r.end(); ++i) {
      for (uint32_t j = inicio[i]; j < inicio[i + 1]; ++j) {
        const std::optional<uint32_t> o = buscarpunto(puntos[j].x, puntos[j].y, puntos[j].z);
        if (o)
          offsets[j] = *o;
        else
          nuevo[j] = 1;
      }
    }
  });
  uint32_t nuevos = 0;
  for (uint8_t v : nuevo) nuevos += v;
  const std::vector<uint32_t> primera = primerasiguales(puntos, nuevo, nuevos);

  // The first of each group of equal new points becomes a vertex, in the order of the
  // points; the others share it.
  const uint32_t base = puntos_.cuenta();
  uint32_t vertices = 0;
  for (uint32_t j = 0; j < n; ++j)
    if (nuevo[j] && primera[j] == j) offsets[j] = base + 3 * vertices++;
  float* p = puntos_.ampliar(3 * vertices);
  tbb::parallel_for(Rango(0, n), [&](const Rango& r) {
    for (uint32_t j = r.begin(); j < r.end(); ++j) {
      if (!nuevo[j]) continue;
      // A first point's offset is read by the others of its group: it is not written again.
      if (primera[j] != j) {
        offsets[j] = offsets[primera[j]];
        continue;
      }
      const uint32_t k = offsets[j] - base;
      p[k] = puntos[j].x;
      p[k + 1] = puntos[j].y;
      p[k + 2] = puntos[j].z;
    }
  });
  std::vector<uint32_t> nuevas(vertices);
  for (uint32_t k = 0; k < vertices; ++k) nuevas[k] = base + 3 * k;
  indice_.insertarnuevos(puntos_, nuevas);

  // Each record takes its vertex count, its normal's offset and its vertices' offsets.
  const uint32_t primeracara = caras_.cuenta(), primeranormal = normales_.cuenta();
  uint32_t* c = caras_.ampliar(2 * m + n);
  float* q = normales_.ampliar(3 * m);
  numeros.resize(m);
  tbb::parallel_for(Rango(0, m), [&](const Rango& r) {
    for (uint32_t i = r.begin(); i < r.end(); ++i) {
      uint32_t* registro = c + 2 * i + inicio[i];
      numeros[i] = primeracara + 2 * i + inicio[i];
      registro[0] = cuentas[i];
      registro[1] = primeranormal + 3 * i;
      std::copy(offsets.begin() + inicio[i], offsets.begin() + inicio[i + 1], registro + 2);
      const Punto3 u = normaldecara(puntos.subspan(inicio[i], cuentas[i])).unitaria;
      q[3 * i] = u.x;
      q[3 * i + 1] = u.y;
      q[3 * i + 2] = u.z;
    }
  });
  totalcaras_ += m;
}

void Modelo::agregarpuntos(std::span<const Punto3> puntos) {
  const uint32_t n = static_cast<uint32_t>(puntos.size());
  const uint32_t base = puntos_.cuenta();
  float* p = puntos_.ampliar(3 * n);
  using Rango = tbb::blocked_range<uint32_t>;
  // Recorded are those that equal no vertex recorded before, the first of equal ones.
  std::vector<uint8_t> nuevo(n, 0);
  tbb::parallel_for(Rango(0, n, 4096), [&](const Rango& r) {
    for (uint32_t j = r.begin(); j < r.end(); ++j) {
      const Punto3 q = puntos[j];
      p[3 * j] = q.x;
      p[3 * j + 1] = q.y;
      p[3 * j + 2] = q.z;
      nuevo[j] = !connan(q) && !buscarpunto(q.x, q.y, q.z);
    }
  });
  uint32_t nuevos = 0;
  for (uint8_t v : nuevo) nuevos += v;
  const std::vector<uint32_t> primera = primerasiguales(puntos, nuevo, nuevos);
  std::vector<uint32_t> recordar;
  for (uint32_t j = 0; j < n; ++j)
    if (nuevo[j] && primera[j] == j) recordar.push_back(base + 3 * j);
  indice_.insertarnuevos(puntos_, recordar);
}

uint32_t Modelo::agregarcarasoffsets(std::span<const uint32_t> offsets,
                                     std::span<const uint32_t> cuentas) {
  const uint32_t m = static_cast<uint32_t>(cuentas.size());
  std::vector<uint32_t> inicio(m + 1, 0);
  for (uint32_t i = 0; i < m; ++i) inicio[i + 1] = inicio[i] + cuentas[i];
  assert(inicio[m] == offsets.size());
  using Rango = tbb::blocked_range<uint32_t>;
  std::vector<NormalCara> normales(m);
  tbb::parallel_for(Rango(0, m, 1024), [&](const Rango& r) {
    std::vector<Punto3> p;
    for (uint32_t i = r.begin(); i < r.end(); ++i) {
      p.clear();
      for (uint32_t j = inicio[i]; j < inicio[i + 1]; ++j) {
        assert(offsets[j] % 3 == 0 && offsets[j] + 2 < puntos_.cuenta());
        p.push_back(punto(offsets[j]));
      }
      normales[i] = normaldecara(p);
    }
  });
  // The faces with a usable normal, in order: where their records and normals go.
  std::vector<uint32_t> registro(m), normal(m);
  uint32_t items = 0, buenas = 0;
  for (uint32_t i = 0; i < m; ++i) {
    if (!normales[i].util) continue;
    registro[i] = items;
    normal[i] = buenas++;
    items += 2 + cuentas[i];
  }
  const uint32_t primeracara = caras_.cuenta(), primeranormal = normales_.cuenta();
  uint32_t* c = caras_.ampliar(items);
  float* q = normales_.ampliar(3 * buenas);
  const size_t primerindice = indicecaras_.size();
  indicecaras_.resize(primerindice + buenas);
  tbb::parallel_for(Rango(0, m, 1024), [&](const Rango& r) {
    for (uint32_t i = r.begin(); i < r.end(); ++i) {
      if (!normales[i].util) continue;
      uint32_t* d = c + registro[i];
      indicecaras_[primerindice + normal[i]] = primeracara + registro[i];
      d[0] = cuentas[i];
      d[1] = primeranormal + 3 * normal[i];
      std::copy(offsets.begin() + inicio[i], offsets.begin() + inicio[i + 1], d + 2);
      const Punto3 u = normales[i].unitaria;
      q[3 * normal[i]] = u.x;
      q[3 * normal[i] + 1] = u.y;
      q[3 * normal[i] + 2] = u.z;
    }
  });
  totalcaras_ += buenas;
  return m - buenas;
}

}  // namespace vorlan
