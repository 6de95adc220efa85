// Modelling scripts: one order of the command table a line, run through the dispatcher.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "escena/comandos.h"
#include "escena/nucleo.h"

namespace vorlan {

// One order of a script, with the number of its line, counted from 1.
struct LineaGuion {
  int linea = 0;
  Orden orden;
};

// Why a script stopped.
struct FalloGuion {
  enum Codigo { rechazado = 1, malformado = 2 };
  int linea = 0;
  std::string mensaje;
  Codigo codigo = malformado;
};

// One line of a script: its order, nothing for a blank line or one whose first word
// starts with "#", or why it is no order (an unknown name, a word that is not of its
// parameter's form, a number that is none).
Resultado<std::optional<Orden>> leerlinea(std::string_view linea);

// The orders of a script, or its first line that is none.
std::variant<std::vector<LineaGuion>, FalloGuion> leerguion(std::string_view texto);

// What a script's orders said while they ran: the warnings' texts, and what they print
// (the measures of medir), in order.
struct EcosGuion {
  std::vector<std::string> avisos, salidas;
};

// Runs the orders in one batch (the main view painted once, at the end), stopping at the
// first one that does not do its work. Warnings do not stop it. What they said goes to
// `ecos` when given.
std::optional<FalloGuion> ejecutarguion(Nucleo& nucleo, std::span<const LineaGuion> ordenes,
                                        EcosGuion* ecos = nullptr);

// Reads and runs the lines one by one in one batch, as far as they go: a journal that
// does not replay whole keeps what it did replay. Nothing when every line ran.
std::optional<FalloGuion> repetir(Nucleo& nucleo, std::string_view texto);

}  // namespace vorlan
