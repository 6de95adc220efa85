// A main window without a screen: raster pictures, and messages kept for the caller.
#pragma once

#include <string>

#include "escena/dialogosgrabados.h"
#include "escena/ventana.h"
#include "view/raster.h"

namespace vorlan {

// For the command line, the benchmarks and the tests: the scene is drawn into real pictures
// of a chosen size, messages are collected instead of shown, and no dialog asks for a
// point. PNG files of the picture come from `png`, which a platform gives (none: empty).
class VentanaSinPantalla : public Ventana, private Imagenes {
 public:
  using Codificador = std::string (*)(const Raster&);
  explicit VentanaSinPantalla(Tamano tamano = {300, 349}, Codificador png = nullptr)
      : tamano_(tamano), png_(png) {}

  // What the last repaint (or New) painted off screen.
  const Raster& imagenmapa() const { return mapa_; }
  void fijartamano(Tamano t) { tamano_ = t; }
  // The section view's picture, as the last section drawn left it (white before).
  const Raster& imagencorte() const { return imagen2_; }
  void fijartamanocorte(Tamano t) { imagen2_.redimensionar(t); }

  DialogosGrabados grabados;
  std::string estado;  // the status bar's text, as the last command that wrote it left it

  Imagenes& imagenes() override { return *this; }
  Dialogos& dialogos() override { return grabados; }
  void textoestado(std::string_view texto) override { estado = texto; }
  std::string textoaltura() override { return "40"; }
  void ponerpunto(Modo, Punto3) override {}
  void mostrarcaja(const std::array<std::string, 6>&) override {}

 private:
  Tamano tamanoimagen1() const override { return tamano_; }
  Lienzo& mapa() override { return mapa_; }
  std::string pngmapa() override { return png_ ? png_(mapa_) : std::string(); }
  void mostrarmapa() override { imagen1_.asignar(mapa_); }
  Lienzo& imagen1() override { return imagen1_; }
  Lienzo& imagen2() override { return imagen2_; }
  void repintarimagen2() override {}

  Tamano tamano_;
  Codificador png_;
  Raster mapa_, imagen1_, imagen2_{{327, 349}};
};

}  // namespace vorlan
