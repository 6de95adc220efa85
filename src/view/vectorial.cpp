// The raster's calls turned into figures.
#include "view/vectorial.h"

namespace vorlan {

namespace {

// Painting calls end in figuras, which a derived class supplies: through figura for a single
// figure, or as one batch from poligonos. The pen and brush colours and a current position last
// between calls; lineaA starts at that position, and line and polygon calls leave it at their last
// point. The spans handed over look into locals, centros_ or the caller's points, so a back end
// that needs them after figuras returns must copy the points.
PuntoImagen centro(Pixel p) {
  return {p.x + 0.5, p.y + 0.5};
}

}  // namespace

void LienzoVectorial::figura(std::span<const PuntoImagen> puntos, bool cerrada, Estilo estilo) {
  const Figura f{puntos, cerrada, estilo};
  figuras(std::span(&f, 1));
}

// The returned view looks into centros_, so the next call overwrites what it shows.
std::span<const PuntoImagen> LienzoVectorial::centros(std::span<const Pixel> puntos) {
  centros_.resize(puntos.size());
  for (size_t i = 0; i < puntos.size(); ++i) centros_[i] = centro(puntos[i]);
  return centros_;
}

void LienzoVectorial::rectangulo(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  auto caja = [](double a, double b, double c, double d) {
    return std::vector<PuntoImagen>{{a, b}, {c, b}, {c, d}, {a, d}};
  };
  // One colour throughout: one filled box. Else the inside, and the border pixels' centres
  // stroked with the pen.
  if (pluma_ == brocha_) return figura(caja(x1, y1, x2, y2), true, {brocha_, std::nullopt});
  // With corners 0 and 3 the outline's centre runs from 0.5 to 2.5 and the inside from 1 to 2; a
  // side of 2 is all border and leaves nothing to fill.
  if (x2 - x1 > 2 && y2 - y1 > 2)
    figura(caja(x1 + 1, y1 + 1, x2 - 1, y2 - 1), true, {brocha_, std::nullopt});
  figura(caja(x1 + 0.5, y1 + 0.5, x2 - 0.5, y2 - 0.5), true, {std::nullopt, pluma_});
}

void LienzoVectorial::moverA(int x, int y) {
  posicion_ = centro({x, y});
}

void LienzoVectorial::lineaA(int x, int y) {
  const PuntoImagen linea[] = {posicion_, centro({x, y})};
  posicion_ = linea[1];
  figura(linea, false, {std::nullopt, pluma_});
}

void LienzoVectorial::poligono(std::span<const Pixel> puntos) {
  if (puntos.empty()) return;
  posicion_ = centro(puntos.back());
  figura(centros(puntos), true, {brocha_, pluma_});
}

void LienzoVectorial::polilinea(std::span<const Pixel> puntos) {
  polilineaexacta(centros(puntos));
}

void LienzoVectorial::polilineaexacta(std::span<const PuntoImagen> puntos) {
  if (puntos.empty()) return;
  posicion_ = puntos.back();
  if (puntos.size() > 1) figura(puntos, false, {std::nullopt, pluma_});
}

void LienzoVectorial::poligonos(const ListaPoligonos& lista) {
  const std::span<const PuntoImagen> puntos =
      lista.exactos.empty() ? std::span<const PuntoImagen>(centros(lista.puntos))
                            : std::span<const PuntoImagen>(lista.exactos);
  lote_.clear();
  for (const ListaPoligonos::Poligono& p : lista.poligonos) {
    // Colours are taken over before the test of pinta, so an entry that is not painted still sets
    // them for later entries and calls.
    if (p.colores) {
      brocha_ = p.brocha;
      pluma_ = p.pluma;
    }
    if (!p.pinta || p.cuenta == 0) continue;
    lote_.push_back({puntos.subspan(p.inicio, p.cuenta), true, {brocha_, pluma_}});
    posicion_ = puntos[p.inicio + p.cuenta - 1];
  }
  figuras(lote_);
}

void LienzoVectorial::redimensionar(Tamano t) {
  if (t == tamano_) return;
  tamano_ = t;
  vaciar();
}

}  // namespace vorlan
