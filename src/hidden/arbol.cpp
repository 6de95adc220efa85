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
// Lists of fewer faces than this are built by one thread.
constexpr size_t paralelo = 1024;

}  // namespace

Arbol::Arbol(Arbol&& otro) noexcept {
  *this = std::move(otro);
}

Arbol& Arbol::operator=(Arbol&& otro) noexcept {
  planocompleto_ = false;
  otro.planocompleto_ = false;
  bloques_ = std::move(otro.bloques_);
  enuso_ = std::exchange(otro.enuso_, 0);
  usados_ = std::exchange(otro.usados_, 0);
  raiz_ = std::exchange(otro.raiz_, nullptr);
  colgados_ = std::move(otro.colgados_);
  otro.bloques_.clear();
  otro.colgados_.clear();
  return *this;
}

namespace {

// A node hung since the tree was laid out, waiting for its own turn to be laid out.
constexpr uint32_t pendiente = sinlugar - 1;

}  // namespace

void Arbol::disponer(NodoArbol* raiz, uint32_t padre, bool delante, const Modelo& modelo) const {
  std::vector<NodoPlano>& nodos = plano_.nodos;
  // Depth first, front before back; each node's index is written into its parent.
  struct Paso {
    NodoArbol* nodo;
    uint32_t padre;
    bool delante;
  };
  std::vector<Paso> pila{{raiz, padre, delante}};
  while (!pila.empty()) {
    const Paso p = pila.back();
    pila.pop_back();
    const uint32_t i = static_cast<uint32_t>(nodos.size());
    if (p.padre != sinlugar) (p.delante ? nodos[p.padre].delante : nodos[p.padre].detras) = i;
    p.nodo->plano = i;
    const RegistroCara r = modelo.cara(p.nodo->cara);
    nodos.push_back({p.nodo->cara, r.normal, 0, 0});
    plano_.esquinas.insert(plano_.esquinas.end(), r.vertices.begin(), r.vertices.end());
    plano_.inicio.push_back(static_cast<uint32_t>(plano_.esquinas.size()));
    for (const bool d : {false, true}) {
      NodoArbol* h = d ? p.nodo->delante : p.nodo->detras;
      if (h && h->plano != pendiente) pila.push_back({h, i, d});
    }
  }
}

void Arbol::disponertodo(const Modelo& modelo) const {
  std::vector<NodoPlano>& nodos = plano_.nodos;
  nodos.clear();
  plano_.inicio.assign(1, 0);
  plano_.esquinas.clear();
  if (raiz_) disponer(raiz_, sinlugar, false, modelo);
  plano_.base = static_cast<uint32_t>(nodos.size());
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
  raizplano_ = raiz_;
  basecolgados_ = colgados_.size();
  iniciosplano_.clear();
  planocompleto_ = true;
}

const PlanoArbol& Arbol::plano(const Modelo& modelo) const {
  const size_t hechos = basecolgados_ + iniciosplano_.size();
  // Nodes laid out after the rest are walked on one core: past a point, all anew.
  const size_t nuevos = plano_.nodos.size() - plano_.base + (colgados_.size() - hechos);
  if (!planocompleto_ || raizplano_ != raiz_ || nuevos > plano_.base / 2 + rama) {
    disponertodo(modelo);
    return plano_;
  }
  for (size_t k = hechos; k < colgados_.size(); ++k) colgados_[k].nodo->plano = pendiente;
  for (size_t k = hechos; k < colgados_.size(); ++k) {
    const Colgado& c = colgados_[k];
    iniciosplano_.push_back({plano_.nodos.size(), plano_.esquinas.size()});
    disponer(c.nodo, c.padre->plano, c.delante, modelo);
  }
  return plano_;
}

namespace {

// The seen faces below node i and their places, by the node's own and its children's:
// children come after their parent, and a child's index is 0 only when there is none, for
// which cuenta[0] stands at 0 until the root's own turn comes last.
void contar(const PlanoArbol& p, std::span<const uint8_t> ve, EspacioOrden& e, uint32_t i) {
  const NodoPlano& n = p.nodos[i];
  e.cuenta[i] = (ve[i] == verypintar) + e.cuenta[n.delante] + e.cuenta[n.detras];
}

void colocar(const PlanoArbol& p, std::span<const uint8_t> ve, EspacioOrden& e,
             std::vector<uint32_t>& orden, uint32_t i) {
  const NodoPlano& n = p.nodos[i];
  const uint32_t base = e.posicion[i];
  if (ve[i] != detrasdecara) {
    const uint32_t detras = n.detras ? e.cuenta[n.detras] : 0;
    const bool pinta = ve[i] == verypintar;
    if (pinta) orden[base + detras] = i;
    if (n.detras) e.posicion[n.detras] = base;
    if (n.delante) e.posicion[n.delante] = base + detras + pinta;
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
  // The subtrees hung since the tree was laid out whole hang below it, and below one
  // another in the order they were hung.
  for (size_t i = n; i-- > plano.base;) contar(plano, ve, e, static_cast<uint32_t>(i));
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
  for (size_t i = plano.base; i < n; ++i) colocar(plano, ve, e, orden, static_cast<uint32_t>(i));
}

NodoArbol* Arbol::nuevonodo(uint32_t cara) {
  if (enuso_ == 0 || usados_ == tamanobloque(enuso_ - 1)) {
    if (enuso_ == bloques_.size())
      bloques_.push_back(std::make_unique<NodoArbol[]>(tamanobloque(enuso_)));
    ++enuso_;
    usados_ = 0;
  }
  // A node handed back by volvera may be taken again.
  NodoArbol* n = &bloques_[enuso_ - 1][usados_++];
  *n = NodoArbol{.cara = cara};
  return n;
}

void Arbol::vaciar() {
  planocompleto_ = false;
  bloques_.clear();
  enuso_ = 0;
  usados_ = 0;
  raiz_ = nullptr;
  colgados_.clear();
}

void Arbol::colgar(NodoArbol* padre, bool delante, NodoArbol* nodo) {
  const Colgado c{padre, delante, nodo};
  assert(!c.hueco());
  c.hueco() = nodo;
  colgados_.push_back(c);
}

std::vector<Arbol::Colgado> Arbol::volvera(const Marca& m) {
  assert(m.colgados <= colgados_.size());
  for (size_t i = colgados_.size(); i-- > m.colgados;) colgados_[i].hueco() = nullptr;
  // The layout of what was hung since it was laid out whole goes the same way.
  if (m.colgados < basecolgados_) planocompleto_ = false;
  if (planocompleto_ && m.colgados - basecolgados_ < iniciosplano_.size()) {
    for (size_t i = m.colgados; i < basecolgados_ + iniciosplano_.size(); ++i) {
      NodoPlano& padre = plano_.nodos[colgados_[i].padre->plano];
      (colgados_[i].delante ? padre.delante : padre.detras) = 0;
    }
    const Inicio desde = iniciosplano_[m.colgados - basecolgados_];
    plano_.nodos.resize(desde.nodos);
    plano_.inicio.resize(desde.nodos + 1);
    plano_.esquinas.resize(desde.esquinas);
    iniciosplano_.resize(m.colgados - basecolgados_);
  }
  std::vector<Colgado> hechos(colgados_.begin() + std::ptrdiff_t(m.colgados), colgados_.end());
  colgados_.resize(m.colgados);
  enuso_ = m.bloques;
  usados_ = m.usados;
  raiz_ = m.raiz;
  return hechos;
}

void Arbol::avanzara(const Marca& despues, const std::vector<Colgado>& colgados) {
  for (const Colgado& c : colgados) colgar(c.padre, c.delante, c.nodo);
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
  void puntos(uint32_t cara, std::vector<Punto3>& puntos) const override {
    puntosdecara(modelo_, cara, puntos);
  }
  bool cortar(const Plano& plano, uint32_t cara, std::vector<uint32_t>& delante,
              std::vector<uint32_t>& detras) override {
    cortarcara(modelo_, plano, cara, delante, detras);
    return modelo_.totalcaras() <= limite_;
  }

 private:
  Modelo& modelo_;
  uint32_t limite_;
};

// Work still to do: build a subtree into the `delante` or back slot of `padre` (into
// `*raiz` without one), or push faces down from `nodo`.
struct Pendiente {
  Cuerda lista;
  NodoArbol** raiz = nullptr;
  NodoArbol* padre = nullptr;
  bool delante = false;
  NodoArbol* nodo = nullptr;
};

void encolar(std::vector<Pendiente>& pila, Cuerda lista, NodoArbol* padre, bool delante) {
  if (lista.vacia()) return;
  if (NodoArbol* hijo = delante ? padre->delante : padre->detras)
    pila.push_back({std::move(lista), nullptr, nullptr, false, hijo});
  else
    pila.push_back({std::move(lista), nullptr, padre, delante, nullptr});
}

// Works the pile depth first, front before back, as the recursive definition does:
// pieces are made, and so numbered, in the same order. False, leaving the rest of the work
// undone, as soon as the model goes past `limite` face records or `avance` asks to stop.
// Growing a tree that was there (`colgando`), each new subtree is hung through the tree's
// log.
bool trabajar(Arbol& arbol, Modelo& modelo, std::vector<Pendiente>& pila, uint32_t limite,
              bool colgando, AvanceArbol* avance = nullptr) {
  CarasDelModelo caras(modelo, limite);
  Reparto reparto;
  const uint32_t registros = modelo.totalcaras();
  while (!pila.empty()) {
    if (avance) {
      if (avance->cancelado()) return false;
      avance->piezas = modelo.totalcaras() - registros;
    }
    Pendiente p = std::move(pila.back());
    pila.pop_back();
    NodoArbol* nodo = p.nodo;
    Cuerda resto = std::move(p.lista);
    if (!nodo) {
      nodo = arbol.nuevonodo(resto.cara(0));
      if (avance) ++avance->nodos;
      if (!p.padre)
        *p.raiz = nodo;
      else if (colgando)
        arbol.colgar(p.padre, p.delante, nodo);
      else
        (p.delante ? p.padre->delante : p.padre->detras) = nodo;
      resto.quitar(1);
    }
    Cuerda delante, detras;
    if (!reparto.partir(caras, caras.plano(nodo->cara), resto, delante, detras)) return false;
    encolar(pila, std::move(detras), nodo, false);
    encolar(pila, std::move(delante), nodo, true);
  }
  return true;
}

constexpr uint32_t sinlimite = std::numeric_limits<uint32_t>::max();

// Builds the subtree of `lista` into `raiz`; false as soon as the model goes past `limite`
// face records or `avance` asks to stop, the subtree then half built.
bool construir(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> lista, uint32_t limite,
               NodoArbol*& raiz, AvanceArbol* avance = nullptr) {
  raiz = nullptr;
  if (lista.empty()) return true;
  // A short list is built sooner than the cores are set to work, and than the model's
  // points are looked over for the parallel build; but under a budget the parallel build
  // goes first, for it leaves the model as it was when the budget stops it.
  if (lista.size() >= paralelo || limite != sinlimite) {
    const ObraParalela r = construirenparalelo(arbol, modelo, lista, limite, avance);
    if (r.estado != Obra::pendiente) {
      raiz = r.raiz;
      return r.estado == Obra::hecha;
    }
  }
  std::vector<Pendiente> pila;
  pila.push_back({Cuerda(CarasDelModelo(modelo, limite), lista), &raiz});
  return trabajar(arbol, modelo, pila, limite, false, avance);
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
  pila.push_back({Cuerda(CarasDelModelo(modelo, sinlimite), lista), nullptr, nullptr, false, nodo});
  trabajar(arbol, modelo, pila, sinlimite, true);
}

void insertarcaras(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> lista) {
  if (arbol.raiz())
    insertarennodo(arbol, modelo, arbol.raiz(), lista);
  else
    arbol.fijarraiz(construirarbol(arbol, modelo, lista));
}

bool rehacerarbol(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> lista,
                  std::optional<uint32_t> presupuesto, AvanceArbol* avance) {
  borrararbol(arbol);
  const uint32_t limite = presupuesto.value_or(sinlimite);
  NodoArbol* raiz = nullptr;
  if (modelo.totalcaras() > limite || !construir(arbol, modelo, lista, limite, raiz, avance)) {
    arbol.vaciar();
    return false;
  }
  arbol.fijarraiz(raiz);
  return true;
}

void borrararbol(Arbol& arbol) {
  arbol.vaciar();
}

double AvanceArbol::fraccion(uint64_t caras) const {
  const uint64_t total = caras + piezas.load(std::memory_order_relaxed);
  const double ahora =
      total == 0 ? 1.0
                 : std::min(1.0, double(nodos.load(std::memory_order_relaxed)) / double(total));
  double antes = mayor_.load(std::memory_order_relaxed);
  while (ahora > antes && !mayor_.compare_exchange_weak(antes, ahora, std::memory_order_relaxed)) {
  }
  return std::max(antes, ahora);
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
