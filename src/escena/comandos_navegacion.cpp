// Zoom, pan and framing of the main view.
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
// The pixel is counted from the middle of the view, so that a script replays it on a view
// of any size.
Desenlace ejecutarrueda(Nucleo& n, const Argumentos& a) {
  const int muescas = a.entero(0);
  if (muescas == 0) return Desenlace::hecho();
  const Tamano t = n.tamanoimagen1();
  const double x = a.entero(1) + t.ancho / 2 + 0.5, y = a.entero(2) + t.alto / 2 + 0.5;
  if (!acercar(n.escena.vista, std::pow(pasozoom, muescas), t, x, y)) return Desenlace::hecho();
  return redibujarvista(n);
}

Desenlace ejecutartamanoreal(Nucleo& n, const Argumentos&) {
  tamanoreal(n.escena.vista);
  return redibujarvista(n);
}

Desenlace ejecutardesplazar(Nucleo& n, const Argumentos& a) {
  desplazar(n.escena.vista, a.entero(0), a.entero(1));
  return redibujarvista(n);
}

// Nothing for a model without points.
Desenlace ejecutarencuadrar(Nucleo& n, const Argumentos&) {
  const std::optional<Caja> caja = cajade(n.escena.modelo);
  if (!caja) return Desenlace::hecho();
  encuadrar(n.escena.vista, *caja, n.tamanoimagen1());
  return redibujarvista(n);
}

// The view origin stays at the middle pixel, so the translation needs no change.
Desenlace ejecutarescala(Nucleo& n, const Argumentos& a) {
  if (!escalavalida(a.doble(0))) return Desenlace::incorrecto("la escala va de 1e-06 a 1e+06");
  n.escena.vista.escala = a.doble(0);
  return redibujarvista(n);
}

}  // namespace vorlan
