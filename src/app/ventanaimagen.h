// A main window without a screen: QImage pictures and messages kept for the caller.
#pragma once

#include <string>
#include <vector>

#include "app/lienzoqimage.h"
#include "view/ventana.h"

namespace vorlan {

// For the command-line tool and the benchmarks: the scene is drawn into real pictures
// of a chosen size, and messages are collected instead of shown.
class VentanaImagen final : public Ventana, private Imagenes {
 public:
  explicit VentanaImagen(Tamano tamano = {300, 349});

  // What the last repaint (or New) painted off screen.
  const QImage& imagenmapa() { return mapa_.imagen(); }
  void fijartamano(Tamano t) { tamano_ = t; }

  struct Mensaje {
    std::string texto, titulo;
  };
  std::vector<Mensaje> mensajes;

  Imagenes& imagenes() override { return *this; }
  void mensaje(std::string_view texto, std::string_view titulo) override;
  void textoestado(std::string_view) override {}
  std::string textoaltura() override { return "40"; }
  void ponerpunto(uint8_t, Punto3) override {}  // no dialog asks for points here
  void mostrarcaja(Punto3, Punto3) override {}

 private:
  Tamano tamanoimagen1() const override { return tamano_; }
  Lienzo& mapa() override { return mapa_; }
  void mostrarmapa() override { imagen1_.asignar(mapa_.imagen()); }
  Lienzo& imagen1() override { return imagen1_; }
  Lienzo& imagen2() override { return imagen2_; }
  void repintarimagen2() override {}

  Tamano tamano_;
  LienzoQImage mapa_, imagen1_, imagen2_{{327, 349}};
};

}  // namespace vorlan
