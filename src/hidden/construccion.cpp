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
#include <cmath>
#include <deque>
#include <iterator>
#include <memory>
#include <vector>

#include "hidden/cuerda.h"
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
// are what agregarcara is given and, as no point has a negative zero, what the model gives
// back for them. Other threads read the pieces while it makes more, so nothing moves.
class Taller {
 public:
  NodoNuevo* nuevonodo(uint32_t cara) {
    NodoNuevo& n = nodos_.emplace_back();
    n.cara = cara;
    return &n;
  }
  uint32_t guardar(std::span<const Punto3> puntos) {
    if (puntos.size() > quedan_) {
      const size_t tam = std::max<size_t>(bloque, puntos.size());
      bloques_.push_back(std::make_unique<Punto3[]>(tam));
      libre_ = bloques_.back().get();
      quedan_ = tam;
    }
    std::copy(puntos.begin(), puntos.end(), libre_);
    const auto i = piezas_.push_back({libre_, puntos.size()});
    libre_ += puntos.size();
    quedan_ -= puntos.size();
    return static_cast<uint32_t>(i - piezas_.begin());
  }
  std::span<const Punto3> puntos(uint32_t local) const { return piezas_[local]; }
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
  std::deque<NodoNuevo> nodos_;
  tbb::concurrent_vector<std::span<const Punto3>, std::allocator<std::span<const Punto3>>> piezas_;
  std::vector<std::unique_ptr<Punto3[]>> bloques_;
  Punto3* libre_ = nullptr;
  size_t quedan_ = 0;
};

bool ceronegativo(float v) {
  return v == 0 && std::signbit(v);
}

bool ceronegativo(Punto3 p) {
  return ceronegativo(p.x) || ceronegativo(p.y) || ceronegativo(p.z);
}

// A subtree still to build, into `destino`.
struct Trabajo {
  Cuerda lista;
  NodoNuevo** destino;
};

// Lists shorter than this are built by the thread that sorted them out.
constexpr uint32_t repartible = 256;
// Lists longer than this look at the levels of a chain side by side, up to this many.
constexpr uint32_t encadenable = 512;
constexpr uint32_t ventanamaxima = 128;
// The most faces such a level may send aside.
constexpr uint32_t pocas = 128;

class Construccion {
 public:
  Construccion(const Modelo& modelo, uint32_t limite, uint32_t hilos)
      : modelo_(modelo), talleres_(hilos), registros_(modelo.totalcaras()), limite_(limite) {}

  // False when it gave up.
  bool construir(std::span<const uint32_t> lista);
  // The pieces into the model and the nodes into the tree, in the order of the definition.
  NodoArbol* numerar(Arbol& arbol, Modelo& modelo);

  const Modelo& modelo() const { return modelo_; }
  std::span<const Punto3> puntos(uint32_t pieza) const {
    return talleres_[hilode(pieza)].puntos(localde(pieza));
  }
  Taller& taller() { return talleres_[tbb::this_task_arena::current_thread_index()]; }
  // Keeps the pieces of one face that `nodo`'s sorting cut; false when the build must stop.
  bool guardar(std::vector<Pieza>& piezas, NodoNuevo& nodo, std::vector<uint32_t>& delante,
               std::vector<uint32_t>& detras);
  bool abandonada() const { return abandonada_.load(std::memory_order_relaxed); }

 private:
  template <typename Alimentar>
  void trabajar(Trabajo t, Taller& propio, Alimentar& alimentar);
  // Takes `w` down the levels at its head that cut nothing and send all but a few faces of
  // their list to one side, looking at up to `ventana` of them side by side and widening the
  // window while they go on so. The lists of the faces they send aside go to `aparte`.
  void encadenar(Trabajo& w, uint32_t& ventana, std::vector<Trabajo>& aparte);

  const Modelo& modelo_;
  std::vector<Taller> talleres_;  // one per thread
  std::atomic<uint64_t> registros_;
  uint64_t limite_;
  std::atomic<bool> abandonada_{false};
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
  bool cortar(const Plano& plano, uint32_t cara, std::vector<uint32_t>& delante,
              std::vector<uint32_t>& detras) override {
    puntos_.clear();
    if (cara & espieza) {
      const std::span<const Punto3> p = c_.puntos(cara);
      puntos_.assign(p.begin(), p.end());
    } else {
      for (uint32_t o : c_.modelo().cara(cara).vertices) puntos_.push_back(c_.modelo().punto(o));
    }
    piezasde(plano, puntos_, piezas_);
    if (piezas_.empty()) {
      detras.push_back(cara);
      return !c_.abandonada();
    }
    return c_.guardar(piezas_, *nodo_, delante, detras);
  }

 private:
  Construccion& c_;
  NodoNuevo* nodo_ = nullptr;
  std::vector<Punto3> puntos_;
  std::vector<Pieza> piezas_;
};

bool Construccion::guardar(std::vector<Pieza>& piezas, NodoNuevo& nodo,
                           std::vector<uint32_t>& delante, std::vector<uint32_t>& detras) {
  for (const Pieza& p : piezas)
    for (const Punto3& q : p.puntos)
      if (ceronegativo(q)) abandonada_ = true;
  if (registros_.fetch_add(piezas.size()) + piezas.size() > limite_) abandonada_ = true;
  Taller& t = taller();
  if (t.cuenta() + piezas.size() > maximolocales) abandonada_ = true;
  if (abandonada()) return false;
  const uint32_t hilo = static_cast<uint32_t>(&t - talleres_.data());
  for (const Pieza& p : piezas) {
    const uint32_t local = t.guardar(p.puntos);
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
      NodoNuevo* nodo = taller().nuevonodo(lista.cara(p));
      *w.destino = nodo;
      const Excepciones& e = *niveles[p];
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
  }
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
    NodoNuevo* n = propio.nuevonodo(w.lista.cara(0));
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
    Trabajo d{std::move(delante), &n->delante}, a{std::move(detras), &n->detras};
    if (d.lista.cuenta() > a.lista.cuenta()) std::swap(d, a);
    if (d.lista.cuenta() >= repartible)
      alimentar(std::move(d));
    else if (!d.lista.vacia())
      pila.push_back(std::move(d));
    if (!a.lista.vacia()) pila.push_back(std::move(a));
  }
}

bool Construccion::construir(std::span<const uint32_t> lista) {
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
  return !abandonada();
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
  std::vector<uint32_t> cuentas(m), primeros(m + 1, 0);
  cadanodo([&](size_t i, const NodoNuevo& n) {
    for (uint32_t k = 0; k < n.cuantas; ++k)
      cuentas[antes[i] + k] = static_cast<uint32_t>(talleres_[n.hilo].puntos(n.primera + k).size());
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
  modelo.agregarpiezas(std::span(puntos.get(), primeros.back()), cuentas, numeros);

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

bool sinceronegativo(const Modelo& modelo) {
  const ListaReales& p = modelo.puntos();
  return tbb::parallel_reduce(
      tbb::blocked_range<uint32_t>(0, p.cuenta()), true,
      [&](const tbb::blocked_range<uint32_t>& r, bool bien) {
        for (uint32_t i = r.begin(); bien && i < r.end(); ++i) bien = !ceronegativo(p[i]);
        return bien;
      },
      [](bool a, bool b) { return a && b; });
}

}  // namespace

std::optional<NodoArbol*> construirenparalelo(Arbol& arbol, Modelo& modelo,
                                              std::span<const uint32_t> lista, uint32_t limite) {
  if (lista.empty()) return nullptr;
  // One thread does better by the one-by-one build, which comes to the same.
  const int hilos = hilosdisponibles();
  if (hilos == 1) return std::nullopt;
  if (!sinceronegativo(modelo)) return std::nullopt;
  // A thread's number must fit in a piece's number.
  tbb::task_arena arena(std::min<int>(hilos, maximohilos));
  return arena.execute([&]() -> std::optional<NodoArbol*> {
    Construccion c(modelo, limite, static_cast<uint32_t>(arena.max_concurrency()));
    if (!c.construir(lista)) return std::nullopt;
    return c.numerar(arbol, modelo);
  });
}

}  // namespace vorlan
