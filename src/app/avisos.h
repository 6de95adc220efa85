// Message boxes, the standard error display and the file dialogs, observable in tests.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace vorlan::avisos {

// A message box with a fixed text, a caption and an OK button.
void mensaje(QWidget* padre, const QString& texto, const QString& titulo);
// The standard error display: an error that escaped a command, with its text.
void error(QWidget* padre, const QString& texto);

// Tests see the boxes here instead of on the screen (nothing blocks).
using Observador = std::function<void(const QString& texto, const QString& titulo)>;
void observar(Observador observador);

// The file dialogs: the name chosen, or nothing when the user cancels. `filtro` is in
// the "text|pattern|text|pattern" form; the default extension is "O3D".
std::optional<QString> pedirabrir(QWidget* padre, const QString& filtro);
std::optional<QString> pedirguardar(QWidget* padre, const QString& filtro);
// Tests answer the dialogs here: the filter asked with, and the answer to give.
using Respuesta = std::function<std::optional<QString>(bool guardar, const QString& filtro)>;
void responderdialogos(Respuesta respuesta);

}  // namespace vorlan::avisos
