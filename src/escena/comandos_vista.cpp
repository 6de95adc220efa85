// Re-projection, scene drawing and the commands that set the view.
#include <cmath>

#include "escena/ejecuciones.h"
#include "escena/nucleo.h"
#include "hidden/cubo.h"
#include "view/ejes.h"
#include "view/lineas.h"

namespace vorlan {

namespace {

// traslacion, then everything re-projected and painted: what every change of the view
// ends with.
Desenlace vistacambiada(Nucleo& n) {
  traslacion(n.escena.vista);
  return Desenlace::hecho({true, Principal::escena});
}

}  // namespace

Desenlace ejecutarvector(Nucleo& n, const Argumentos& a) {
  const Punto3 p = a.punto(0);
  const float x = p.x, y = p.y, z = p.z;
  const float largo = static_cast<float>(std::sqrt(double{x} * x + double{y} * y + double{z} * z));
  if (!(largo > 0) || !std::isfinite(largo))
    return Desenlace::rechazado("El vector de visión no puede ser nulo", "Vector inválido");

  const Triedro ejes =
      ejesdenormal({static_cast<float>(x / double{largo}), static_cast<float>(y / double{largo}),
                    static_cast<float>(z / double{largo})});
  // Rows 0, 1, 2 of the block are ejex, ejey and the vector. The y of row 0 is zero but
  // for rounding, and the view's rule forms it with the opposite sign.
  auto& m = n.escena.vista.matrizvista.m;
  m[0] = ejes.ejex.x, m[1] = -ejes.ejex.y, m[2] = ejes.ejex.z;
  m[4] = ejes.ejey.x, m[5] = ejes.ejey.y, m[6] = ejes.ejey.z;
  m[8] = ejes.normal.x, m[9] = ejes.normal.y, m[10] = ejes.normal.z;
  return vistacambiada(n);
}

Desenlace ejecutarcentro(Nucleo& n, const Argumentos& a) {
  const Punto3 c = a.punto(0);
  Vista& v = n.escena.vista;
  v.centrox = c.x;
  v.centroy = c.y;
  v.distancia = c.z;
  return vistacambiada(n);
}

Desenlace ejecutargirar(Nucleo& n, const Argumentos& a) {
  const Modo modo = n.escena.modo;
  if (modo != Modo::rotarlibre && modo != Modo::rotarplana)
    return Desenlace::incorrecto("girar necesita un modo de rotación (modo 0 o 1)");
  const int dx = a.entero(0), dy = a.entero(1);
  // Without an end pixel the drag ends where it went from the centre.
  const int x = a.size() > 2 ? a.entero(2) : dx, y = a.size() > 3 ? a.entero(3) : dy;
  pasogiro(n.escena.vista.matrizvista, modo, dx, dy, x, y);
  return vistacambiada(n);
}

Desenlace ejecutarmodo(Nucleo& n, const Argumentos& a) {
  const std::optional<Modo> m = herramienta(a.entero(0));
  if (!m) return Desenlace::incorrecto("modo lleva una herramienta de la barra, de 0 a 5");
  n.escena.modo = *m;
  n.escena.medida.reset();  // a measure begun goes with its tool
  return Desenlace::hecho();
}

Desenlace ejecutarsombrear(Nucleo& n, const Argumentos& a) {
  n.escena.sombrear = a.siono(0);
  return Desenlace::hecho({false, Principal::escena});
}

Desenlace ejecutarcubo(Nucleo& n, const Argumentos& a) {
  Escena& e = n.escena;
  e.cubo.mostrarcubo = a.siono(0);
  calcularcaja(e.cubo, e.modelo);
  construircubo(e.cubo, e.modelo, e.arbol);
  return Desenlace::hecho({true, Principal::escena});
}

}  // namespace vorlan
