// The window Formcilindro (class TFormcilindro): a tool dialog that stays on top of the main
// window and builds a cylinder.
#pragma once

#include "app/dialogosolido.h"

namespace vorlan {

class TFormcilindro : public DialogoSolido {
  Q_OBJECT
 public:
  TFormcilindro(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar, Ejecutor ejecutar);
};

}  // namespace vorlan
