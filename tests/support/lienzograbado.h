// A canvas that records what is drawn on it, for tests of the drawing code.
#pragma once

#include <string>
#include <vector>

#include "view/imagenes.h"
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

// Both pictures of the main window as recording canvases. mostrarmapa() copies the
// record of mapa onto imagen1 as a fresh picture, as the window does with the pixels.
class ImagenesGrabadas : public Imagenes {
 public:
  explicit ImagenesGrabadas(Tamano t = {300, 349}) : tamano1(t), mapa_(t), imagen1_(t) {}

  Tamano tamanoimagen1() const override { return tamano1; }
  Lienzo& mapa() override { return mapa_; }
  void mostrarmapa() override {
    imagen1_ = mapa_;
    imagen1_.trazos.clear();
    ++mostrados;
  }
  Lienzo& imagen1() override { return imagen1_; }
  Lienzo& imagen2() override { return imagen2_; }
  void repintarimagen2() override { ++repintados2; }

  LienzoGrabado& grabadomapa() { return mapa_; }
  LienzoGrabado& grabadoimagen1() { return imagen1_; }
  LienzoGrabado& grabadoimagen2() { return imagen2_; }

  Tamano tamano1;
  int mostrados = 0;
  int repintados2 = 0;

 private:
  LienzoGrabado mapa_, imagen1_, imagen2_{{327, 349}};
};

}  // namespace vorlan::prueba
