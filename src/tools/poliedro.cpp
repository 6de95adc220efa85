// Sharing the faces' points, and walking their edges for the solids and their closing.
#include "tools/poliedro.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>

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

// A face walking an edge, the edge named by its two points, the smaller first.
struct Uso {
  uint64_t arista = 0;
  uint32_t cara = 0;
  bool vuelta = false;  // from the larger point to the smaller
};

std::vector<Uso> usos(const Poliedro& p) {
  std::vector<Uso> r;
  for (uint32_t c = 0; c < p.numcaras(); ++c) {
    const auto v = p.cara(c);
    for (size_t i = 0; i < v.size(); ++i) {
      const uint32_t a = v[i], b = v[(i + 1) % v.size()];
      r.push_back({uint64_t{std::min(a, b)} << 32 | std::max(a, b), c, a > b});
    }
  }
  std::sort(r.begin(), r.end(), [](const Uso& x, const Uso& y) { return x.arista < y.arista; });
  return r;
}

using Vector = std::array<double, 3>;

Vector cruz(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double punto(const Vector& a, const Vector& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The angle about the edge at which each face leaves it, from the first face's. A face
// lies to the left of the way it walks the edge, seen from the side its normal points to.
std::vector<double> angulos(const Poliedro& p, std::span<const Uso> usos) {
  const uint32_t a = uint32_t(usos[0].arista >> 32), b = uint32_t(usos[0].arista);
  const Punto3 pa = p.punto(a), pb = p.punto(b);
  const Vector eje{double{pb.x} - pa.x, double{pb.y} - pa.y, double{pb.z} - pa.z};
  std::vector<Punto3> puntos;
  std::vector<Vector> alas;
  for (const Uso& u : usos) {
    puntos.clear();
    for (uint32_t v : p.cara(u.cara)) puntos.push_back(p.punto(v));
    const Vector ala = cruz(normalnewell(puntos), eje);
    alas.push_back(u.vuelta ? Vector{-ala[0], -ala[1], -ala[2]} : ala);
  }
  const Vector x = alas[0], y = cruz(eje, x);
  std::vector<double> r;
  r.reserve(alas.size());
  for (const Vector& ala : alas) r.push_back(std::atan2(punto(ala, y), punto(ala, x)));
  return r;
}

// Pairs the faces around an edge used more than once each way. About the edge, the solid
// that a face walking it from the larger point bounds lies on the side of growing angles,
// up to the next face walking it the other way: they pair as brackets do. Faces at one
// angle are two solids touching there, the one ending before the other starts.
void emparejarenrueda(const Poliedro& p, std::span<const Uso> usos, Conjuntos& conjuntos,
                      std::vector<bool>& emparejado) {
  const std::vector<double> angulo = angulos(p, usos);
  // Within this the faces count as one angle, the half turn's −π and π alike.
  constexpr double mismo = 1e-9;
  auto giro = [&](size_t i) {
    return std::abs(std::abs(angulo[i]) - std::numbers::pi) < mismo ? std::numbers::pi : angulo[i];
  };
  std::vector<size_t> orden(usos.size());
  std::iota(orden.begin(), orden.end(), size_t{0});
  std::sort(orden.begin(), orden.end(), [&](size_t i, size_t j) { return giro(i) < giro(j); });
  // At one angle the faces that close come first; the others open in the order the faces
  // came, those that close in the reverse order, so that solids lying one on the other pair
  // each face with one of its own.
  for (size_t i = 0, j; i < orden.size(); i = j) {
    for (j = i + 1; j < orden.size() && giro(orden[j]) - giro(orden[j - 1]) < mismo;) ++j;
    std::sort(orden.begin() + long(i), orden.begin() + long(j), [&](size_t a, size_t b) {
      const Uso &x = usos[a], &y = usos[b];
      if (x.vuelta != y.vuelta) return !x.vuelta;
      return x.vuelta ? x.cara < y.cara : x.cara > y.cara;
    });
  }
  // Bracket matching round the circle, from just after the deepest closing.
  const size_t n = orden.size();
  size_t inicio = 0;
  int nivel = 0, menor = 0;
  for (size_t i = 0; i < n; ++i) {
    nivel += usos[orden[i]].vuelta ? 1 : -1;
    if (nivel < menor) {
      menor = nivel;
      inicio = i + 1;
    }
  }
  std::vector<size_t> abiertos;
  for (size_t k = 0; k < n; ++k) {
    const size_t i = orden[(inicio + k) % n];
    if (usos[i].vuelta) {
      abiertos.push_back(i);
    } else if (!abiertos.empty()) {
      const size_t j = abiertos.back();
      abiertos.pop_back();
      emparejado[i] = emparejado[j] = true;
      conjuntos.unir(usos[i].cara, usos[j].cara);
    }
  }
}

}  // namespace

Cierre cierre(const Poliedro& p) {
  const std::vector<Uso> u = usos(p);
  Conjuntos conjuntos(p.numcaras());
  std::vector<bool> emparejado(u.size(), false);
  Cierre r;
  for (size_t i = 0, j; i < u.size(); i = j) {
    for (j = i; j < u.size() && u[j].arista == u[i].arista;) ++j;
    const std::span<const Uso> arista(u.data() + i, j - i);
    const size_t vueltas =
        size_t(std::count_if(arista.begin(), arista.end(), [](const Uso& x) { return x.vuelta; }));
    const bool lazo = uint32_t(arista[0].arista >> 32) == uint32_t(arista[0].arista);
    if (!lazo && arista.size() == 2 && vueltas == 1) {
      emparejado[i] = emparejado[i + 1] = true;
      conjuntos.unir(arista[0].cara, arista[1].cara);
    } else if (!lazo && vueltas > 0 && vueltas < arista.size()) {
      std::vector<bool> par(arista.size(), false);
      emparejarenrueda(p, arista, conjuntos, par);
      std::copy(par.begin(), par.end(), emparejado.begin() + long(i));
    }
    // The faces left alone on an edge still share it.
    std::optional<uint32_t> suelta;
    for (size_t k = i; k < j; ++k)
      if (!emparejado[k]) {
        if (suelta) conjuntos.unir(*suelta, u[k].cara);
        suelta = u[k].cara;
      }
    if (suelta) ++r.sueltas;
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
