// What a command came to, and what the pictures need after it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/negativa.h"

namespace vorlan {

// What the main view's picture needs after a command. The dispatcher does it once a
// command, or once at the end of a script.
enum class Principal : uint8_t {
  igual,   // left as it is
  blanca,  // blank: the background inside a one-pixel black outline, no marker (New)
  escena,  // the whole scene painted again
};

struct Pintura {
  bool reproyectar = false;  // the model, the cube or the marker moved in view space
  Principal principal = Principal::igual;
  bool marca = false;  // the drawing plane's marker drawn over the picture as it is
  bool corte = false;  // the section drawn into the section view

  // `despues` happened after this.
  void sumar(const Pintura& despues);
};

// A command's outcome: done, done with a warning, refused with the message the window
// shows, an error for the standard error display, or a request that cannot be met now
// (for a script: the line asks for what the scene's state does not allow).
struct Desenlace {
  enum class Tipo : uint8_t { hecho, aviso, rechazado, error, incorrecto };
  Tipo tipo = Tipo::hecho;
  std::string texto, titulo;  // the message box's text and caption; error and incorrecto: the text
  Pintura pintura;
  std::optional<std::string> estado;               // for panel 0 of the status bar
  std::optional<std::array<std::string, 6>> caja;  // for X1 … Z2
  std::optional<std::string> salida;               // what a script prints of it (medir)
  // What the record keeps of the command when not its own line: the script lines that give
  // its result back whatever the view (a pick, as the selection it made).
  std::vector<std::string> registro;

  static Desenlace hecho(Pintura p = {}) { return {Tipo::hecho, {}, {}, p, {}, {}, {}, {}}; }
  // Done with `p`, or the refusal of a function that answers in the program's words.
  static Desenlace de(const std::optional<Negativa>& negativa, Pintura p) {
    return negativa ? rechazado(negativa->mensaje, negativa->titulo) : hecho(p);
  }
  static Desenlace aviso(std::string_view texto, std::string_view titulo, Pintura p = {}) {
    return {Tipo::aviso, std::string(texto), std::string(titulo), p, {}, {}, {}, {}};
  }
  static Desenlace rechazado(std::string_view texto, std::string_view titulo, Pintura p = {}) {
    return {Tipo::rechazado, std::string(texto), std::string(titulo), p, {}, {}, {}, {}};
  }
  static Desenlace error(std::string_view texto) {
    return {Tipo::error, std::string(texto), {}, {}, {}, {}, {}, {}};
  }
  static Desenlace incorrecto(std::string_view texto) {
    return {Tipo::incorrecto, std::string(texto), {}, {}, {}, {}, {}, {}};
  }

  // The command did its work (with or without a warning).
  bool hizo() const { return tipo == Tipo::hecho || tipo == Tipo::aviso; }
};

// A value read from outside, or the outcome that refuses it.
template <typename T>
using Resultado = std::variant<T, Desenlace>;

}  // namespace vorlan
