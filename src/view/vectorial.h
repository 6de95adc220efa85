// Canvases of vector pictures: every drawing call becomes a figure of exact points.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "view/lienzo.h"

namespace vorlan {

struct Estilo {
  std::optional<Color> relleno;  // the inside, of a closed figure
  std::optional<Color> linea;    // the outline, or the line, one pixel wide
  friend bool operator==(const Estilo&, const Estilo&) = default;
};

// A polygon (cerrada) or an open line through points of the picture. A polygon's inside is
// that of the even-odd rule, as the raster fills it.
struct Figura {
  std::span<const PuntoImagen> puntos;
  bool cerrada = false;
  Estilo estilo;
};

// The raster's calls as figures, for back ends that write them. Whole pixels given as
// integers stand for their centres, and a rectangle's corners for the pixels' edges, so
// that a picture drawn in pixels and one drawn at exact points lie within half a pixel of
// each other. Pictures for files are painted in copy mode; the exclusive-or modes serve the
// feedback drawn over the shown picture and paint as copy here.
class LienzoVectorial : public Lienzo {
 public:
  explicit LienzoVectorial(Tamano t = {}) : tamano_(t) {}

  // Figures in painting order, the later over the earlier.
  virtual void figuras(std::span<const Figura> figuras) = 0;

  void colorpluma(Color c) override { pluma_ = c; }
  void modopluma(ModoPluma) override {}
  void colorbrocha(Color c) override { brocha_ = c; }
  void rectangulo(int x1, int y1, int x2, int y2) override;
  void moverA(int x, int y) override;
  void lineaA(int x, int y) override;
  void poligono(std::span<const Pixel> puntos) override;
  void polilinea(std::span<const Pixel> puntos) override;
  void polilineaexacta(std::span<const PuntoImagen> puntos) override;
  void poligonos(const ListaPoligonos& lista) override;
  bool exacto() const override { return true; }
  Tamano tamano() const override { return tamano_; }
  // A new size starts an empty picture.
  void redimensionar(Tamano t) override;

 protected:
  // What a new size leaves: nothing drawn.
  virtual void vaciar() = 0;

 private:
  void figura(std::span<const PuntoImagen> puntos, bool cerrada, Estilo estilo);
  // The centres of whole pixels, in scratch storage.
  std::span<const PuntoImagen> centros(std::span<const Pixel> puntos);

  Tamano tamano_;
  Color pluma_ = negro, brocha_ = blanco;
  PuntoImagen posicion_;
  std::vector<PuntoImagen> centros_;
  std::vector<Figura> lote_;
};

}  // namespace vorlan
