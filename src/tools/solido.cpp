// The checks that every solid passes before it reaches the model.
#include "tools/solido.h"

#include <cmath>

#include "model/modelo.h"

namespace vorlan {

bool enrango(Punto3 p) {
  // Written so that a NaN fails too.
  auto dentro = [](float c) { return std::fabs(c) <= limitesolido; };
  return dentro(p.x) && dentro(p.y) && dentro(p.z);
}

Punto3 desplazado(Punto3 p, Punto3 n, float h) {
  return {static_cast<float>(double{p.x} + double{h} * n.x),
          static_cast<float>(double{p.y} + double{h} * n.y),
          static_cast<float>(double{p.z} + double{h} * n.z)};
}

Solido comprobarsolido(CarasSolido caras) {
  for (const auto& cara : caras)
    for (Punto3 p : cara)
      if (!enrango(p)) return {{}, Rechazo::fuerarango};
  for (const auto& cara : caras)
    if (!normaldecara(cara).util) return {{}, Rechazo::sinarea};
  return {std::move(caras), std::nullopt};
}

}  // namespace vorlan
