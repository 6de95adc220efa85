// Reading a regular file whole, and saving through a temporary file and a rename.
#include "files/disco.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

namespace vorlan {

namespace fs = std::filesystem;

namespace {

// Enough for any chain of links a person makes; longer means a loop.
constexpr int maximosaltos = 40;

// The end of the chain of links that `ruta` starts, which may not exist yet.
std::optional<fs::path> destinofinal(const fs::path& ruta) {
  fs::path p = ruta;
  for (int salto = 0; salto < maximosaltos; ++salto) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::error_code ec;
    const fs::path destino = fs::read_symlink(p, ec);
    if (ec) return std::nullopt;
    p = destino.is_absolute() ? destino : p.parent_path() / destino;
  }
  return std::nullopt;
}

// Root may write anything, so a file with no write bit at all counts as read-only too.
bool sepuedereemplazar(const fs::path& destino, const struct stat& st) {
  return S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0 &&
         ::faccessat(AT_FDCWD, destino.c_str(), W_OK, AT_EACCESS) == 0;
}

// A file of our own beside `destino`, under a name no other file has (O_EXCL refuses to
// reuse one).
Descriptor creartemporal(const fs::path& destino, fs::path& temporal) {
  std::random_device azar;
  for (int intento = 0; intento < 16; ++intento) {
    temporal = destino;
    temporal += "." + std::to_string(azar()) + ".tmp";
    Descriptor fd(::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd || errno != EEXIST) return fd;
  }
  return Descriptor(-1);
}

// The owner and group where the process may set them (root may; anyone may keep a group
// of their own), then the permissions, which a change of owner may have cut; a private
// model must not become readable by others, so that failure is one.
bool heredar(int fd, const struct stat& anterior) {
  if (::fchown(fd, anterior.st_uid, anterior.st_gid) != 0)
    static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), anterior.st_gid) == 0);
  return ::fchmod(fd, anterior.st_mode & 07777) == 0;
}

}  // namespace

bool escribirtodo(int fd, std::string_view datos) {
  while (!datos.empty()) {
    const ssize_t n = ::write(fd, datos.data(), datos.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    datos.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

Contenido leertodo(const fs::path& ruta) {
  // stat first, so that a FIFO or a device is never opened; fstat again on what was opened,
  // in case another file took the name in between (and O_NONBLOCK keeps that open quick).
  struct stat st;
  if (::stat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {Lectura::noabre, {}};
  Descriptor fd(::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd || ::fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return {Lectura::noabre, {}};
  if (static_cast<uint64_t>(st.st_size) > maximolectura) return {Lectura::demasiadogrande, {}};
  // One byte more than the size, so that the first short read already tells the end.
  std::string datos(static_cast<size_t>(st.st_size) + 1, '\0');
  size_t usados = 0;
  for (;;) {
    const ssize_t n = ::read(fd.fd(), datos.data() + usados, datos.size() - usados);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {Lectura::noabre, {}};
    if (n == 0) break;
    usados += static_cast<size_t>(n);
    if (usados < datos.size()) continue;
    // The file grew while it was read, or tells no size (as some kernel files do).
    if (usados > maximolectura) return {Lectura::demasiadogrande, {}};
    datos.resize(std::min<uint64_t>(2 * datos.size() + 4096, maximolectura + 1));
  }
  datos.resize(usados);
  return {Lectura::bien, std::move(datos)};
}

bool escribirseguro(const fs::path& ruta, std::string_view datos) {
  const std::optional<fs::path> destino = destinofinal(ruta);
  if (!destino) return false;
  struct stat anterior;
  const bool existe = ::lstat(destino->c_str(), &anterior) == 0;
  if (existe ? !sepuedereemplazar(*destino, anterior) : errno != ENOENT) return false;
  fs::path temporal;
  Descriptor fd = creartemporal(*destino, temporal);
  if (!fd) return false;
  bool escrito = (!existe || heredar(fd.fd(), anterior)) && escribirtodo(fd.fd(), datos) &&
                 ::fsync(fd.fd()) == 0;
  escrito = fd.cerrar() && escrito;
  if (escrito && ::rename(temporal.c_str(), destino->c_str()) == 0) return true;
  ::unlink(temporal.c_str());
  return false;
}

}  // namespace vorlan
