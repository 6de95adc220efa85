// Sharing the faces' points, and walking their edges for the solids and their closing.
#include "tools/poliedro.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "model/modelo.h"

namespace vorlan {

void Poliedro::agregarcara(std::span<const Punto3> puntos) {
  for (const Punto3& p : puntos) {
    std::optional<uint32_t> offset = indice_.buscar(puntos_, p.x, p.y, p.z);
    if (!offset) {
      offset = puntos_.cuenta();
      agregar(puntos_, p);
      indice_.insertar(puntos_, *offset);
    }
    vertices_.push_back(*offset / 3);
  }
  inicios_.push_back(static_cast<uint32_t>(vertices_.size()));
}

namespace {

void puntosdecara(const Modelo& modelo, uint32_t numero, std::vector<Punto3>& puntos) {
  puntos.clear();
  for (uint32_t o : modelo.cara(numero).vertices) puntos.push_back(modelo.punto(o));
}

}  // namespace

Poliedro poliedrode(const Modelo& modelo, std::span<const uint32_t> caras) {
  Poliedro p;
  std::vector<Punto3> puntos;
  for (uint32_t numero : caras) {
    puntosdecara(modelo, numero, puntos);
    p.agregarcara(puntos);
  }
  return p;
}

Poliedro poliedrode(const CarasSolido& caras) {
  Poliedro p;
  for (const auto& cara : caras) p.agregarcara(cara);
  return p;
}

namespace {

// Sets of faces merged as edges join them; each set is named by one of its faces.
class Conjuntos {
 public:
  explicit Conjuntos(uint32_t n) : padre_(n) { std::iota(padre_.begin(), padre_.end(), 0u); }
  uint32_t raiz(uint32_t i) {
    while (padre_[i] != i) i = padre_[i] = padre_[padre_[i]];
    return i;
  }
  void unir(uint32_t a, uint32_t b) {
    a = raiz(a);
    b = raiz(b);
    if (a != b) padre_[std::max(a, b)] = std::min(a, b);
  }

 private:
  std::vector<uint32_t> padre_;
};

uint64_t arista(uint32_t desde, uint32_t hasta) {
  return uint64_t{desde} << 32 | hasta;
}

// A directed edge: how many faces walk it, and the first of them.
struct Uso {
  uint32_t veces = 0;
  uint32_t cara = 0;
};

}  // namespace

Cierre cierre(const Poliedro& p) {
  std::unordered_map<uint64_t, Uso> usos;
  Conjuntos conjuntos(p.numcaras());
  for (uint32_t c = 0; c < p.numcaras(); ++c) {
    const auto v = p.cara(c);
    for (size_t i = 0; i < v.size(); ++i) {
      const uint32_t a = v[i], b = v[(i + 1) % v.size()];
      Uso& u = usos[arista(a, b)];
      if (u.veces++ == 0) u.cara = c;
      conjuntos.unir(c, u.cara);
      if (const auto vuelta = usos.find(arista(b, a)); vuelta != usos.end())
        conjuntos.unir(c, vuelta->second.cara);
    }
  }
  Cierre r;
  for (const auto& [clave, u] : usos) {
    const uint32_t a = uint32_t(clave >> 32), b = uint32_t(clave);
    const auto vuelta = usos.find(arista(b, a));
    const bool pareja = a != b && u.veces == 1 && vuelta != usos.end() && vuelta->second.veces == 1;
    // Each edge once: from its smaller end, or from whichever end was walked alone.
    if (!pareja && (a <= b || vuelta == usos.end())) ++r.sueltas;
  }
  r.solido.resize(p.numcaras());
  std::vector<uint32_t> numero(p.numcaras(), UINT32_MAX);
  for (uint32_t c = 0; c < p.numcaras(); ++c) {
    uint32_t& n = numero[conjuntos.raiz(c)];
    if (n == UINT32_MAX) n = r.solidos++;
    r.solido[c] = n;
  }
  return r;
}

std::vector<uint32_t> carasdelsolido(const Modelo& modelo, std::span<const uint32_t> caras,
                                     uint32_t numero) {
  const auto donde = std::find(caras.begin(), caras.end(), numero);
  if (donde == caras.end()) return {};
  const Cierre c = cierre(poliedrode(modelo, caras));
  const uint32_t suyo = c.solido[size_t(donde - caras.begin())];
  std::vector<uint32_t> r;
  for (size_t i = 0; i < caras.size(); ++i)
    if (c.solido[i] == suyo) r.push_back(caras[i]);
  return r;
}

CarasSolido puntosdecaras(const Modelo& modelo, std::span<const uint32_t> caras) {
  CarasSolido r;
  r.reserve(caras.size());
  for (uint32_t numero : caras) puntosdecara(modelo, numero, r.emplace_back());
  return r;
}

}  // namespace vorlan
