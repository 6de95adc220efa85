// The figures of a vector picture, kept.
#include "view/dibujo.h"

#include <algorithm>

namespace vorlan {

bool Dibujo::tapatodo(const Figura& f) const {
  // The size check must come before the comparison below, which reads as many corners as the
  // figure has points.
  if (!f.cerrada || !f.estilo.relleno || f.estilo.linea || f.puntos.size() != 4) return false;
  const Tamano t = tamano();
  const PuntoImagen esquinas[] = {
      {0, 0}, {double(t.ancho), 0}, {double(t.ancho), double(t.alto)}, {0, double(t.alto)}};
  // Exact and in this order: the same box begun at another corner is simply kept on top of the
  // older figures.
  return std::equal(f.puntos.begin(), f.puntos.end(), esquinas);
}

void Dibujo::figuras(std::span<const Figura> figuras) {
  for (const Figura& f : figuras) {
    // Emptied before the box is stored, so the box itself becomes figure 0.
    if (tapatodo(f)) vaciar();
    // The start is read before the points are appended: figures of 4 and 3 points start at 0 and
    // 4.
    figuras_.push_back({puntos_.size(), f.puntos.size(), f.cerrada, f.estilo});
    puntos_.insert(puntos_.end(), f.puntos.begin(), f.puntos.end());
  }
}

Figura Dibujo::figura(size_t i) const {
  const Guardada& g = figuras_[i];
  // The span points into puntos_, so it holds only until figures are next added or cleared.
  return {std::span(puntos_).subspan(g.inicio, g.cuenta), g.cerrada, g.estilo};
}

void Dibujo::pasar(LienzoVectorial& destino) const {
  std::vector<Figura> todas(figuras_.size());
  for (size_t i = 0; i < todas.size(); ++i) todas[i] = figura(i);
  destino.figuras(todas);
}

void Dibujo::vaciar() {
  puntos_.clear();
  figuras_.clear();
}

}  // namespace vorlan
