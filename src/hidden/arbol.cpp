// Building and growing the BSP tree without recursion, and freeing and measuring it.
#include "hidden/arbol.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "hidden/construccion.h"
#include "hidden/cuerda.h"

namespace vorlan {

namespace {

// Subtrees of more nodes than this are walked by more than one thread.
constexpr uint32_t rama = 4096;

}  // namespace

Arbol::Arbol(Arbol&& otro) noexcept {
  *this = std::move(otro);
}

Arbol& Arbol::operator=(Arbol&& otro) noexcept {
  planovalido_ = false;
  otro.planovalido_ = false;
  bloques_ = std::move(otro.bloques_);
  enuso_ = std::exchange(otro.enuso_, 0);
  usados_ = std::exchange(otro.usados_, 0);
  raiz_ = std::exchange(otro.raiz_, nullptr);
  colgados_ = std::move(otro.colgados_);
  otro.bloques_.clear();
  otro.colgados_.clear();
  return *this;
}

const PlanoArbol& Arbol::plano(const Modelo& modelo) const {
  if (planovalido_) return plano_;
  std::vector<NodoPlano>& nodos = plano_.nodos;
  nodos.clear();
  plano_.inicio.assign(1, 0);
  plano_.esquinas.clear();
  // Depth first, front before back; each node's index is written into its parent.
  struct Paso {
    const NodoArbol* nodo;
    uint32_t padre;
    bool delante;
  };
  std::vector<Paso> pila;
  if (raiz_) pila.push_back({raiz_, 0, false});
  while (!pila.empty()) {
    const Paso p = pila.back();
    pila.pop_back();
    const uint32_t i = static_cast<uint32_t>(nodos.size());
    if (i > 0) (p.delante ? nodos[p.padre].delante : nodos[p.padre].detras) = i;
    const RegistroCara r = modelo.cara(p.nodo->cara);
    nodos.push_back({p.nodo->cara, r.normal, 0, 0});
    plano_.esquinas.insert(plano_.esquinas.end(), r.vertices.begin(), r.vertices.end());
    plano_.inicio.push_back(static_cast<uint32_t>(plano_.esquinas.size()));
    if (p.nodo->detras) pila.push_back({p.nodo->detras, i, false});
    if (p.nodo->delante) pila.push_back({p.nodo->delante, i, true});
  }
  // Subtree sizes from the leaves up; the nodes with more than `rama` below them stay on
  // top, their smaller children start runs of their own.
  plano_.tamano.assign(nodos.size(), 1);
  for (size_t i = nodos.size(); i-- > 0;)
    for (uint32_t h : {nodos[i].delante, nodos[i].detras})
      if (h) plano_.tamano[i] += plano_.tamano[h];
  plano_.cima.clear();
  plano_.ramas.clear();
  if (!nodos.empty() && plano_.tamano[0] <= rama) plano_.ramas.push_back(0);
  for (uint32_t i = 0; i < nodos.size(); ++i) {
    if (plano_.tamano[i] <= rama) continue;
    plano_.cima.push_back(i);
    for (uint32_t h : {nodos[i].delante, nodos[i].detras})
      if (h && plano_.tamano[h] <= rama) plano_.ramas.push_back(h);
  }
  planovalido_ = true;
  return plano_;
}

namespace {

// The seen faces below node i and their places, by the node's own and its children's:
// children come after their parent, and a child's index is 0 only when there is none, for
// which cuenta[0] stands at 0 until the root's own turn comes last.
void contar(const PlanoArbol& p, std::span<const uint8_t> ve, EspacioOrden& e, uint32_t i) {
  const NodoPlano& n = p.nodos[i];
  e.cuenta[i] = (ve[i] != 0) + e.cuenta[n.delante] + e.cuenta[n.detras];
}

void colocar(const PlanoArbol& p, std::span<const uint8_t> ve, EspacioOrden& e,
             std::vector<uint32_t>& orden, uint32_t i) {
  const NodoPlano& n = p.nodos[i];
  const uint32_t base = e.posicion[i];
  if (ve[i]) {
    const uint32_t detras = n.detras ? e.cuenta[n.detras] : 0;
    orden[base + detras] = i;
    if (n.detras) e.posicion[n.detras] = base;
    if (n.delante) e.posicion[n.delante] = base + detras + 1;
  } else {
    if (n.delante) e.posicion[n.delante] = base;
    if (n.detras) e.posicion[n.detras] = base + (n.delante ? e.cuenta[n.delante] : 0);
  }
}

// Blocks double from 64 nodes up to 65536, so small trees stay small.
uint32_t tamanobloque(size_t i) {
  return 64u << std::min<size_t>(i, 10);
}

}  // namespace

void ordenararbol(const PlanoArbol& plano, std::span<const uint8_t> ve, EspacioOrden& e,
                  std::vector<uint32_t>& orden) {
  const size_t n = plano.nodos.size();
  orden.clear();
  if (n == 0) return;
  // Each node's place follows from how many seen faces its subtrees hold, counted from the
  // leaves up: the hanging subtrees side by side, then the nodes above them.
  e.cuenta.resize(n);
  e.posicion.resize(n);
  e.cuenta[0] = 0;
  auto cadarama = [&](auto hacer) {
    tbb::parallel_for(size_t{0}, plano.ramas.size(), [&](size_t k) {
      const uint32_t r = plano.ramas[k];
      hacer(r, r + plano.tamano[r]);
    });
  };
  cadarama([&](uint32_t desde, uint32_t hasta) {
    for (uint32_t i = hasta; i-- > desde;) contar(plano, ve, e, i);
  });
  for (size_t k = plano.cima.size(); k-- > 0;) contar(plano, ve, e, plano.cima[k]);
  orden.resize(e.cuenta[0]);
  e.posicion[0] = 0;
  for (uint32_t i : plano.cima) colocar(plano, ve, e, orden, i);
  cadarama([&](uint32_t desde, uint32_t hasta) {
    for (uint32_t i = desde; i < hasta; ++i) colocar(plano, ve, e, orden, i);
  });
}

NodoArbol* Arbol::nuevonodo(uint32_t cara) {
  planovalido_ = false;
  if (enuso_ == 0 || usados_ == tamanobloque(enuso_ - 1)) {
    if (enuso_ == bloques_.size())
      bloques_.push_back(std::make_unique<NodoArbol[]>(tamanobloque(enuso_)));
    ++enuso_;
    usados_ = 0;
  }
  // A node handed back by volvera may be taken again.
  NodoArbol* n = &bloques_[enuso_ - 1][usados_++];
  *n = NodoArbol{cara, nullptr, nullptr};
  return n;
}

void Arbol::vaciar() {
  planovalido_ = false;
  bloques_.clear();
  enuso_ = 0;
  usados_ = 0;
  raiz_ = nullptr;
  colgados_.clear();
}

void Arbol::colgar(NodoArbol** hueco, NodoArbol* nodo) {
  planovalido_ = false;
  *hueco = nodo;
  colgados_.push_back({hueco, nodo});
}

std::vector<Arbol::Colgado> Arbol::volvera(const Marca& m) {
  assert(m.colgados <= colgados_.size());
  planovalido_ = false;
  for (size_t i = colgados_.size(); i-- > m.colgados;) *colgados_[i].hueco = nullptr;
  std::vector<Colgado> hechos(colgados_.begin() + std::ptrdiff_t(m.colgados), colgados_.end());
  colgados_.resize(m.colgados);
  enuso_ = m.bloques;
  usados_ = m.usados;
  raiz_ = m.raiz;
  return hechos;
}

void Arbol::avanzara(const Marca& despues, const std::vector<Colgado>& colgados) {
  planovalido_ = false;
  for (const Colgado& c : colgados) colgar(c.hueco, c.nodo);
  enuso_ = despues.bloques;
  usados_ = despues.usados;
  raiz_ = despues.raiz;
}

namespace {

// The faces of the model: cut faces' pieces go straight into it.
class CarasDelModelo final : public FuenteCaras {
 public:
  CarasDelModelo(Modelo& modelo, uint32_t limite) : modelo_(modelo), limite_(limite) {}
  Plano plano(uint32_t cara) const override { return planodecara(modelo_, cara); }
  Lado lado(const Plano& plano, uint32_t cara) const override {
    return ladodecara(modelo_, plano, cara);
  }
  CajaCaras caja(uint32_t cara) const override { return cajadecara(modelo_, cara); }
  bool cortar(const Plano& plano, uint32_t cara, std::vector<uint32_t>& delante,
              std::vector<uint32_t>& detras) override {
    cortarcara(modelo_, plano, cara, delante, detras);
    return modelo_.totalcaras() <= limite_;
  }

 private:
  Modelo& modelo_;
  uint32_t limite_;
};

// Work still to do: build a subtree into `destino`, or push faces down from `nodo`.
struct Pendiente {
  Cuerda lista;
  NodoArbol** destino = nullptr;
  NodoArbol* nodo = nullptr;
};

void encolar(std::vector<Pendiente>& pila, Cuerda lista, NodoArbol*& hijo) {
  if (lista.vacia()) return;
  if (hijo)
    pila.push_back({std::move(lista), nullptr, hijo});
  else
    pila.push_back({std::move(lista), &hijo, nullptr});
}

// Works the pile depth first, front before back, as the recursive definition does:
// pieces are made, and so numbered, in the same order. False, leaving the rest of the work
// undone, as soon as the model goes past `limite` face records. Growing a tree that was
// there (`colgando`), each new subtree is hung through the tree's log.
bool trabajar(Arbol& arbol, Modelo& modelo, std::vector<Pendiente>& pila, uint32_t limite,
              bool colgando) {
  CarasDelModelo caras(modelo, limite);
  Reparto reparto;
  while (!pila.empty()) {
    Pendiente p = std::move(pila.back());
    pila.pop_back();
    NodoArbol* nodo = p.nodo;
    Cuerda resto = std::move(p.lista);
    if (!nodo) {
      nodo = arbol.nuevonodo(resto.cara(0));
      if (colgando)
        arbol.colgar(p.destino, nodo);
      else
        *p.destino = nodo;
      resto.quitar(1);
    }
    Cuerda delante, detras;
    if (!reparto.partir(caras, caras.plano(nodo->cara), resto, delante, detras)) return false;
    encolar(pila, std::move(detras), nodo->detras);
    encolar(pila, std::move(delante), nodo->delante);
  }
  return true;
}

constexpr uint32_t sinlimite = std::numeric_limits<uint32_t>::max();

// Builds the subtree of `lista` into `raiz`; false as soon as the model goes past `limite`
// face records, the subtree then half built.
bool construir(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> lista, uint32_t limite,
               NodoArbol*& raiz) {
  raiz = nullptr;
  if (lista.empty()) return true;
  if (const std::optional<NodoArbol*> r = construirenparalelo(arbol, modelo, lista, limite)) {
    raiz = *r;
    return true;
  }
  std::vector<Pendiente> pila;
  pila.push_back({Cuerda(CarasDelModelo(modelo, limite), lista), &raiz, nullptr});
  return trabajar(arbol, modelo, pila, limite, false);
}

}  // namespace

NodoArbol* construirarbol(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> lista) {
  NodoArbol* raiz = nullptr;
  construir(arbol, modelo, lista, sinlimite, raiz);
  return raiz;
}

void insertarennodo(Arbol& arbol, Modelo& modelo, NodoArbol* nodo,
                    std::span<const uint32_t> lista) {
  if (lista.empty()) return;
  std::vector<Pendiente> pila;
  pila.push_back({Cuerda(CarasDelModelo(modelo, sinlimite), lista), nullptr, nodo});
  trabajar(arbol, modelo, pila, sinlimite, true);
}

void insertarcaras(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> lista) {
  if (arbol.raiz())
    insertarennodo(arbol, modelo, arbol.raiz(), lista);
  else
    arbol.fijarraiz(construirarbol(arbol, modelo, lista));
}

bool rehacerarbol(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> lista,
                  std::optional<uint32_t> presupuesto) {
  borrararbol(arbol);
  const uint32_t limite = presupuesto.value_or(sinlimite);
  NodoArbol* raiz = nullptr;
  if (modelo.totalcaras() > limite || !construir(arbol, modelo, lista, limite, raiz)) {
    arbol.vaciar();
    return false;
  }
  arbol.fijarraiz(raiz);
  return true;
}

void borrararbol(Arbol& arbol) {
  arbol.vaciar();
}

MedidasArbol medirarbol(const Arbol& arbol) {
  MedidasArbol m;
  std::vector<std::pair<const NodoArbol*, uint32_t>> pila;
  if (arbol.raiz()) pila.push_back({arbol.raiz(), 1});
  while (!pila.empty()) {
    const auto [n, nivel] = pila.back();
    pila.pop_back();
    ++m.nodos;
    m.profundidad = std::max(m.profundidad, nivel);
    if (n->delante) pila.push_back({n->delante, nivel + 1});
    if (n->detras) pila.push_back({n->detras, nivel + 1});
  }
  return m;
}

}  // namespace vorlan
