// The reading child's command line and the bounds it sets itself.
#include "files/peticion.h"

#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <new>

namespace vorlan {

namespace {

constexpr uint64_t mib = uint64_t{1} << 20;

template <typename T>
bool leernumero(const char* texto, T& v) {
  const std::string_view t = texto;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

[[noreturn]] void sinmemoria() {
  ::_exit(salidasinmemoria);
}

// Sanitizer builds map terabytes of shadow memory before main: there the bound counts from
// what is mapped at the start.
uint64_t yamapeado() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  uint64_t paginas = 0;
  std::ifstream("/proc/self/statm") >> paginas;
  return paginas * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
#else
  return 0;
#endif
}

void limitar(int recurso, uint64_t blando, uint64_t duro) {
  const rlimit l{blando, duro};
  ::setrlimit(recurso, &l);
}

}  // namespace

Limites limitesde(uint64_t tamano) {
  return {std::max(uint64_t{1} << 30, 8 * tamano), 8 + static_cast<int>((tamano + mib - 1) / mib)};
}

std::vector<std::string> argumentosde(const Peticion& p) {
  return {p.formato, p.ruta.string(), std::to_string(p.limites.memoria),
          std::to_string(p.limites.segundos)};
}

std::optional<Peticion> leerpeticion(int argc, char** argv) {
  Peticion p;
  if (argc != 5 || !leernumero(argv[3], p.limites.memoria) ||
      !leernumero(argv[4], p.limites.segundos))
    return std::nullopt;
  p.formato = argv[1];
  p.ruta = argv[2];
  return p;
}

void limitarhijo(const Limites& limites) {
  limitar(RLIMIT_CORE, 0, 0);
  limitar(RLIMIT_FSIZE, 0, 0);
  // Past the soft limit the kernel sends SIGXCPU, a second later SIGKILL.
  const auto s = static_cast<rlim_t>(limites.segundos);
  limitar(RLIMIT_CPU, s, s + 1);
  const uint64_t memoria = yamapeado() + limites.memoria;
  limitar(RLIMIT_AS, memoria, memoria);
  ::close_range(descriptormallas + 1, ~0U, 0);
  std::set_new_handler(sinmemoria);
}

}  // namespace vorlan
