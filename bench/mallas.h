// Meshes the benchmarks generate for themselves: UV sphere, torus, random triangles.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/modelo.h"
#include "model/punto3.h"

namespace vorlan::banco {

struct Malla {
  std::vector<Punto3> vertices;
  std::vector<std::array<uint32_t, 3>> triangulos;  // 0-based, outward winding
};

// Closed meshes of about `triangulos` triangles (the grids are rounded to whole rows).
Malla esfera(uint32_t triangulos, float radio = 100);
Malla toro(uint32_t triangulos, float radio = 100, float grosor = 35);
// Independent triangles with corners uniformly in a box of side `lado`, fixed seed.
Malla triangulosalazar(uint32_t triangulos, float lado = 200);

// The generators with their sizes alone, for benchmarks that take one as an argument.
using Generador = Malla (*)(uint32_t);
inline Malla esferade(uint32_t triangulos) {
  return esfera(triangulos);
}
inline Malla torode(uint32_t triangulos) {
  return toro(triangulos);
}
inline Malla azarde(uint32_t triangulos) {
  return triangulosalazar(triangulos);
}

// The mesh as OBJ text as exporters write it: "v" lines with six decimals (so that small
// negative coordinates are "-0.000000"), then "f" lines with 1-based numbers.
std::string textoobj(const Malla& malla);
// The mesh as a binary STL file: 50 bytes a triangle, each with corners of its own.
std::string stlbinario(const Malla& malla);
// Adds every triangle as a face of the user's through agregarcara.
void cargar(Modelo& modelo, const Malla& malla);

}  // namespace vorlan::banco
