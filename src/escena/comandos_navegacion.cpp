// Zoom, pan and framing of the main view.
#include <algorithm>
#include <cmath>

#include "escena/ejecuciones.h"
#include "escena/nucleo.h"
#include "hidden/cubo.h"
#include "view/navegacion.h"

namespace vorlan {

namespace {

// Each change ends as a rotation step does: translation, re-projection, repaint.
Desenlace redibujarvista(Nucleo& n) {
  traslacion(n.escena.vista);
  return Desenlace::hecho({true, Principal::escena});
}

// One step about the view's origin in the middle of the main view, which needs no new
// translation; nothing when the scale would leave its bounds.
Desenlace paso(Nucleo& n, double factor) {
  const Tamano t = n.tamanoimagen1();
  if (!acercar(n.escena.vista, factor, t, t.ancho / 2, t.alto / 2)) return Desenlace::hecho();
  return redibujarvista(n);
}

}  // namespace

Desenlace ejecutaracercar(Nucleo& n, const Argumentos&) {
  return paso(n, pasozoom);
}

Desenlace ejecutaralejar(Nucleo& n, const Argumentos&) {
  return paso(n, 1 / pasozoom);
}

// About the middle of the pixel under the cursor, which so keeps showing what it showed.
// The pixel is the screen's, counted from the middle of the view, so that a script replays
// it on a view of any size and pixel ratio.
Desenlace ejecutarrueda(Nucleo& n, const Argumentos& a) {
  const int muescas = a.entero(0);
  if (muescas == 0) return Desenlace::hecho();
  const Tamano t = n.tamanoimagen1(), s = n.tamanopantalla();
  const double r = n.escena.razon;
  const double x = (a.entero(1) + s.ancho / 2 + 0.5) * r, y = (a.entero(2) + s.alto / 2 + 0.5) * r;
  if (!acercar(n.escena.vista, std::pow(pasozoom, muescas), t, x, y)) return Desenlace::hecho();
  return redibujarvista(n);
}

// One unit a screen pixel.
Desenlace ejecutartamanoreal(Nucleo& n, const Argumentos&) {
  tamanoreal(n.escena.vista);
  n.escena.vista.escala = n.escena.razon;
  return redibujarvista(n);
}

// Screen pixels.
Desenlace ejecutardesplazar(Nucleo& n, const Argumentos& a) {
  const double r = n.escena.razon;
  desplazar(n.escena.vista, a.entero(0) * r, a.entero(1) * r);
  return redibujarvista(n);
}

// Nothing for a model without points.
Desenlace ejecutarencuadrar(Nucleo& n, const Argumentos&) {
  const std::optional<Caja> caja = cajade(n.escena.modelo);
  if (!caja) return Desenlace::hecho();
  encuadrar(n.escena.vista, *caja, n.tamanoimagen1());
  return redibujarvista(n);
}

// The view origin stays at the middle pixel, so the translation needs no change. S counts
// screen pixels.
Desenlace ejecutarescala(Nucleo& n, const Argumentos& a) {
  if (!escalavalida(a.doble(0))) return Desenlace::incorrecto("la escala va de 1e-06 a 1e+06");
  n.escena.vista.escala = std::min(a.doble(0) * n.escena.razon, escalamaxima);
  return redibujarvista(n);
}

}  // namespace vorlan
