// Extrusion of a polygon, cylinders and cones.
#include <vector>

#include "escena/ejecuciones.h"
#include "escena/nucleo.h"
#include "model/numeros.h"
#include "tools/extrusion.h"
#include "tools/plano.h"
#include "tools/revolucion.h"

namespace vorlan {

namespace {

constexpr std::string_view extrusioninvalida =
    "No se puede extruir: altura nula o polígono sin área";
constexpr std::string_view radionulo = "El radio no puede ser cero";

// The solid's faces as faces of the user's, and the scene brought up to date; or its
// refusal (with this text and caption for a face without a normal).
Desenlace agregarsolido(Nucleo& n, const Solido& solido, std::string_view texto,
                        std::string_view titulo, Pintura alrechazar = {}) {
  if (solido.rechazo) {
    if (*solido.rechazo == Rechazo::fuerarango)
      return Desenlace::rechazado("Un punto del sólido queda fuera del rango de ±1E18",
                                  "Sólido inválido", alrechazar);
    if (*solido.rechazo == Rechazo::sinradio)
      return Desenlace::rechazado(radionulo, "Radio inválido", alrechazar);
    return Desenlace::rechazado(texto, titulo, alrechazar);
  }
  std::vector<uint32_t> numeros;
  numeros.reserve(solido.caras.size());
  for (const auto& cara : solido.caras) numeros.push_back(n.escena.modelo.agregarcara(cara, false));
  return Desenlace::hecho(n.carasagregadas(numeros));
}

struct DatosSolido {
  Punto3 centro;
  float radio, altura;
};

DatosSolido datossolido(const Argumentos& a) {
  return {a.punto(0), a.real(1), a.real(2)};
}

}  // namespace

// Each point is taken to the drawing plane, where the extrude tool's clicks put it. A
// refused polygon is abandoned: the repaint takes its outline away before the message.
Desenlace ejecutarextruir(Nucleo& n, const Argumentos& a) {
  std::vector<Punto3> poligono;
  for (const Punto3& p : a.puntos(1)) poligono.push_back(puntomascercano(n.escena.plano, p));
  const Solido prisma = extruir(poligono, n.escena.plano.normalplano, a.real(0));
  return agregarsolido(n, prisma, extrusioninvalida, "Extrusión inválida",
                       {false, Principal::escena});
}

// The cylinder is an extrusion: what refuses one refuses the other.
Desenlace ejecutarcilindro(Nucleo& n, const Argumentos& a) {
  const DatosSolido s = datossolido(a);
  if (s.radio == 0) return Desenlace::rechazado(radionulo, "Radio inválido");
  if (s.altura == 0) return Desenlace::rechazado("La altura no puede ser cero", "Altura inválida");
  return agregarsolido(n, cilindro(s.centro, s.radio, s.altura, ejesdelplano(n.escena.plano)),
                       extrusioninvalida, "Extrusión inválida");
}

// A height of 0 still gives faces with normals (a flat fan); only a radius too small to
// part the base points from the centre leaves faces without one.
Desenlace ejecutarcono(Nucleo& n, const Argumentos& a) {
  const DatosSolido s = datossolido(a);
  if (s.radio == 0) return Desenlace::rechazado(radionulo, "Radio inválido");
  return agregarsolido(n, cono(s.centro, s.radio, s.altura, ejesdelplano(n.escena.plano)),
                       radionulo, "Radio inválido");
}

std::array<std::string, 3> Nucleo::textospunto(Punto3 p) const {
  const char s = escena.separador;
  return {realatexto(p.x, s), realatexto(p.y, s), realatexto(p.z, s)};
}

}  // namespace vorlan
