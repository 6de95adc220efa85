// The question cycle of the three-point dialogs.
#include "escena/dialogopuntos.h"

#include <cassert>

#include "model/numeros.h"

namespace vorlan {

// Keeps puntopedido_ on the row that the next pick fills, moving it when the dialog opens, a box
// changes or a point arrives. Each move goes through preguntar, so the label and the row agree.
void CicloPuntos::FormShow() {
  int primera = ninguno;
  // Counts down so that the last ticked row found is the lowest.
  for (int fila = filas_ - 1; fila >= 0; --fila) {
    if (!campos_.enpantalla(fila)) continue;
    campos_.habilitarfila(fila, false);
    primera = fila;
  }
  preguntar(primera);
}

void CicloPuntos::ChBpantClick(int fila) {
  assert(0 <= fila && fila < filas_);
  if (campos_.enpantalla(fila)) {
    campos_.habilitarfila(fila, false);
    return preguntar(fila);
  }
  campos_.habilitarfila(fila, true);
  preguntar(siguientemarcada(fila));
}

void CicloPuntos::ponerpunto(Punto3 p, char separador) {
  if (puntopedido_ == ninguno) return;
  campos_.escribirfila(puntopedido_, {realatexto(p.x, separador), realatexto(p.y, separador),
                                      realatexto(p.z, separador)});
  if (const int siguiente = siguientemarcada(puntopedido_); siguiente != ninguno)
    preguntar(siguiente);
}

void CicloPuntos::preguntar(int fila) {
  puntopedido_ = fila;
  // ninguno is 3, one past the last question, so it must be tested before indexing.
  campos_.mostrarpregunta(fila == ninguno ? std::string_view() : preguntas_[fila]);
}

int CicloPuntos::siguientemarcada(int fila) const {
  // Stops short of a full turn, so fila itself is not tried: from row 2 of 3 it looks at 0, then
  // 1.
  for (int paso = 1; paso < filas_; ++paso)
    if (const int otra = (fila + paso) % filas_; campos_.enpantalla(otra)) return otra;
  return ninguno;
}

}  // namespace vorlan
