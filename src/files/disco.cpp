// Reading a file at once, and saving through a temporary file and a rename.
#include "files/disco.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>
#include <system_error>

namespace vorlan {

namespace fs = std::filesystem;

namespace {

struct CerrarArchivo {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using Archivo = std::unique_ptr<std::FILE, CerrarArchivo>;

fs::path destinofinal(const fs::path& ruta) {
  std::error_code ec;
  if (!fs::is_symlink(ruta, ec)) return ruta;
  fs::path real = fs::weakly_canonical(ruta, ec);
  return ec ? ruta : real;
}

// A file of our own beside `ruta`, under a name no other file has ("x" refuses to reuse).
Archivo creartemporal(const fs::path& ruta, fs::path& temporal) {
  std::random_device azar;
  for (int intento = 0; intento < 16; ++intento) {
    temporal = ruta;
    temporal += "." + std::to_string(azar()) + ".tmp";
    Archivo f(std::fopen(temporal.c_str(), "wbx"));
    if (f || errno != EEXIST) return f;
  }
  return nullptr;
}

// A replaced file keeps its permissions: a private model stays private.
void copiarpermisos(const fs::path& de, const fs::path& a) {
  std::error_code ec;
  const fs::file_status estado = fs::status(de, ec);
  if (!ec && fs::is_regular_file(estado)) fs::permissions(a, estado.permissions(), ec);
}

}  // namespace

std::optional<std::string> leertodo(const fs::path& ruta) {
  Archivo f(std::fopen(ruta.c_str(), "rb"));
  if (!f) return std::nullopt;
  std::error_code ec;
  const auto tam = fs::file_size(ruta, ec);
  // One byte more than the size, so that the first short read already tells the end.
  std::string datos(ec ? 4096 : tam + 1, '\0');
  size_t usados = 0;
  for (;;) {
    usados += std::fread(datos.data() + usados, 1, datos.size() - usados, f.get());
    if (usados < datos.size()) break;
    datos.resize(datos.size() * 2);
  }
  if (std::ferror(f.get())) return std::nullopt;
  datos.resize(usados);
  return datos;
}

bool escribirseguro(const fs::path& ruta, std::string_view datos) {
  const fs::path destino = destinofinal(ruta);
  fs::path temporal;
  Archivo f = creartemporal(destino, temporal);
  if (!f) return false;
  copiarpermisos(destino, temporal);
  bool escrito = std::fwrite(datos.data(), 1, datos.size(), f.get()) == datos.size() &&
                 std::fflush(f.get()) == 0 && ::fsync(::fileno(f.get())) == 0;
  escrito = std::fclose(f.release()) == 0 && escrito;
  std::error_code ec;
  if (escrito) fs::rename(temporal, destino, ec);
  if (escrito && !ec) return true;
  fs::remove(temporal, ec);
  return false;
}

}  // namespace vorlan
