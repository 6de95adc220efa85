// The main window's pictures as canvases that paint nothing, for measuring the scene.
#pragma once

#include "escena/imagenes.h"
#include "support/lienzonulo.h"

namespace vorlan::prueba {

class ImagenesNulas final : public Imagenes {
 public:
  explicit ImagenesNulas(Tamano t = {640, 480}) : mapa_(t), imagen1_(t) {}
  Tamano tamanoimagen1() const override { return mapa_.tamano(); }
  Lienzo& mapa() override { return mapa_; }
  std::string pngmapa() override { return {}; }
  void copiarmapa() override {}
  void mostrarmapa() override {}
  Lienzo& imagen1() override { return imagen1_; }
  Lienzo& imagen2() override { return imagen2_; }
  void repintarimagen2() override {}

  LienzoNulo mapa_, imagen1_, imagen2_;
};

}  // namespace vorlan::prueba
