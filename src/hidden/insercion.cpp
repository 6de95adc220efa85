// Adding many faces to a grown tree: the lists going down side by side, their pieces kept
// aside, then numbered and the new subtrees built in order.
#include "hidden/insercion.h"

#include <tbb/concurrent_vector.h>
#include <tbb/parallel_for_each.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "hidden/cuerda.h"
#include "hidden/particion.h"

namespace vorlan {

namespace {

// Numbers of the faces going down: a face record's own, or, with the top bit, a piece kept
// aside until it is numbered.
constexpr uint32_t espieza = 1u << 31;

// A piece cut on the way down: its points, the place of its face in the list, and where it
// was cut from: the places of its ancestors among the pieces of each cut.
struct Aparte {
  std::vector<Punto3> puntos;
  uint32_t cara;
  std::vector<uint32_t> camino;
};

// The faces being inserted and the pieces cut from them, as the lists read them.
class CarasBajando final : public FuenteCaras {
 public:
  CarasBajando(const Modelo& modelo, std::span<const uint32_t> caras) : modelo_(modelo) {
    for (uint32_t i = 0; i < caras.size(); ++i) lugar_.emplace(caras[i], i);
  }

  Plano plano(uint32_t cara) const override {
    if (!(cara & espieza)) return planodecara(modelo_, cara);
    const std::vector<Punto3>& p = aparte(cara).puntos;
    return {normaldecara(p).unitaria, p.empty() ? Punto3{} : p.front()};
  }
  Lado lado(const Plano& plano, uint32_t cara) const override {
    if (!(cara & espieza)) return ladodecara(modelo_, plano, cara);
    return ladodepuntos(plano, aparte(cara).puntos);
  }
  CajaCaras caja(uint32_t cara) const override {
    if (!(cara & espieza)) return cajadecara(modelo_, cara);
    return cajadepuntos(aparte(cara).puntos);
  }
  void puntos(uint32_t cara, std::vector<Punto3>& puntos) const override {
    if (cara & espieza)
      puntos = aparte(cara).puntos;
    else
      puntosdecara(modelo_, cara, puntos);
  }
  bool cortar(const Plano& plano, uint32_t cara, std::vector<uint32_t>& delante,
              std::vector<uint32_t>& detras) override {
    thread_local std::vector<Punto3> puntos;
    thread_local std::vector<Pieza> piezas;
    Aparte base{{}, 0, {}};
    if (cara & espieza) {
      const Aparte& a = aparte(cara);
      puntos = a.puntos;
      base.cara = a.cara;
      base.camino = a.camino;
    } else {
      puntosdecara(modelo_, cara, puntos);
      base.cara = lugar_.at(cara);
    }
    piezasde(plano, puntos, piezas);
    if (piezas.empty()) detras.push_back(cara);
    for (size_t k = 0; k < piezas.size(); ++k) {
      Aparte a{std::move(piezas[k].puntos), base.cara, base.camino};
      a.camino.push_back(static_cast<uint32_t>(k));
      const auto i = apartes_.push_back(std::move(a));
      (piezas[k].adelante ? delante : detras)
          .push_back(espieza | static_cast<uint32_t>(i - apartes_.begin()));
    }
    return true;
  }

  const Aparte& aparte(uint32_t cara) const { return apartes_[cara & ~espieza]; }
  // The order of the faces and pieces as the list insertion would have them: by face, then
  // each face's pieces in the order of its walk, the front before the back.
  bool antes(uint32_t a, uint32_t b) const {
    const uint32_t ca = a & espieza ? aparte(a).cara : lugar_.at(a);
    const uint32_t cb = b & espieza ? aparte(b).cara : lugar_.at(b);
    if (ca != cb) return ca < cb;
    static const std::vector<uint32_t> ninguno;
    return (a & espieza ? aparte(a).camino : ninguno) < (b & espieza ? aparte(b).camino : ninguno);
  }

 private:
  const Modelo& modelo_;
  std::unordered_map<uint32_t, uint32_t> lugar_;  // face number → place in the list
  tbb::concurrent_vector<Aparte> apartes_;
};

// A list going down from `nodo`.
struct Tramo {
  NodoArbol* nodo;
  Cuerda lista;
};

// A list that reached an empty child slot.
struct Llegada {
  NodoArbol* padre;
  bool delante;
  std::vector<uint32_t> caras;
};

// Lists longer than this that part from another go to another thread.
constexpr uint32_t repartible = 64;

// Takes the list of `t` down the nodes there are, each list sorted by each node's plane as
// partircaras sorts it, until all of it has reached empty slots. Lists it parts into go on
// here or, when long, through `enviar`.
template <typename Enviar>
void bajar(CarasBajando& fuente, const Modelo& modelo, Tramo t,
           tbb::concurrent_vector<Llegada>& llegadas, Enviar enviar) {
  thread_local Reparto reparto;
  std::vector<Tramo> pila;
  pila.push_back(std::move(t));
  auto llegar = [&](NodoArbol* padre, bool delante, const Cuerda& lista) {
    llegadas.push_back({padre, delante, lista.caras()});
  };
  while (!pila.empty()) {
    Tramo w = std::move(pila.back());
    pila.pop_back();
    while (true) {
      NodoArbol* n = w.nodo;
      const Plano plano = planodecara(modelo, n->cara);
      // The whole list to one side at once when its box settles it, as sorting would.
      if (const std::optional<Lado> l = ladodecaja(plano, w.lista.caja())) {
        const bool delante = *l == Lado::delante;
        NodoArbol* hijo = delante ? n->delante : n->detras;
        if (!hijo) {
          llegar(n, delante, w.lista);
          break;
        }
        w.nodo = hijo;
        continue;
      }
      Tramo lados[2] = {{n->delante, {}}, {n->detras, {}}};
      reparto.partir(fuente, plano, w.lista, lados[0].lista, lados[1].lista);
      for (int k = 0; k < 2; ++k)
        if (!lados[k].nodo && !lados[k].lista.vacia()) {
          llegar(n, k == 0, lados[k].lista);
          lados[k].lista = {};
        }
      // The longer side goes on here; the other waits, or goes to another thread.
      if (lados[0].lista.cuenta() < lados[1].lista.cuenta()) std::swap(lados[0], lados[1]);
      if (lados[1].lista.cuenta() >= repartible)
        enviar(std::move(lados[1]));
      else if (!lados[1].lista.vacia())
        pila.push_back(std::move(lados[1]));
      if (lados[0].lista.vacia()) break;
      w = std::move(lados[0]);
    }
  }
}

// The faces in an order that keeps near ones together (along a Z-order curve through their
// boxes' centres), so that the boxes of a list's runs stay small and a plane far from them
// settles each run with one test. Where each face goes does not depend on the list's order.
std::vector<uint32_t> cercanas(const Modelo& modelo, std::span<const uint32_t> caras) {
  std::vector<Punto3> centros;
  CajaCaras todo = cajadecara(modelo, caras[0]);
  for (uint32_t c : caras) {
    const CajaCaras k = cajadecara(modelo, c);
    ampliar(todo, k);
    centros.push_back({(k.caja.minimo.x + k.caja.maximo.x) / 2,
                       (k.caja.minimo.y + k.caja.maximo.y) / 2,
                       (k.caja.minimo.z + k.caja.maximo.z) / 2});
  }
  auto celda = [&](Punto3 p, int e) -> uint64_t {
    const double lado = double{todo.caja.maximo[e]} - todo.caja.minimo[e];
    const double t = lado > 0 ? (p[e] - double{todo.caja.minimo[e]}) / lado : 0;
    return std::isfinite(t) ? uint64_t(std::clamp(t, 0.0, 1.0) * 1023) : 0;
  };
  std::vector<std::pair<uint64_t, uint32_t>> claves;
  for (size_t i = 0; i < caras.size(); ++i) {
    uint64_t clave = 0;
    for (int b = 9; b >= 0; --b)
      for (int e = 0; e < 3; ++e) clave = clave << 1 | (celda(centros[i], e) >> b & 1);
    claves.push_back({clave, caras[i]});
  }
  std::sort(claves.begin(), claves.end());
  std::vector<uint32_t> r;
  r.reserve(claves.size());
  for (const auto& [clave, c] : claves) r.push_back(c);
  return r;
}

}  // namespace

void insertarjuntas(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> caras) {
  if (caras.empty()) return;
  if (!arbol.raiz()) return arbol.fijarraiz(construirarbol(arbol, modelo, caras));
  CarasBajando fuente(modelo, caras);
  tbb::concurrent_vector<Llegada> llegadas;
  std::vector<Tramo> inicio;
  inicio.push_back({arbol.raiz(), Cuerda(fuente, cercanas(modelo, caras))});
  tbb::parallel_for_each(inicio.begin(), inicio.end(), [&](Tramo& t, tbb::feeder<Tramo>& feeder) {
    bajar(fuente, modelo, std::move(t), llegadas,
          [&](Tramo&& otro) { feeder.add(std::move(otro)); });
  });

  // Each slot's list in the order of the list insertion; the slots in the order of their first.
  std::vector<Llegada> porhueco(std::make_move_iterator(llegadas.begin()),
                                std::make_move_iterator(llegadas.end()));
  auto antes = [&](uint32_t a, uint32_t b) { return fuente.antes(a, b); };
  for (Llegada& l : porhueco) std::sort(l.caras.begin(), l.caras.end(), antes);
  std::sort(porhueco.begin(), porhueco.end(),
            [&](const Llegada& a, const Llegada& b) { return antes(a.caras[0], b.caras[0]); });
  // The pieces, in that order, added at once.
  std::vector<uint32_t> piezas;
  for (const Llegada& l : porhueco)
    for (uint32_t c : l.caras)
      if (c & espieza) piezas.push_back(c);
  std::sort(piezas.begin(), piezas.end(), antes);
  std::vector<Punto3> puntos;
  std::vector<uint32_t> cuentas, origenes, numeros;
  for (uint32_t p : piezas) {
    const Aparte& a = fuente.aparte(p);
    puntos.insert(puntos.end(), a.puntos.begin(), a.puntos.end());
    cuentas.push_back(static_cast<uint32_t>(a.puntos.size()));
    origenes.push_back(modelo.origen(caras[a.cara]));
  }
  modelo.agregarpiezas(puntos, cuentas, origenes, numeros);
  std::unordered_map<uint32_t, uint32_t> numero;
  for (size_t i = 0; i < piezas.size(); ++i) numero.emplace(piezas[i], numeros[i]);
  for (Llegada& l : porhueco) {
    for (uint32_t& c : l.caras)
      if (c & espieza) c = numero.at(c);
    arbol.colgar(l.padre, l.delante, construirarbol(arbol, modelo, l.caras));
  }
}

}  // namespace vorlan
