// What the program asks of a reading child on its command line, the bounds the child sets
// itself before it reads, and how it answers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vorlan {

// The child writes its message of meshes here: the one descriptor it is given.
inline constexpr int descriptormallas = 3;
// The child's exit code when memory ran out.
inline constexpr int salidasinmemoria = 3;

struct Limites {
  uint64_t memoria = 0;  // bytes of address space
  int segundos = 0;      // of processor time, and of time on the clock
};

// 1 GiB of address space, or 8 times the file's size when that is more; 8 seconds, and
// one more for every MiB (begun) of the file.
Limites limitesde(uint64_t tamano);

struct Peticion {
  std::string formato;
  std::filesystem::path ruta;
  Limites limites;
};

// The arguments after the program's name, and back.
std::vector<std::string> argumentosde(const Peticion& p);
std::optional<Peticion> leerpeticion(int argc, char** argv);

// What the child does first: it may write no files and leave no core, may take only
// `limites`, and holds no descriptor beyond its message's; running out of memory ends it
// with salidasinmemoria.
void limitarhijo(const Limites& limites);

}  // namespace vorlan
