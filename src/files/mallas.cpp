// Writing and reading the message of meshes that a reading child sends.
#include "files/mallas.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <vector>

#include "files/bytes.h"
#include "model/repetidos.h"

namespace vorlan {

// Packs meshes into one string of bytes and unpacks such a string into a model. The writer learns
// both counts at construction, and its asserts hold callers to the order: all points, then all
// faces, then terminar. The reader checks the mark and the state byte, then leerpuntos builds a
// table from the message's point numbers to the model's offsets, through which leercaras
// translates each face. The first result other than `bien` ends the reading.
std::string mensajesinmallas(EstadoMallas estado) {
  assert(estado != EstadoMallas::bien);
  std::string b(marcamallas);
  b += static_cast<char>(estado);
  return b;
}

MensajeMallas::MensajeMallas(uint32_t puntos, uint32_t caras)
    : bytes_(marcamallas), faltanpuntos_(puntos), faltancaras_(caras) {
  bytes_ += static_cast<char>(EstadoMallas::bien);
  poner32(puntos);
  // With no points, punto never runs to write the faces' count, so it goes out here.
  if (puntos == 0) poner32(caras);
}

void MensajeMallas::poner32(uint32_t v) {
  vorlan::poner32(bytes_, v);
}

void MensajeMallas::punto(Punto3 p) {
  assert(faltanpuntos_ > 0);
  for (int e = 0; e < 3; ++e) poner32(std::bit_cast<uint32_t>(p[e]));
  // The faces' count follows the last point.
  if (--faltanpuntos_ == 0) poner32(faltancaras_);
}

void MensajeMallas::cara(std::span<const uint32_t> numeros) {
  assert(faltanpuntos_ == 0 && faltancaras_ > 0);
  --faltancaras_;
  poner32(static_cast<uint32_t>(numeros.size()));
  for (uint32_t n : numeros) poner32(n);
}

std::string MensajeMallas::terminar() && {
  assert(faltanpuntos_ == 0 && faltancaras_ == 0);
  return std::move(bytes_);
}

namespace {

Lectura lecturade(EstadoMallas e) {
  switch (e) {
    case EstadoMallas::bien:
      return Lectura::bien;
    case EstadoMallas::demasiadogrande:
      return Lectura::demasiadogrande;
    case EstadoMallas::fuera:
      return Lectura::fuera;
    case EstadoMallas::malformado:
      break;
  }
  return Lectura::malformado;
}

// The points, each shared with an equal one stored before it; their offsets in `offsets`.
Lectura leerpuntos(Cursor& c, Modelo& m, std::vector<uint32_t>& offsets,
                   std::optional<Caja>& caja) {
  if (!c.quedan(4)) return Lectura::malformado;
  const uint32_t n = c.u32();
  // Multiplied in 64 bits: in 32, a count of 1431655766 would wrap to 2 and pass.
  if (3 * uint64_t{n} > mayormodelo) return Lectura::demasiadogrande;
  // Comes before the reserve, so a count the message can't back allocates nothing.
  if (!c.quedan(12 * uint64_t{n})) return Lectura::malformado;
  offsets.reserve(n);
  for (uint32_t k = 0; k < n; ++k) {
    // Braces evaluate left to right, which keeps x, y, z in the message's order.
    const Punto3 p{c.real(), c.real(), c.real()};
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      return Lectura::malformado;
    ensanchar(caja, p);
    const auto hallado = m.buscarpunto(p.x, p.y, p.z);
    // A shared point still gets its own entry, so that the index stays the message's point number.
    offsets.push_back(hallado ? *hallado : m.agregarpunto(p));
  }
  return Lectura::bien;
}

Lectura leercaras(Cursor& c, Modelo& m, const std::vector<uint32_t>& offsets,
                  uint32_t& descartadas) {
  if (!c.quedan(4)) return Lectura::malformado;
  const uint32_t n = c.u32();
  if (!c.quedan(4 * uint64_t{n})) return Lectura::malformado;  // each face takes 4 bytes at least
  uint64_t entradas = 0;
  std::vector<uint32_t> cara;
  for (uint32_t k = 0; k < n; ++k) {
    if (!c.quedan(4)) return Lectura::malformado;
    const uint32_t numeros = c.u32();
    if (!c.quedan(4 * uint64_t{numeros})) return Lectura::malformado;
    entradas += numeros + 2;
    if (entradas > mayormodelo) return Lectura::demasiadogrande;
    cara.clear();
    bool existen = true;
    for (uint32_t j = 0; j < numeros; ++j) {
      const uint32_t p = c.u32();
      // Once false it stays false, but the loop reads on so that the cursor ends at the next face.
      existen = existen && p < offsets.size();
      if (existen) cara.push_back(offsets[p]);
    }
    // Done on offsets, not message numbers: in 0, 1, 2, 3 with points 1 and 2 equal, the repeat
    // shows only now, and three corners remain.
    juntarrepetidos(cara);
    if (!existen || !m.agregarcaraoffsets(cara)) ++descartadas;
  }
  return Lectura::bien;
}

}  // namespace

ResultadoLectura mallasamodelo(std::string_view mensaje, Modelo& destino) {
  destino.vaciar();
  if (!mensaje.starts_with(marcamallas) || mensaje.size() <= marcamallas.size())
    return {Lectura::malformado, std::nullopt};
  Cursor c{mensaje, marcamallas.size()};
  const uint32_t estado = c.byte();
  // `fuera` is the highest state, so anything above it is refused before the cast.
  if (estado > uint32_t(EstadoMallas::fuera)) return {Lectura::malformado, std::nullopt};
  if (estado != uint32_t(EstadoMallas::bien)) {
    // A state comes alone.
    if (c.quedan(1)) return {Lectura::malformado, std::nullopt};
    return {lecturade(EstadoMallas(estado)), std::nullopt};
  }
  ResultadoLectura r;
  std::vector<uint32_t> offsets;
  Lectura l = leerpuntos(c, destino, offsets, r.caja);
  if (l == Lectura::bien) l = leercaras(c, destino, offsets, r.descartadas);
  if (l == Lectura::bien && c.quedan(1)) l = Lectura::malformado;
  // `destino` may hold part of the model here; the next call empties it.
  if (l != Lectura::bien) return {l, std::nullopt};
  return r;
}

}  // namespace vorlan
