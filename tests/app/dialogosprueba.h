// Message boxes kept and file dialogs answered by the window tests, nothing on the screen.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

#include "escena/ventana.h"

namespace vorlan::prueba {

class DialogosPrueba final : public Dialogos {
 public:
  // Message boxes, and the standard error display under the application's name.
  QList<QPair<QString, QString>> mensajes;
  QList<QPair<QString, QString>> avisos;
  // The answer to every file dialog (nothing: the user cancels), the file type chosen with
  // it, and the filters asked.
  std::optional<QString> respuesta;
  int filtroelegido = 0;
  QStringList filtros;
  // The answer to every question, and the questions asked.
  Respuesta contestacion = Respuesta::no;
  QList<QPair<QString, QString>> preguntas;

  void mensaje(std::string_view texto, std::string_view titulo) override {
    mensajes.append({q(texto), q(titulo)});
  }
  void aviso(std::string_view texto, std::string_view titulo) override {
    avisos.append({q(texto), q(titulo)});
  }
  void error(std::string_view texto) override { mensajes.append({q(texto), "Vorlan"}); }
  Respuesta pregunta(std::string_view texto, std::string_view titulo) override {
    preguntas.append({q(texto), q(titulo)});
    return contestacion;
  }
  bool preguntasino(std::string_view texto, std::string_view titulo) override {
    preguntas.append({q(texto), q(titulo)});
    return contestacion == Respuesta::si;
  }
  std::optional<ArchivoElegido> pedirarchivo(bool, std::string_view filtro) override {
    filtros << q(filtro);
    if (!respuesta) return std::nullopt;
    return ArchivoElegido{respuesta->toStdString(), filtroelegido};
  }

 private:
  static QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
};

}  // namespace vorlan::prueba
