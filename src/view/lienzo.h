// The drawing surface through which the core paints: one interface, several back ends.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vorlan {

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color negro{0, 0, 0};
inline constexpr Color blanco{255, 255, 255};
inline constexpr Color azul{0, 0, 255};
inline constexpr Color lima{0, 255, 0};
// What is selected is drawn in it: clear of the red shades, the grey background and black.
inline constexpr Color colorresalte{0, 200, 255};

struct Pixel {
  int x = 0, y = 0;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A point of the picture at the view's own precision, in pixel units: pixel (x, y) is the
// square from (x, y) to (x + 1, y + 1).
struct PuntoImagen {
  double x = 0, y = 0;
  friend bool operator==(const PuntoImagen&, const PuntoImagen&) = default;
};

// Picture coordinates are kept within this bound, so that absurd ones cannot overflow an int
// once truncated; a coordinate that is not a number counts as 0.
inline double saturada(double v) {
  constexpr double limite = 1 << 22;
  return std::isnan(v) ? 0.0 : std::clamp(v, -limite, limite);
}

// The pixel that holds a point: its coordinates truncated toward zero.
inline Pixel pixelde(PuntoImagen p) {
  return {static_cast<int>(std::trunc(saturada(p.x))), static_cast<int>(std::trunc(saturada(p.y)))};
}

struct Tamano {
  int ancho = 0, alto = 0;
  friend bool operator==(const Tamano&, const Tamano&) = default;
};

// How the pen (and a rectangle's brush) combines with the pixels already there.
enum class ModoPluma {
  copia,   // the pen's colour replaces the pixel
  xor_,    // pen XOR pixel
  notxor,  // NOT (pen XOR pixel): with a black pen the pixel is inverted
};

// Polygons to paint one after the other, as one batch.
struct ListaPoligonos {
  struct Poligono {
    uint32_t inicio = 0, cuenta = 0;  // its points in `puntos`
    bool colores = false;             // first the brush, then the pen, take these colours
    bool pinta = true;                // then it is painted (false: only the colours change)
    Color brocha, pluma;
  };
  std::vector<Pixel> puntos;
  std::vector<Poligono> poligonos;
  // For a canvas that keeps exact points: the same points unrounded, parallel to `puntos`;
  // else empty.
  std::vector<PuntoImagen> exactos;

  std::span<const Pixel> puntosde(const Poligono& p) const {
    return std::span(puntos).subspan(p.inicio, p.cuenta);
  }
};

// A straight line between two pixels.
struct Segmento {
  Pixel desde, hasta;
};

// A picture to lay over a canvas: pixels 0xffRRGGBB row by row, 0 where it shows nothing;
// and the brush and pen that the canvas takes afterwards.
struct Calco {
  Tamano tamano;
  std::vector<uint32_t> pixeles;
  Color brocha, pluma;
};

class Lienzo {
 public:
  virtual ~Lienzo() = default;

  virtual void colorpluma(Color c) = 0;
  virtual void modopluma(ModoPluma m) = 0;
  virtual void colorbrocha(Color c) = 0;

  // The pixels x1 … x2 − 1 by y1 … y2 − 1: their border drawn with the pen, the inside
  // filled with the brush, both combined by the pen mode.
  virtual void rectangulo(int x1, int y1, int x2, int y2) = 0;
  virtual void moverA(int x, int y) = 0;
  // A straight line from the pen position to (x, y); the end pixel is not painted.
  virtual void lineaA(int x, int y) = 0;
  // Inside filled with the brush, outline (closed) drawn with the pen.
  virtual void poligono(std::span<const Pixel> puntos) = 0;
  // Lines from each point to the next, with the pen.
  virtual void polilinea(std::span<const Pixel> puntos) = 0;
  // The same through points of the picture as the view places them; a canvas of pixels
  // draws it as moverA and lineaA to the pixels that hold them.
  virtual void polilineaexacta(std::span<const PuntoImagen> puntos) {
    if (puntos.empty()) return;
    const Pixel p = pixelde(puntos[0]);
    moverA(p.x, p.y);
    for (const PuntoImagen& q : puntos.subspan(1)) {
      const Pixel r = pixelde(q);
      lineaA(r.x, r.y);
    }
  }
  // True for a canvas that draws at exact points (a vector picture): the polygons handed to
  // it then carry their `exactos`.
  virtual bool exacto() const { return false; }
  // The polygons of the list in order, as colorbrocha, colorpluma and poligono would paint
  // them; a canvas may paint them otherwise so long as it comes to the same.
  virtual void poligonos(const ListaPoligonos& lista) {
    for (const ListaPoligonos::Poligono& p : lista.poligonos) {
      if (p.colores) {
        colorbrocha(p.brocha);
        colorpluma(p.pluma);
      }
      if (p.pinta) poligono(lista.puntosde(p));
    }
  }

  // The lines in order, as moverA to each one's start and lineaA to its end would draw them
  // with the pen; a canvas may draw them otherwise so long as it comes to the same.
  virtual void lineas(std::span<const Segmento> segmentos) {
    for (const Segmento& s : segmentos) {
      moverA(s.desde.x, s.desde.y);
      lineaA(s.hasta.x, s.hasta.y);
    }
  }

  // In copy mode: the calco's pixels that show something replace the canvas's where both
  // have them, then the brush and pen take the calco's colours. A canvas may lay them
  // otherwise so long as it comes to the same; here, one rectangle a run of a row.
  virtual void calcar(const Calco& calco) {
    const Tamano t = tamano();
    const int ancho = std::min(t.ancho, calco.tamano.ancho);
    const int alto = std::min(t.alto, calco.tamano.alto);
    for (int y = 0; y < alto; ++y) {
      const uint32_t* fila = calco.pixeles.data() + size_t(y) * size_t(calco.tamano.ancho);
      for (int x = 0; x < ancho;) {
        const uint32_t p = fila[x];
        int fin = x + 1;
        while (fin < ancho && fila[fin] == p) ++fin;
        if (p != 0) {
          const Color c{uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
          colorpluma(c);
          colorbrocha(c);
          rectangulo(x, y, fin, y + 1);
        }
        x = fin;
      }
    }
    colorbrocha(calco.brocha);
    colorpluma(calco.pluma);
  }

  virtual Tamano tamano() const = 0;
  // Resizes the picture, keeping its storage when the size does not change.
  virtual void redimensionar(Tamano t) = 0;
};

}  // namespace vorlan
