// The prism over a polygon: orientation, the two rings and the faces in their order.
#include "tools/extrusion.h"

#include <algorithm>
#include <vector>

#include "model/modelo.h"
#include "model/repetidos.h"

namespace vorlan {

Solido extruir(std::span<const Punto3> poligono, Punto3 normal, float altura) {
  if (altura == 0) return {{}, Rechazo::sinarea};
  // A repeated click would give a side without area.
  std::vector<Punto3> base(poligono.begin(), poligono.end());
  juntarrepetidos(base);
  // The polygon's own normal is the one agregarcara will store for the bottom, at the
  // corner that elegirvertices picks; the prism is oriented by it.
  const NormalCara propia = normaldecara(base);
  if (!propia.util) return {{}, Rechazo::sinarea};
  const Punto3 u = propia.unitaria;
  const double s = double{u.x} * normal.x + double{u.y} * normal.y + double{u.z} * normal.z;
  // The bottom must face against the extrusion, the top along it.
  if ((s > 0 && altura > 0) || (s < 0 && altura < 0)) std::reverse(base.begin(), base.end());

  const size_t n = base.size();
  std::vector<Punto3> tapa(n);
  for (size_t i = 0; i < n; ++i) tapa[i] = desplazado(base[i], normal, altura);

  CarasSolido caras;
  caras.reserve(n + 2);
  caras.push_back(base);
  caras.emplace_back(tapa.rbegin(), tapa.rend());
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    caras.push_back({base[i], tapa[i], tapa[j], base[j]});
  }
  return comprobarsolido(std::move(caras));
}

}  // namespace vorlan
