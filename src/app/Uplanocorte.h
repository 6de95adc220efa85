// The window Formplanocorte (class TFormplanocorte): sets the cutting plane from three points
// in view coordinates, typed or picked on the main view.
#pragma once

#include "app/ventanapuntos.h"

namespace vorlan {

class TFormplanocorte : public VentanaPuntos {
  Q_OBJECT
 public:
  TFormplanocorte(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar,
                  Ejecutor ejecutar);

 protected:
  bool aceptar(const std::vector<std::string>& textos) override;
};

}  // namespace vorlan
