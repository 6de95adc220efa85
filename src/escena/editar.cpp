// The edits of the selection: the map of points, the edit of the store and tree, and what
// the scene keeps of it.
#include "escena/editar.h"

#include <variant>

#include "hidden/edicion.h"
#include "tools/plano.h"
#include "view/afin.h"

namespace vorlan {

// An edit builds its map of points, passes it with the selected faces and lines to the model's
// edit, and stores what comes back as the new selection. aplicar stops at a map that was refused,
// and hecha stops at an edit that was refused, so the scene's selection and cube change only on
// success. Deleting needs no map and goes straight to hecha.
Arbol* arbolde(Escena& e) {
  return e.pintor == Pintor::arbol ? &e.arbol : nullptr;
}

namespace {

std::optional<Negativa> hecha(Escena& e, Edicion r) {
  if (r.negativa) return r.negativa;
  e.seleccion = {std::move(r.caras), std::move(r.lineas)};
  e.cubo.mostrarcubo = false;
  return std::nullopt;
}

std::optional<Negativa> aplicar(Escena& e, const std::variant<Afin, Negativa>& afin, bool copiar) {
  if (const Negativa* n = std::get_if<Negativa>(&afin)) return *n;
  // s refers to the live selection; hecha replaces it only after transformarelegidos has returned.
  const Seleccion& s = e.seleccion;
  return hecha(e, transformarelegidos(e.modelo, arbolde(e), s.caras, s.lineas, std::get<Afin>(afin),
                                      copiar));
}

}  // namespace

std::array<Punto3, 3> trespuntosdelplano(const PlanoDibujo& plano) {
  const Punto3 o = plano.origenplano;
  const Triedro ejes = ejesdelplano(plano);
  // With origin (1, 2, 3) and ejex (0, 1, 0), the second point is (1, 3, 3).
  return {o, Punto3{o.x + ejes.ejex.x, o.y + ejes.ejex.y, o.z + ejes.ejex.z},
          Punto3{o.x + ejes.ejey.x, o.y + ejes.ejey.y, o.z + ejes.ejey.z}};
}

std::optional<Negativa> borrarseleccion(Escena& e) {
  return hecha(e, borrarelegidos(e.modelo, arbolde(e), e.seleccion.caras, e.seleccion.lineas));
}

std::optional<Negativa> moverseleccion(Escena& e, Punto3 d) {
  return aplicar(e, desplazamiento(d), false);
}

std::optional<Negativa> copiarseleccion(Escena& e, Punto3 d) {
  return aplicar(e, desplazamiento(d), true);
}

std::optional<Negativa> rotarseleccion(Escena& e, Punto3 punto, Punto3 eje, double grados) {
  return aplicar(e, giro(punto, eje, grados), false);
}

std::optional<Negativa> reflejarseleccion(Escena& e, Punto3 a, Punto3 b, Punto3 c) {
  return aplicar(e, reflexion(a, b, c), false);
}

std::optional<Negativa> escalarseleccion(Escena& e, Punto3 centro, double factor) {
  return aplicar(e, escalado(centro, factor), false);
}

}  // namespace vorlan
