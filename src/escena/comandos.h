// The table of every user action: its script name, what it takes and touches, and what runs it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "escena/argumentos.h"
#include "escena/desenlace.h"

namespace vorlan {

class Nucleo;

// What a command may change, for the undo step and for the table's readers.
enum Toca : uint8_t {
  tocanada = 0,
  tocamodelo = 1,
  tocavista = 2,
  tocaplanos = 4,
  tocacorte = 8,
  tocaarchivos = 16,
  tocaseleccion = 32,
};

// What a command reads that the dispatcher may have left for later in a script.
enum class Necesita : uint8_t {
  nada,
  proyeccion,  // the model's view-space points as the scene is now
  imagen,      // the main view's picture as the scene is now
};

// How a command that did its work enters the session's script and the journal.
enum class Registra : uint8_t {
  linea,     // one line
  no,        // not at all: saves, picture exports, the clipboard
  empieza,   // both start again from it: New, and Open (the file opened their first line)
  guardado,  // not written, but the journal starts again from the file when it keeps
             // the whole model
};

struct Comando {
  std::string_view nombre;    // in scripts
  std::string_view etiqueta;  // what it does, in Spanish
  std::span<const Parametro> parametros;
  uint8_t toca = tocanada;
  Desenlace (*ejecutar)(Nucleo&, const Argumentos&) = nullptr;
  Registra registra = Registra::linea;
  Necesita necesita = Necesita::nada;
  // Its change of the model is one undo step; not for New and Open, whose new model comes
  // without a history, nor for undo and redo, the history's own moves.
  bool paso = true;
};

std::span<const Comando> comandos();
// Nothing for a name that is no command's.
const Comando* buscarcomando(std::string_view nombre);

// A command with its values, ready to be dispatched.
struct Orden {
  const Comando* comando = nullptr;
  Argumentos argumentos;
  // The window already shows what it made (a line drawn with the mouse shows as its stroke
  // until the next repaint): it is re-projected, not painted.
  bool trazada = false;
};

// The order of the command of this name, which must be in the table.
Orden orden(std::string_view nombre, Argumentos argumentos = {});

// The script line of an order: its name, then its arguments.
std::string lineaorden(const Orden& orden);

// The table as `vorlan-cli comandos` prints it: one command a line, its name and
// arguments, then its description.
std::string textotabla();

}  // namespace vorlan
