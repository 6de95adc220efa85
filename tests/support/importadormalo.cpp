// A reading child that misbehaves as the file it is given says, for the tests of what the
// program does when its reader crashes, aborts, loops, runs out of time, sleeps, asks for
// all the memory or sends garbage; "aislado" answers with one point for each thing it inherited.
#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/disco.h"
#include "files/mallas.h"
#include "files/peticion.h"

using namespace vorlan;

namespace {

// The descriptors open beyond the three standard streams and the pipe, and the standard
// streams that are not /dev/null, and the folder if it is not the file's.
uint32_t heredado(const std::filesystem::path& archivo) {
  uint32_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(e.path().filename().string());
    std::error_code ec;
    const auto destino = std::filesystem::read_symlink(e.path(), ec);
    if (fd > descriptormallas && destino.parent_path() != "/proc/self/fd" &&
        !destino.string().starts_with("/proc/"))
      ++n;
    if (fd < descriptormallas && destino != "/dev/null") ++n;
  }
  if (std::filesystem::current_path() != archivo.parent_path()) ++n;
  return n;
}

void responder(const std::string& mensaje) {
  escribirtodo(descriptormallas, mensaje);
  ::_exit(0);
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::optional<Peticion> p = leerpeticion(argc, argv);
  if (!p) return 2;
  // Before the child closes anything itself: what the program let through.
  const uint32_t heredados = heredado(p->ruta);
  limitarhijo(p->limites);
  const std::string orden = leertodo(p->ruta).datos;
  if (orden.starts_with("estrellarse")) ::raise(SIGSEGV);
  if (orden.starts_with("abortar")) std::abort();
  if (orden.starts_with("bucle")) {
    std::atomic<unsigned> vueltas = 0;
    for (;;) vueltas.fetch_add(1, std::memory_order_relaxed);
  }
  if (orden.starts_with("agotar")) ::raise(SIGXCPU);  // as the processor limit does
  if (orden.starts_with("dormir"))
    for (;;) ::pause();
  if (orden.starts_with("memoria")) {
    std::vector<std::unique_ptr<char[]>> bloques;
    for (;;) {
      bloques.emplace_back(new char[1 << 24]);
      std::fill_n(bloques.back().get(), 1 << 24, 1);
    }
  }
  // Two points promised, and a few bytes of them.
  if (orden.starts_with("basura")) {
    constexpr char basura[] = "VMA1\0\x02\0\0\0 basura";
    responder(std::string(basura, sizeof basura - 1));
  }
  if (orden.starts_with("aislado")) {
    MensajeMallas m(heredados, 0);
    for (uint32_t k = 0; k < heredados; ++k) m.punto({float(k), 0, 0});
    responder(std::move(m).terminar());
  }
  return 1;
}
