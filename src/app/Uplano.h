// The window Formplano (class TFormplano): moves the drawing plane to three points, typed or
// picked on the main view.
#pragma once

#include "app/ventanapuntos.h"

namespace vorlan {

class TFormplano : public VentanaPuntos {
  Q_OBJECT
 public:
  TFormplano(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar, Ejecutor ejecutar);

 protected:
  bool aceptar(const std::vector<std::string>& textos) override;
};

}  // namespace vorlan
