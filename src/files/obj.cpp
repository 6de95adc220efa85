// Reading and writing OBJ text.
#include "files/obj.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "files/disco.h"
#include "files/palabras.h"
#include "files/usados.h"
#include "model/caracteres.h"
#include "model/hilos.h"
#include "model/numeros.h"
#include "model/repetidos.h"

namespace vorlan {

namespace {

// What a run of lines gives: its points, and its faces as the point numbers they name, the
// numbers of face i being the cuentas[i] after those of face i − 1. A line that breaks the
// rules ends the run; nothing after it counts.
struct Trozo {
  std::vector<Punto3> puntos;
  std::vector<int64_t> numeros;
  std::vector<uint32_t> cuentas;
  std::vector<uint32_t> puntosantes;  // per face, the run's points before it
  bool roto = false;
  // Once the points before the run are known: the faces' vertex offsets, repeated points
  // taken once, and the box of the points.
  std::vector<uint32_t> offsets;
  std::optional<Caja> caja;
};

// The number of "p", "p/t", "p//n" or "p/t/n".
bool leernumero(std::string_view t, int64_t& p) {
  t = sinmas(t);
  const char* fin = t.data() + t.size();
  const auto r = std::from_chars(t.data(), fin, p);
  return r.ec == std::errc() && (r.ptr == fin || *r.ptr == '/');
}

// The point a number names: negative numbers count back from the last point read. Only
// points read so far can be named.
bool offsetde(int64_t p, uint32_t puntosleidos, uint32_t& offset) {
  if (p > 0 && p <= int64_t{puntosleidos})
    offset = static_cast<uint32_t>(3 * (p - 1));
  else if (p < 0 && p >= -int64_t{puntosleidos})
    offset = static_cast<uint32_t>(3 * (puntosleidos + p));
  else
    return false;
  return true;
}

bool leervertice(Trozo& t, std::string_view resto) {
  float c[3];
  for (float& v : c)
    if (!leerreal(palabra(resto), v)) return false;
  // A fourth number (a weight) or three more (a colour) are of no use to the model.
  t.puntos.push_back({c[0], c[1], c[2]});
  return true;
}

bool leercara(Trozo& t, std::string_view resto) {
  const size_t antes = t.numeros.size();
  for (std::string_view w = palabra(resto); !w.empty(); w = palabra(resto)) {
    int64_t p = 0;
    if (!leernumero(w, p)) {
      t.numeros.resize(antes);
      return false;
    }
    t.numeros.push_back(p);
  }
  t.cuentas.push_back(static_cast<uint32_t>(t.numeros.size() - antes));
  t.puntosantes.push_back(static_cast<uint32_t>(t.puntos.size()));
  return true;
}

bool leerlinea(Trozo& t, std::string_view linea) {
  const std::string_view clave = palabra(linea);
  if (clave == "v" || clave == "V") return leervertice(t, linea);
  if (clave == "f" || clave == "F") return leercara(t, linea);
  return true;  // normals, texture points, groups, materials, lines: nothing the model keeps
}

// A physical line's words: what stands before a comment, which runs to the end of its line.
std::string_view datosde(std::string_view fisica) {
  return fisica.substr(0, fisica.find('#'));
}

// The lines of `texto`, a line continued by backslashes joined to the next.
void leertrozo(std::string_view texto, Trozo& t) {
  std::string unida;
  while (!texto.empty()) {
    std::string_view datos = datosde(cortarlinea(texto));
    // A backslash inside a comment continues nothing.
    if (datos.ends_with('\\')) {
      unida.append(datos.substr(0, datos.size() - 1)).push_back(' ');
      if (!texto.empty()) continue;
      datos = {};
    }
    if (!unida.empty()) datos = unida.append(datos);
    if (!leerlinea(t, datos)) {
      t.roto = true;
      return;
    }
    unida.clear();
  }
}

// The run's faces as offsets, `antes` points being read before the run. A face that names a
// point not yet read breaks the rules: it and what follows it go, points included.
void resolver(Trozo& t, uint32_t antes) {
  std::vector<uint32_t> cara;
  size_t numero = 0, caras = 0;
  for (; caras < t.cuentas.size(); ++caras) {
    const uint32_t nombrados = t.cuentas[caras];
    cara.clear();
    uint32_t o = 0;
    for (size_t j = numero; j < numero + nombrados; ++j) {
      if (!offsetde(t.numeros[j], antes + t.puntosantes[caras], o)) break;
      cara.push_back(o);
    }
    numero += nombrados;
    if (cara.size() < nombrados) {
      t.roto = true;
      t.puntos.resize(t.puntosantes[caras]);
      break;
    }
    juntarrepetidos(cara);
    t.offsets.insert(t.offsets.end(), cara.begin(), cara.end());
    t.cuentas[caras] = static_cast<uint32_t>(cara.size());
  }
  t.cuentas.resize(caras);
  for (const Punto3& p : t.puntos) ensanchar(t.caja, p);
}

// Where runs of lines of about `largo` bytes start, each at the start of a line that no
// backslash joins to the line before.
std::vector<size_t> cortes(std::string_view texto, size_t largo) {
  std::vector<size_t> c{0};
  while (c.back() + largo < texto.size()) {
    size_t i = texto.find('\n', c.back() + largo);
    while (i != std::string_view::npos) {
      const size_t inicio =
          texto.rfind('\n', i - 1) == std::string_view::npos ? 0 : texto.rfind('\n', i - 1) + 1;
      std::string_view fisica = texto.substr(inicio, i - inicio);
      if (fisica.ends_with('\r')) fisica.remove_suffix(1);
      if (!datosde(fisica).ends_with('\\')) break;
      i = texto.find('\n', i + 1);
    }
    if (i == std::string_view::npos || i + 1 >= texto.size()) break;
    c.push_back(i + 1);
  }
  c.push_back(texto.size());
  return c;
}

template <typename T>
void poner(std::string& t, T valor) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, valor);
  t.append(buf, r.ptr);
}

}  // namespace

ResultadoLectura objamodelo(std::string_view texto, Modelo& destino) {
  destino.vaciar();
  if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
  // UTF-16 and binary files would otherwise read as an empty model.
  if (texto.find('\0') != std::string_view::npos) return {Lectura::malformado, std::nullopt};

  // Runs of lines read side by side, as the lines come one after the other in each.
  const size_t hilos = size_t(hilosdisponibles());
  const std::vector<size_t> inicios =
      cortes(texto, std::max<size_t>(1 << 16, texto.size() / (4 * hilos)));
  std::vector<Trozo> trozos(inicios.size() - 1);
  tbb::parallel_for(size_t{0}, trozos.size(), [&](size_t k) {
    leertrozo(texto.substr(inicios[k], inicios[k + 1] - inicios[k]), trozos[k]);
  });

  // A face names only points read before it: the runs' points counted before each.
  std::vector<uint32_t> antes(trozos.size() + 1, 0);
  for (size_t k = 0; k < trozos.size(); ++k)
    antes[k + 1] = antes[k] + static_cast<uint32_t>(trozos[k].puntos.size());
  tbb::parallel_for(size_t{0}, trozos.size(), [&](size_t k) { resolver(trozos[k], antes[k]); });

  // The first line that breaks the rules ends the reading: what came before it goes into
  // the model.
  size_t fin = 0;
  while (fin < trozos.size() && !trozos[fin].roto) ++fin;
  const size_t leidos = std::min(fin + 1, trozos.size());
  std::vector<Punto3> puntos;
  std::vector<uint32_t> offsets, cuentas;
  for (size_t k = 0; k < leidos; ++k) {
    const Trozo& t = trozos[k];
    puntos.insert(puntos.end(), t.puntos.begin(), t.puntos.end());
    offsets.insert(offsets.end(), t.offsets.begin(), t.offsets.end());
    cuentas.insert(cuentas.end(), t.cuentas.begin(), t.cuentas.end());
  }
  destino.agregarpuntos(puntos);
  const uint32_t descartadas = destino.agregarcarasoffsets(offsets, cuentas);
  if (fin < trozos.size()) return {Lectura::malformado, std::nullopt};
  std::optional<Caja> caja;
  for (const Trozo& t : trozos)
    if (t.caja) {
      ensanchar(caja, t.caja->minimo);
      ensanchar(caja, t.caja->maximo);
    }
  return {Lectura::bien, caja, descartadas};
}

ResultadoLectura leerobj(const std::filesystem::path& ruta, Modelo& destino) {
  const Contenido c = leertodo(ruta);
  if (c.estado != Lectura::bien) return {c.estado, std::nullopt};
  return objamodelo(c.datos, destino);
}

std::string modeloaobj(const Modelo& m) {
  const PuntosUsados u = puntosusados(m);
  std::string t;
  t.reserve(12 * 3 * u.offsets.size() + 8 * size_t{m.caras().cuenta()});
  for (uint32_t o : u.offsets) {
    t += 'v';
    for (uint32_t e = 0; e < 3; ++e) {
      t += ' ';
      poner(t, m.puntos()[o + e]);
    }
    t += '\n';
  }
  for (uint32_t cara : m.carasvivas()) {
    t += 'f';
    for (uint32_t o : m.cara(cara).vertices) {
      t += ' ';
      poner(t, u.nuevo(o) / 3 + 1);
    }
    t += '\n';
  }
  return t;
}

Escritura guardarobj(const std::filesystem::path& ruta, const Modelo& modelo) {
  return escribirseguro(ruta, modeloaobj(modelo)) ? Escritura::bien : Escritura::nopuede;
}

}  // namespace vorlan
