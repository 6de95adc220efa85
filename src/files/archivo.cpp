// Choosing the model file format by the name's extension.
#include "files/archivo.h"

#include "files/o3d.h"
#include "files/obj.h"

namespace vorlan {

bool esobj(std::string_view nombre) {
  // A last dot before the last '/' leaves a '/' in the tail, which never matches.
  const size_t punto = nombre.rfind('.');
  if (punto == std::string_view::npos || nombre.size() - punto != 4) return false;
  constexpr std::string_view obj = ".OBJ";
  for (size_t k = 0; k < 4; ++k) {
    const char c = nombre[punto + k];
    if ((c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) != obj[k]) return false;
  }
  return true;
}

bool guardalineas(std::string_view nombre) {
  return !esobj(nombre);
}

ResultadoLectura leerarchivo(const std::filesystem::path& ruta, Modelo& destino) {
  return esobj(ruta.string()) ? leerobj(ruta, destino) : leero3d(ruta, destino);
}

Escritura guardararchivo(const std::filesystem::path& ruta, const Modelo& modelo) {
  return esobj(ruta.string()) ? guardarobj(ruta, modelo) : guardaro3d(ruta, modelo);
}

}  // namespace vorlan
