// Getting back the work of a window that ended without saving it, from its journal.
#pragma once

#include <filesystem>
#include <string_view>

#include "escena/nucleo.h"

namespace vorlan {

// Whether a journal holds work: a command that changes the model, after the file it may
// open first.
bool haytrabajo(std::string_view diario);

// At start-up, for each journal left by a window that no longer runs, newest first: one
// without work goes; one with work is offered ("Vorlan se cerró sin guardar los cambios.
// ¿Recuperar el trabajo?"). "Sí" replays it into the scene, whose model then counts as
// modified and whose replayed commands can be undone, says which line stopped a journal
// that did not replay whole, and ends the search; "No" lets it go. A journal taken goes.
void recuperartrabajo(Nucleo& nucleo, Dialogos& dialogos, const std::filesystem::path& carpeta);

}  // namespace vorlan
