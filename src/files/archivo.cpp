// Choosing the model file format by the name's extension.
#include "files/archivo.h"

#include <string>

#include "files/assimp.h"
#include "files/o3d.h"
#include "files/obj.h"
#include "files/stl.h"

namespace vorlan {

// Only the letters A to Z are lowered, so the result doesn't depend on the locale: "Pieza.STL"
// gives "stl", and "pieza." gives an empty string.
std::string extension(std::string_view nombre) {
  const size_t punto = nombre.rfind('.');
  std::string e(punto == std::string_view::npos ? "" : nombre.substr(punto + 1));
  for (char& c : e)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return e;
}

std::string_view formatode(std::string_view nombre) {
  const std::string e = extension(nombre);
  if (e == "obj") return "obj";
  // Returns the array's own view `f`, not one of `e`, whose characters die with this call.
  for (std::string_view f : extensionesassimp)
    if (e == f) return f;
  return "o3d";
}

bool esobj(std::string_view nombre) {
  return formatode(nombre) == "obj";
}

bool guardalineas(std::string_view nombre) {
  return formatode(nombre) == "o3d";
}

ResultadoLectura leerarchivo(const std::filesystem::path& ruta, Modelo& destino) {
  const std::string_view f = formatode(ruta.string());
  if (f == "obj") return leerobj(ruta, destino);
  if (f == "o3d") return leero3d(ruta, destino);
  // Has to come before the assimp call: "stl" is also in `extensionesassimp`, so without this line
  // it would go to the child process.
  if (f == "stl") return leerstl(ruta, destino);
  return leerassimp(ruta, f, destino);
}

Escritura guardararchivo(const std::filesystem::path& ruta, const Modelo& modelo) {
  const std::string_view f = formatode(ruta.string());
  if (f == "obj") return guardarobj(ruta, modelo);
  if (f == "o3d") return guardaro3d(ruta, modelo);
  // Takes "stl" too, unlike reading. A format that is only read, such as "gltf", comes back as
  // `nopuede` and no file is written.
  return guardarassimp(ruta, modelo, f);
}

}  // namespace vorlan
