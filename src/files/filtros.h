// The file dialogs' filter lists: display text and pattern alternating, split by '|'.
#pragma once

#include <string>
#include <string_view>

namespace vorlan {

// The dialogs match patterns without regard to letter case, so "*.stl" also shows
// "PIEZA.STL".
// The open dialog shows every model it can open first.
inline constexpr char filtroabrir[] =
    "Todos los modelos (*.O3D *.obj *.stl *.ply *.off *.gltf *.glb *.3ds *.dae *.fbx)"
    "|*.O3D *.obj *.stl *.ply *.off *.gltf *.glb *.3ds *.dae *.fbx"
    "|Objetos 3D(*.O3D)|*.O3D|Objetos 3D de java(*.obj)|*.obj"
    "|Estereolitografía (*.stl)|*.stl"
    "|Polígonos de Stanford (*.ply)|*.ply"
    "|Objetos de Geomview (*.off)|*.off"
    "|Escenas glTF (*.gltf)|*.gltf"
    "|Escenas glTF binarias (*.glb)|*.glb"
    "|3D Studio (*.3ds)|*.3ds"
    "|Escenas COLLADA (*.dae)|*.dae"
    "|Escenas FBX (*.fbx)|*.fbx";

inline constexpr char filtroguardar[] =
    "Objetos 3D(*.O3D)|*.O3D|Objetos 3D de java(*.obj)|*.OBJ"
    "|Estereolitografía (*.stl)|*.stl"
    "|Polígonos de Stanford (*.ply)|*.ply";

// The session's record, as a modelling script.
inline constexpr char filtroguion[] = "Guiones de Vorlan (*.guion)|*.guion";

// The picture of the main view; the last entry writes only its visible edges.
inline constexpr char filtroimagen[] =
    "Imagen PNG (*.png)|*.png"
    "|Imagen SVG (*.svg)|*.svg"
    "|Documento PDF (*.pdf)|*.pdf"
    "|SVG, solo aristas visibles (*.svg)|*.svg";
inline constexpr int entradavisibles = 3;

// A name whose last element has no extension takes that of the entry `entrada` of the
// filter list, as its text shows it ("Objetos 3D de java(*.obj)" gives ".obj"); any other
// name stays as it is.
std::string conextension(std::string nombre, std::string_view filtro, int entrada);

}  // namespace vorlan
