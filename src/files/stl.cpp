// Reading binary and text STL: triangles side by side, then their corners shared in the store.
#include "files/stl.h"

#include <tbb/parallel_for.h>
#include <tbb/parallel_reduce.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <vector>

#include "files/bytes.h"
#include "files/disco.h"
#include "files/palabras.h"
#include "model/hilos.h"
#include "model/repetidos.h"

namespace vorlan {

namespace {

constexpr size_t cabecera = 84;      // 80 bytes of text, then the count of triangles
constexpr size_t portriangulo = 50;  // a normal and three corners, 12 floats, and 2 bytes

// What a run of the file gives: its faces' corners one after the other, face i having the
// cuentas[i] corners after those of face i − 1.
struct Trozo {
  std::vector<Punto3> puntos;
  std::vector<uint32_t> cuentas;
  bool roto = false;
};

bool finito(Punto3 p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The triangles of a binary file whose bytes hold exactly `n` of them, side by side.
Trozo binario(std::string_view b, uint32_t n) {
  Trozo t;
  t.puntos.resize(3 * size_t{n});
  t.cuentas.assign(n, 3);
  std::atomic<bool> roto{false};
  tbb::parallel_for(tbb::blocked_range<uint32_t>(0, n, 4096),
                    [&](const tbb::blocked_range<uint32_t>& r) {
                      for (uint32_t i = r.begin(); i < r.end(); ++i) {
                        // The normal's 12 bytes come first.
                        const char* p = b.data() + cabecera + portriangulo * size_t{i} + 12;
                        for (size_t k = 0; k < 3; ++k, p += 12) {
                          const Punto3 q{realle(p), realle(p + 4), realle(p + 8)};
                          if (!finito(q)) roto = true;
                          t.puntos[3 * size_t{i} + k] = q;
                        }
                      }
                    });
  t.roto = roto;
  return t;
}

// The keywords of the text form, in any letter case.
bool es(std::string_view palabra, std::string_view clave) {
  return palabra.size() == clave.size() &&
         std::equal(palabra.begin(), palabra.end(), clave.begin(), [](char a, char b) {
           return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
         });
}

bool estexto(std::string_view b) {
  std::string_view resto = b;
  return es(palabra(resto), "solid");
}

// A run of a text file that starts between two facets: facets, and the lines that open and
// close solids. Anything out of that order breaks it.
void leertexto(std::string_view texto, Trozo& t) {
  enum class Lugar { fuera, faceta, lazo, cerrada } lugar = Lugar::fuera;
  uint32_t esquinas = 0;
  while (!texto.empty() && !t.roto) {
    std::string_view linea = cortarlinea(texto);
    const std::string_view clave = palabra(linea);
    if (clave.empty()) continue;
    bool bien = false;
    switch (lugar) {
      case Lugar::fuera:
        // A solid's name, or the rest of a facet's line, is of no use to the model.
        bien = es(clave, "solid") || es(clave, "endsolid");
        if (es(clave, "facet")) {
          lugar = Lugar::faceta;
          bien = true;
        }
        break;
      case Lugar::faceta:
        bien = es(clave, "outer") && es(palabra(linea), "loop");
        lugar = Lugar::lazo;
        esquinas = 0;
        break;
      case Lugar::lazo:
        if (es(clave, "vertex")) {
          Punto3 q;
          bien = leerreal(palabra(linea), q.x) && leerreal(palabra(linea), q.y) &&
                 leerreal(palabra(linea), q.z);
          t.puntos.push_back(q);
          ++esquinas;
        } else if (es(clave, "endloop")) {
          t.cuentas.push_back(esquinas);
          lugar = Lugar::cerrada;
          bien = true;
        }
        break;
      case Lugar::cerrada:
        bien = es(clave, "endfacet");
        lugar = Lugar::fuera;
        break;
    }
    t.roto = !bien;
  }
  if (lugar != Lugar::fuera) t.roto = true;
}

// Where runs of a text file of about `largo` bytes start: each at a line whose first word
// is "facet".
std::vector<size_t> cortes(std::string_view texto, size_t largo) {
  std::vector<size_t> c{0};
  size_t desde = largo;
  while (desde < texto.size()) {
    const size_t i = texto.find('\n', desde);
    if (i == std::string_view::npos) break;
    std::string_view resto = texto.substr(i + 1);
    const std::string_view linea = cortarlinea(resto);
    std::string_view palabras = linea;
    if (es(palabra(palabras), "facet")) {
      c.push_back(i + 1);
      desde = i + 1 + largo;
    } else {
      desde = i + 1;
    }
  }
  c.push_back(texto.size());
  return c;
}

std::vector<Trozo> texto(std::string_view b) {
  const size_t hilos = size_t(hilosdisponibles());
  const std::vector<size_t> inicios = cortes(b, std::max<size_t>(1 << 16, b.size() / (4 * hilos)));
  std::vector<Trozo> trozos(inicios.size() - 1);
  tbb::parallel_for(size_t{0}, trozos.size(), [&](size_t k) {
    leertexto(b.substr(inicios[k], inicios[k + 1] - inicios[k]), trozos[k]);
  });
  return trozos;
}

// The box of the points, worked out side by side.
std::optional<Caja> cajade(const std::vector<Punto3>& puntos) {
  using Rango = tbb::blocked_range<size_t>;
  return tbb::parallel_reduce(
      Rango(0, puntos.size(), 1 << 16), std::optional<Caja>{},
      [&](const Rango& r, std::optional<Caja> c) {
        for (size_t i = r.begin(); i < r.end(); ++i) ensanchar(c, puntos[i]);
        return c;
      },
      [](std::optional<Caja> a, const std::optional<Caja>& b) {
        if (b) {
          ensanchar(a, b->minimo);
          ensanchar(a, b->maximo);
        }
        return a;
      });
}

// Each face's corners, the cuentas[i] after those of face i − 1, with juntarrepetidos
// applied. Faces seldom repeat a corner: they are looked at side by side, and the lists
// rewritten only when one does.
void juntarcaras(std::vector<uint32_t>& offsets, std::vector<uint32_t>& cuentas) {
  std::vector<size_t> inicio(cuentas.size() + 1, 0);
  for (size_t i = 0; i < cuentas.size(); ++i) inicio[i + 1] = inicio[i] + cuentas[i];
  std::atomic<bool> repetidos{false};
  tbb::parallel_for(tbb::blocked_range<size_t>(0, cuentas.size(), 4096),
                    [&](const tbb::blocked_range<size_t>& r) {
                      for (size_t i = r.begin(); i < r.end() && !repetidos; ++i) {
                        const auto a = offsets.begin() + long(inicio[i]);
                        const auto b = offsets.begin() + long(inicio[i + 1]);
                        if (a != b && (std::adjacent_find(a, b) != b || *a == *(b - 1)))
                          repetidos = true;
                      }
                    });
  if (!repetidos) return;
  std::vector<uint32_t> cara;
  size_t escrito = 0;
  for (size_t i = 0; i < cuentas.size(); ++i) {
    cara.assign(offsets.begin() + long(inicio[i]), offsets.begin() + long(inicio[i + 1]));
    juntarrepetidos(cara);
    std::copy(cara.begin(), cara.end(), offsets.begin() + long(escrito));
    escrito += cara.size();
    cuentas[i] = uint32_t(cara.size());
  }
  offsets.resize(escrito);
}

}  // namespace

ResultadoLectura stlamodelo(std::string_view bytes, Modelo& destino) {
  destino.vaciar();
  std::vector<Trozo> trozos;
  const uint64_t triangulos = bytes.size() >= cabecera ? enterole(bytes.data() + 80) : 0;
  if (bytes.size() >= cabecera && cabecera + portriangulo * triangulos == bytes.size())
    trozos.push_back(binario(bytes, uint32_t(triangulos)));
  else if (estexto(bytes) && bytes.find('\0') == std::string_view::npos)
    trozos = texto(bytes);
  else
    return {Lectura::malformado, std::nullopt};
  if (std::any_of(trozos.begin(), trozos.end(), [](const Trozo& t) { return t.roto; }))
    return {Lectura::malformado, std::nullopt};

  std::vector<Punto3> puntos;
  std::vector<uint32_t> cuentas;
  if (trozos.size() == 1) {
    puntos = std::move(trozos[0].puntos);
    cuentas = std::move(trozos[0].cuentas);
  } else {
    for (const Trozo& t : trozos) {
      puntos.insert(puntos.end(), t.puntos.begin(), t.puntos.end());
      cuentas.insert(cuentas.end(), t.cuentas.begin(), t.cuentas.end());
    }
  }
  trozos.clear();
  const std::optional<Caja> caja = cajade(puntos);
  // Corners at the same place become one vertex; then each face's repeated ones count once.
  std::vector<uint32_t> offsets = destino.compartirpuntos(puntos);
  puntos = {};
  juntarcaras(offsets, cuentas);
  const uint32_t descartadas = destino.agregarcarasoffsets(offsets, cuentas);
  return {Lectura::bien, caja, descartadas};
}

ResultadoLectura leerstl(const std::filesystem::path& ruta, Modelo& destino) {
  const Contenido c = leertodo(ruta);
  if (c.estado != Lectura::bien) return {c.estado, std::nullopt};
  return stlamodelo(c.datos, destino);
}

}  // namespace vorlan
