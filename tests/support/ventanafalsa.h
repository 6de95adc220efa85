// A main window for core tests: recording pictures, and messages kept in a list.
#pragma once

#include <string>
#include <vector>

#include "support/lienzograbado.h"
#include "view/ventana.h"

namespace vorlan::prueba {

struct Mensaje {
  std::string texto, titulo;
  friend bool operator==(const Mensaje&, const Mensaje&) = default;
};

class VentanaFalsa : public Ventana {
 public:
  Imagenes& imagenes() override { return imagenes_; }
  void mensaje(std::string_view texto, std::string_view titulo) override {
    mensajes.push_back({std::string(texto), std::string(titulo)});
  }
  void textoestado(std::string_view texto) override { estado = texto; }
  std::string textoaltura() override { return altura; }
  void ponerpunto(uint8_t modo, Punto3 p) override { puntos.push_back({modo, p}); }
  void mostrarcaja(Punto3 minimo, Punto3 maximo) override { cajas.push_back({minimo, maximo}); }

  ImagenesGrabadas& grabadas() { return imagenes_; }

  std::vector<Mensaje> mensajes;
  std::string estado;
  std::string altura = "40";
  std::vector<std::pair<Punto3, Punto3>> cajas;
  std::vector<std::pair<uint8_t, Punto3>> puntos;

 private:
  ImagenesGrabadas imagenes_;
};

}  // namespace vorlan::prueba
