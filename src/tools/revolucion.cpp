// The base polygon of cylinders and cones, and their faces.
#include "tools/revolucion.h"

#include <cmath>
#include <optional>

#include "model/modelo.h"

#include "tools/extrusion.h"

namespace vorlan {

int numlados(float radio) {
  if (radio > 60) return 36;
  if (radio > 40) return 28;
  if (radio > 20) return 18;
  return 14;
}

std::vector<Punto3> puntosbase(Punto3 centro, float radio, float altura, const Triedro& ejes) {
  const int n = numlados(radio);
  float alfa = static_cast<float>(6.283185308 / n);
  // Clockwise seen from the side the normal points into when the solid grows that way.
  if (altura > 0) alfa = -alfa;
  const Punto3 ex = ejes.ejex, ey = ejes.ejey;
  std::vector<Punto3> p(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double x = static_cast<float>(radio * std::cos(i * double{alfa}));
    const double y = static_cast<float>(radio * std::sin(i * double{alfa}));
    p[size_t(i)] = {static_cast<float>(centro.x + x * ex.x + y * ey.x),
                    static_cast<float>(centro.y + x * ex.y + y * ey.y),
                    static_cast<float>(centro.z + x * ex.z + y * ey.z)};
  }
  return p;
}

namespace {

// Why a base cannot carry a solid: a point beyond the range, or a radius so small beside
// the centre's coordinates that neighbouring points round to one float (their side would
// have no area) or the polygon to no area at all.
std::optional<Rechazo> rechazobase(const std::vector<Punto3>& base) {
  for (Punto3 p : base)
    if (!enrango(p)) return Rechazo::fuerarango;
  for (size_t i = 0; i < base.size(); ++i)
    if (base[i] == base[(i + 1) % base.size()]) return Rechazo::sinradio;
  if (!normaldecara(base).util) return Rechazo::sinradio;
  return std::nullopt;
}

}  // namespace

Solido cilindro(Punto3 centro, float radio, float altura, const Triedro& ejes) {
  const std::vector<Punto3> base = puntosbase(centro, radio, altura, ejes);
  if (const auto r = rechazobase(base)) return {{}, r};
  return extruir(base, ejes.normal, altura);
}

Solido cono(Punto3 centro, float radio, float altura, const Triedro& ejes) {
  const std::vector<Punto3> base = puntosbase(centro, radio, altura, ejes);
  if (const auto r = rechazobase(base)) return {{}, r};
  const Punto3 apice = desplazado(centro, ejes.normal, altura);
  CarasSolido caras;
  caras.reserve(base.size() + 1);
  for (size_t i = 0; i < base.size(); ++i)
    caras.push_back({base[i], apice, base[(i + 1) % base.size()]});
  caras.push_back(base);
  return comprobarsolido(std::move(caras));
}

}  // namespace vorlan
