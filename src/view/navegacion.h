// Zoom, pan and framing of the main view: its scale, its translation and its pivot.
#pragma once

#include <optional>

#include "model/caja.h"
#include "view/lienzo.h"
#include "view/vista.h"

namespace vorlan {

// The factor of one zoom step: a wheel notch, "Acercar" and "Alejar".
inline constexpr double pasozoom = 1.25;

// The scale lies within [escalaminima, escalamaxima].
bool escalavalida(double escala);

// These set the view's records only; the caller then copies the translation into the
// matrix (traslacion), re-projects and repaints.

// Multiplies the scale by `factor`, keeping the world point shown at position (x, y) of a
// main view of size `imagen` where it is (a pixel's corner lies at whole numbers, its
// middle half-way): centrox and centroy make up for the change. False, with the view
// unchanged, when the scale would leave [escalaminima, escalamaxima].
bool acercar(Vista& v, double factor, Tamano imagen, double x, double y);
// Moves the picture by (dx, dy) pixels, which need not be whole.
void desplazar(Vista& v, double dx, double dy);
// The pivot at the box's centre, which goes to the middle of a main view of size `imagen`,
// and the scale at which the box, as the current rotation projects it, spans 90 % of the
// view's smaller side (within the scale's bounds). A box that projects to a point keeps
// the scale.
void encuadrar(Vista& v, const Caja& caja, Tamano imagen);
// True when the box, as the view projects it now, would fit in a square of 16 pixels or
// does not lie wholly within a main view of size `imagen`: a model opened then is framed.
bool pideencuadre(const Vista& v, const Caja& caja, Tamano imagen);
// The view a model opens under: turned to the start and, when its box asks for it
// (pideencuadre), framed; a model without points keeps the zoom.
void vistadeabrir(Vista& v, const std::optional<Caja>& caja, Tamano imagen);
// One pixel a view unit, the pivot at the origin, the translation of the start.
void tamanoreal(Vista& v);

}  // namespace vorlan
