// A canvas that paints nothing and counts what it is asked to paint: for measuring the
// drawing code alone.
#pragma once

#include "view/lienzo.h"

namespace vorlan::prueba {

class LienzoNulo final : public Lienzo {
 public:
  explicit LienzoNulo(Tamano t = {640, 480}) : tamano_(t) {}
  void colorpluma(Color) override {}
  void modopluma(ModoPluma) override {}
  void colorbrocha(Color) override {}
  void rectangulo(int, int, int, int) override {}
  void moverA(int, int) override {}
  void lineaA(int, int) override { ++lineas; }
  void poligono(std::span<const Pixel>) override { ++poligonos; }
  void polilinea(std::span<const Pixel>) override {}
  Tamano tamano() const override { return tamano_; }
  void redimensionar(Tamano t) override { tamano_ = t; }

  long lineas = 0, poligonos = 0;

 private:
  Tamano tamano_;
};

}  // namespace vorlan::prueba
