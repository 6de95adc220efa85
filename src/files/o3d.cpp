// Reading and writing the binary model file.
#include "files/o3d.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "files/bytes.h"
#include "files/disco.h"
#include "files/usados.h"
#include "model/repetidos.h"

namespace vorlan {

namespace {

constexpr uint64_t maximo16 = 0xFFFF;

bool esoffset(uint32_t o, const Modelo& m) {
  return o % 3 == 0 && o < m.puntos().cuenta();
}

// The bytes of each section, without the counts that lead them.
struct Secciones {
  std::string_view puntos, lineas, caras;
  uint32_t numcaras = 0;
};

// Splits the file at its three counts, each checked against what the file holds before
// any of the body is read: a file that claims more than it has is refused at once.
std::optional<Secciones> partir(std::string_view bytes) {
  Cursor c{bytes};
  auto seccion = [&](uint32_t multiplo, std::string_view& parte) {
    if (!c.quedan(2)) return false;
    const uint32_t largo = c.u16();
    if (largo % multiplo != 0 || !c.quedan(largo)) return false;
    parte = bytes.substr(c.pos, largo);
    c.pos += largo;
    return true;
  };
  Secciones s;
  if (!seccion(12, s.puntos) || !seccion(4, s.lineas) || !c.quedan(2)) return std::nullopt;
  s.numcaras = c.u16();
  if (!c.quedan(2 * size_t{s.numcaras})) return std::nullopt;  // a face takes 2 bytes at least
  s.caras = bytes.substr(c.pos);
  return s;
}

bool leerpuntos(std::string_view seccion, Modelo& m, std::optional<Caja>& caja) {
  Cursor c{seccion};
  while (c.quedan(12)) {
    const Punto3 p{c.real(), c.real(), c.real()};
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    ensanchar(caja, p);
    m.agregarpunto(p);
  }
  return true;
}

bool leerlineas(std::string_view seccion, Modelo& m) {
  Cursor c{seccion};
  while (c.quedan(4)) {
    const uint32_t a = c.u16(), b = c.u16();
    if (!esoffset(a, m) || !esoffset(b, m)) return false;
    m.agregarlineaoffsets(a, b);
  }
  return true;
}

bool leercaras(const Secciones& s, Modelo& m, uint32_t& descartadas) {
  Cursor c{s.caras};
  std::vector<uint32_t> offsets;
  for (uint32_t k = 0; k < s.numcaras; ++k) {
    if (!c.quedan(2)) return false;
    const uint32_t n = c.u16();
    if (!c.quedan(2 * size_t{n})) return false;
    offsets.clear();
    for (uint32_t j = 0; j < n; ++j) {
      offsets.push_back(c.u16());
      if (!esoffset(offsets.back(), m)) return false;
    }
    juntarrepetidos(offsets);
    // A face of two points, or whose points lie on one line, has no normal: it is left out.
    if (!m.agregarcaraoffsets(offsets)) ++descartadas;
  }
  // Nothing follows the faces in a file we write: extra bytes mean a file of another kind.
  return c.pos == s.caras.size();
}

bool cabe(const Modelo& m, const PuntosUsados& u, std::span<const uint32_t> caras) {
  if (12 * uint64_t{u.offsets.size()} > maximo16) return false;
  if (4 * uint64_t{m.numlineas()} > maximo16) return false;
  if (caras.size() > maximo16) return false;
  for (uint32_t cara : caras)
    if (m.cara(cara).vertices.size() > maximo16) return false;
  return true;
}

}  // namespace

ResultadoLectura o3damodelo(std::string_view bytes, Modelo& destino) {
  destino.vaciar();
  ResultadoLectura r;
  const std::optional<Secciones> s = partir(bytes);
  if (!s || !leerpuntos(s->puntos, destino, r.caja) || !leerlineas(s->lineas, destino) ||
      !leercaras(*s, destino, r.descartadas))
    return {Lectura::malformado, std::nullopt};
  return r;
}

ResultadoLectura leero3d(const std::filesystem::path& ruta, Modelo& destino) {
  const Contenido c = leertodo(ruta);
  if (c.estado != Lectura::bien) return {c.estado, std::nullopt};
  return o3damodelo(c.datos, destino);
}

std::optional<std::string> modeloao3d(const Modelo& m) {
  const PuntosUsados u = puntosusados(m);
  const std::vector<uint32_t> caras = m.carasvivas();
  if (!cabe(m, u, caras)) return std::nullopt;
  const ListaIndices& lineas = m.lineas();
  std::string b;
  b.reserve(6 + 12 * u.offsets.size() + 2 * size_t{lineas.cuenta()} +
            2 * size_t{m.caras().cuenta()});
  poner16(b, static_cast<uint32_t>(12 * u.offsets.size()));
  for (uint32_t o : u.offsets)
    for (uint32_t e = 0; e < 3; ++e) poner32(b, std::bit_cast<uint32_t>(m.puntos()[o + e]));
  poner16(b, 4 * m.numlineas());
  for (uint32_t k = 0; k < lineas.cuenta(); ++k)
    if (m.lineaviva(k / 2)) poner16(b, u.nuevo(lineas[k]));
  poner16(b, static_cast<uint32_t>(caras.size()));
  for (uint32_t cara : caras) {
    const RegistroCara r = m.cara(cara);
    poner16(b, static_cast<uint32_t>(r.vertices.size()));
    for (uint32_t o : r.vertices) poner16(b, u.nuevo(o));
  }
  return b;
}

Escritura guardaro3d(const std::filesystem::path& ruta, const Modelo& modelo) {
  const auto bytes = modeloao3d(modelo);
  if (!bytes) return Escritura::demasiadogrande;
  return escribirseguro(ruta, *bytes) ? Escritura::bien : Escritura::nopuede;
}

}  // namespace vorlan
