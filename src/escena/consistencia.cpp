// The steps that keep the records consistent when faces are added or the model goes.
#include "escena/nucleo.h"
#include "view/navegacion.h"

namespace vorlan {

Pintura Nucleo::carasagregadas(std::span<const uint32_t> caras) {
  if (escena.pintor == Pintor::arbol) insertarcaras(escena.arbol, escena.modelo, caras);
  escena.cubo.mostrarcubo = false;
  return {true, Principal::escena};
}

void Nucleo::soltarmodelo(Modelo&& nuevo, Arbol&& arbol) {
  Escena& e = escena;
  e.modelo = std::move(nuevo);
  e.arbol = std::move(arbol);
  // The history's marks belong to the model that went.
  historial_ = {};
  e.modificado = false;
  e.vista.puntosvista.reiniciar();
  e.vista.normalesvista.reiniciar();
  reiniciarcubo(e.cubo);
  olvidarvertices(e.raton);
  e.seleccion = {};
}

Pintura Nucleo::modeloreemplazado(Modelo&& modelo, Arbol&& arbol, const ResultadoLectura& lectura) {
  Escena& e = escena;
  soltarmodelo(std::move(modelo), std::move(arbol));
  e.sinnombre = false;
  // A file without points leaves the box as it was.
  if (lectura.caja) fijarcaja(e.cubo, *lectura.caja);
  construircubo(e.cubo, e.modelo, e.arbol);
  // A model that would show as a dot, or not wholly, at the zoom of the moment is framed;
  // any other keeps the view as it is, so models of one size open at one scale.
  vistadeabrir(e.vista, lectura.caja, tamanoimagen1());
  return {true, Principal::escena};
}

Pintura Nucleo::escenavaciada() {
  soltarmodelo(Modelo{}, Arbol{});
  escena.pintor = Pintor::arbol;
  escena.sinnombre = true;
  escena.cubo.mostrarcubo = false;
  return {false, Principal::blanca};
}

}  // namespace vorlan
