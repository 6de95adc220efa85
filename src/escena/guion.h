// Modelling scripts: one command a line, run through the scene's own commands.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "escena/dialogosgrabados.h"
#include "escena/nucleo.h"

namespace vorlan {

// One command of a script, as written.
struct Orden {
  int linea = 0;  // counted from 1
  std::string nombre;
  std::vector<std::string> argumentos;
};

// Why a script stopped.
struct FalloGuion {
  enum Codigo { rechazado = 1, malformado = 2 };
  int linea = 0;
  std::string mensaje;
  Codigo codigo = malformado;
};

// The commands of a script, or its first line that is not one. Blank lines and lines
// whose first word starts with "#" are skipped.
std::variant<std::vector<Orden>, FalloGuion> leerguion(std::string_view texto);

// Runs the commands on the scene in order, exactly as the window's handlers would call
// the scene. `dialogos` must be the scene's own: a command that shows a message there (or
// raises a conversion error) is refused and stops the script. Warnings do not stop it.
std::optional<FalloGuion> ejecutarguion(Nucleo& nucleo, const DialogosGrabados& dialogos,
                                        std::span<const Orden> ordenes);

// The table of commands for --help: one line each.
std::string_view ayudaguion();

}  // namespace vorlan
