// A canvas that records what is drawn on it, for tests of the drawing code.
#pragma once

#include <string>
#include <vector>

#include "view/lienzo.h"

namespace vorlan::prueba {

struct Trazo {
  enum Tipo { pluma, modo, brocha, rectangulo, mover, linea, poligono, polilinea } tipo;
  Color color;                // pluma, brocha
  ModoPluma modopluma{};      // modo
  std::vector<Pixel> puntos;  // rectangulo (two corners), mover/linea (one), poligono, polilinea
};

class LienzoGrabado : public Lienzo {
 public:
  explicit LienzoGrabado(Tamano t = {300, 349}) : tamano_(t) {}

  void colorpluma(Color c) override { trazos.push_back({Trazo::pluma, c, {}, {}}); }
  void modopluma(ModoPluma m) override { trazos.push_back({Trazo::modo, {}, m, {}}); }
  void colorbrocha(Color c) override { trazos.push_back({Trazo::brocha, c, {}, {}}); }
  void rectangulo(int x1, int y1, int x2, int y2) override {
    trazos.push_back({Trazo::rectangulo, {}, {}, {{x1, y1}, {x2, y2}}});
  }
  void moverA(int x, int y) override { trazos.push_back({Trazo::mover, {}, {}, {{x, y}}}); }
  void lineaA(int x, int y) override { trazos.push_back({Trazo::linea, {}, {}, {{x, y}}}); }
  void poligono(std::span<const Pixel> p) override {
    trazos.push_back({Trazo::poligono, {}, {}, {p.begin(), p.end()}});
  }
  void polilinea(std::span<const Pixel> p) override {
    trazos.push_back({Trazo::polilinea, {}, {}, {p.begin(), p.end()}});
  }
  Tamano tamano() const override { return tamano_; }
  void redimensionar(Tamano t) override { tamano_ = t; }

  // The trazos of one kind, in order.
  std::vector<Trazo> de(Trazo::Tipo tipo) const {
    std::vector<Trazo> r;
    for (const Trazo& t : trazos)
      if (t.tipo == tipo) r.push_back(t);
    return r;
  }

  std::vector<Trazo> trazos;

 private:
  Tamano tamano_;
};

}  // namespace vorlan::prueba
