// Deleting faces and lines by marking them, and the log that undo walks back.
#include <tbb/blocked_range.h>
#include <tbb/parallel_reduce.h>

#include <algorithm>
#include <cassert>
#include <functional>

#include "model/modelo.h"

namespace vorlan {

namespace {

constexpr uint32_t eslinea = 1u << 31;

}  // namespace

bool Modelo::esviva(uint32_t numero) const {
  // The bound is tested first because the other two look the number up. A piece has another face
  // as its origin and so does not count.
  return numero < caras_.cuenta() && origen(numero) == numero && viva(numero);
}

std::vector<uint32_t> Modelo::carasvivas() const {
  std::vector<uint32_t> r;
  r.reserve(numcaras());
  for (uint32_t c : indicecaras_)
    if (viva(c)) r.push_back(c);
  return r;
}

// Each number may come only once, as marcar() raises the count of dead faces or lines per log
// entry.
void Modelo::borrar(std::span<const uint32_t> caras, std::span<const uint32_t> lineas) {
  const uint32_t desde = muertes_.cuenta();
  for (uint32_t c : caras) {
    assert(esviva(c));
    muertes_.agregar(c);
  }
  for (uint32_t l : lineas) {
    assert(l < eslinea && lineaviva(l));
    muertes_.agregar(l | eslinea);
  }
  marcar(desde, muertes_.cuenta(), false);
}

void Modelo::marcar(uint32_t desde, uint32_t hasta, bool viva) {
  if (desde >= hasta) return;
  const uint8_t valor = viva ? 1 : 0;
  uint8_t* vivas = vivas_.datos();
  // The faces by their records' places; a piece is made after the face it is cut from.
  std::vector<uint8_t> cambia(totalcaras_, 0);
  uint32_t primera = totalcaras_;
  for (uint32_t i = desde; i < hasta; ++i) {
    const uint32_t e = muertes_[i];
    if (e & eslinea) {
      lineasvivas_.datos()[e & ~eslinea] = valor;
      viva ? --lineasmuertas_ : ++lineasmuertas_;
      continue;
    }
    // The entry after the face's number holds its normal's offset, three values per record: offset
    // 12 is record 4.
    const uint32_t k = caras_[e + 1] / 3;
    cambia[k] = 1;
    primera = std::min(primera, k);
    viva ? --carasmuertas_ : ++carasmuertas_;
  }
  using Rango = tbb::blocked_range<uint32_t>;
  const uint32_t cambiados = tbb::parallel_reduce(
      Rango(primera, totalcaras_, 4096), uint32_t{0},
      [&](const Rango& r, uint32_t n) {
        for (uint32_t k = r.begin(); k < r.end(); ++k) {
          const uint32_t o = origenes_[k];
          if (o == ninguna || !cambia[caras_[o + 1] / 3]) continue;
          // Only marks that really change are counted, pieces included, so `registrosmuertos_`
          // stays exact, whereas `carasmuertas_` counts log entries.
          n += vivas[k] != valor;
          vivas[k] = valor;
        }
        return n;
      },
      std::plus<>());
  viva ? registrosmuertos_ -= cambiados : registrosmuertos_ += cambiados;
}

}  // namespace vorlan
