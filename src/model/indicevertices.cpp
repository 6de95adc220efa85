// Open-addressing hash table of vertex offsets.
#include "model/indicevertices.h"

#include <tbb/parallel_for.h>

#include <atomic>
#include <bit>
#include <cmath>

namespace vorlan {

namespace {

uint32_t bits(float v) {
  // −0 and +0 compare equal but differ in their sign bit; without this they would hash to
  // different slots and an equal vertex could be missed.
  return std::bit_cast<uint32_t>(v == 0.0f ? 0.0f : v);
}

// Carries the high bits down into the low ones, the only ones the table's mask keeps; x sits
// wholly in the upper half of the key.
uint64_t mezclar(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

}  // namespace

uint64_t IndiceVertices::clave(float x, float y, float z) {
  return mezclar((uint64_t{bits(x)} << 32 | bits(y)) ^ mezclar(bits(z)));
}

std::optional<uint32_t> IndiceVertices::buscar(const ListaReales& puntos, float x, float y,
                                               float z) const {
  // An empty table has no valid mask, and a NaN would match nothing.
  if (casillas_.empty() || std::isnan(x) || std::isnan(y) || std::isnan(z)) return std::nullopt;
  const size_t mascara = casillas_.size() - 1;
  // The size is a power of two, so the mask wraps the probe: after slot 63 of 64 comes 0. At least
  // half the slots are empty, so the loop ends.
  for (size_t i = clave(x, y, z) & mascara;; i = (i + 1) & mascara) {
    const uint32_t c = casillas_[i];
    if (c == 0) return std::nullopt;
    const uint32_t o = c - 1;
    if (puntos[o] == x && puntos[o + 1] == y && puntos[o + 2] == z) return o;
  }
}

void IndiceVertices::insertar(const ListaReales& puntos, uint32_t offset) {
  const float x = puntos[offset], y = puntos[offset + 1], z = puntos[offset + 2];
  if (std::isnan(x) || std::isnan(y) || std::isnan(z)) return;
  // Of 64 slots 32 may be used; the 33rd vertex makes 66 > 64 and the table grows first.
  if ((usadas_ + 1) * 2 > casillas_.size()) crecer(puntos, usadas_ + 1);
  const size_t mascara = casillas_.size() - 1;
  for (size_t i = clave(x, y, z) & mascara;; i = (i + 1) & mascara) {
    const uint32_t c = casillas_[i];
    if (c == 0) {
      // Offset 0 is a valid vertex, hence the one added: 0 is left to mean an empty slot.
      casillas_[i] = offset + 1;
      ++usadas_;
      return;
    }
    const uint32_t o = c - 1;
    if (puntos[o] == x && puntos[o + 1] == y && puntos[o + 2] == z) return;
  }
}

void IndiceVertices::insertarnuevos(const ListaReales& puntos, std::span<const uint32_t> offsets) {
  const uint32_t nuevos = static_cast<uint32_t>(offsets.size());
  // Room for the whole batch is made beforehand, since the table cannot be moved while several
  // threads write to it.
  if ((size_t{usadas_} + nuevos) * 2 > casillas_.size()) crecer(puntos, usadas_ + nuevos);
  const size_t mascara = casillas_.size() - 1;
  std::atomic<uint32_t> usadas{0};
  tbb::parallel_for(
      tbb::blocked_range<uint32_t>(0, nuevos), [&](const tbb::blocked_range<uint32_t>& r) {
        uint32_t puestas = 0;
        for (uint32_t k = r.begin(); k < r.end(); ++k) {
          const uint32_t offset = offsets[k];
          const float x = puntos[offset], y = puntos[offset + 1], z = puntos[offset + 2];
          if (std::isnan(x) || std::isnan(y) || std::isnan(z)) continue;
          for (size_t i = clave(x, y, z) & mascara;; i = (i + 1) & mascara) {
            uint32_t vacia = 0;
            // Claims the slot only if it is still empty; otherwise another vertex holds it and the
            // probe goes on. No coordinates are compared, so duplicates in the batch would be
            // stored twice.
            if (std::atomic_ref<uint32_t>(casillas_[i]).compare_exchange_strong(vacia, offset + 1))
              break;
          }
          ++puestas;
        }
        usadas += puestas;
      });
  usadas_ += usadas;
}

void IndiceVertices::quitar(const ListaReales& puntos, uint32_t offset) {
  if (casillas_.empty()) return;
  const size_t mascara = casillas_.size() - 1;
  auto casa = [&](uint32_t c) { return clave(puntos[c - 1], puntos[c], puntos[c + 1]) & mascara; };
  size_t i = clave(puntos[offset], puntos[offset + 1], puntos[offset + 2]) & mascara;
  for (; casillas_[i] != offset + 1; i = (i + 1) & mascara)
    if (casillas_[i] == 0) return;
  // Linear probing: the entries after the hole that would no longer be found move back.
  for (size_t j = (i + 1) & mascara; casillas_[j] != 0; j = (j + 1) & mascara) {
    const size_t k = casa(casillas_[j]);
    // True when the entry's home slot k lies after the hole i and up to its own slot j, so that
    // its probe never crosses the hole. With i = 5 and j = 7, home 6 stays; home 5 moves to slot 5
    // and 7 becomes the hole. The second form serves a stretch that wraps past the end.
    const bool entre = i <= j ? (i < k && k <= j) : (i < k || k <= j);
    if (entre) continue;
    casillas_[i] = casillas_[j];
    i = j;
  }
  casillas_[i] = 0;
  --usadas_;
}

void IndiceVertices::crecer(const ListaReales& puntos, size_t vertices) {
  std::vector<uint32_t> viejas = std::move(casillas_);
  size_t tam = viejas.empty() ? 64 : viejas.size() * 2;
  while (tam < 2 * vertices) tam *= 2;
  casillas_.assign(tam, 0);
  // insertar() counts each vertex again, and the new size leaves it no reason to grow the table in
  // turn.
  usadas_ = 0;
  // The table holds one offset per distinct vertex, so the order of re-insertion is free.
  for (uint32_t c : viejas)
    if (c != 0) insertar(puntos, c - 1);
}

void IndiceVertices::vaciar() {
  casillas_.clear();
  usadas_ = 0;
}

}  // namespace vorlan
