// Finding and renumbering the points that a saved file keeps.
#include "files/usados.h"

namespace vorlan {

// Marks the points that live lines and faces use, then gives the marked ones consecutive offsets
// in a second pass.
PuntosUsados puntosusados(const Modelo& m) {
  const uint32_t numpuntos = m.puntos().cuenta() / 3;
  std::vector<bool> usado(numpuntos, false);
  const ListaIndices& lineas = m.lineas();
  // Each line takes two entries, so entry k belongs to line k / 2.
  for (uint32_t k = 0; k < lineas.cuenta(); ++k)
    if (m.lineaviva(k / 2)) usado[lineas[k] / 3] = true;
  for (uint32_t cara : m.indicecaras())
    if (m.viva(cara))
      for (uint32_t o : m.cara(cara).vertices) usado[o / 3] = true;

  PuntosUsados u;
  u.nuevos.assign(numpuntos, 0);
  for (uint32_t k = 0; k < numpuntos; ++k) {
    if (!usado[k]) continue;
    // With points 0 and 2 kept, offset 6 becomes 3; a dropped point's entry stays 0, which is also
    // the first kept point's offset.
    u.nuevos[k] = 3 * static_cast<uint32_t>(u.offsets.size());
    u.offsets.push_back(3 * k);
  }
  return u;
}

}  // namespace vorlan
