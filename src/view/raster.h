// The core's own raster: the canvas interface over a plain buffer of 32-bit pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "view/lienzo.h"
#include "view/trazado.h"

namespace vorlan {

// Pixels are 0xffRRGGBB, row by row with no padding, so that a window can show the buffer
// as it is. Lines, rectangles and polygons are set pixel by pixel rather than through a
// platform painter: a line never paints its end pixel whatever its direction, the
// exclusive-or modes invert exactly the pixels a second drawing restores, and a frame of
// many small faces costs little per face.
class Raster final : public Lienzo {
 public:
  explicit Raster(Tamano t = {});

  void colorpluma(Color c) override;
  void modopluma(ModoPluma m) override;
  void colorbrocha(Color c) override;
  void rectangulo(int x1, int y1, int x2, int y2) override;
  void moverA(int x, int y) override;
  void lineaA(int x, int y) override;
  void poligono(std::span<const Pixel> puntos) override;
  void polilinea(std::span<const Pixel> puntos) override;
  // Bands of rows painted side by side, each with every polygon that reaches into it, the
  // parts in it exactly as painting the whole picture sets them.
  void poligonos(const ListaPoligonos& lista) override;
  // Rows laid side by side.
  void calcar(const Calco& calco) override;
  // Drawn side by side: a pixel is combined with the pen as often as lines pass over it,
  // which in every pen mode comes to the same whatever the order.
  void lineas(std::span<const Segmento> segmentos) override;
  Tamano tamano() const override { return tamano_; }
  // A new size clears the picture to white; the same size keeps it as it is.
  void redimensionar(Tamano t) override;

  // Replaces the picture by a copy of another and starts afresh: black pen, copy mode,
  // white brush, pen position at the origin.
  void asignar(const Raster& otro);

  const uint32_t* pixeles() const { return pixeles_.data(); }
  Color color(int x, int y) const;

 private:
  // Pixels x0 … x1 − 1 of row y, already inside the picture, combined with colour c.
  void tramo(int y, int x0, int x1, Color c);
  // Pixel (x, y), inside the picture, combined with the colour 0xRRGGBB.
  void punto(int x, int y, uint32_t color);

  Recorte todo() const;
  // What follows sets only the pixels in the part `r`, as painting the whole sets them there.
  // The line from a to b without its end pixel.
  void trazar(Pixel a, Pixel b, Recorte r, Color c);
  // Inside with `brocha`, then the closed outline with `pluma`.
  void pintarpoligono(std::span<const Pixel> puntos, Recorte r, Color brocha, Color pluma,
                      std::vector<double>& cortes);
  // The batch's polygons, parts of the picture side by side.
  void pintarentrozos(const ListaPoligonos& lista);
  // The polygons that reach the k-th part, in it.
  void pintarparte(const ListaPoligonos& lista, size_t k);

  Tamano tamano_;
  std::vector<uint32_t> pixeles_;
  Color pluma_ = negro;
  Color brocha_ = blanco;
  ModoPluma modo_ = ModoPluma::copia;
  Pixel posicion_;
  std::vector<double> cortes_;  // one row's crossings, kept between polygons

  // Kept between batches, so that painting one asks for no memory once they have grown.
  struct Trozo {
    size_t mayor;                    // points of its largest polygon
    size_t colores;                  // its last polygon that sets the colours, or SIZE_MAX
    std::pair<Color, Color> inicio;  // brush and pen at its start
  };
  struct Cacho {
    int banda;
    Recorte recorte;
  };
  std::vector<Recorte> marcos_;                   // what each polygon reaches
  std::vector<std::pair<Color, Color>> colores_;  // brush and pen of each polygon
  std::vector<Trozo> entrozo_;
  std::vector<int32_t> diferencias_;  // per run and row: polygons starting, less ending
  std::vector<int64_t> carga_;
  static constexpr size_t tira = 64;  // polygons to a run whose reach is kept
  std::vector<int> bandas_;           // each band's first row
  std::vector<Recorte> alcances_;     // what each run of `tira` polygons reaches
  std::vector<Cacho> cachos_;
  std::vector<std::vector<double>> cortescachos_;  // one row's crossings, per part
};

}  // namespace vorlan
