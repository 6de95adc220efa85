// A main window for core tests: recording pictures, and messages kept in lists.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "escena/dialogosgrabados.h"
#include "escena/ventana.h"
#include "support/imagenesgrabadas.h"

namespace vorlan::prueba {

using vorlan::Mensaje;

// Core code draws and reports to this window, and the test then reads what arrived. Points, faces
// and boxes pile up in call order, while of the status text just the last stays.
class VentanaFalsa : public Ventana {
 public:
  Imagenes& imagenes() override { return imagenes_; }
  Dialogos& dialogos() override { return grabados; }
  void textoestado(std::string_view texto) override { estado = texto; }
  void ponerpunto(Modo modo, Punto3 p) override { puntos.push_back({modo, p}); }
  void ponercara(uint32_t numero) override { caras.push_back(numero); }
  void mostrarcaja(const std::array<std::string, 6>& textos) override { cajas.push_back(textos); }

  // The object that imagenes() hands out, under its recording type.
  ImagenesGrabadas& grabadas() { return imagenes_; }

  DialogosGrabados grabados;
  // Another name for the dialogs' own list, not a copy, so it comes after `grabados`.
  std::vector<Mensaje>& mensajes = grabados.mensajes;
  std::string estado;
  std::vector<std::array<std::string, 6>> cajas;
  std::vector<std::pair<Modo, Punto3>> puntos;
  std::vector<uint32_t> caras;

 private:
  ImagenesGrabadas imagenes_;
};

}  // namespace vorlan::prueba
