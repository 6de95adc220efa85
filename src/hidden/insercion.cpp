// Adding many faces to a grown tree: the walks down side by side, then the pieces and the
// new subtrees in order.
#include "hidden/insercion.h"

#include <tbb/parallel_for.h>

#include <array>
#include <unordered_map>
#include <vector>

#include "hidden/particion.h"

namespace vorlan {

namespace {

// An empty child slot of a node.
struct Hueco {
  NodoArbol* padre;
  bool delante;
};

// What one face comes to: the slots its fragments reach, in the order of its walk. Uncut,
// its one fragment is the face itself; else each fragment is a piece, with its points.
struct Caida {
  bool entera = true;
  std::vector<Hueco> huecos;
  std::vector<Punto3> puntos;  // of the pieces, one after the other
  std::vector<uint32_t> cuentas;
};

// A fragment still to go down: from `nodo`, or, with `llega`, into the slot of `nodo`.
struct Paso {
  NodoArbol* nodo;
  bool llega = false, delante = false;
  bool entera = true;
  std::vector<Punto3> puntos;  // of a piece
};

// The walk of face `cara` down from `raiz`, each fragment sorted by the plane of each node
// on its way as partircaras sorts it.
Caida bajar(const Modelo& modelo, NodoArbol* raiz, uint32_t cara) {
  Caida c;
  std::vector<Punto3> propios;
  for (uint32_t o : modelo.cara(cara).vertices) propios.push_back(modelo.punto(o));
  std::vector<Paso> pila;
  pila.push_back({raiz, false, false, true, {}});
  std::vector<Pieza> piezas;
  while (!pila.empty()) {
    Paso p = std::move(pila.back());
    pila.pop_back();
    NodoArbol* n = p.nodo;
    const std::span<const Punto3> puntos = p.entera ? std::span<const Punto3>(propios) : p.puntos;
    while (!p.llega) {
      const Plano plano = planodecara(modelo, n->cara);
      Lado lado = ladodepuntos(plano, puntos);
      if (lado == Lado::cortada) {
        piezasde(plano, puntos, piezas);
        // A face with a distance that is not a number goes whole to the back.
        lado = Lado::detras;
        if (!piezas.empty()) break;
      }
      const bool delante = lado == Lado::delante;
      NodoArbol* hijo = delante ? n->delante : n->detras;
      if (hijo)
        n = hijo;
      else
        p = {n, true, delante, p.entera, std::move(p.puntos)};
    }
    if (p.llega) {
      c.huecos.push_back({p.nodo, p.delante});
      if (!p.entera) {
        c.puntos.insert(c.puntos.end(), p.puntos.begin(), p.puntos.end());
        c.cuentas.push_back(static_cast<uint32_t>(p.puntos.size()));
      }
      continue;
    }
    // The pieces go on in the order they were made: the last pushed is walked first.
    c.entera = false;
    for (size_t k = piezas.size(); k-- > 0;) {
      NodoArbol* hijo = piezas[k].adelante ? n->delante : n->detras;
      pila.push_back({hijo ? hijo : n, !hijo, piezas[k].adelante, false, piezas[k].puntos});
    }
  }
  return c;
}

}  // namespace

void insertarjuntas(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> caras) {
  if (caras.empty()) return;
  if (!arbol.raiz()) return arbol.fijarraiz(construirarbol(arbol, modelo, caras));
  std::vector<Caida> caidas(caras.size());
  tbb::parallel_for(size_t{0}, caras.size(),
                    [&](size_t i) { caidas[i] = bajar(modelo, arbol.raiz(), caras[i]); });

  // The pieces, face by face, added at once.
  std::vector<Punto3> puntos;
  std::vector<uint32_t> cuentas, origenes, numeros;
  for (size_t i = 0; i < caras.size(); ++i) {
    const Caida& c = caidas[i];
    puntos.insert(puntos.end(), c.puntos.begin(), c.puntos.end());
    cuentas.insert(cuentas.end(), c.cuentas.begin(), c.cuentas.end());
    origenes.insert(origenes.end(), c.cuentas.size(), modelo.origen(caras[i]));
  }
  modelo.agregarpiezas(puntos, cuentas, origenes, numeros);

  // What reaches each slot, the slots in the order they were first reached.
  std::unordered_map<const NodoArbol*, std::array<size_t, 2>> lugar;
  std::vector<Hueco> huecos;
  std::vector<std::vector<uint32_t>> listas;
  size_t pieza = 0;
  for (size_t i = 0; i < caras.size(); ++i) {
    for (const Hueco& h : caidas[i].huecos) {
      size_t& l = lugar.try_emplace(h.padre, std::array<size_t, 2>{SIZE_MAX, SIZE_MAX})
                      .first->second[h.delante];
      if (l == SIZE_MAX) {
        l = listas.size();
        huecos.push_back(h);
        listas.emplace_back();
      }
      listas[l].push_back(caidas[i].entera ? caras[i] : numeros[pieza++]);
    }
  }
  for (size_t l = 0; l < listas.size(); ++l)
    arbol.colgar(huecos[l].padre, huecos[l].delante, construirarbol(arbol, modelo, listas[l]));
}

}  // namespace vorlan
