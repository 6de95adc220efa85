// The question cycle of the dialogs that take three points, typed or picked on the main view.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/punto3.h"

namespace vorlan {

// The controls of a three-point dialog that the cycle works on: rows 0, 1 and 2, each
// with three edit boxes (x, y, z) and a check box "En la pantalla", and the question
// label Labelpregunta. The window implements it over its widgets, tests over records.
class CamposPuntos {
 public:
  virtual ~CamposPuntos() = default;
  // The row's box is ticked: its point is to be picked on the main view.
  virtual bool enpantalla(int fila) const = 0;
  // Enables or disables the row's three edit boxes.
  virtual void habilitarfila(int fila, bool habilitada) = 0;
  // Sets the texts of the row's three edit boxes, x, y, z.
  virtual void escribirfila(int fila, const std::array<std::string, 3>& textos) = 0;
  virtual void mostrarpregunta(std::string_view texto) = 0;
};

// The question of each row.
using Preguntas = std::array<std::string_view, 3>;
inline constexpr Preguntas preguntasplano{"¿Punto origen en la pantalla?",
                                          "¿Dirección positiva del eje X en la pantalla?",
                                          "¿Dirección positiva del eje Y en la pantalla?"};
inline constexpr Preguntas preguntascorte{"¿Punto 1?", "¿Punto 2?", "¿Punto 3?"};

// Which row the next pick fills. Rows are asked in the cycle 0 → 1 → 2 → 0 (of as many rows
// as the dialog has), passing over those whose box is clear; a row's edit boxes are disabled
// while its box is ticked.
class CicloPuntos {
 public:
  static constexpr int ninguno = 3;  // no row is asked for: picks fill nothing

  CicloPuntos(CamposPuntos& campos, const Preguntas& preguntas, int filas = 3)
      : campos_(campos), preguntas_(preguntas), filas_(filas) {}

  // FormShow: the ticked rows' edit boxes are disabled and the first ticked row is asked
  // for; with no box ticked, none is.
  void FormShow();
  // FormClose, however the dialog closed.
  void FormClose() { puntopedido_ = 0; }
  // The row's box was just ticked (its row is asked for) or cleared (its edit boxes are
  // enabled and the next ticked row after it is asked for, or none).
  void ChBpantClick(int fila);
  // A point picked on the main view fills the asked row, each coordinate in the general
  // form with 15 significant digits, and the next ticked row is asked for (the same one
  // again when it is the only one ticked).
  void ponerpunto(Punto3 p, char separador);

  int puntopedido() const { return puntopedido_; }

 private:
  void preguntar(int fila);
  // Of the rows other than `fila`, the first ticked one in the cycle after it.
  int siguientemarcada(int fila) const;

  CamposPuntos& campos_;
  Preguntas preguntas_;
  int filas_;
  int puntopedido_ = 0;
};

}  // namespace vorlan
