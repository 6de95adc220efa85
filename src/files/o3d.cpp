// Reading and writing the binary model file.
#include "files/o3d.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "files/disco.h"

namespace vorlan {

namespace {

constexpr uint64_t maximo16 = 0xFFFF;

// Reads little-endian fields; callers check `quedan` before every read.
struct Cursor {
  std::string_view datos;
  size_t pos = 0;

  bool quedan(size_t n) const { return datos.size() - pos >= n; }
  uint32_t byte() { return static_cast<unsigned char>(datos[pos++]); }
  uint16_t u16() {
    const uint32_t bajo = byte();
    return static_cast<uint16_t>(bajo | byte() << 8);
  }
  float real() {
    uint32_t bits = 0;
    for (int k = 0; k < 4; ++k) bits |= byte() << (8 * k);
    return std::bit_cast<float>(bits);
  }
};

bool esoffset(uint32_t o, const Modelo& m) {
  return o % 3 == 0 && o < m.puntos().cuenta();
}

bool leerpuntos(Cursor& c, Modelo& m, std::optional<Caja>& caja) {
  if (!c.quedan(2)) return false;
  const uint32_t largo = c.u16();
  if (largo % 12 != 0 || !c.quedan(largo)) return false;
  for (uint32_t k = 0; k < largo / 12; ++k) {
    const Punto3 p{c.real(), c.real(), c.real()};
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    ensanchar(caja, p);
    m.agregarpunto(p);
  }
  return true;
}

bool leerlineas(Cursor& c, Modelo& m) {
  if (!c.quedan(2)) return false;
  const uint32_t largo = c.u16();
  if (largo % 4 != 0 || !c.quedan(largo)) return false;
  for (uint32_t k = 0; k < largo / 4; ++k) {
    const uint32_t a = c.u16(), b = c.u16();
    if (!esoffset(a, m) || !esoffset(b, m)) return false;
    m.agregarlineaoffsets(a, b);
  }
  return true;
}

bool leercaras(Cursor& c, Modelo& m) {
  if (!c.quedan(2)) return false;
  const uint32_t numero = c.u16();
  std::vector<uint32_t> offsets;
  for (uint32_t k = 0; k < numero; ++k) {
    if (!c.quedan(2)) return false;
    const uint32_t n = c.u16();
    if (!c.quedan(2 * size_t{n})) return false;
    offsets.clear();
    for (uint32_t j = 0; j < n; ++j) {
      offsets.push_back(c.u16());
      if (!esoffset(offsets.back(), m)) return false;
    }
    // A face of two points, or whose points lie on one line, has no normal: it is left out.
    m.agregarcaraoffsets(offsets);
  }
  return true;
}

void poner16(std::string& b, uint32_t v) {
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>(v >> 8 & 0xFF);
}

void poner32(std::string& b, uint32_t v) {
  poner16(b, v & 0xFFFF);
  poner16(b, v >> 16);
}

bool cabe(const Modelo& m) {
  if (4 * uint64_t{m.puntos().cuenta()} > maximo16) return false;
  if (2 * uint64_t{m.lineas().cuenta()} > maximo16) return false;
  if (m.numcaras() > maximo16) return false;
  for (uint32_t cara : m.indicecaras())
    if (m.cara(cara).vertices.size() > maximo16) return false;
  return true;
}

}  // namespace

ResultadoLectura o3damodelo(std::string_view bytes, Modelo& destino) {
  destino.vaciar();
  Cursor c{bytes};
  ResultadoLectura r;
  // Nothing follows the faces in a file we write: extra bytes mean a file of another kind.
  if (!leerpuntos(c, destino, r.caja) || !leerlineas(c, destino) || !leercaras(c, destino) ||
      c.pos != bytes.size())
    return {Lectura::malformado, std::nullopt};
  return r;
}

ResultadoLectura leero3d(const std::filesystem::path& ruta, Modelo& destino) {
  const auto bytes = leertodo(ruta);
  if (!bytes) return {Lectura::noabre, std::nullopt};
  return o3damodelo(*bytes, destino);
}

std::optional<std::string> modeloao3d(const Modelo& m) {
  if (!cabe(m)) return std::nullopt;
  const ListaReales& puntos = m.puntos();
  const ListaIndices& lineas = m.lineas();
  std::string b;
  b.reserve(6 + 4 * size_t{puntos.cuenta()} + 2 * size_t{lineas.cuenta()} +
            2 * size_t{m.caras().cuenta()});
  poner16(b, 4 * puntos.cuenta());
  for (uint32_t k = 0; k < puntos.cuenta(); ++k) poner32(b, std::bit_cast<uint32_t>(puntos[k]));
  poner16(b, 2 * lineas.cuenta());
  for (uint32_t k = 0; k < lineas.cuenta(); ++k) poner16(b, lineas[k]);
  poner16(b, m.numcaras());
  for (uint32_t cara : m.indicecaras()) {
    const RegistroCara r = m.cara(cara);
    poner16(b, static_cast<uint32_t>(r.vertices.size()));
    for (uint32_t o : r.vertices) poner16(b, o);
  }
  return b;
}

Escritura guardaro3d(const std::filesystem::path& ruta, const Modelo& modelo) {
  const auto bytes = modeloao3d(modelo);
  if (!bytes) return Escritura::demasiadogrande;
  return escribirseguro(ruta, *bytes) ? Escritura::bien : Escritura::nopuede;
}

}  // namespace vorlan
