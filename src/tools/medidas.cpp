// Area and volume of faces by their Newell normals.
#include "tools/medidas.h"

#include <cmath>
#include <vector>

#include "model/modelo.h"
#include "tools/lectura.h"

namespace vorlan {

Medidas medidasde(const Poliedro& p) {
  const Cierre c = cierre(p);
  Medidas m{c.solidos, 0, c.sueltas, std::nullopt};
  // Each face adds the cone from a fixed point to it: (N / 2) · (q − o) / 3, N being twice
  // its area along its normal. Closed surfaces make the point's choice cancel out; one of
  // the model's own keeps the digits of a solid far from the origin.
  const Punto3 o = p.numpuntos() > 0 ? p.punto(0) : Punto3{};
  double volumen = 0;
  std::vector<Punto3> puntos;
  for (uint32_t i = 0; i < p.numcaras(); ++i) {
    puntos.clear();
    for (uint32_t v : p.cara(i)) puntos.push_back(p.punto(v));
    if (puntos.empty()) continue;
    const auto n = normalnewell(puntos);
    m.area += std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
    const Punto3 q = puntos[0];
    volumen += n[0] * (double{q.x} - o.x) + n[1] * (double{q.y} - o.y) + n[2] * (double{q.z} - o.z);
  }
  if (m.abiertas == 0) m.volumen = volumen / 6;
  return m;
}

Medidas medidasde(const Modelo& modelo, std::span<const uint32_t> caras) {
  return medidasde(poliedrode(modelo, caras));
}

std::string textomedidas(const Medidas& m, char separador) {
  std::string texto = "Área " + textocoordenada(m.area, separador) + "    ";
  if (m.volumen) return texto + "Volumen " + textocoordenada(*m.volumen, separador);
  return texto + "Abierto: " + std::to_string(m.abiertas) +
         (m.abiertas == 1 ? " arista sin pareja" : " aristas sin pareja");
}

}  // namespace vorlan
