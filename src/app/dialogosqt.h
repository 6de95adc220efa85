// Message boxes, the standard error display and the file dialogs, as Qt shows them.
#pragma once

#include "escena/ventana.h"

class QWidget;

namespace vorlan {

class DialogosQt final : public Dialogos {
 public:
  explicit DialogosQt(QWidget* padre) : padre_(padre) {}

  void mensaje(std::string_view texto, std::string_view titulo) override;
  void aviso(std::string_view texto, std::string_view titulo) override;
  void error(std::string_view texto) override;
  Respuesta pregunta(std::string_view texto, std::string_view titulo) override;
  bool preguntasino(std::string_view texto, std::string_view titulo) override;
  std::optional<ArchivoElegido> pedirarchivo(bool guardar, std::string_view filtro) override;
  std::optional<ArchivoElegido> pedirsalida(std::string_view filtro,
                                            std::string_view titulo) override;

 private:
  // The file dialog, under `titulo` when one is given.
  std::optional<ArchivoElegido> elegir(bool guardar, std::string_view filtro,
                                       std::string_view titulo);

  QWidget* padre_;
};

}  // namespace vorlan
