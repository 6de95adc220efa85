// Growable lists written at their end and read through a position the list keeps.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <utility>

#include "model/punto3.h"

namespace vorlan {

// A list grows in chunks of 24 items: `bloques` counts them and the capacity a caller
// may move the write end over is always bloques × 24. The storage behind it grows
// geometrically, so appending stays cheap for lists of millions of items while the
// chunk count, the growth points and the items kept past the end are as for chunks.
template <typename T>
class Lista {
 public:
  static constexpr uint32_t trozo = 24;

  Lista() : datos_(std::make_unique<T[]>(trozo)), reservados_(trozo) {}
  Lista(Lista&& otra) noexcept { *this = std::move(otra); }
  Lista& operator=(Lista&& otra) noexcept {
    datos_ = std::move(otra.datos_);
    reservados_ = std::exchange(otra.reservados_, 0);
    cuenta_ = std::exchange(otra.cuenta_, 0);
    posicion_ = std::exchange(otra.posicion_, 0);
    bloques_ = std::exchange(otra.bloques_, 1);
    otra.datos_ = std::make_unique<T[]>(trozo);
    otra.reservados_ = trozo;
    return *this;
  }
  Lista(const Lista&) = delete;
  Lista& operator=(const Lista&) = delete;
  // Lists are copied only when asked: they may hold millions of items.
  Lista copia() const {
    Lista r;
    r.datos_ = std::make_unique_for_overwrite<T[]>(reservados_);
    std::copy(datos_.get(), datos_.get() + reservados_, r.datos_.get());
    r.reservados_ = reservados_;
    r.cuenta_ = cuenta_;
    r.posicion_ = posicion_;
    r.bloques_ = bloques_;
    return r;
  }

  // Throws std::bad_alloc before storing anything when the list cannot grow.
  void agregar(T v) {
    if (cuenta_ == capacidad()) crecer();
    datos_[cuenta_++] = v;
  }

  // Makes room for n items at the end, growing the block as n appends would, and returns
  // where they go, for the caller to write them all: the list then counts them.
  T* ampliar(uint32_t n) {
    assert(uint64_t{cuenta_} + n <= UINT32_MAX - UINT32_MAX % trozo);
    const uint32_t fin = cuenta_ + n;
    if (fin > capacidad()) {
      // The storage the appends would have grown to, taken at once.
      uint32_t tam = reservados_;
      while (fin > tam) tam = siguiente(tam);
      mover(tam);
      bloques_ = (fin + trozo - 1) / trozo;
    }
    T* p = datos_.get() + cuenta_;
    cuenta_ = fin;
    return p;
  }

  // Back to one chunk of 24 items, empty, read position 0.
  void reiniciar() {
    datos_ = std::make_unique<T[]>(trozo);
    reservados_ = trozo;
    cuenta_ = 0;
    posicion_ = 0;
    bloques_ = 1;
  }

  // Moves the write end; nothing is cleared, freed or allocated.
  void fijarfin(uint32_t n) {
    assert(n <= capacidad());
    cuenta_ = n;
  }

  void posicionar(uint32_t i) { posicion_ = i; }

  // Callers loop while posicion() < cuenta(); the item is not checked against cuenta.
  T leer() {
    assert(posicion_ < capacidad());
    return datos_[posicion_++];
  }

  // Random access, without touching the read position.
  T operator[](uint32_t i) const {
    assert(i < capacidad());
    return datos_[i];
  }

  uint32_t cuenta() const { return cuenta_; }
  uint32_t posicion() const { return posicion_; }
  uint32_t bloques() const { return bloques_; }
  uint32_t capacidad() const { return bloques_ * trozo; }
  const T* datos() const { return datos_.get(); }
  // For rewriting items before the end in place.
  T* datos() { return datos_.get(); }

 private:
  // The storage that holds `reservados` items grows to when one more chunk is needed.
  static uint32_t siguiente(uint32_t reservados) {
    const uint64_t doble = uint64_t{reservados} * 2;
    return static_cast<uint32_t>(
        std::min<uint64_t>(std::max<uint64_t>(uint64_t{reservados} + trozo, doble - doble % trozo),
                           UINT32_MAX - UINT32_MAX % trozo));
  }

  // A grown block is not cleared: only the items copied and those appended are read.
  void mover(uint32_t tam) {
    auto bloque = std::make_unique_for_overwrite<T[]>(tam);
    std::copy(datos_.get(), datos_.get() + reservados_, bloque.get());
    datos_ = std::move(bloque);
    reservados_ = tam;
  }

  void crecer() {
    const uint32_t nueva = capacidad() + trozo;
    assert(nueva > capacidad() && "list too large for 32-bit counts");
    if (nueva > reservados_) mover(siguiente(reservados_));
    ++bloques_;
  }

  std::unique_ptr<T[]> datos_;
  uint32_t reservados_ = 0;  // items the storage holds; at least capacidad()
  uint32_t cuenta_ = 0;
  uint32_t posicion_ = 0;
  uint32_t bloques_ = 1;
};

using ListaReales = Lista<float>;
using ListaIndices = Lista<uint32_t>;

// Appends a point's x, y and z.
inline void agregar(ListaReales& lista, Punto3 p) {
  lista.agregar(p.x);
  lista.agregar(p.y);
  lista.agregar(p.z);
}

// The point whose x is item `offset`.
inline Punto3 puntoen(const ListaReales& lista, uint32_t offset) {
  return {lista[offset], lista[offset + 1], lista[offset + 2]};
}

}  // namespace vorlan
