// The program's own binary model file: points, edges and faces in little-endian sections.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/resultado.h"
#include "model/modelo.h"

namespace vorlan {

// Empties `destino` and fills it from the bytes of a file. A file whose sections do not
// add up, that names offsets of no stored point, holds a non-finite coordinate or has
// bytes after its faces is `malformado`, and `destino` is then to be thrown away. A face's
// points repeated in a row are taken once (juntarrepetidos); faces left with fewer than
// three points or without a usable normal are dropped and counted in `descartadas`.
ResultadoLectura o3damodelo(std::string_view bytes, Modelo& destino);
ResultadoLectura leero3d(const std::filesystem::path& ruta, Modelo& destino);

// The model's edges and user faces as file bytes, with the points they use (puntosusados)
// renumbered; nothing when a count does not fit its 16-bit field (more than 5,461 such
// points, 16,383 edges, 65,535 faces, or a face of more than 65,535 points).
std::optional<std::string> modeloao3d(const Modelo& modelo);
Escritura guardaro3d(const std::filesystem::path& ruta, const Modelo& modelo);

}  // namespace vorlan
