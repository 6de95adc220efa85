// The window Formcono.
#include "app/Ucono.h"

namespace vorlan {

TFormcono::TFormcono(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar)
    : VentanaHerramienta(padre, nucleo, Modo::cono, std::move(reflejar)) {
  prepararventana(*this, "Formcono", "Cono", 300, 130, true);
}

}  // namespace vorlan
