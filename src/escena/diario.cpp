// Journal files: made, locked, written through, taken over and removed.
#include "escena/diario.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace vorlan {

namespace {

// Each journal is one file, and an exclusive lock on its open descriptor tells a running window's
// journal from an abandoned one. crear and tomar give an object only once that lock is held, and
// closing the descriptor lets it go. anotar and reiniciar both write through escribir at the
// file's current position, while texto reads from the start without moving it. diariosabandonados
// filters a folder by file name and kind, then tries each lock by taking the journal for a moment.
constexpr std::string_view prefijo = "diario-";
constexpr std::string_view sufijo = ".guion";

bool esdiario(const std::filesystem::path& p) {
  // The name must be longer than both ends together: "diario-.guion", 13 characters, has nothing
  // between them and is refused.
  const std::string nombre = p.filename().string();
  return nombre.size() > prefijo.size() + sufijo.size() && nombre.starts_with(prefijo) &&
         nombre.ends_with(sufijo);
}

// A lock that only one open file may hold: a window that ends, however it ends, lets go.
bool bloquear(int fd) {
  // LOCK_NB fails at once instead of waiting. The lock belongs to the open file, so a second open
  // is refused even within the same process.
  return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

std::filesystem::path carpetadiarios() {
  // The environment is read, never written, by the program's threads.
  const char* estado = std::getenv("XDG_STATE_HOME");  // NOLINT(concurrency-mt-unsafe)
  // A relative XDG_STATE_HOME is passed over, as an empty one is.
  if (estado && *estado == '/') return std::filesystem::path(estado) / "vorlan";
  const char* casa = std::getenv("HOME");  // NOLINT(concurrency-mt-unsafe)
  return std::filesystem::path(casa ? casa : "/") / ".local" / "state" / "vorlan";
}

std::unique_ptr<Diario> Diario::crear(const std::filesystem::path& carpeta) {
  std::error_code error;
  std::filesystem::create_directories(carpeta, error);
  std::filesystem::permissions(carpeta, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace, error);
  std::string plantilla =
      (carpeta / (std::string(prefijo) + "XXXXXX" + std::string(sufijo))).string();
  // mkostemps writes the chosen letters over the X's in place, so from here plantilla is the real
  // path.
  const int fd = ::mkostemps(plantilla.data(), int(sufijo.size()), O_CLOEXEC);
  if (fd < 0) return nullptr;
  if (!bloquear(fd)) {
    ::close(fd);
    ::unlink(plantilla.c_str());
    return nullptr;
  }
  return std::unique_ptr<Diario>(new Diario(fd, plantilla));
}

std::unique_ptr<Diario> Diario::tomar(const std::filesystem::path& ruta) {
  // A symbolic link is refused here; fstat then checks the opened file itself, not its name.
  const int fd = ::open(ruta.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat s {};
  if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || !bloquear(fd)) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<Diario>(new Diario(fd, ruta));
}

Diario::~Diario() {
  // borrar leaves -1, so the descriptor is not closed twice.
  if (fd_ >= 0) ::close(fd_);
}

void Diario::escribir(std::string_view datos) {
  // write may take only part of the bytes, so what it took is dropped and the rest tried again.
  while (!datos.empty()) {
    const ssize_t n = ::write(fd_, datos.data(), datos.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    datos.remove_prefix(size_t(n));
  }
}

void Diario::reiniciar(const std::vector<std::string>& lineas) {
  // Truncating does not move the position; without lseek the next write would leave a gap of zero
  // bytes before it.
  if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0) return;
  std::string datos;
  for (const std::string& l : lineas) datos += l + "\n";
  escribir(datos);
}

void Diario::anotar(std::string_view linea) {
  std::string datos(linea);
  datos += '\n';
  escribir(datos);
}

// The name goes while the lock is still held, so no other window can find it with its lock free.
void Diario::borrar() {
  ::unlink(ruta_.c_str());
  ::close(fd_);
  fd_ = -1;
}

std::string Diario::texto() const {
  std::string t;
  char bloque[65536];
  for (off_t desde = 0;;) {
    const ssize_t n = ::pread(fd_, bloque, sizeof bloque, desde);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return t;
    t.append(bloque, size_t(n));
    desde += n;
  }
}

std::vector<std::filesystem::path> diariosabandonados(const std::filesystem::path& carpeta) {
  struct Hallado {
    std::filesystem::path ruta;
    std::filesystem::file_time_type cuando;
  };
  std::vector<Hallado> hallados;
  std::error_code error;
  // A folder that cannot be read gives an empty list. The trial lock is already released when a
  // path is stored, so a later tomar on it can still give nothing.
  for (const auto& entrada : std::filesystem::directory_iterator(carpeta, error)) {
    if (!esdiario(entrada.path()) || !entrada.is_regular_file(error)) continue;
    // A journal whose lock is free belongs to no running window.
    if (Diario::tomar(entrada.path()))
      hallados.push_back({entrada.path(), entrada.last_write_time(error)});
  }
  std::sort(hallados.begin(), hallados.end(),
            [](const Hallado& a, const Hallado& b) { return a.cuando > b.cuando; });
  std::vector<std::filesystem::path> rutas;
  rutas.reserve(hallados.size());
  for (const Hallado& h : hallados) rutas.push_back(h.ruta);
  return rutas;
}

}  // namespace vorlan
