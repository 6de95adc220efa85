// The mouse on the main view, and the tool dialogs that take its picks.
#include "escena/nucleo.h"

namespace vorlan {

ContextoRaton Nucleo::contextoraton() {
  Imagenes& imagenes = ventana_.imagenes();
  return {escena.modelo,
          escena.vista,
          escena.plano,
          escena.raton,
          escena.modo,
          imagenes.imagen1(),
          imagenes.tamanoimagen1(),
          *this,
          escena.separador};
}

void Nucleo::elegirmodo(Modo modo) {
  escena.modo = modo;
}

void Nucleo::Image1MouseDown(Boton boton, int x, int y) {
  vorlan::Image1MouseDown(contextoraton(), boton, x, y);
}

void Nucleo::Image1MouseMove(int x, int y) {
  vorlan::Image1MouseMove(contextoraton(), x, y);
}

void Nucleo::Image1MouseUp(Boton boton, int x, int y) {
  const PasoHistoria paso(*this);
  if (const auto poligono = vorlan::Image1MouseUp(contextoraton(), boton, x, y))
    extruirpoligono(poligono->puntos, poligono->altura);
}

void Nucleo::mostrardialogo(DialogoHerramienta& dialogo, Modo modo) {
  escena.controles = {false, false, false};
  dialogo.modoanterior = escena.modo;
  escena.modo = modo;
}

void Nucleo::cerrardialogo(const DialogoHerramienta& dialogo) {
  escena.controles = {true, true, true};
  escena.modo = dialogo.modoanterior;
}

}  // namespace vorlan
