// The OBJ text exchange: vertex and face lines of other programs' files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "files/resultado.h"
#include "model/modelo.h"

namespace vorlan {

// Empties `destino` and fills it with the points ("v") and faces ("f") of an OBJ text;
// other statements are skipped. A face's points repeated in a row are taken once
// (juntarrepetidos); faces left without a usable normal are dropped and counted in
// `descartadas`. A face that names no point read so far, a "v" line with fewer than three
// numbers, a coordinate that is not a finite number or a NUL byte (a text not in UTF-8)
// make the text `malformado`, and `destino` is then to be thrown away.
ResultadoLectura objamodelo(std::string_view texto, Modelo& destino);
ResultadoLectura leerobj(const std::filesystem::path& ruta, Modelo& destino);

// The points that the lines and user faces use (puntosusados) as "v" lines, then the user
// faces as "f" lines with their 1-based numbers. Each coordinate is the shortest text that
// reads back as the same float.
std::string modeloaobj(const Modelo& modelo);
Escritura guardarobj(const std::filesystem::path& ruta, const Modelo& modelo);

}  // namespace vorlan
