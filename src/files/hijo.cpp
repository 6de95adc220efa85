// Starting the reading child, watching its time and reading what it sends.
#include "files/hijo.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/disco.h"
#include "files/mallas.h"

extern char** environ;

namespace vorlan {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

fs::path rutaimportador() {
  // The program never changes its environment, so that reading it is safe from any thread.
  // NOLINTNEXTLINE(concurrency-mt-unsafe)
  if (const char* r = std::getenv("VORLAN_IMPORTADOR"); r && *r) return r;
  std::error_code ec;
  const fs::path programa = fs::read_symlink("/proc/self/exe", ec);
  const std::string construccion = VORLAN_CONSTRUCCION;
  if (!ec && programa.string().starts_with(construccion + "/")) return VORLAN_IMPORTADOR_CONSTRUIDO;
  return programa.parent_path() / VORLAN_LIBEXEC_RELATIVO / "vorlan-importar";
}

namespace {

// What the child did, as the parent saw it.
struct Fin {
  int estado = 0;           // from waitpid
  bool matado = false;      // by the watchdog, out of time
  bool demasiado = false;   // it sent more than any message may hold
  bool sinvigilar = false;  // the parent could not watch it any more
  std::string mensaje;
};

// The file actions and attributes of the child: /dev/null for its standard streams, the
// pipe as descriptor 3, nothing else open; the file's folder as its working folder; all
// signals at their defaults and none blocked, whatever the program's threads do with them.
struct Arranque {
  posix_spawn_file_actions_t acciones;
  posix_spawnattr_t atributos;

  Arranque(int escritura, const fs::path& carpeta) {
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&acciones, escritura, descriptormallas);
    posix_spawn_file_actions_addclosefrom_np(&acciones, descriptormallas + 1);
    posix_spawn_file_actions_addchdir_np(&acciones, carpeta.c_str());
    posix_spawnattr_init(&atributos);
    sigset_t ninguna, todas;
    sigemptyset(&ninguna);
    sigfillset(&todas);
    posix_spawnattr_setsigmask(&atributos, &ninguna);
    posix_spawnattr_setsigdefault(&atributos, &todas);
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~Arranque() {
    posix_spawn_file_actions_destroy(&acciones);
    posix_spawnattr_destroy(&atributos);
  }
  Arranque(const Arranque&) = delete;
  Arranque& operator=(const Arranque&) = delete;
};

// Reads the pipe until the child has closed it and ended, or until the time runs out; then
// it is killed. Always reaps the child.
Fin esperar(pid_t pid, Descriptor& lectura, int segundos) {
  Fin f;
  // A descriptor that turns readable when the child ends (glibc's header for it lacks C++
  // linkage).
  Descriptor proceso(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  const Reloj::time_point limite = Reloj::now() + std::chrono::seconds(segundos);
  bool abierta = true, vivo = true;
  char trozo[1 << 16];
  while ((abierta || vivo) && !f.matado && !f.demasiado && !f.sinvigilar) {
    const auto queda = std::chrono::ceil<std::chrono::milliseconds>(limite - Reloj::now()).count();
    if (queda <= 0) {
      f.matado = true;
      break;
    }
    pollfd vigilados[2] = {{abierta ? lectura.fd() : -1, POLLIN, 0},
                           {vivo ? proceso.fd() : -1, POLLIN, 0}};
    const int n = ::poll(vigilados, 2, static_cast<int>(queda));
    f.sinvigilar = n < 0 && errno != EINTR;
    if (vigilados[1].revents != 0) vivo = false;
    if (vigilados[0].revents != 0) {
      const ssize_t leidos = ::read(lectura.fd(), trozo, sizeof trozo);
      if (leidos > 0) {
        f.mensaje.append(trozo, static_cast<size_t>(leidos));
        f.demasiado = f.mensaje.size() > mayormensaje;
      } else if (leidos == 0 || errno != EINTR) {
        abierta = false;
      }
    }
    // Without a process descriptor the end of the pipe stands for the child's.
    if (proceso.fd() < 0 && !abierta) vivo = false;
  }
  if (f.matado || f.demasiado || f.sinvigilar) ::kill(pid, SIGKILL);
  while (::waitpid(pid, &f.estado, 0) < 0 && errno == EINTR) {
  }
  return f;
}

Lectura porque(const Fin& f) {
  if (f.matado) return Lectura::sintiempo;
  if (f.demasiado) return Lectura::malformado;
  if (f.sinvigilar) return Lectura::fallolector;
  if (WIFSIGNALED(f.estado)) {
    // Past the processor time the kernel sends SIGXCPU, and SIGKILL a second later.
    const int s = WTERMSIG(f.estado);
    return s == SIGXCPU || s == SIGKILL ? Lectura::sintiempo : Lectura::fallolector;
  }
  if (WIFEXITED(f.estado) && WEXITSTATUS(f.estado) == salidasinmemoria) return Lectura::sinmemoria;
  if (WIFEXITED(f.estado) && WEXITSTATUS(f.estado) == 0) return Lectura::bien;
  return Lectura::fallolector;
}

// A descriptor above the ones the child is given, so that placing it as descriptor 3
// moves it.
int alto(int fd) {
  const int r = ::fcntl(fd, F_DUPFD_CLOEXEC, descriptormallas + 1);
  ::close(fd);
  return r;
}

}  // namespace

ResultadoLectura importarenhijo(const fs::path& ruta, std::string_view formato, Modelo& destino,
                                const Limites& limites, const fs::path& importador) {
  destino.vaciar();
  std::error_code ec;
  const fs::path real = fs::canonical(ruta, ec);
  if (ec) return {Lectura::noabre, std::nullopt};
  int extremos[2];
  if (::pipe2(extremos, O_CLOEXEC) != 0) return {Lectura::fallolector, std::nullopt};
  Descriptor lectura(alto(extremos[0])), escritura(alto(extremos[1]));
  if (lectura.fd() < 0 || escritura.fd() < 0) return {Lectura::fallolector, std::nullopt};

  const Peticion peticion{std::string(formato), real, limites};
  std::vector<std::string> argumentos = argumentosde(peticion);
  argumentos.insert(argumentos.begin(), importador.string());
  std::vector<char*> argv;
  argv.reserve(argumentos.size() + 1);
  for (std::string& a : argumentos) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  {
    const Arranque arranque(escritura.fd(), real.parent_path());
    if (::posix_spawn(&pid, importador.c_str(), &arranque.acciones, &arranque.atributos,
                      argv.data(), environ) != 0)
      return {Lectura::fallolector, std::nullopt};
  }
  escritura.cerrar();  // so that the pipe ends when the child's end closes
  const Fin fin = esperar(pid, lectura, limites.segundos);
  const Lectura l = porque(fin);
  if (l != Lectura::bien) return {l, std::nullopt};
  return mallasamodelo(fin.mensaje, destino);
}

}  // namespace vorlan
