// Reading another program's file in a child process, so that whatever its reader does to
// itself leaves the program and its model as they were.
#pragma once

#include <filesystem>
#include <string_view>

#include "files/peticion.h"
#include "files/resultado.h"
#include "model/modelo.h"

namespace vorlan {

// The reading child's program: the one that VORLAN_IMPORTADOR names; else, for a program
// run from its build folder, the one built there; else vorlan-importar in the libexec
// folder of the installation beside the running program's bin folder.
std::filesystem::path rutaimportador();

// Empties `destino` and fills it from the file at `ruta` (of the format `formato`), read by
// `importador` in a child that gets no descriptor but the pipe it answers through (its
// standard streams are /dev/null), starts in the file's folder, and is bound by `limites`:
// address space and processor time it sets itself, time on the clock kept here, the child
// killed when it runs out. Its message is read as mallasamodelo reads it. A child that
// ends by a signal or an error is `fallolector`, one that runs out of memory `sinmemoria`,
// out of time `sintiempo`; a message longer than a model may be is `malformado`.
ResultadoLectura importarenhijo(const std::filesystem::path& ruta, std::string_view formato,
                                Modelo& destino, const Limites& limites,
                                const std::filesystem::path& importador = rutaimportador());

}  // namespace vorlan
