// Reading STL files, binary and text, into the model store.
#pragma once

#include <filesystem>
#include <string_view>

#include "files/resultado.h"
#include "model/modelo.h"

namespace vorlan {

// Empties `destino` and fills it with the triangles of an STL file's bytes: binary (an
// 80-byte header, a count of triangles, then 50 bytes for each), or text ("solid", then
// "facet" … "outer loop", "vertex x y z" lines, "endloop", "endfacet", "endsolid", as many
// solids as there are). Corners at the same place become one vertex; each face's corners
// repeated in a row count once (juntarrepetidos); faces left without a usable normal are
// dropped and counted. The normals the file gives are not used: the store works them out
// from the corners' order. A binary count that the bytes do not hold exactly, a text that
// breaks that order, or a coordinate that is not a finite number make it `malformado`, and
// `destino` is then to be thrown away.
ResultadoLectura stlamodelo(std::string_view bytes, Modelo& destino);
ResultadoLectura leerstl(const std::filesystem::path& ruta, Modelo& destino);

}  // namespace vorlan
