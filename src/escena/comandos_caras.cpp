// "Linea" and faces: the commands, and the typing of a face point by point.
#include "escena/ejecuciones.h"
#include "escena/nucleo.h"
#include "hidden/entradacara.h"
#include "model/repetidos.h"

namespace vorlan {

Desenlace ejecutarlinea(Nucleo& n, const Argumentos& a) {
  const Punto3 p = a.punto(0), q = a.punto(1);
  n.escena.modelo.agregarlinea(p.x, p.y, p.z, q.x, q.y, q.z);
  return Desenlace::hecho({true, Principal::escena});
}

// The face is typed in world coordinates under the start orientation, which shows once it
// is closed; closing with no point only ends face entry.
Desenlace ejecutarcara(Nucleo& n, const Argumentos& a) {
  identidad(n.escena.vista.matrizvista);
  std::vector<Punto3> puntos = a.puntos(0);
  if (puntos.empty()) return Desenlace::hecho();
  // Stored as a file gives it back, so that saving an opened model gives the same bytes.
  juntarrepetidos(puntos);
  if (!normaldecara(puntos).util)
    return Desenlace::rechazado("La cara necesita tres puntos no alineados", "Cara inválida");
  const uint32_t cara = n.escena.modelo.agregarcara(puntos, false);
  return Desenlace::hecho(n.carasagregadas({&cara, 1}));
}

void Nucleo::BotoncaraClick() {
  escena.numpunto = 1;
  escena.entrandocara = true;
  escena.controles.cara = false;
  escena.puntoscara.clear();
  // As the face will be closed: the new orientation shows then, nothing is drawn now.
  identidad(escena.vista.matrizvista);
}

void Nucleo::EditcaraEnter(const std::string& texto) {
  if (!texto.empty()) {
    ++escena.numpunto;
    if (const std::optional<Punto3> p = leerpuntocara(texto))
      escena.puntoscara.push_back(*p);
    else
      mostrar(Desenlace::rechazado("El punto no es válido", "Punto inválido"));
    return;
  }
  escena.entrandocara = false;
  escena.controles.cara = true;
  atender(orden("cara", {std::exchange(escena.puntoscara, {})}));
}

}  // namespace vorlan
