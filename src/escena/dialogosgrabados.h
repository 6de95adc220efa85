// Message boxes kept in lists and file dialogs answered in advance, for the command line
// and tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "escena/ventana.h"

namespace vorlan {

struct Mensaje {
  std::string texto, titulo;
  friend bool operator==(const Mensaje&, const Mensaje&) = default;
};

class DialogosGrabados : public Dialogos {
 public:
  void mensaje(std::string_view texto, std::string_view titulo) override {
    mensajes.push_back({std::string(texto), std::string(titulo)});
  }
  void aviso(std::string_view texto, std::string_view titulo) override {
    avisos.push_back({std::string(texto), std::string(titulo)});
  }
  void error(std::string_view texto) override { errores.emplace_back(texto); }
  Respuesta pregunta(std::string_view texto, std::string_view titulo) override {
    preguntas.push_back({std::string(texto), std::string(titulo)});
    return respuesta;
  }
  bool preguntasino(std::string_view texto, std::string_view titulo) override {
    preguntas.push_back({std::string(texto), std::string(titulo)});
    return respuesta == Respuesta::si;
  }
  std::optional<ArchivoElegido> pedirarchivo(bool guardar, std::string_view filtro) override {
    filtros.emplace_back(filtro);
    const std::optional<std::string>& nombre = guardar ? nombreguardar : nombreabrir;
    if (!nombre) return std::nullopt;
    return ArchivoElegido{*nombre, filtroelegido};
  }

  std::vector<Mensaje> mensajes, avisos, preguntas;
  std::vector<std::string> errores;
  std::vector<std::string> filtros;                       // of the dialogs asked for, in order
  std::optional<std::string> nombreabrir, nombreguardar;  // nothing: the user cancels
  int filtroelegido = 0;                                  // the file type chosen with them
  // A script's New or Open gives unsaved changes up, as asked.
  Respuesta respuesta = Respuesta::no;
};

}  // namespace vorlan
