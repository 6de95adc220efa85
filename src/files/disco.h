// Descriptors that close themselves, whole-file reads with a bound, and saves that never leave
// a half-written file in place of the old one.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "files/resultado.h"

namespace vorlan {

// The largest file the readers take.
constexpr uint64_t maximolectura = uint64_t{2} << 30;

// A file descriptor that is closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& otro) noexcept : fd_(std::exchange(otro.fd_, -1)) {}
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes it now, telling whether the last writes reached the file.
  bool cerrar() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

struct Contenido {
  Lectura estado = Lectura::bien;
  std::string datos;  // the file's bytes when `estado` is bien
};

// The bytes of a regular file. Anything else (a folder, a FIFO, a device) and a file that
// cannot be opened or read is `noabre`, without blocking on it; a file larger than
// maximolectura is `demasiadogrande`, found before it is read.
Contenido leertodo(const std::filesystem::path& ruta);

// Writes `datos` to a new file beside the target and renames it over the target once every
// byte is on disk; on any failure the new file is removed and the target is left as it
// was. The target is `ruta`, or the end of the chain of symbolic links it starts (a
// dangling link is written through, so it then names the new file); a loop of links,
// something that is not a regular file, and a read-only file (no write bit, or not
// writable by this process) are refused. A replaced file keeps its permissions, and its
// owner and group where the process may set them; its other hard links keep the old bytes.
bool escribirseguro(const std::filesystem::path& ruta, std::string_view datos);

// Writes all of `datos` to the descriptor, going on after interruptions; false on an error.
bool escribirtodo(int fd, std::string_view datos);

}  // namespace vorlan
