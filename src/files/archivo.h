// Choosing the model file format by the name's extension.
#pragma once

#include <filesystem>
#include <string_view>

#include "files/resultado.h"
#include "model/modelo.h"

namespace vorlan {

// The file dialogs' filter lists, in the form "text|pattern|text|pattern".
inline constexpr std::string_view filtroabrir =
    "Objetos 3D(*.O3D)|*.O3D|Objetos 3D de java(*.obj)|*.obj";
inline constexpr std::string_view filtroguardar =
    "Objetos 3D(*.O3D)|*.O3D|Objetos 3D de java(*.obj)|*.OBJ";

// True when the name's extension (from the last dot of its last element on, dot
// included) is ".OBJ" in any letter case.
bool esobj(std::string_view nombre);

// Whether a file of this name keeps the model's lines (OBJ holds points and faces only).
bool guardalineas(std::string_view nombre);

// OBJ text for ".OBJ" names, the binary format for every other name.
ResultadoLectura leerarchivo(const std::filesystem::path& ruta, Modelo& destino);
Escritura guardararchivo(const std::filesystem::path& ruta, const Modelo& modelo);

}  // namespace vorlan
