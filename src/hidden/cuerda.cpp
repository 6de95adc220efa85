// Face lists as trees of boxes: building them, sharing their runs, sorting them by a plane.
#include "hidden/cuerda.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cmath>
#include <limits>
#include <optional>

namespace vorlan {

struct NudoCuerda {
  CajaCaras caja;
  uint32_t cuenta = 0;             // faces in the node's list
  std::atomic<uint32_t> usos = 0;  // lists and nodes that hold it, in any thread
  uint32_t altura = 1;             // 1 for a leaf
  // An inner node's list is that of izq from its `saltar`-th face on, then that of der.
  NudoCuerda* izq = nullptr;
  NudoCuerda* der = nullptr;
  uint32_t saltar = 0;

  bool eshoja() const { return izq == nullptr; }
};

namespace {

// A leaf holds its faces with the box of each, so that sorting it tests boxes it has at hand
// before it reads any face's vertices.
struct HojaCuerda : NudoCuerda {
  static constexpr uint32_t capacidad = 8;
  std::array<uint32_t, capacidad> caras;
  std::array<CajaCaras, capacidad> cajas;
};

const HojaCuerda& hojade(const NudoCuerda* n) {
  assert(n->eshoja());
  return *static_cast<const HojaCuerda*>(n);
}

}  // namespace

namespace {

constexpr float infinito = std::numeric_limits<float>::infinity();
constexpr CajaCaras cajavacia{{{infinito, infinito, infinito}, {-infinito, -infinito, -infinito}},
                              false};

template <typename Punto>
CajaCaras cajade(size_t n, Punto punto) {
  CajaCaras c = cajavacia;
  c.vacias = n == 0;
  for (size_t i = 0; i < n; ++i) {
    const Punto3 v = punto(i);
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

}  // namespace

void ampliar(CajaCaras& a, const CajaCaras& b) {
  Punto3 &amin = a.caja.minimo, &amax = a.caja.maximo;
  const Punto3 &bmin = b.caja.minimo, &bmax = b.caja.maximo;
  amin = {bmin.x < amin.x ? bmin.x : amin.x, bmin.y < amin.y ? bmin.y : amin.y,
          bmin.z < amin.z ? bmin.z : amin.z};
  amax = {bmax.x > amax.x ? bmax.x : amax.x, bmax.y > amax.y ? bmax.y : amax.y,
          bmax.z > amax.z ? bmax.z : amax.z};
  a.vacias = a.vacias || b.vacias;
}

namespace {

NudoCuerda* tomar(NudoCuerda* n) {
  if (n) n->usos.fetch_add(1, std::memory_order_relaxed);
  return n;
}

void soltar(NudoCuerda* n) {
  // Down the left side by a loop, the right side by recursion: a tree stays shallow.
  while (n && n->usos.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    NudoCuerda* izq = n->izq;
    soltar(n->der);
    if (n->eshoja())
      delete static_cast<HojaCuerda*>(n);
    else
      delete n;
    n = izq;
  }
}

// A face with its box.
struct CaraConCaja {
  uint32_t cara;
  CajaCaras caja;
};

// The faces of a node from its `desde`-th on.
struct Vista {
  NudoCuerda* nudo;
  uint32_t desde;
  uint32_t cuenta() const { return nudo->cuenta - desde; }
};

NudoCuerda* nuevahoja(std::span<const CaraConCaja> caras) {
  assert(!caras.empty() && caras.size() <= HojaCuerda::capacidad);
  auto* h = new HojaCuerda;
  h->caja = cajavacia;
  h->cuenta = static_cast<uint32_t>(caras.size());
  for (uint32_t i = 0; i < h->cuenta; ++i) {
    h->caras[i] = caras[i].cara;
    h->cajas[i] = caras[i].caja;
    ampliar(h->caja, caras[i].caja);
  }
  return h;
}

// A's faces, then B's. The box of a view that leaves out faces still holds them.
NudoCuerda* nuevointerior(Vista a, Vista b) {
  assert(b.desde == 0);
  auto* n = new NudoCuerda;
  n->izq = tomar(a.nudo);
  n->saltar = a.desde;
  n->der = tomar(b.nudo);
  n->cuenta = a.cuenta() + b.cuenta();
  n->caja = a.nudo->caja;
  ampliar(n->caja, b.nudo->caja);
  n->altura = 1 + std::max(a.nudo->altura, b.nudo->altura);
  return n;
}

// The views joined in order, each level parting the faces about evenly; `antes[i]` counts
// the faces before view i, `antes[vistas.size()]` all of them. Only the first view may
// leave out faces.
Vista unir(std::span<const Vista> vistas, std::span<const uint64_t> antes) {
  if (vistas.size() == 1) return vistas[0];
  const uint64_t mitad = (antes.front() + antes.back()) / 2;
  const size_t n = vistas.size();
  // The cut nearest the middle that leaves a view on each side.
  size_t m = static_cast<size_t>(
      std::lower_bound(antes.begin() + 1, antes.begin() + std::ptrdiff_t(n), mitad) -
      antes.begin());
  if (m == n || (m > 1 && mitad - antes[m - 1] < antes[m] - mitad)) --m;
  const Vista a = unir(vistas.first(m), antes.first(m + 1));
  const Vista b = unir(vistas.subspan(m), antes.subspan(m));
  return {nuevointerior(a, b), 0};
}

// Views of new leaves holding the faces, in order.
void hojas(std::span<const CaraConCaja> caras, std::vector<Vista>& vistas) {
  for (size_t i = 0; i < caras.size(); i += HojaCuerda::capacidad) {
    const size_t n = std::min<size_t>(HojaCuerda::capacidad, caras.size() - i);
    vistas.push_back({nuevahoja(caras.subspan(i, n)), 0});
  }
}

Vista unirtodas(std::span<const Vista> vistas, std::vector<uint64_t>& antes) {
  antes.assign(1, 0);
  for (const Vista& v : vistas) antes.push_back(antes.back() + v.cuenta());
  return unir(vistas, antes);
}

void anadircaras(const NudoCuerda* n, uint32_t desde, std::vector<uint32_t>& caras) {
  if (n->eshoja()) {
    const HojaCuerda& h = hojade(n);
    caras.insert(caras.end(), h.caras.begin() + desde, h.caras.begin() + h.cuenta);
    return;
  }
  const uint32_t izquierda = n->izq->cuenta - n->saltar;
  if (desde < izquierda) {
    anadircaras(n->izq, n->saltar + desde, caras);
    desde = 0;
  } else {
    desde -= izquierda;
  }
  anadircaras(n->der, desde, caras);
}

}  // namespace

// Rounding is monotone, so `distancia` is monotone in each coordinate: its smallest and
// largest values over a box are those of two of its corners, worked out with the very
// formula the faces' vertices go through. A box wholly beyond the band on one side
// therefore sends each of its faces to that side uncut, exactly as sorting them would. A
// record without vertices goes to the back, so a box holding one is never wholly in front.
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

std::optional<Lado> ladodecaja(const Plano& plano, const CajaCaras& caja) {
  if (!finito(plano)) return std::nullopt;
  if (todasdelante(plano, caja)) return Lado::delante;
  if (todasdetras(plano, caja)) return Lado::detras;
  return std::nullopt;
}

CajaCaras cajadecara(const Modelo& modelo, uint32_t cara) {
  const std::span<const uint32_t> vertices = modelo.cara(cara).vertices;
  return cajade(vertices.size(), [&](size_t i) { return modelo.punto(vertices[i]); });
}

void puntosdecara(const Modelo& modelo, uint32_t cara, std::vector<Punto3>& puntos) {
  puntos.clear();
  for (uint32_t o : modelo.cara(cara).vertices) puntos.push_back(modelo.punto(o));
}

CajaCaras cajadepuntos(std::span<const Punto3> puntos) {
  return cajade(puntos.size(), [&](size_t i) { return puntos[i]; });
}

Cuerda::Cuerda(NudoCuerda* raiz, uint32_t inicio) : raiz_(tomar(raiz)), inicio_(inicio) {}

Cuerda::Cuerda(const FuenteCaras& fuente, std::span<const uint32_t> caras) {
  if (caras.empty()) return;
  std::vector<CaraConCaja> conjunto;
  conjunto.reserve(caras.size());
  for (uint32_t c : caras) conjunto.push_back({c, fuente.caja(c)});
  std::vector<Vista> vistas;
  hojas(conjunto, vistas);
  std::vector<uint64_t> antes;
  raiz_ = tomar(unirtodas(vistas, antes).nudo);
}

Cuerda::Cuerda(const Cuerda& otra) : raiz_(tomar(otra.raiz_)), inicio_(otra.inicio_) {}

Cuerda::Cuerda(Cuerda&& otra) noexcept
    : raiz_(std::exchange(otra.raiz_, nullptr)), inicio_(std::exchange(otra.inicio_, 0)) {}

Cuerda& Cuerda::operator=(Cuerda otra) noexcept {
  std::swap(raiz_, otra.raiz_);
  std::swap(inicio_, otra.inicio_);
  return *this;
}

Cuerda::~Cuerda() {
  soltar(raiz_);
}

uint32_t Cuerda::cuenta() const {
  return raiz_ ? raiz_->cuenta - inicio_ : 0;
}

uint32_t Cuerda::cara(uint32_t i) const {
  assert(i < cuenta());
  const NudoCuerda* n = raiz_;
  uint32_t desde = inicio_ + i;
  while (!n->eshoja()) {
    const uint32_t izquierda = n->izq->cuenta - n->saltar;
    if (desde < izquierda) {
      desde += n->saltar;
      n = n->izq;
    } else {
      desde -= izquierda;
      n = n->der;
    }
  }
  return hojade(n).caras[desde];
}

void Cuerda::quitar(uint32_t n) {
  assert(n <= cuenta());
  inicio_ += n;
  if (raiz_ && inicio_ == raiz_->cuenta) *this = Cuerda();
}

std::vector<uint32_t> Cuerda::caras() const {
  std::vector<uint32_t> r;
  if (raiz_) anadircaras(raiz_, inicio_, r);
  return r;
}

uint32_t Cuerda::altura() const {
  return raiz_ ? raiz_->altura : 0;
}

const CajaCaras& Cuerda::caja() const {
  assert(raiz_);
  return raiz_->caja;
}

namespace {

// How a run of the list goes: all of it to one side, or (cada) face by face.
enum class Decision : uint8_t { delante, detras, cada };

Decision decidir(const Plano& plano, bool cajas, const CajaCaras& caja) {
  if (cajas && todasdelante(plano, caja)) return Decision::delante;
  if (cajas && todasdetras(plano, caja)) return Decision::detras;
  return Decision::cada;
}

// A node's faces from `desde` on, and how they go.
struct Parte {
  NudoCuerda* nudo;
  uint32_t desde;
  Decision decision;
};

// Hands the runs of a node's faces from `desde` on to `parte` in list order, each as high
// up as a box decides it, or else a leaf; stops as soon as `parte` returns false.
template <typename EnParte>
bool bajar(NudoCuerda* n, uint32_t desde, const Plano& plano, bool cajas, EnParte& parte) {
  if (desde >= n->cuenta) return true;
  const Decision d = decidir(plano, cajas, n->caja);
  if (d != Decision::cada || n->eshoja()) return parte(Parte{n, desde, d});
  const uint32_t izquierda = n->izq->cuenta - n->saltar;
  if (desde < izquierda) {
    if (!bajar(n->izq, n->saltar + desde, plano, cajas, parte)) return false;
    desde = 0;
  } else {
    desde -= izquierda;
  }
  return bajar(n->der, desde, plano, cajas, parte);
}

// The side of a leaf's i-th face: by its box when that decides, else by its vertices.
Lado ladoenhoja(const FuenteCaras& fuente, const Plano& plano, bool cajas, const HojaCuerda& h,
                uint32_t i) {
  switch (decidir(plano, cajas, h.cajas[i])) {
    case Decision::delante:
      return Lado::delante;
    case Decision::detras:
      return Lado::detras;
    case Decision::cada:
      break;
  }
  return fuente.lado(plano, h.caras[i]);
}

// One side of a sorting: runs of nodes taken whole, and faces taken one by one.
struct Salida {
  struct Trozo {
    NudoCuerda* nudo;  // null for the faces desde … hasta − 1 of `caras`
    uint32_t desde, hasta;
  };
  std::vector<Trozo> trozos;
  std::vector<CaraConCaja> caras;

  void clear() {
    trozos.clear();
    caras.clear();
  }
  bool vacia() const { return trozos.empty(); }
  void tomar(NudoCuerda* nudo, uint32_t desde) { trozos.push_back({nudo, desde, 0}); }
  void agregar(const CaraConCaja& c) {
    const uint32_t fin = static_cast<uint32_t>(caras.size());
    caras.push_back(c);
    if (!trozos.empty() && !trozos.back().nudo && trozos.back().hasta == fin)
      ++trozos.back().hasta;
    else
      trozos.push_back({nullptr, fin, fin + 1});
  }
};

}  // namespace

namespace {

// The list of a sorting's side, with `vistas` and `antes` as scratch. A list grown too deep
// by many sortings is built anew, balanced.
Cuerda juntar(const FuenteCaras& fuente, const Salida& s, std::vector<Vista>& vistas,
              std::vector<uint64_t>& antes) {
  if (s.vacia()) return {};
  vistas.clear();
  for (const Salida::Trozo& t : s.trozos) {
    if (t.nudo)
      vistas.push_back({t.nudo, t.desde});
    else
      hojas(std::span(s.caras).subspan(t.desde, t.hasta - t.desde), vistas);
  }
  const Vista v = unirtodas(vistas, antes);
  Cuerda c(v.nudo, v.desde);
  if (c.altura() > 2 * static_cast<uint32_t>(std::bit_width(c.cuenta())) + 8)
    return Cuerda(fuente, c.caras());
  return c;
}

// Takes the faces of a node from `desde` on, the first of them at position `posicion` of
// the list, except those at the positions `fuera` (sorted).
void tomarsin(NudoCuerda* n, uint32_t desde, uint32_t posicion, std::span<const uint32_t> fuera,
              Salida& s) {
  if (desde >= n->cuenta) return;
  const uint32_t fin = posicion + n->cuenta - desde;
  const auto primera = std::lower_bound(fuera.begin(), fuera.end(), posicion);
  const auto ultima = std::lower_bound(primera, fuera.end(), fin);
  if (primera == ultima) return s.tomar(n, desde);
  fuera = {primera, ultima};
  if (n->eshoja()) {
    const HojaCuerda& h = hojade(n);
    for (uint32_t i = desde; i < h.cuenta; ++i, ++posicion)
      if (!std::binary_search(fuera.begin(), fuera.end(), posicion))
        s.agregar({h.caras[i], h.cajas[i]});
    return;
  }
  const uint32_t izquierda = n->izq->cuenta - n->saltar;
  if (desde < izquierda) {
    tomarsin(n->izq, n->saltar + desde, posicion, fuera, s);
    posicion += izquierda - desde;
    desde = 0;
  } else {
    desde -= izquierda;
  }
  tomarsin(n->der, desde, posicion, fuera, s);
}

}  // namespace

Cuerda Cuerda::sin(const FuenteCaras& fuente, std::span<const uint32_t> posiciones) const {
  if (posiciones.empty() || vacia()) return *this;
  Salida s;
  tomarsin(raiz_, inicio_, 0, posiciones, s);
  std::vector<Vista> vistas;
  std::vector<uint64_t> antes;
  return juntar(fuente, s, vistas, antes);
}

std::optional<Excepciones> examinar(const FuenteCaras& fuente, const Plano& plano,
                                    const Cuerda& lista, uint32_t maximo) {
  if (lista.vacia()) return std::nullopt;
  const bool cajas = finito(plano);
  // Per side, how many faces go to it and, while they are few, at which positions.
  Excepciones lados[2];
  uint32_t cuentas[2] = {0, 0};
  uint32_t posicion = 0, pruebas = 0;
  auto anotar = [&](Lado l, uint32_t n) {
    if (l == Lado::cortada) return false;
    const int i = l == Lado::delante ? 0 : 1;
    cuentas[i] += n;
    if (cuentas[i] <= maximo)
      for (uint32_t k = 0; k < n; ++k) lados[i].posiciones.push_back(posicion + k);
    posicion += n;
    return cuentas[0] <= maximo || cuentas[1] <= maximo;
  };
  auto parte = [&](const Parte& p) {
    const uint32_t n = p.nudo->cuenta - p.desde;
    if (p.decision != Decision::cada)
      return anotar(p.decision == Decision::delante ? Lado::delante : Lado::detras, n);
    const HojaCuerda& h = hojade(p.nudo);
    pruebas += h.cuenta - p.desde;
    for (uint32_t i = p.desde; i < h.cuenta; ++i)
      if (!anotar(ladoenhoja(fuente, plano, cajas, h, i), 1)) return false;
    return true;
  };
  if (!bajar(lista.raiz_, lista.inicio_, plano, cajas, parte)) return std::nullopt;
  // The side with the fewer faces is the exception.
  const int menor = cuentas[0] <= cuentas[1] ? 0 : 1;
  Excepciones r = std::move(lados[menor]);
  r.lado = menor == 0 ? Lado::delante : Lado::detras;
  r.pruebas = pruebas;
  return r;
}

struct Reparto::Datos {
  std::vector<Parte> partes;
  Salida salidas[2];  // delante, detras
  std::vector<uint32_t> piezas[2];
  std::vector<Vista> vistas;
  std::vector<uint64_t> antes;

  Salida& salida(Lado l) { return salidas[l == Lado::delante ? 0 : 1]; }
};

Reparto::Reparto() : d_(std::make_unique<Datos>()) {}
Reparto::~Reparto() = default;

bool Reparto::partir(FuenteCaras& fuente, const Plano& plano, const Cuerda& lista, Cuerda& delante,
                     Cuerda& detras) {
  delante = {};
  detras = {};
  if (lista.vacia()) return true;
  Datos& d = *d_;
  d.partes.clear();
  for (Salida& s : d.salidas) s.clear();
  const bool cajas = finito(plano);
  auto guardar = [&](const Parte& p) {
    d.partes.push_back(p);
    return true;
  };
  bajar(lista.raiz_, lista.inicio_, plano, cajas, guardar);

  bool cortes = false;
  for (const Parte& p : d.partes) {
    if (p.decision != Decision::cada) {
      d.salida(p.decision == Decision::delante ? Lado::delante : Lado::detras)
          .tomar(p.nudo, p.desde);
      continue;
    }
    // A leaf whose faces all go whole to one side goes as it is.
    const HojaCuerda& h = hojade(p.nudo);
    std::array<Lado, HojaCuerda::capacidad> lados;
    bool juntas = true;
    for (uint32_t i = p.desde; i < h.cuenta; ++i) {
      lados[i] = ladoenhoja(fuente, plano, cajas, h, i);
      juntas = juntas && lados[i] != Lado::cortada && lados[i] == lados[p.desde];
    }
    if (juntas) {
      d.salida(lados[p.desde]).tomar(p.nudo, p.desde);
      continue;
    }
    for (uint32_t i = p.desde; i < h.cuenta; ++i) {
      if (lados[i] != Lado::cortada) {
        d.salida(lados[i]).agregar({h.caras[i], h.cajas[i]});
        continue;
      }
      cortes = true;
      for (auto& v : d.piezas) v.clear();
      const bool sigue = fuente.cortar(plano, h.caras[i], d.piezas[0], d.piezas[1]);
      for (int l = 0; l < 2; ++l)
        for (uint32_t c : d.piezas[l]) d.salidas[l].agregar({c, fuente.caja(c)});
      if (!sigue) return false;
    }
  }
  Salida &sd = d.salidas[0], &st = d.salidas[1];
  if (!cortes && st.vacia()) {
    delante = lista;
  } else if (!cortes && sd.vacia()) {
    detras = lista;
  } else {
    delante = juntar(fuente, sd, d.vistas, d.antes);
    detras = juntar(fuente, st, d.vistas, d.antes);
  }
  return true;
}

}  // namespace vorlan
