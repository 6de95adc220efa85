// A main window for core tests whose pictures are real rasters, for comparing pixels.
#pragma once

#include "escena/dialogosgrabados.h"
#include "escena/ventana.h"
#include "view/raster.h"

namespace vorlan::prueba {

class VentanaRaster final : public Ventana, private Imagenes {
 public:
  explicit VentanaRaster(Tamano t = {300, 349}) : tamano_(t) {}

  // What the last repaint painted off screen.
  const Raster& imagenmapa() const { return mapa_; }
  DialogosGrabados grabados;

  Imagenes& imagenes() override { return *this; }
  Dialogos& dialogos() override { return grabados; }
  void textoestado(std::string_view) override {}
  std::string textoaltura() override { return "40"; }
  void ponerpunto(Modo, Punto3) override {}
  void mostrarcaja(const std::array<std::string, 6>&) override {}

 private:
  Tamano tamanoimagen1() const override { return tamano_; }
  Lienzo& mapa() override { return mapa_; }
  std::string pngmapa() override { return {}; }
  void mostrarmapa() override { imagen1_.asignar(mapa_); }
  Lienzo& imagen1() override { return imagen1_; }
  Lienzo& imagen2() override { return imagen2_; }
  void repintarimagen2() override {}

  Tamano tamano_;
  Raster mapa_, imagen1_, imagen2_{{327, 349}};
};

}  // namespace vorlan::prueba
