// The main window's pictures as recording canvases, for tests of the scene.
#pragma once

#include "escena/imagenes.h"
#include "support/lienzograbado.h"

namespace vorlan::prueba {

// Both pictures of the main window as recording canvases. mostrarmapa() copies the
// record of mapa onto imagen1 as a fresh picture, as the window does with the pixels.
class ImagenesGrabadas : public Imagenes {
 public:
  explicit ImagenesGrabadas(Tamano t = {300, 349}) : tamano1(t), mapa_(t), imagen1_(t) {}

  Tamano tamanoimagen1() const override { return tamano1; }
  Lienzo& mapa() override { return mapa_; }
  // Not a picture, but it tells which record it came from.
  std::string pngmapa() override { return "mapa " + std::to_string(mapa_.trazos.size()); }
  void copiarmapa() override { ++copiados; }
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
  int copiados = 0;
  int repintados2 = 0;

 private:
  LienzoGrabado mapa_, imagen1_, imagen2_{{327, 349}};
};

}  // namespace vorlan::prueba
