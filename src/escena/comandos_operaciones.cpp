// Measuring between two points, and the union, difference and intersection of two solids.
#include <algorithm>

#include "escena/editar.h"
#include "escena/ejecuciones.h"
#include "escena/nucleo.h"
#include "hidden/edicion.h"
#include "tools/booleanas.h"
#include "tools/medir.h"
#include "tools/poliedro.h"

namespace vorlan {

namespace {

constexpr std::string_view operacioninvalida = "Operación inválida";

// The faces of the two solids that faces N and M (from 1 in save order) belong to; or why
// they name no two solids.
struct Operandos {
  std::vector<uint32_t> primero, segundo;
};

Resultado<Operandos> operandos(const Modelo& m, int n, int k) {
  const std::vector<uint32_t> vivas = m.carasvivas();
  auto valido = [&](int i) { return i >= 1 && size_t(i) <= vivas.size(); };
  if (!valido(n) || !valido(k))
    return Desenlace::rechazado("No hay ninguna cara con ese número", operacioninvalida);
  // One look at how the faces hang together serves both.
  const Cierre c = cierre(poliedrode(m, vivas));
  const uint32_t a = c.solido[size_t(n - 1)], b = c.solido[size_t(k - 1)];
  if (a == b)
    return Desenlace::rechazado("Las dos caras son del mismo sólido", operacioninvalida);
  Operandos r;
  for (size_t i = 0; i < vivas.size(); ++i) {
    if (c.solido[i] == a) r.primero.push_back(vivas[i]);
    if (c.solido[i] == b) r.segundo.push_back(vivas[i]);
  }
  return r;
}

// The result in place of both operands, selected; refused, nothing changes.
Desenlace operar(Nucleo& nucleo, Operacion operacion, const Argumentos& a) {
  Escena& e = nucleo.escena;
  Resultado<Operandos> o = operandos(e.modelo, a.entero(0), a.entero(1));
  if (const auto* d = std::get_if<Desenlace>(&o)) return *d;
  const Operandos& s = std::get<Operandos>(o);
  const ResultadoBooleana r = booleana(operacion, puntosdecaras(e.modelo, s.primero),
                                       puntosdecaras(e.modelo, s.segundo));
  if (!r.mensaje.empty()) return Desenlace::rechazado(r.mensaje, r.titulo);
  std::vector<uint32_t> quitadas = s.primero;
  quitadas.insert(quitadas.end(), s.segundo.begin(), s.segundo.end());
  std::sort(quitadas.begin(), quitadas.end());
  Edicion hecha = reemplazarcaras(e.modelo, arbolde(e), quitadas, r.caras);
  e.seleccion = {std::move(hecha.caras), {}};
  e.cubo.mostrarcubo = false;
  return Desenlace::hecho({true, Principal::escena});
}

}  // namespace

Desenlace ejecutarmedir(Nucleo& n, const Argumentos& a) {
  const Punto3 p = a.punto(0), q = a.punto(1);
  Desenlace d = Desenlace::hecho();
  d.estado = textodistancia(p, q, n.escena.separador);
  d.salida = textodistancia(p, q, '.');
  return d;
}

Desenlace ejecutarunir(Nucleo& n, const Argumentos& a) {
  return operar(n, Operacion::unir, a);
}

Desenlace ejecutarrestar(Nucleo& n, const Argumentos& a) {
  return operar(n, Operacion::restar, a);
}

Desenlace ejecutarintersecar(Nucleo& n, const Argumentos& a) {
  return operar(n, Operacion::intersecar, a);
}

}  // namespace vorlan
