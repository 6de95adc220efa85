// A main window without a screen: raster pictures, and messages kept for the caller.
#pragma once

#include <string>

#include "escena/dialogosgrabados.h"
#include "escena/exportar.h"
#include "escena/ventana.h"
#include "view/dibujo.h"
#include "view/lienzodoble.h"
#include "view/raster.h"

namespace vorlan {

// For the command line, the benchmarks and the tests: the scene is drawn into real pictures
// of a chosen size, messages are collected instead of shown, and no dialog asks for a
// point. PNG files of the picture come from `png` and PDF documents from `pdf`, which a
// platform gives (none: empty).
class VentanaSinPantalla : public Ventana, private Imagenes {
 public:
  using Codificador = std::string (*)(const Raster&);
  using EscritorPdf = std::string (*)(Tamano, const Pincel&);
  explicit VentanaSinPantalla(Tamano tamano = {300, 349}, Codificador png = nullptr,
                              EscritorPdf pdf = nullptr)
      : tamano_(tamano), png_(png), pdf_(pdf) {}

  // What the last repaint (or New) painted off screen.
  const Raster& imagenmapa() const { return mapa_; }
  void fijartamano(Tamano t) { tamano_ = t; }
  // The section view's picture, as the last section drawn left it (white before).
  const Raster& imagencorte() const { return imagen2_; }
  void fijartamanocorte(Tamano t) { seccion_.redimensionar(t); }
  // The same picture in a format: the PNG of the raster, or the figures the last section
  // drew (nothing before) as a vector picture.
  std::string imagendecorte(const PedidoImagen& pedido) {
    if (pedido.formato == FormatoImagen::png) return png_ ? png_(imagen2_) : std::string();
    return documentovectorial(
        pedido, imagen2_.tamano(), [&](LienzoVectorial& l) { corte_.pasar(l); }, *this);
  }

  DialogosGrabados grabados;
  std::string estado;  // the status bar's text, as the last command that wrote it left it

  Imagenes& imagenes() override { return *this; }
  Dialogos& dialogos() override { return grabados; }
  void textoestado(std::string_view texto) override { estado = texto; }
  void ponerpunto(Modo, Punto3) override {}
  void ponercara(uint32_t) override {}
  void mostrarcaja(const std::array<std::string, 6>&) override {}

 private:
  Tamano tamanoimagen1() const override { return tamano_; }
  Lienzo& mapa() override { return mapa_; }
  std::string pngmapa() override { return png_ ? png_(mapa_) : std::string(); }
  void copiarmapa() override {}
  std::string pdf(Tamano t, const Pincel& pintar) override {
    return pdf_ ? pdf_(t, pintar) : std::string();
  }
  void mostrarmapa() override { imagen1_.asignar(mapa_); }
  Lienzo& imagen1() override { return imagen1_; }
  Lienzo& imagen2() override { return seccion_; }
  void repintarimagen2() override {}

  Tamano tamano_;
  Codificador png_;
  EscritorPdf pdf_;
  Raster mapa_, imagen1_, imagen2_{{327, 349}};
  // The section is drawn in pixels and kept as figures at once.
  Dibujo corte_{{327, 349}};
  LienzoDoble seccion_{imagen2_, corte_};
};

}  // namespace vorlan
