// Opening only the files beneath a model's folder.
#include "files/carpeta.h"

#include <assimp/DefaultIOStream.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "files/assimp.h"

namespace vorlan {

namespace fs = std::filesystem;

namespace {

// Assimp's stream over a FILE of ours, which it closes.
class Flujo : public Assimp::DefaultIOStream {
 public:
  Flujo(FILE* f, const std::string& nombre) : DefaultIOStream(f, nombre) {}
};

// The kernel resolves the name beneath the folder: a ".." or a link that would climb out
// of it fails (EXDEV, ELOOP), and nothing reaches /proc's magic links. A FIFO is opened
// without waiting for a writer.
int abrirdebajo(int carpeta, const std::string& relativo) {
  open_how como{};
  como.flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  como.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  return static_cast<int>(::syscall(SYS_openat2, carpeta, relativo.c_str(), &como, sizeof como));
}

bool esdeprocesos(int fd) {
  struct statfs sf;
  return ::fstatfs(fd, &sf) == 0 && (sf.f_type == PROC_SUPER_MAGIC || sf.f_type == SYSFS_MAGIC);
}

}  // namespace

ArchivosDeCarpeta::ArchivosDeCarpeta(const fs::path& carpeta)
    : prefijo_(carpeta.string()),
      carpeta_(::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (!prefijo_.ends_with('/')) prefijo_ += '/';
}

ArchivosDeCarpeta::~ArchivosDeCarpeta() {
  if (carpeta_ >= 0) ::close(carpeta_);
}

int ArchivosDeCarpeta::abrir(const char* archivo, bool& fuera) const {
  std::string_view nombre = archivo;
  // Readers join a name of the file to the folder: a name that was absolute leaves an
  // empty element after it.
  if (nombre.starts_with(prefijo_))
    nombre.remove_prefix(prefijo_.size());
  else if (nombre.starts_with('/'))
    nombre = {};
  if (nombre.empty() || nombre.starts_with('/')) {
    fuera = true;
    return -1;
  }
  const int fd = abrirdebajo(carpeta_, std::string(nombre));
  if (fd < 0) {
    fuera = errno == EXDEV || errno == ELOOP;
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || esdeprocesos(fd)) {
    fuera = true;
  } else if (static_cast<uintmax_t>(st.st_size) <= mayorarchivoassimp &&
             ::fcntl(fd, F_SETFL, 0) == 0) {
    return fd;
  }
  ::close(fd);
  return -1;
}

bool ArchivosDeCarpeta::Exists(const char* archivo) const {
  // Readers ask about files they may never read: only opening one outside counts.
  bool fuera = false;
  const int fd = abrir(archivo, fuera);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

Assimp::IOStream* ArchivosDeCarpeta::Open(const char* archivo, const char* modo) {
  if (std::string_view(modo).find_first_of("wa+") != std::string_view::npos) return nullptr;
  bool fuera = false;
  const int fd = abrir(archivo, fuera);
  pidiofuera_ = pidiofuera_ || fuera;
  if (fd < 0) return nullptr;
  FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    return nullptr;
  }
  return new Flujo(f, archivo);
}

}  // namespace vorlan
