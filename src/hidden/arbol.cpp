// Building and growing the BSP tree without recursion, and freeing and measuring it.
#include "hidden/arbol.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "model/caja.h"

namespace vorlan {

Arbol::Arbol(Arbol&& otro) noexcept {
  *this = std::move(otro);
}

Arbol& Arbol::operator=(Arbol&& otro) noexcept {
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

// Blocks double from 64 nodes up to 65536, so small trees stay small.
uint32_t tamanobloque(size_t i) {
  return 64u << std::min<size_t>(i, 10);
}

}  // namespace

NodoArbol* Arbol::nuevonodo(uint32_t cara) {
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
  bloques_.clear();
  enuso_ = 0;
  usados_ = 0;
  raiz_ = nullptr;
  colgados_.clear();
}

void Arbol::colgar(NodoArbol** hueco, NodoArbol* nodo) {
  *hueco = nodo;
  colgados_.push_back({hueco, nodo});
}

std::vector<Arbol::Colgado> Arbol::volvera(const Marca& m) {
  assert(m.colgados <= colgados_.size());
  for (size_t i = colgados_.size(); i-- > m.colgados;) *colgados_[i].hueco = nullptr;
  std::vector<Colgado> hechos(colgados_.begin() + std::ptrdiff_t(m.colgados), colgados_.end());
  colgados_.resize(m.colgados);
  enuso_ = m.bloques;
  usados_ = m.usados;
  raiz_ = m.raiz;
  return hechos;
}

void Arbol::avanzara(const Marca& despues, std::vector<Colgado> colgados) {
  for (const Colgado& c : colgados) colgar(c.hueco, c.nodo);
  enuso_ = despues.bloques;
  usados_ = despues.usados;
  raiz_ = despues.raiz;
}

namespace {

// The box around the vertices of a run of faces, and whether the run holds a record
// without vertices. An axis on which some coordinate is not finite spans everything.
struct CajaCaras {
  Caja caja;
  bool vacias;
};

constexpr float infinito = std::numeric_limits<float>::infinity();
constexpr CajaCaras cajavacia{{{infinito, infinito, infinito}, {-infinito, -infinito, -infinito}},
                              false};

CajaCaras cajadecara(const Modelo& modelo, uint32_t cara) {
  const std::span<const uint32_t> vertices = modelo.cara(cara).vertices;
  const float* puntos = modelo.puntos().datos();
  CajaCaras c = cajavacia;
  c.vacias = vertices.empty();
  for (uint32_t o : vertices) {
    const float* v = puntos + o;
    for (int e = 0; e < 3; ++e) {
      if (!std::isfinite(v[e])) {
        c.caja.minimo[e] = -infinito;
        c.caja.maximo[e] = infinito;
      } else {
        c.caja.minimo[e] = std::min(c.caja.minimo[e], v[e]);
        c.caja.maximo[e] = std::max(c.caja.maximo[e], v[e]);
      }
    }
  }
  return c;
}

// Rounding is monotone, so `distancia` is monotone in each coordinate: its smallest and
// largest values over a box are those of two of its corners, worked out with the very
// formula the faces' vertices go through. A box wholly beyond the band on one side
// therefore sends each of its faces to that side uncut, exactly as sorting them would.
bool todasdelante(const Plano& p, const CajaCaras& c) {
  if (c.vacias) return false;
  const Caja& k = c.caja;
  const float x = p.normal.x >= 0 ? k.minimo.x : k.maximo.x;
  const float y = p.normal.y >= 0 ? k.minimo.y : k.maximo.y;
  const float z = p.normal.z >= 0 ? k.minimo.z : k.maximo.z;
  return distancia(p, x, y, z) > banda;
}

bool todasdetras(const Plano& p, const CajaCaras& c) {
  const Caja& k = c.caja;
  const float x = p.normal.x >= 0 ? k.maximo.x : k.minimo.x;
  const float y = p.normal.y >= 0 ? k.maximo.y : k.minimo.y;
  const float z = p.normal.z >= 0 ? k.maximo.z : k.minimo.z;
  return distancia(p, x, y, z) < -banda;
}

bool finito(const Plano& p) {
  for (float v : {p.normal.x, p.normal.y, p.normal.z, p.origen.x, p.origen.y, p.origen.z})
    if (!std::isfinite(v)) return false;
  return true;
}

// Faces per run whose box a level tests before it looks at the faces themselves.
constexpr uint32_t trozo = 16;

// Grows a box to take in another. Runs over every face of every list a level makes.
inline void ampliar(CajaCaras& a, const CajaCaras& b) {
  Punto3 &amin = a.caja.minimo, &amax = a.caja.maximo;
  const Punto3 &bmin = b.caja.minimo, &bmax = b.caja.maximo;
  amin = {bmin.x < amin.x ? bmin.x : amin.x, bmin.y < amin.y ? bmin.y : amin.y,
          bmin.z < amin.z ? bmin.z : amin.z};
  amax = {bmax.x > amax.x ? bmax.x : amax.x, bmax.y > amax.y ? bmax.y : amax.y,
          bmax.z > amax.z ? bmax.z : amax.z};
  a.vacias = a.vacias || b.vacias;
}

// A face list with the box of each face, which the lists it is sorted into carry along.
struct Caras {
  std::vector<uint32_t> numeros;
  std::vector<CajaCaras> propias;

  void clear() {
    numeros.clear();
    propias.clear();
  }
};

// A face list with, for every position, the box of the faces from there to its end, and
// the box of every whole run of `trozo` faces.
struct Bloque {
  Caras lista;
  std::vector<CajaCaras> sufijos, trozos;
};

std::unique_ptr<Bloque> nuevobloque(Caras lista) {
  auto b = std::make_unique<Bloque>();
  b->lista = std::move(lista);
  const std::vector<CajaCaras>& propias = b->lista.propias;
  const size_t n = propias.size();
  b->sufijos.resize(n);
  b->trozos.assign(n / trozo, cajavacia);
  CajaCaras sufijo = cajavacia;
  for (size_t i = n; i-- > 0;) {
    ampliar(sufijo, propias[i]);
    b->sufijos[i] = sufijo;
    if (i / trozo < b->trozos.size()) ampliar(b->trozos[i / trozo], propias[i]);
  }
  return b;
}

// The faces of a block from `inicio` on. A level whose faces all go to one side passes
// its block on to that side instead of copying it, so that a long chain of such levels
// costs one block; a level that really splits makes two new blocks and frees its own.
struct Tramo {
  std::unique_ptr<Bloque> bloque;
  uint32_t inicio = 0;

  bool vacio() const { return !bloque || inicio >= bloque->lista.numeros.size(); }
};

struct Reparto {
  Tramo delante, detras;
};

// Walks the faces of a tramo in order: a whole run whose box lies beyond the band goes to
// `entrozo(lado, primera)` at once, any other face to `encara(posicion)`. Stops when one
// returns false; returns whether the walk got to the end.
template <typename EnTrozo, typename EnCara>
bool recorrertramo(const Plano& plano, const Tramo& t, EnTrozo entrozo, EnCara encara) {
  const Bloque& b = *t.bloque;
  const bool cajas = finito(plano);
  for (size_t i = t.inicio; i < b.lista.numeros.size();) {
    if (cajas && i % trozo == 0 && i / trozo < b.trozos.size()) {
      const CajaCaras& caja = b.trozos[i / trozo];
      const bool delante = todasdelante(plano, caja);
      if (delante || todasdetras(plano, caja)) {
        if (!entrozo(delante ? Lado::delante : Lado::detras, i)) return false;
        i += trozo;
        continue;
      }
    }
    if (!encara(i++)) return false;
  }
  return true;
}

// The side to which every face of the tramo goes whole, if there is one.
std::optional<Lado> ladocomun(const Modelo& modelo, const Plano& plano, const Tramo& t) {
  std::optional<Lado> comun;
  auto mismo = [&](Lado l) {
    if (!comun) comun = l;
    return l != Lado::cortada && l == *comun;
  };
  const std::vector<uint32_t>& numeros = t.bloque->lista.numeros;
  const bool todo = recorrertramo(
      plano, t, [&](Lado l, size_t) { return mismo(l); },
      [&](size_t i) { return mismo(ladodecara(modelo, plano, numeros[i])); });
  return todo ? comun : std::nullopt;
}

// Sorts the faces of a tramo into two lists, cutting those that cross the plane; false,
// at once, when a cut takes the model past `limite` face records. The lists may come moved
// from: they are cleared first.
bool partirtramo(Modelo& modelo, const Plano& plano, const Tramo& t, uint32_t limite,
                 Caras& delante, Caras& detras) {
  delante.clear();
  detras.clear();
  const Caras& lista = t.bloque->lista;
  // Entries a sort appended: the face itself keeps its box, pieces get their own.
  auto completar = [&](Caras& c, size_t desde, size_t i) {
    for (size_t k = desde; k < c.numeros.size(); ++k)
      c.propias.push_back(c.numeros[k] == lista.numeros[i] ? lista.propias[i]
                                                           : cajadecara(modelo, c.numeros[k]));
  };
  return recorrertramo(
      plano, t,
      [&](Lado l, size_t i) {
        Caras& c = l == Lado::delante ? delante : detras;
        c.numeros.insert(c.numeros.end(), lista.numeros.begin() + i,
                         lista.numeros.begin() + i + trozo);
        c.propias.insert(c.propias.end(), lista.propias.begin() + i,
                         lista.propias.begin() + i + trozo);
        return true;
      },
      [&](size_t i) {
        const size_t d = delante.numeros.size(), a = detras.numeros.size();
        clasificarcara(modelo, plano, lista.numeros[i], delante.numeros, detras.numeros);
        completar(delante, d, i);
        completar(detras, a, i);
        return modelo.totalcaras() <= limite;
      });
}

// Scratch lists shared by the levels of one build.
struct Listas {
  Caras delante, detras;
};

// Nothing when the model went past `limite` face records.
std::optional<Reparto> repartir(Modelo& modelo, uint32_t divisoria, Tramo resto, uint32_t limite,
                                Listas& l) {
  if (resto.vacio()) return Reparto{};
  const Plano plano = planodecara(modelo, divisoria);
  if (finito(plano)) {
    const CajaCaras& caja = resto.bloque->sufijos[resto.inicio];
    if (todasdelante(plano, caja)) return Reparto{std::move(resto), {}};
    if (todasdetras(plano, caja)) return Reparto{{}, std::move(resto)};
    if (const std::optional<Lado> lado = ladocomun(modelo, plano, resto)) {
      if (*lado == Lado::delante) return Reparto{std::move(resto), {}};
      return Reparto{{}, std::move(resto)};
    }
  }
  if (!partirtramo(modelo, plano, resto, limite, l.delante, l.detras)) return std::nullopt;
  // A cut puts a piece on each side, so one empty side means the rest went whole.
  if (l.delante.numeros.empty()) return Reparto{{}, std::move(resto)};
  if (l.detras.numeros.empty()) return Reparto{std::move(resto), {}};
  return Reparto{{nuevobloque(std::move(l.delante)), 0}, {nuevobloque(std::move(l.detras)), 0}};
}

// Work still to do: build a subtree into `destino`, or push faces down from `nodo`.
struct Pendiente {
  Tramo tramo;
  NodoArbol** destino = nullptr;
  NodoArbol* nodo = nullptr;
};

void encolar(std::vector<Pendiente>& pila, Tramo tramo, NodoArbol*& hijo) {
  if (tramo.vacio()) return;
  if (hijo)
    pila.push_back({std::move(tramo), nullptr, hijo});
  else
    pila.push_back({std::move(tramo), &hijo, nullptr});
}

// Works the pile depth first, front before back, as the recursive definition does:
// pieces are made, and so numbered, in the same order. False, leaving the rest of the work
// undone, as soon as the model goes past `limite` face records. Growing a tree that was
// there (`colgando`), each new subtree is hung through the tree's log.
bool trabajar(Arbol& arbol, Modelo& modelo, std::vector<Pendiente>& pila, uint32_t limite,
              bool colgando) {
  Listas listas;
  while (!pila.empty()) {
    Pendiente p = std::move(pila.back());
    pila.pop_back();
    NodoArbol* nodo = p.nodo;
    Tramo resto = std::move(p.tramo);
    if (!nodo) {
      nodo = arbol.nuevonodo(resto.bloque->lista.numeros[resto.inicio]);
      if (colgando)
        arbol.colgar(p.destino, nodo);
      else
        *p.destino = nodo;
      ++resto.inicio;
    }
    std::optional<Reparto> r = repartir(modelo, nodo->cara, std::move(resto), limite, listas);
    if (!r) return false;
    encolar(pila, std::move(r->detras), nodo->detras);
    encolar(pila, std::move(r->delante), nodo->delante);
  }
  return true;
}

Tramo tramode(const Modelo& modelo, std::span<const uint32_t> lista) {
  Caras c;
  c.numeros.assign(lista.begin(), lista.end());
  for (uint32_t cara : lista) c.propias.push_back(cajadecara(modelo, cara));
  return {nuevobloque(std::move(c)), 0};
}

constexpr uint32_t sinlimite = std::numeric_limits<uint32_t>::max();

// Builds the subtree of `lista` into `raiz`; false as soon as the model goes past `limite`
// face records, the subtree then half built.
bool construir(Arbol& arbol, Modelo& modelo, std::span<const uint32_t> lista, uint32_t limite,
               NodoArbol*& raiz) {
  raiz = nullptr;
  if (lista.empty()) return true;
  std::vector<Pendiente> pila;
  pila.push_back({tramode(modelo, lista), &raiz, nullptr});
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
  pila.push_back({tramode(modelo, lista), nullptr, nodo});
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
