// Files of other programs: read by assimp in a child process.
#include "files/assimp.h"

#include <fstream>

#include "files/hijo.h"

namespace vorlan {

namespace fs = std::filesystem;

std::string_view nombreformato(std::string_view formato) {
  if (formato == "gltf" || formato == "glb") return "glTF";
  if (formato == "dae") return "COLLADA";
  if (formato == "3ds") return "3DS";
  if (formato == "stl") return "STL";
  if (formato == "ply") return "PLY";
  if (formato == "off") return "OFF";
  // Reached by "fbx" and by any format not named above.
  return "FBX";
}

ResultadoLectura leerassimp(const fs::path& ruta, std::string_view formato, Modelo& destino) {
  // Emptied before the checks, so a file refused here leaves an empty model, not the previous one.
  destino.vaciar();
  std::error_code ec;
  // The stream is opened only to test that the file can be read; it closes at once.
  if (!fs::is_regular_file(ruta, ec) || !std::ifstream(ruta, std::ios::binary))
    return {Lectura::noabre, std::nullopt};
  const uintmax_t tam = fs::file_size(ruta, ec);
  // A file of exactly 256 MiB still passes.
  if (ec || tam > mayorarchivoassimp) return {Lectura::demasiadogrande, std::nullopt};
  return importarenhijo(ruta, formato, destino, limitesde(tam));
}

}  // namespace vorlan
