// The drawing surface through which the core paints: one interface, several back ends.
#pragma once

#include <cstdint>
#include <span>

namespace vorlan {

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color negro{0, 0, 0};
inline constexpr Color blanco{255, 255, 255};
inline constexpr Color azul{0, 0, 255};
inline constexpr Color lima{0, 255, 0};

struct Pixel {
  int x = 0, y = 0;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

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

  virtual Tamano tamano() const = 0;
  // Resizes the picture, keeping its storage when the size does not change.
  virtual void redimensionar(Tamano t) = 0;
};

}  // namespace vorlan
