// Choosing the model file format by the name's extension.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "files/resultado.h"
#include "model/modelo.h"

namespace vorlan {

// The extension without its dot, in lower case; empty when the name has no dot. A last
// dot before the last '/' leaves a '/' in it, which matches no format.
std::string extension(std::string_view nombre);

// The format a name picks by its extension (from the last dot of its last element on),
// in any letter case: "obj" for ".OBJ"; "stl", read by the program itself; "ply", "off",
// "gltf", "glb", "3ds", "dae" and "fbx" for those, read through assimp; "o3d", the binary
// format, for every other name, with or without an extension. vorlan-cli shows it as the
// format of a file.
std::string_view formatode(std::string_view nombre);

// True when the name picks the OBJ text format.
bool esobj(std::string_view nombre);

// Whether a file of this name keeps the model's lines: only the binary format does.
bool guardalineas(std::string_view nombre);

// The reader and the writer of the name's format. STL and PLY are written binary, with
// the faces cut into triangles; the other formats read through assimp are not written
// (`nopuede`).
ResultadoLectura leerarchivo(const std::filesystem::path& ruta, Modelo& destino);
Escritura guardararchivo(const std::filesystem::path& ruta, const Modelo& modelo);

}  // namespace vorlan
