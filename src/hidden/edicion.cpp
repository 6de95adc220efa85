// Deleting, moving and copying faces and lines, and keeping the tree up with them.
#include "hidden/edicion.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_reduce.h>

#include <algorithm>
#include <functional>

#include "hidden/insercion.h"
#include "model/rango.h"

namespace vorlan {

bool convienerehacer(const Arbol& arbol, const Modelo& modelo) {
  const std::vector<NodoPlano>& nodos = arbol.plano(modelo).nodos;
  // No more of the nodes are dead than there are dead records.
  if (2 * uint64_t{modelo.registrosmuertos()} <= nodos.size()) return false;
  const uint8_t* vivas = modelo.vivas().datos();
  using Rango = tbb::blocked_range<size_t>;
  const size_t muertas = tbb::parallel_reduce(
      Rango(0, nodos.size(), 4096), size_t{0},
      [&](const Rango& r, size_t n) {
        for (size_t i = r.begin(); i < r.end(); ++i) n += vivas[nodos[i].normal / 3] == 0;
        return n;
      },
      std::plus<>());
  return muertas > nodos.size() - muertas;
}

namespace {

// The faces just made into the tree, or the tree built anew when the dead outweigh them.
// A tree built anew takes nodes of its own: the old one stays for undo to go back to.
void ponerenarbol(Arbol* arbol, Modelo& modelo, std::span<const uint32_t> nuevas) {
  if (!arbol) return;
  if (convienerehacer(*arbol, modelo))
    arbol->fijarraiz(construirarbol(*arbol, modelo, modelo.carasvivas()));
  else
    insertarjuntas(*arbol, modelo, nuevas);
}

}  // namespace

Edicion borrarelegidos(Modelo& modelo, Arbol* arbol, std::span<const uint32_t> caras,
                       std::span<const uint32_t> lineas) {
  if (caras.empty() && lineas.empty()) return {nadaseleccionado, {}, {}};
  modelo.borrar(caras, lineas);
  ponerenarbol(arbol, modelo, {});
  return {};
}

Edicion transformarelegidos(Modelo& modelo, Arbol* arbol, std::span<const uint32_t> caras,
                            std::span<const uint32_t> lineas, const Afin& afin, bool copiar) {
  if (caras.empty() && lineas.empty()) return {nadaseleccionado, {}, {}};
  // Every new point is worked out and checked before anything changes.
  std::vector<std::vector<Punto3>> puntos(caras.size());
  for (size_t i = 0; i < caras.size(); ++i) {
    for (uint32_t o : modelo.cara(caras[i]).vertices) {
      puntos[i].push_back(afin.aplicar(modelo.punto(o)));
      if (!enrango(puntos[i].back())) return {fueraderango, {}, {}};
    }
    if (afin.invierte) std::reverse(puntos[i].begin(), puntos[i].end());
    if (!normaldecara(puntos[i]).util) return {carasinarea, {}, {}};
  }
  std::vector<Punto3> extremos;
  for (uint32_t l : lineas)
    for (uint32_t k : {2 * l, 2 * l + 1}) {
      extremos.push_back(afin.aplicar(modelo.punto(modelo.lineas()[k])));
      if (!enrango(extremos.back())) return {fueraderango, {}, {}};
    }

  if (!copiar) modelo.borrar(caras, lineas);
  Edicion e;
  for (const std::vector<Punto3>& p : puntos) e.caras.push_back(modelo.agregarcara(p, false));
  for (size_t k = 0; k < extremos.size(); k += 2) {
    e.lineas.push_back(modelo.lineas().cuenta() / 2);
    const Punto3 a = extremos[k], b = extremos[k + 1];
    modelo.agregarlinea(a.x, a.y, a.z, b.x, b.y, b.z);
  }
  ponerenarbol(arbol, modelo, e.caras);
  return e;
}

Edicion reemplazarcaras(Modelo& modelo, Arbol* arbol, std::span<const uint32_t> quitadas,
                        std::span<const std::vector<Punto3>> nuevas) {
  modelo.borrar(quitadas, {});
  Edicion e;
  for (const std::vector<Punto3>& p : nuevas) e.caras.push_back(modelo.agregarcara(p, false));
  ponerenarbol(arbol, modelo, e.caras);
  return e;
}

}  // namespace vorlan
