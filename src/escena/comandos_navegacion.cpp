// Zoom, pan and framing of the main view.
#include <cmath>

#include "escena/nucleo.h"
#include "hidden/cubo.h"
#include "view/navegacion.h"

namespace vorlan {

void Nucleo::redibujarvista() {
  traslacion(escena.vista);
  transformar();
  dibujar2();
}

void Nucleo::Image1MouseWheel(int muescas, int x, int y) {
  if (muescas == 0) return;
  // About the middle of the pixel under the cursor, which so keeps showing what it showed.
  if (acercar(escena.vista, std::pow(pasozoom, muescas), tamanoimagen1(), x + 0.5, y + 0.5))
    redibujarvista();
}

void Nucleo::desplazar(int dx, int dy) {
  vorlan::desplazar(escena.vista, dx, dy);
  redibujarvista();
}

// About the view's origin in the middle of the main view, which needs no new translation.
void Nucleo::Acercar1Click() {
  const Tamano t = tamanoimagen1();
  if (acercar(escena.vista, pasozoom, t, t.ancho / 2, t.alto / 2)) redibujarvista();
}

void Nucleo::Alejar1Click() {
  const Tamano t = tamanoimagen1();
  if (acercar(escena.vista, 1 / pasozoom, t, t.ancho / 2, t.alto / 2)) redibujarvista();
}

void Nucleo::Tamanoreal1Click() {
  tamanoreal(escena.vista);
  redibujarvista();
}

void Nucleo::Encuadrar1Click() {
  const std::optional<Caja> caja = cajade(escena.modelo);
  if (!caja) return;
  encuadrar(escena.vista, *caja, tamanoimagen1());
  redibujarvista();
}

bool Nucleo::fijarescala(double escala) {
  if (!escalavalida(escala)) return false;
  // The view origin stays at the middle pixel, so the translation needs no change.
  escena.vista.escala = escala;
  redibujarvista();
  return true;
}

}  // namespace vorlan
