// Undo and redo, and the record of each command's change of the model.
#include "escena/ejecuciones.h"
#include "escena/nucleo.h"
#include "escena/seleccionar.h"

namespace vorlan {

Nucleo::PasoHistoria::PasoHistoria(Nucleo& nucleo)
    : nucleo_(nucleo), exterior_(nucleo.pasos_++ == 0) {
  const Escena& e = nucleo.escena;
  if (exterior_) antes_ = {e.modelo.marca(), e.arbol.marca(), e.cubo.mostrarcubo};
}

Nucleo::PasoHistoria::~PasoHistoria() {
  --nucleo_.pasos_;
  if (!exterior_) return;
  Escena& e = nucleo_.escena;
  if (e.modelo.marca() == antes_.modelo) return;
  // Without memory for the record the change stays, and so does the model.
  try {
    Historial& h = nucleo_.historial_;
    h.hechos.push_back({antes_.modelo,
                        e.modelo.marca(),
                        antes_.arbol,
                        e.arbol.marca(),
                        antes_.cubo,
                        e.cubo.mostrarcubo,
                        {},
                        {}});
    // The saved state among those undone is gone with them.
    if (h.guardado && *h.guardado >= h.hechos.size()) h.guardado.reset();
    h.deshechos.clear();
  } catch (const std::bad_alloc&) {
    nucleo_.historial_.guardado.reset();
  }
  e.modificado = true;
}

bool Nucleo::hayquedeshacer() const {
  return !historial_.hechos.empty();
}

bool Nucleo::hayquerehacer() const {
  return !historial_.deshechos.empty();
}

bool Nucleo::deshacer() {
  if (historial_.hechos.empty()) return false;
  Cambio c = std::move(historial_.hechos.back());
  historial_.hechos.pop_back();
  Escena& e = escena;
  c.indicecaras = e.modelo.volvera(c.antes);
  c.colgados = e.arbol.volvera(c.arbolantes);
  e.cubo.mostrarcubo = c.cuboantes;
  historial_.deshechos.push_back(std::move(c));
  rehecho();
  return true;
}

bool Nucleo::rehacer() {
  if (historial_.deshechos.empty()) return false;
  Cambio c = std::move(historial_.deshechos.back());
  historial_.deshechos.pop_back();
  Escena& e = escena;
  e.modelo.avanzara(c.despues, c.indicecaras);
  e.arbol.avanzara(c.arboldespues, c.colgados);
  e.cubo.mostrarcubo = c.cubodespues;
  c.indicecaras.clear();
  c.colgados.clear();
  historial_.hechos.push_back(std::move(c));
  rehecho();
  return true;
}

// The vertices under the cursor may be gone, and so may what was selected; back at the
// saved state, the model is as saved.
void Nucleo::rehecho() {
  olvidarvertices(escena.raton);
  depurarseleccion(escena);
  escena.modificado = historial_.guardado != historial_.hechos.size();
}

void Nucleo::marcarguardado() {
  historial_.guardado = historial_.hechos.size();
  escena.modificado = false;
}

namespace {

// With nothing to undo or redo, nothing happens, and that is no error.
Desenlace rehecho(bool hecho) {
  return Desenlace::hecho(hecho ? Pintura{true, Principal::escena} : Pintura{});
}

}  // namespace

Desenlace ejecutardeshacer(Nucleo& n, const Argumentos&) {
  return rehecho(n.deshacer());
}

Desenlace ejecutarrehacer(Nucleo& n, const Argumentos&) {
  return rehecho(n.rehacer());
}

}  // namespace vorlan
