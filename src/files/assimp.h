// Model files of other programs, read and written through Debian's assimp library.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/resultado.h"
#include "model/modelo.h"

namespace vorlan {

// Extensions, in lower case and without their dot, of the files read through assimp.
inline constexpr std::array<std::string_view, 8> extensionesassimp = {"stl", "ply", "off", "gltf",
                                                                      "glb", "3ds", "dae", "fbx"};

// The largest file assimp may open for one model (the model file or a buffer it names):
// a binary STL of some five million triangles.
inline constexpr uintmax_t mayorarchivoassimp = uintmax_t{256} << 20;

// How the messages name the reader of a format: "COLLADA" for "dae", "glTF" for "gltf"
// and "glb".
std::string_view nombreformato(std::string_view formato);

// Empties `destino` and fills it from the file at `ruta`, of the format `formato` (one of
// extensionesassimp), read by assimp in a child process (importarenhijo, leermallas): the
// faces of every mesh, placed where the file's scene puts them, over points shared by exact
// coordinates; faces that name a point the mesh does not have, that keep fewer than three
// points or have no usable normal are dropped and counted. A file that cannot be opened is
// `noabre`; one larger than `mayorarchivoassimp`, or that would make a model of more than
// some 64 million list items, is `demasiadogrande`; one that assimp cannot read, with a
// coordinate that is not a finite number, or an OFF whose header names more than the file
// can hold, is `malformado`; one that names a file outside its folder is `fuera`; a reader
// that crashes or runs out of memory or time is `fallolector`, `sinmemoria`, `sintiempo`.
// Only on `bien` is `destino` the model.
ResultadoLectura leerassimp(const std::filesystem::path& ruta, std::string_view formato,
                            Modelo& destino);

struct Exportado {
  Escritura estado = Escritura::bien;
  std::string bytes;  // the file when `estado` is bien
};

// The user's faces, cut into triangles by GLU's tessellator (assimp's own cutting goes
// wrong on some concave outlines), over the points they use, as the bytes that assimp's
// exporter makes of a binary STL (`formato` "stl", a normal per triangle) or a binary
// little-endian PLY ("ply", points shared). Triangles that a reader would drop as having no
// usable normal are left out. `sincaras` when no triangle is left (a model of lines, or
// none at all); `nopuede` for other formats or when assimp fails.
Exportado modeloaassimp(const Modelo& modelo, std::string_view formato);
// `nopuede` also for the formats that are only read.
Escritura guardarassimp(const std::filesystem::path& ruta, const Modelo& modelo,
                        std::string_view formato);

}  // namespace vorlan
