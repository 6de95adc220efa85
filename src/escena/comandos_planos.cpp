// The accepts of the drawing-plane and cutting-plane dialogs, and the section view.
#include "escena/nucleo.h"
#include "model/numeros.h"
#include "section/corte.h"
#include "tools/plano.h"

namespace vorlan {

namespace {

void sinplano(Dialogos& dialogos) {
  dialogos.mensaje("Los tres puntos no definen un plano", "Plano inválido");
}

}  // namespace

std::optional<std::array<Punto3, 3>> Nucleo::trespuntos(const std::array<std::string, 9>& textos) {
  for (const std::string& t : textos) {
    if (!t.empty()) continue;
    ventana_.dialogos().mensaje("Falta llenar algún campo", "Campos vacios");
    return std::nullopt;
  }
  std::array<Punto3, 3> p;
  for (size_t i = 0; i < textos.size(); ++i)
    p[i / 3][int(i % 3)] = textoareal(textos[i], escena.separador);
  return p;
}

bool Nucleo::PlanoAceptar(const std::array<std::string, 9>& textos) {
  const std::optional<std::array<Punto3, 3>> p = trespuntos(textos);
  if (!p) return false;
  PlanoDibujo& plano = escena.plano;
  if (!cambiarplano(plano, (*p)[0], (*p)[1], (*p)[2])) {
    sinplano(ventana_.dialogos());
    return false;
  }
  transformarmarca(plano, escena.vista);
  // Over the picture as it is: the old marker stays until the next repaint.
  dibujarmarca(plano, ventana_.imagenes().imagen1(), escena.vista);
  return true;
}

bool Nucleo::CorteAceptar(const std::array<std::string, 9>& textos) {
  const std::optional<std::array<Punto3, 3>> p = trespuntos(textos);
  if (!p) return false;
  const std::optional<PlanoCorte> corte = planocorte((*p)[0], (*p)[1], (*p)[2]);
  if (!corte) {
    sinplano(ventana_.dialogos());
    return false;
  }
  escena.corte = *corte;
  dibujarcorte();
  return true;
}

void Nucleo::BotoncortarClick() {
  dibujarcorte();
}

void Nucleo::ChBligarClick(bool marcado) {
  escena.ligar = marcado;
}

void Nucleo::dibujarcorte() {
  Imagenes& imagenes = ventana_.imagenes();
  vorlan::dibujarcorte(escena.corte, escena.modelo, escena.vista.puntosvista, escena.vista.escala,
                       imagenes.imagen2(), escena.colorfondo);
  imagenes.repintarimagen2();
}

}  // namespace vorlan
