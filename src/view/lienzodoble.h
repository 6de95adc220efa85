// One canvas that paints onto two at once.
#pragma once

#include "view/lienzo.h"

namespace vorlan {

// Every call goes to both canvases, the first then the second, so that a picture can be
// shown in pixels and kept as vectors at the same time. Its size is the first's.
class LienzoDoble final : public Lienzo {
 public:
  LienzoDoble(Lienzo& a, Lienzo& b) : a_(a), b_(b) {}

  void colorpluma(Color c) override {
    a_.colorpluma(c);
    b_.colorpluma(c);
  }
  void modopluma(ModoPluma m) override {
    a_.modopluma(m);
    b_.modopluma(m);
  }
  void colorbrocha(Color c) override {
    a_.colorbrocha(c);
    b_.colorbrocha(c);
  }
  void rectangulo(int x1, int y1, int x2, int y2) override {
    a_.rectangulo(x1, y1, x2, y2);
    b_.rectangulo(x1, y1, x2, y2);
  }
  void moverA(int x, int y) override {
    a_.moverA(x, y);
    b_.moverA(x, y);
  }
  void lineaA(int x, int y) override {
    a_.lineaA(x, y);
    b_.lineaA(x, y);
  }
  void poligono(std::span<const Pixel> p) override {
    a_.poligono(p);
    b_.poligono(p);
  }
  void polilinea(std::span<const Pixel> p) override {
    a_.polilinea(p);
    b_.polilinea(p);
  }
  void polilineaexacta(std::span<const PuntoImagen> p) override {
    a_.polilineaexacta(p);
    b_.polilineaexacta(p);
  }
  void poligonos(const ListaPoligonos& l) override {
    a_.poligonos(l);
    b_.poligonos(l);
  }
  bool exacto() const override { return a_.exacto() || b_.exacto(); }
  Tamano tamano() const override { return a_.tamano(); }
  void redimensionar(Tamano t) override {
    a_.redimensionar(t);
    b_.redimensionar(t);
  }

 private:
  Lienzo &a_, &b_;
};

}  // namespace vorlan
