// The window Formcono (class TFormcono): a tool dialog that stays on top of the main window
// and builds a cone.
#pragma once

#include "app/dialogosolido.h"

namespace vorlan {

class TFormcono : public DialogoSolido {
  Q_OBJECT
 public:
  TFormcono(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar, Ejecutor ejecutar);
};

}  // namespace vorlan
