// The section of random faces by a random plane: nothing read outside the faces, at most a
// segment for each edge, nothing drawn for a face that lies wholly on one side, and the same
// drawing every time.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "comprobar.h"
#include "section/corte.h"
#include "support/lienzograbado.h"

using namespace vorlan;

namespace {

// The input's floats, one after another; nothing once it is spent.
struct Entrada {
  const uint8_t* datos;
  size_t largo;

  bool real(float& v) {
    if (largo < 4) return false;
    std::memcpy(&v, datos, 4);
    datos += 4, largo -= 4;
    return std::isfinite(v);
  }
  bool punto(Punto3& p) { return real(p.x) && real(p.y) && real(p.z); }
};

size_t segmentos(const PlanoCorte& plano, const Modelo& m, const ListaReales& vista) {
  prueba::LienzoGrabado lienzo({64, 48});
  dibujarcorte(plano, m, vista, 1, lienzo, blanco);
  return lienzo.de(prueba::Trazo::linea).size();
}

// Wholly beyond the band of points on the plane, with room for the rounding of a float.
bool aunlado(const PlanoCorte& plano, const std::vector<Punto3>& cara) {
  int signo = 0;
  for (Punto3 v : cara) {
    double d = 0, escala = 0;
    for (int e = 0; e < 3; ++e) {
      d += double{plano.normalcorte[e]} * (double{v[e]} - plano.puntocorte[e]);
      escala += std::fabs(double{v[e]}) + std::fabs(double{plano.puntocorte[e]});
    }
    const double margen = 0.011 + 1e-6 * escala;
    const int s = d > margen ? 1 : d < -margen ? -1 : 0;
    if (s == 0 || (signo != 0 && s != signo)) return false;
    signo = s;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  Entrada e{datos, largo};
  Punto3 p1, p2, p3;
  if (!e.punto(p1) || !e.punto(p2) || !e.punto(p3)) return 0;
  const std::optional<PlanoCorte> plano = planocorte(p1, p2, p3);
  if (!plano) return 0;
  Modelo m;
  std::vector<std::vector<Punto3>> caras;
  size_t lados = 0;
  while (e.largo > 0 && caras.size() < 16) {
    const size_t n = 3 + e.datos[0] % 10;
    ++e.datos, --e.largo;
    std::vector<Punto3> cara(n);
    bool completa = true;
    for (Punto3& p : cara) completa = completa && e.punto(p);
    if (!completa) break;
    m.agregarcara(cara, false);
    caras.push_back(cara);
    lados += n;
  }
  // The view is the model itself, unturned.
  ListaReales vista;
  for (uint32_t k = 0; k < m.puntos().cuenta(); ++k) vista.agregar(m.puntos()[k]);

  const size_t todos = segmentos(*plano, m, vista);
  COMPROBAR(todos <= lados);
  COMPROBAR(segmentos(*plano, m, vista) == todos);
  for (const auto& cara : caras) {
    if (!aunlado(*plano, cara)) continue;
    Modelo sola;
    sola.agregarcara(cara, false);
    ListaReales suya;
    for (uint32_t k = 0; k < sola.puntos().cuenta(); ++k) suya.agregar(sola.puntos()[k]);
    COMPROBAR(segmentos(*plano, sola, suya) == 0);
  }
  return 0;
}
