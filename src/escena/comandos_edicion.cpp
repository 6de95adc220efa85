// Selecting and editing: the commands of the selection and of the edits that act on it.
#include "escena/comandos.h"
#include "escena/editar.h"
#include "escena/ejecuciones.h"
#include "escena/nucleo.h"
#include "escena/seleccionar.h"

namespace vorlan {

namespace {

// A change of the selection shows at the next repaint.
constexpr Pintura resaltado{false, Principal::escena};
// An edit adds points and normals.
constexpr Pintura editado{true, Principal::escena};

// A pick recorded as the selection it made: the lines that give it back whatever the view.
Desenlace seleccionhecha(const Escena& e) {
  Desenlace d = Desenlace::hecho(resaltado);
  d.registro = {lineaorden(orden("seleccionar", {std::string("caras"), numerosdecaras(e)})),
                lineaorden(orden("seleccionar", {std::string("lineas"), numerosdelineas(e)}))};
  return d;
}

bool mas(const Argumentos& a, size_t i) {
  return a.size() > i;
}

}  // namespace

Desenlace ejecutarelegir(Nucleo& n, const Argumentos& a) {
  elegirenpixel(n.escena, a.entero(0), a.entero(1), mas(a, 2));
  return seleccionhecha(n.escena);
}

Desenlace ejecutarrecuadro(Nucleo& n, const Argumentos& a) {
  elegirenrectangulo(n.escena, {a.entero(0), a.entero(1)}, {a.entero(2), a.entero(3)}, mas(a, 4));
  return seleccionhecha(n.escena);
}

Desenlace ejecutarseleccionar(Nucleo& n, const Argumentos& a) {
  Escena& e = n.escena;
  const std::string& que = a.texto(0);
  const std::vector<uint32_t>& numeros = a.numeros(1);
  if (que == "caras") return Desenlace::de(seleccionarcaras(e, numeros), resaltado);
  if (que == "lineas") return Desenlace::de(seleccionarlineas(e, numeros), resaltado);
  if (!numeros.empty()) return Desenlace::incorrecto("seleccionar " + que + " no lleva números");
  if (que == "todo")
    seleccionartodo(e);
  else
    seleccionarnada(e);
  return Desenlace::hecho(resaltado);
}

Desenlace ejecutarborrar(Nucleo& n, const Argumentos&) {
  return Desenlace::de(borrarseleccion(n.escena), editado);
}

Desenlace ejecutarmover(Nucleo& n, const Argumentos& a) {
  return Desenlace::de(moverseleccion(n.escena, a.punto(0)), editado);
}

Desenlace ejecutarcopiar(Nucleo& n, const Argumentos& a) {
  return Desenlace::de(copiarseleccion(n.escena, a.punto(0)), editado);
}

Desenlace ejecutarrotar(Nucleo& n, const Argumentos& a) {
  return Desenlace::de(rotarseleccion(n.escena, a.punto(0), a.punto(1), a.real(2)), editado);
}

Desenlace ejecutarreflejar(Nucleo& n, const Argumentos& a) {
  return Desenlace::de(reflejarseleccion(n.escena, a.punto(0), a.punto(1), a.punto(2)), editado);
}

Desenlace ejecutarescalar(Nucleo& n, const Argumentos& a) {
  return Desenlace::de(escalarseleccion(n.escena, a.punto(0), a.real(1)), editado);
}

}  // namespace vorlan
