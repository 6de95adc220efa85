// The drawing and cutting planes, and the section view.
#include "escena/ejecuciones.h"
#include "escena/nucleo.h"
#include "section/corte.h"
#include "tools/plano.h"

namespace vorlan {

namespace {

Desenlace sinplano() {
  return Desenlace::rechazado("Los tres puntos no definen un plano", "Plano inválido");
}

}  // namespace

// Over the picture as it is: the old marker stays until the next repaint.
Desenlace ejecutarplano(Nucleo& n, const Argumentos& a) {
  const std::array<Punto3, 3> p{a.punto(0), a.punto(1), a.punto(2)};
  if (!cambiarplano(n.escena.plano, p[0], p[1], p[2])) return sinplano();
  n.escena.puntosplano = p;
  transformarmarca(n.escena.plano, n.escena.vista);
  Pintura pintura;
  pintura.marca = true;
  return Desenlace::hecho(pintura);
}

Desenlace ejecutarcorte(Nucleo& n, const Argumentos& a) {
  const std::optional<PlanoCorte> corte = planocorte(a.punto(0), a.punto(1), a.punto(2));
  if (!corte) return sinplano();
  n.escena.corte = *corte;
  Pintura pintura;
  pintura.corte = true;
  return Desenlace::hecho(pintura);
}

Desenlace ejecutarcortar(Nucleo&, const Argumentos&) {
  Pintura pintura;
  pintura.corte = true;
  return Desenlace::hecho(pintura);
}

// From the next repaint on, each repaint cuts first; nothing is drawn now.
Desenlace ejecutarligar(Nucleo& n, const Argumentos& a) {
  n.escena.ligar = a.siono(0);
  return Desenlace::hecho();
}

}  // namespace vorlan
