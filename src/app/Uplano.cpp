// The window Formplano.
#include "app/Uplano.h"

namespace vorlan {

TFormplano::TFormplano(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar)
    : VentanaHerramienta(padre, nucleo, Modo::planodibujo, std::move(reflejar)) {
  prepararventana(*this, "Formplano", "Cambiar plano", 425, 140, true);
}

}  // namespace vorlan
