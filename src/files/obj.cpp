// Reading and writing OBJ text.
#include "files/obj.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "files/disco.h"
#include "files/repetidos.h"
#include "files/usados.h"
#include "model/caracteres.h"
#include "model/numeros.h"

namespace vorlan {

namespace {

struct LecturaObj {
  Modelo& modelo;
  std::optional<Caja> caja;
  std::vector<uint32_t> offsets;  // of the face being read, reused from face to face
  uint32_t descartadas = 0;
};

// The next blank-separated word of `resto`, which loses it; empty at the end.
std::string_view palabra(std::string_view& resto) {
  size_t i = 0;
  while (i < resto.size() && esblanco(resto[i])) ++i;
  size_t j = i;
  while (j < resto.size() && !esblanco(resto[j])) ++j;
  const std::string_view p = resto.substr(i, j - i);
  resto.remove_prefix(j);
  return p;
}

// from_chars takes no '+' sign; one may stand before an unsigned number.
std::string_view sinmas(std::string_view t) {
  if (t.size() > 1 && t[0] == '+' && t[1] != '+' && t[1] != '-') t.remove_prefix(1);
  return t;
}

// A whole word as a finite float.
bool leerreal(std::string_view t, float& v) {
  t = sinmas(t);
  const char* fin = t.data() + t.size();
  const auto r = std::from_chars(t.data(), fin, v);
  if (r.ptr != fin || t.empty()) return false;
  if (r.ec == std::errc::result_out_of_range) {
    // Rare, so the text boxes' rule decides: too small reads as zero, too large is refused.
    try {
      v = textoareal(t, '.');
    } catch (const ErrorConversion&) {
      return false;
    }
    return true;
  }
  return r.ec == std::errc() && std::isfinite(v);
}

// The point named by "p", "p/t", "p//n" or "p/t/n"; negative numbers count back from the
// last point read. Only points read so far can be named.
bool leerindice(std::string_view t, uint32_t puntosleidos, uint32_t& offset) {
  t = sinmas(t);
  const char* fin = t.data() + t.size();
  int64_t p = 0;
  const auto r = std::from_chars(t.data(), fin, p);
  if (r.ec != std::errc() || (r.ptr != fin && *r.ptr != '/')) return false;
  if (p > 0 && p <= int64_t{puntosleidos})
    offset = static_cast<uint32_t>(3 * (p - 1));
  else if (p < 0 && p >= -int64_t{puntosleidos})
    offset = static_cast<uint32_t>(3 * (puntosleidos + p));
  else
    return false;
  return true;
}

bool leervertice(LecturaObj& l, std::string_view resto) {
  float c[3];
  for (float& v : c)
    if (!leerreal(palabra(resto), v)) return false;
  // A fourth number (a weight) or three more (a colour) are of no use to the model.
  const Punto3 p{c[0], c[1], c[2]};
  ensanchar(l.caja, p);
  l.modelo.agregarpunto(p);
  return true;
}

bool leercara(LecturaObj& l, std::string_view resto) {
  const uint32_t puntosleidos = l.modelo.puntos().cuenta() / 3;
  l.offsets.clear();
  for (std::string_view t = palabra(resto); !t.empty(); t = palabra(resto)) {
    uint32_t o = 0;
    if (!leerindice(t, puntosleidos, o)) return false;
    l.offsets.push_back(o);
  }
  juntarrepetidos(l.offsets);
  if (!l.modelo.agregarcaraoffsets(l.offsets)) ++l.descartadas;  // no usable normal
  return true;
}

bool leerlinea(LecturaObj& l, std::string_view linea) {
  const std::string_view clave = palabra(linea);
  if (clave == "v" || clave == "V") return leervertice(l, linea);
  if (clave == "f" || clave == "F") return leercara(l, linea);
  return true;  // normals, texture points, groups, materials, lines: nothing the model keeps
}

// The next physical line of `texto`, which loses it, without its LF or CR LF.
std::string_view cortarlinea(std::string_view& texto) {
  const size_t fin = texto.find('\n');
  std::string_view linea = texto.substr(0, fin);
  texto.remove_prefix(fin == std::string_view::npos ? texto.size() : fin + 1);
  if (linea.ends_with('\r')) linea.remove_suffix(1);
  return linea;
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
  LecturaObj l{destino, std::nullopt, {}, 0};
  std::string unida;  // a line continued by backslashes, joined
  while (!texto.empty()) {
    const std::string_view fisica = cortarlinea(texto);
    // A comment runs to the end of its line, so a backslash inside it continues nothing.
    std::string_view datos = fisica.substr(0, fisica.find('#'));
    if (datos.ends_with('\\')) {
      unida.append(datos.substr(0, datos.size() - 1)).push_back(' ');
      if (!texto.empty()) continue;
      datos = {};
    }
    if (!unida.empty()) datos = unida.append(datos);
    if (!leerlinea(l, datos)) return {Lectura::malformado, std::nullopt};
    unida.clear();
  }
  return {Lectura::bien, l.caja, l.descartadas};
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
  for (uint32_t cara : m.indicecaras()) {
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
