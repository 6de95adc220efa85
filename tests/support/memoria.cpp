// The replaced global operators new and delete, counting calls, bytes held and their peak.
#include "support/memoria.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> llamadas{0}, bytes{0}, maximo{0};

}  // namespace

// They pair malloc with free; the compiler cannot see that they replace the global
// operators, so it warns about a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  llamadas.fetch_add(1, std::memory_order_relaxed);
  const long tam = long(malloc_usable_size(p));
  const long ahora = bytes.fetch_add(tam, std::memory_order_relaxed) + tam;
  long visto = maximo.load(std::memory_order_relaxed);
  while (ahora > visto && !maximo.compare_exchange_weak(visto, ahora, std::memory_order_relaxed)) {
  }
  return p;
}
void* operator new[](std::size_t n) {
  return operator new(n);
}
void operator delete(void* p) noexcept {
  if (p) bytes.fetch_sub(long(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}
void operator delete[](void* p) noexcept {
  operator delete(p);
}
void operator delete(void* p, std::size_t) noexcept {
  operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  operator delete(p);
}

namespace vorlan::memoria {

long asignaciones() {
  return llamadas.load();
}
long enuso() {
  return bytes.load();
}
long pico() {
  return maximo.load();
}
void empezarpico() {
  maximo = bytes.load();
}

}  // namespace vorlan::memoria
