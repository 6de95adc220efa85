// Building a tree on every core: the subtrees side by side, then the pieces numbered in order.
#include "hidden/construccion.h"

#include <tbb/concurrent_vector.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_for_each.h>
#include <tbb/parallel_reduce.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <deque>
#include <iterator>
#include <memory>
#include <vector>

#include "hidden/cuerda.h"
#include "hidden/indicecadena.h"
#include "hidden/particion.h"
#include "model/hilos.h"

namespace vorlan {

namespace {

// Numbers of faces being built: a face record's own, or, with the top bit set, a piece's:
// the thread that made it and its place among that thread's pieces.
constexpr uint32_t espieza = 1u << 31;
constexpr uint32_t bitslocales = 24;
constexpr uint32_t maximohilos = (espieza >> bitslocales) - 1;
constexpr uint32_t maximolocales = 1u << bitslocales;

uint32_t numerodepieza(uint32_t hilo, uint32_t local) {
  return espieza | hilo << bitslocales | local;
}
uint32_t hilode(uint32_t pieza) {
  return (pieza & ~espieza) >> bitslocales;
}
uint32_t localde(uint32_t pieza) {
  return pieza & (maximolocales - 1);
}

// A node of the tree being built. The pieces that sorting its list made, in order, are
// pieces primera … primera + cuantas − 1 of the thread `hilo`.
struct NodoNuevo {
  uint32_t cara = 0;
  uint32_t hilo = 0, primera = 0, cuantas = 0;
  NodoNuevo* delante = nullptr;
  NodoNuevo* detras = nullptr;
};

// What one thread makes: nodes, and pieces with the points as they were worked out, which
// are what agregarcara is given and, as neither the store nor a piece holds a negative zero,
// what the model gives back for them. Other threads read the pieces while it makes more, so nothing
// moves.
class Taller {
 public:
  NodoNuevo* nuevonodo(uint32_t cara) {
    NodoNuevo& n = nodos_.emplace_back();
    n.cara = cara;
    return &n;
  }
  uint32_t guardar(std::span<const Punto3> puntos, uint32_t origen) {
    if (puntos.size() > quedan_) {
      const size_t tam = std::max<size_t>(bloque, puntos.size());
      bloques_.push_back(std::make_unique<Punto3[]>(tam));
      libre_ = bloques_.back().get();
      quedan_ = tam;
    }
    std::copy(puntos.begin(), puntos.end(), libre_);
    const auto i = piezas_.push_back({{libre_, puntos.size()}, origen});
    libre_ += puntos.size();
    quedan_ -= puntos.size();
    return static_cast<uint32_t>(i - piezas_.begin());
  }
  std::span<const Punto3> puntos(uint32_t local) const { return piezas_[local].puntos; }
  // The face of the user's the piece comes from.
  uint32_t origen(uint32_t local) const { return piezas_[local].origen; }
  uint32_t cuenta() const { return static_cast<uint32_t>(piezas_.size()); }
  size_t nodos() const { return nodos_.size(); }
  // Frees the pieces' points; their number stays.
  void soltarpuntos() {
    bloques_.clear();
    libre_ = nullptr;
    quedan_ = 0;
  }

 private:
  static constexpr size_t bloque = 1 << 16;
  struct Hecha {
    std::span<const Punto3> puntos;
    uint32_t origen;
  };
  std::deque<NodoNuevo> nodos_;
  tbb::concurrent_vector<Hecha, std::allocator<Hecha>> piezas_;
  std::vector<std::unique_ptr<Punto3[]>> bloques_;
  Punto3* libre_ = nullptr;
  size_t quedan_ = 0;
};

// A subtree still to build, into `destino`; `indexada` counts the times its chain was
// indexed and then broke off, each time waiting longer before it is indexed again.
struct Trabajo {
  Cuerda lista;
  NodoNuevo** destino;
  uint32_t indexada = 0;
};

// Lists shorter than this are built by the thread that sorted them out.
constexpr uint32_t repartible = 256;
// Lists longer than this look at the levels of a chain side by side, up to this many.
constexpr uint32_t encadenable = 512;
constexpr uint32_t ventanamaxima = 128;
// The most faces such a level may send aside.
constexpr uint32_t pocas = 128;
// A chain that went this many levels, sorting this many faces one by one at each, with a
// list this long, indexes it; it then looks at up to this many levels at once.
constexpr uint32_t largacadena = 1024, caraspornivel = 64, indexable = 1 << 12,
                   ventanaindexada = 1 << 13;

class Construccion {
 public:
  Construccion(const Modelo& modelo, uint32_t limite, uint32_t hilos, AvanceArbol* avance)
      : modelo_(modelo),
        talleres_(hilos),
        registros_(modelo.totalcaras()),
        limite_(limite),
        avance_(avance) {}

  // How it ended; the tree is ready for numerar when hecha.
  Obra construir(std::span<const uint32_t> lista);
  // The pieces into the model and the nodes into the tree, in the order of the definition.
  NodoArbol* numerar(Arbol& arbol, Modelo& modelo);

  const Modelo& modelo() const { return modelo_; }
  std::span<const Punto3> puntos(uint32_t pieza) const {
    return talleres_[hilode(pieza)].puntos(localde(pieza));
  }
  // The face of the user's that a face being built comes from.
  uint32_t origen(uint32_t cara) const {
    if (!(cara & espieza)) return modelo_.origen(cara);
    return talleres_[hilode(cara)].origen(localde(cara));
  }
  Taller& taller() { return talleres_[tbb::this_task_arena::current_thread_index()]; }
  // A node of the thread's whose workshop is `t`, counted for whoever watches.
  NodoNuevo* nuevonodo(Taller& t, uint32_t cara);
  // Keeps the pieces of one face that `nodo`'s sorting cut; false when the build must stop.
  bool guardar(std::vector<Pieza>& piezas, uint32_t origen, NodoNuevo& nodo,
               std::vector<uint32_t>& delante, std::vector<uint32_t>& detras);
  bool abandonada() const {
    return abandonada_.load(std::memory_order_relaxed) || (avance_ && avance_->cancelado());
  }

 private:
  template <typename Alimentar>
  void trabajar(Trabajo t, Taller& propio, Alimentar& alimentar);
  // Takes `w` down the levels at its head that cut nothing and send all but a few faces of
  // their list to one side, looking at up to `ventana` of them side by side and widening the
  // window while they go on so. The lists of the faces they send aside go to `aparte`.
  void encadenar(Trabajo& w, uint32_t& ventana, std::vector<Trabajo>& aparte);
  // The same down to the chain's end, the list's faces indexed by where they lie.
  void encadenarconindice(Trabajo& w, std::vector<Trabajo>& aparte);

  const Modelo& modelo_;
  std::vector<Taller> talleres_;  // one per thread
  std::atomic<uint64_t> registros_;
  uint64_t limite_;
  AvanceArbol* avance_;
  std::atomic<bool> abandonada_{false}, excedida_{false};
  NodoNuevo* raiz_ = nullptr;
};

// The faces of the model and the pieces made so far, as seen by one thread, which says
// which node the pieces it makes belong to.
class CarasNuevas final : public FuenteCaras {
 public:
  explicit CarasNuevas(Construccion& c) : c_(c) {}
  void fijarnodo(NodoNuevo* n) { nodo_ = n; }

  Plano plano(uint32_t cara) const override {
    if (!(cara & espieza)) return planodecara(c_.modelo(), cara);
    // As agregarcara works out a piece's normal, from the points it is given.
    const std::span<const Punto3> p = c_.puntos(cara);
    return {normaldecara(p).unitaria, p.empty() ? Punto3{} : p.front()};
  }
  Lado lado(const Plano& plano, uint32_t cara) const override {
    if (!(cara & espieza)) return ladodecara(c_.modelo(), plano, cara);
    return ladodepuntos(plano, c_.puntos(cara));
  }
  CajaCaras caja(uint32_t cara) const override {
    if (!(cara & espieza)) return cajadecara(c_.modelo(), cara);
    return cajadepuntos(c_.puntos(cara));
  }
  void puntos(uint32_t cara, std::vector<Punto3>& puntos) const override {
    if (cara & espieza) {
      const std::span<const Punto3> p = c_.puntos(cara);
      puntos.assign(p.begin(), p.end());
    } else {
      puntosdecara(c_.modelo(), cara, puntos);
    }
  }
  bool cortar(const Plano& plano, uint32_t cara, std::vector<uint32_t>& delante,
              std::vector<uint32_t>& detras) override {
    puntos(cara, puntos_);
    piezasde(plano, puntos_, piezas_);
    if (piezas_.empty()) {
      detras.push_back(cara);
      return !c_.abandonada();
    }
    return c_.guardar(piezas_, c_.origen(cara), *nodo_, delante, detras);
  }

 private:
  Construccion& c_;
  NodoNuevo* nodo_ = nullptr;
  std::vector<Punto3> puntos_;
  std::vector<Pieza> piezas_;
};

bool Construccion::guardar(std::vector<Pieza>& piezas, uint32_t origen, NodoNuevo& nodo,
                           std::vector<uint32_t>& delante, std::vector<uint32_t>& detras) {
  if (avance_) avance_->piezas += piezas.size();
  if (registros_.fetch_add(piezas.size()) + piezas.size() > limite_) excedida_ = abandonada_ = true;
  Taller& t = taller();
  if (t.cuenta() + piezas.size() > maximolocales) abandonada_ = true;
  if (abandonada()) return false;
  const uint32_t hilo = static_cast<uint32_t>(&t - talleres_.data());
  for (const Pieza& p : piezas) {
    const uint32_t local = t.guardar(p.puntos, origen);
    if (nodo.cuantas++ == 0) {
      nodo.hilo = hilo;
      nodo.primera = local;
    }
    assert(nodo.hilo == hilo && nodo.primera + nodo.cuantas == local + 1);
    (p.adelante ? delante : detras).push_back(numerodepieza(hilo, local));
  }
  return true;
}

void Construccion::encadenar(Trabajo& w, uint32_t& ventana, std::vector<Trabajo>& aparte) {
  CarasNuevas caras(*this);
  std::vector<std::optional<Excepciones>> niveles(ventanamaxima);
  std::vector<uint32_t> fuera, propias, unidas, caraspropias;
  uint32_t hechos = 0;
  uint64_t pruebas = 0;
  while (w.lista.cuenta() > encadenable && !abandonada()) {
    const Cuerda lista = w.lista;
    // Level k sorts the faces after the k-th by the k-th's plane; it is the k-th level from
    // here if the levels before it sent all but a few faces to one side and cut none.
    const uint32_t n = std::min(ventana, lista.cuenta() - 1);
    tbb::parallel_for(uint32_t{0}, n, [&](uint32_t k) {
      Cuerda resto = lista;
      resto.quitar(k + 1);
      niveles[k] = examinar(caras, caras.plano(lista.cara(k)), resto, pocas);
    });
    // The levels as they come: their splitters are the faces not yet sent elsewhere, and the
    // few faces each sends aside start lists of their own.
    fuera.clear();
    uint32_t p = 0;
    while (p < n && niveles[p]) {
      NodoNuevo* nodo = nuevonodo(taller(), lista.cara(p));
      *w.destino = nodo;
      const Excepciones& e = *niveles[p];
      pruebas += e.pruebas;
      NodoNuevo** menor = e.lado == Lado::delante ? &nodo->delante : &nodo->detras;
      w.destino = e.lado == Lado::delante ? &nodo->detras : &nodo->delante;
      propias.clear();
      for (uint32_t q : e.posiciones)
        if (!std::binary_search(fuera.begin(), fuera.end(), q + p + 1))
          propias.push_back(q + p + 1);
      if (!propias.empty()) {
        caraspropias.clear();
        for (uint32_t q : propias) caraspropias.push_back(lista.cara(q));
        aparte.push_back({Cuerda(caras, caraspropias), menor});
        unidas.clear();
        std::merge(fuera.begin(), fuera.end(), propias.begin(), propias.end(),
                   std::back_inserter(unidas));
        std::swap(fuera, unidas);
      }
      do ++p;
      while (p < lista.cuenta() && std::binary_search(fuera.begin(), fuera.end(), p));
    }
    // What is left of the list from the next splitter on.
    Cuerda resto = lista;
    resto.quitar(p);
    unidas.clear();
    for (uint32_t q : fuera)
      if (q >= p) unidas.push_back(q - p);
    w.lista = resto.sin(caras, unidas);
    if (p < n) {
      ventana = 2;
      return;
    }
    ventana = std::min(2 * ventana, ventanamaxima);
    // A long chain whose levels each sort many faces one by one, the boxes of its list
    // proving little (a smooth surface's faces), goes on the faster with its faces indexed
    // by where they lie.
    hechos += p;
    if (hechos >= largacadena << std::min(w.indexada, 20u) &&
        pruebas >= uint64_t{caraspornivel} * hechos && w.lista.cuenta() >= indexable) {
      encadenarconindice(w, aparte);
      ventana = 2;
      return;
    }
  }
}

void Construccion::encadenarconindice(Trabajo& w, std::vector<Trabajo>& aparte) {
  CarasNuevas caras(*this);
  const std::vector<uint32_t> lista = w.lista.caras();
  IndiceCadena indice(caras, lista);
  const uint32_t n = indice.cuenta();
  std::vector<uint32_t> lugares, propias;
  std::vector<std::optional<Excepciones>> niveles;
  uint32_t p = 0, ventana = ventanamaxima;
  while (p < n && !abandonada()) {
    // The next places still in the list, each looked at as a level of the chain, side by
    // side; as in encadenar, a place a level before it sends aside is passed over.
    lugares.clear();
    for (uint32_t q = p; q < n && lugares.size() < ventana; ++q)
      if (indice.esta(q)) lugares.push_back(q);
    if (lugares.empty()) {
      p = n;
      break;
    }
    niveles.resize(lugares.size());
    tbb::parallel_for(size_t{0}, lugares.size(), [&](size_t k) {
      niveles[k] = indice.examinar(caras, caras.plano(lista[lugares[k]]), lugares[k], pocas);
    });
    size_t k = 0;
    for (; k < lugares.size(); ++k) {
      const uint32_t q = lugares[k];
      if (!indice.esta(q)) continue;
      if (!niveles[k]) break;
      NodoNuevo* nodo = nuevonodo(taller(), lista[q]);
      *w.destino = nodo;
      indice.quitar(q);
      const Excepciones& e = *niveles[k];
      NodoNuevo** menor = e.lado == Lado::delante ? &nodo->delante : &nodo->detras;
      w.destino = e.lado == Lado::delante ? &nodo->detras : &nodo->delante;
      propias.clear();
      for (uint32_t r : e.posiciones)
        if (const uint32_t l = q + 1 + r; indice.esta(l)) {
          propias.push_back(lista[l]);
          indice.quitar(l);
        }
      if (!propias.empty()) aparte.push_back({Cuerda(caras, propias), menor});
    }
    if (k < lugares.size()) {
      p = lugares[k];
      ++w.indexada;
      break;
    }
    p = lugares.back() + 1;
    ventana = std::min(2 * ventana, ventanaindexada);
  }
  // What is left of the list from the next splitter on.
  propias.clear();
  for (uint32_t q = p; q < n; ++q)
    if (indice.esta(q)) propias.push_back(lista[q]);
  w.lista = Cuerda(caras, propias);
}

template <typename Alimentar>
void Construccion::trabajar(Trabajo t, Taller& propio, Alimentar& alimentar) {
  CarasNuevas caras(*this);
  thread_local Reparto reparto;
  std::vector<Trabajo> pila;
  pila.push_back(std::move(t));
  uint32_t ventana = 2;
  std::vector<Trabajo> aparte;
  while (!pila.empty() && !abandonada()) {
    Trabajo w = std::move(pila.back());
    pila.pop_back();
    aparte.clear();
    encadenar(w, ventana, aparte);
    for (Trabajo& a : aparte) pila.push_back(std::move(a));
    if (w.lista.vacia()) continue;
    NodoNuevo* n = nuevonodo(propio, w.lista.cara(0));
    *w.destino = n;
    w.lista.quitar(1);
    if (w.lista.vacia()) continue;
    caras.fijarnodo(n);
    Cuerda delante, detras;
    if (!reparto.partir(caras, caras.plano(n->cara), w.lista, delante, detras)) {
      abandonada_ = true;
      return;
    }
    // Both sides go on; the shorter may go to another thread.
    Trabajo d{std::move(delante), &n->delante, w.indexada},
        a{std::move(detras), &n->detras, w.indexada};
    if (d.lista.cuenta() > a.lista.cuenta()) std::swap(d, a);
    if (d.lista.cuenta() >= repartible)
      alimentar(std::move(d));
    else if (!d.lista.vacia())
      pila.push_back(std::move(d));
    if (!a.lista.vacia()) pila.push_back(std::move(a));
  }
}

NodoNuevo* Construccion::nuevonodo(Taller& t, uint32_t cara) {
  NodoNuevo* n = t.nuevonodo(cara);
  // Counted a thousand at a time, so that threads seldom meet on the count.
  constexpr size_t cada = 1024;
  if (avance_ && t.nodos() % cada == 0) avance_->nodos += cada;
  return n;
}

Obra Construccion::construir(std::span<const uint32_t> lista) {
  assert(modelo_.caras().cuenta() < espieza);
  CarasNuevas caras(*this);
  std::vector<Trabajo> inicio;
  inicio.push_back({Cuerda(caras, lista), &raiz_});
  tbb::parallel_for_each(inicio.begin(), inicio.end(),
                         [this](Trabajo& t, tbb::feeder<Trabajo>& feeder) {
                           // The thread is asked for before anything of the item or of this
                           // call is read: a race checker sees the hand-over through it.
                           const int hilo = tbb::this_task_arena::current_thread_index();
                           auto alimentar = [&](Trabajo&& w) { feeder.add(std::move(w)); };
                           trabajar(std::move(t), talleres_[size_t(hilo)], alimentar);
                         });
  if (avance_ && avance_->cancelado()) return Obra::cancelada;
  if (excedida_) return Obra::excedida;
  return abandonada() ? Obra::pendiente : Obra::hecha;
}

NodoArbol* Construccion::numerar(Arbol& arbol, Modelo& modelo) {
  // The nodes depth first, front before back, which is the order in which the definition
  // makes them and the pieces; each node after its parent. `antes` counts the pieces of the
  // nodes before each.
  struct Visto {
    const NodoNuevo* nodo;
    uint32_t padre;  // in `vistos`; the root's is its own
    bool delante;
  };
  size_t total = 0;
  for (const Taller& t : talleres_) total += t.nodos();
  std::vector<Visto> vistos;
  vistos.reserve(total);
  std::vector<uint32_t> antes{0};
  antes.reserve(total + 1);
  std::vector<Visto> pila{{raiz_, 0, false}};
  while (!pila.empty()) {
    const Visto v = pila.back();
    pila.pop_back();
    const uint32_t i = static_cast<uint32_t>(vistos.size());
    vistos.push_back(v);
    antes.push_back(antes.back() + v.nodo->cuantas);
    if (v.nodo->detras) pila.push_back({v.nodo->detras, i, false});
    if (v.nodo->delante) pila.push_back({v.nodo->delante, i, true});
  }
  auto cadanodo = [&](auto hacer) {
    tbb::parallel_for(tbb::blocked_range<size_t>(0, vistos.size()),
                      [&](const tbb::blocked_range<size_t>& r) {
                        for (size_t i = r.begin(); i < r.end(); ++i) hacer(i, *vistos[i].nodo);
                      });
  };

  // The pieces in that order, their points one after the other, all added at once.
  const uint32_t m = antes.back();
  std::vector<uint32_t> cuentas(m), origenes(m), primeros(m + 1, 0);
  cadanodo([&](size_t i, const NodoNuevo& n) {
    const Taller& t = talleres_[n.hilo];
    for (uint32_t k = 0; k < n.cuantas; ++k) {
      cuentas[antes[i] + k] = static_cast<uint32_t>(t.puntos(n.primera + k).size());
      origenes[antes[i] + k] = t.origen(n.primera + k);
    }
  });
  for (uint32_t k = 0; k < m; ++k) primeros[k + 1] = primeros[k] + cuentas[k];
  const auto puntos = std::make_unique_for_overwrite<Punto3[]>(primeros.back());
  cadanodo([&](size_t i, const NodoNuevo& n) {
    for (uint32_t k = 0; k < n.cuantas; ++k) {
      const std::span<const Punto3> p = talleres_[n.hilo].puntos(n.primera + k);
      std::copy(p.begin(), p.end(), puntos.get() + primeros[antes[i] + k]);
    }
  });
  // The pieces' points are copied: their first storage goes.
  for (Taller& t : talleres_) t.soltarpuntos();
  std::vector<uint32_t> numeros;
  modelo.agregarpiezas(std::span(puntos.get(), primeros.back()), cuentas, origenes, numeros);

  // The nodes' faces by their numbers in the model.
  std::vector<std::vector<uint32_t>> numerosde(talleres_.size());
  for (size_t t = 0; t < talleres_.size(); ++t) numerosde[t].resize(talleres_[t].cuenta());
  cadanodo([&](size_t i, const NodoNuevo& n) {
    for (uint32_t k = 0; k < n.cuantas; ++k)
      numerosde[n.hilo][n.primera + k] = numeros[antes[i] + k];
  });
  std::vector<uint32_t> caras(vistos.size());
  cadanodo([&](size_t i, const NodoNuevo& n) {
    caras[i] = n.cara & espieza ? numerosde[hilode(n.cara)][localde(n.cara)] : n.cara;
  });
  std::vector<NodoArbol*> nodos(vistos.size());
  for (size_t i = 0; i < vistos.size(); ++i) {
    nodos[i] = arbol.nuevonodo(caras[i]);
    if (i > 0)
      (vistos[i].delante ? nodos[vistos[i].padre]->delante : nodos[vistos[i].padre]->detras) =
          nodos[i];
  }
  return nodos.front();
}

}  // namespace

ObraParalela construirenparalelo(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> lista,
                                 uint32_t limite, AvanceArbol* avance) {
  if (lista.empty()) return {Obra::hecha, nullptr};
  // One thread does better by the one-by-one build, which comes to the same.
  const int hilos = hilosdisponibles();
  if (hilos == 1) return {};
  // A thread's number must fit in a piece's number.
  tbb::task_arena arena(std::min<int>(hilos, maximohilos));
  return arena.execute([&]() -> ObraParalela {
    Construccion c(modelo, limite, static_cast<uint32_t>(arena.max_concurrency()), avance);
    const Obra o = c.construir(lista);
    if (o != Obra::hecha) return {o, nullptr};
    return {Obra::hecha, c.numerar(arbol, modelo)};
  });
}

}  // namespace vorlan
