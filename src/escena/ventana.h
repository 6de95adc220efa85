// What the commands need of the main window: pictures, message boxes, file dialogs and a
// few controls.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "escena/imagenes.h"
#include "model/punto3.h"
#include "tools/modo.h"

namespace vorlan {

// A file chosen in a file dialog, and which entry of its filter list was chosen with it.
struct ArchivoElegido {
  std::string nombre;
  int filtro = 0;
};

// The answers to a question of the message box with "Sí", "No" and "Cancelar".
enum class Respuesta { si, no, cancelar };

// Message boxes and file dialogs. The window shows real ones; tests and the command line
// record the messages and answer the dialogs themselves.
class Dialogos {
 public:
  virtual ~Dialogos() = default;

  // A message box with a fixed text, a caption and an OK button: the command was
  // refused and changed nothing.
  virtual void mensaje(std::string_view texto, std::string_view titulo) = 0;
  // The same box for a warning: the command went on and did its work.
  virtual void aviso(std::string_view texto, std::string_view titulo) = 0;
  // The standard error display: an error that escaped a command, with its text.
  virtual void error(std::string_view texto) = 0;
  // A question with the buttons "Sí", "No" and "Cancelar".
  virtual Respuesta pregunta(std::string_view texto, std::string_view titulo) = 0;
  // A question with the buttons "Sí", the default, and "No": true for "Sí".
  virtual bool preguntasino(std::string_view texto, std::string_view titulo) = 0;
  // The open (guardar false) or save dialog with a filter list in the form
  // "text|pattern|text|pattern": the name chosen as it was typed or picked, and the entry
  // of the list chosen; nothing when the user cancels.
  virtual std::optional<ArchivoElegido> pedirarchivo(bool guardar, std::string_view filtro) = 0;
  // The save dialog of a file that is not the model (an exported picture), under a caption
  // of its own; by default the save dialog.
  virtual std::optional<ArchivoElegido> pedirsalida(std::string_view filtro,
                                                    std::string_view /*titulo*/) {
    return pedirarchivo(true, filtro);
  }
};

class Ventana {
 public:
  virtual ~Ventana() = default;

  virtual Imagenes& imagenes() = 0;
  virtual Dialogos& dialogos() = 0;
  // Panel 0 of the status bar.
  virtual void textoestado(std::string_view texto) = 0;
  // Hands a point picked on the main view to the dialog of a pick mode.
  virtual void ponerpunto(Modo modo, Punto3 p) = 0;
  // Hands the face picked for a solid operation, by its number in save order, to its dialog.
  virtual void ponercara(uint32_t numero) = 0;
  // Shows a bounding box in Edit1 … Edit6 (X1, Y1, Z1, X2, Y2, Z2), as texts.
  virtual void mostrarcaja(const std::array<std::string, 6>& textos) = 0;
};

}  // namespace vorlan
