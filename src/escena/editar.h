// The edits of the selection as the commands run them: delete, move, copy, rotate, mirror
// and scale.
#pragma once

#include <array>
#include <optional>

#include "escena/escena.h"
#include "model/negativa.h"
#include "model/punto3.h"

namespace vorlan {

// The tree that edits keep up with the model: none for a model drawn by depth.
Arbol* arbolde(Escena& e);

// The drawing plane as three points: its origin and one unit along each of its axes.
std::array<Punto3, 3> trespuntosdelplano(const PlanoDibujo& plano);

// Each acts on the selection and leaves selected what it made (nothing after deleting); the
// view cube, which no longer shows the model, goes off. A refusal ("No hay nada
// seleccionado", a point beyond ±1E18, a face left without area, or one of the map's own)
// changes nothing. The caller opens the step of the history around it, then re-projects
// and repaints.
std::optional<Negativa> borrarseleccion(Escena& e);
// By the vector d; copying, the copies are the new selection and the originals stay.
std::optional<Negativa> moverseleccion(Escena& e, Punto3 d);
std::optional<Negativa> copiarseleccion(Escena& e, Punto3 d);
// About the axis through `punto` along `eje` by `grados`, counter-clockwise seen from the
// tip of `eje`.
std::optional<Negativa> rotarseleccion(Escena& e, Punto3 punto, Punto3 eje, double grados);
// Across the plane through three points.
std::optional<Negativa> reflejarseleccion(Escena& e, Punto3 a, Punto3 b, Punto3 c);
// About `centro` by `factor` (a negative one mirrors too; 0 is refused).
std::optional<Negativa> escalarseleccion(Escena& e, Punto3 centro, double factor);

}  // namespace vorlan
