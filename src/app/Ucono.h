// The window Formcono (class TFormcono): a tool dialog that stays on top of the main window.
#pragma once

#include "app/herramienta.h"

namespace vorlan {

// Its controls and commands come with the tools that use them; for now it disables the
// main window's tools and takes the main view's picks while it is shown.
class TFormcono : public VentanaHerramienta {
  Q_OBJECT
 public:
  TFormcono(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar);
};

}  // namespace vorlan
