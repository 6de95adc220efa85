// The window Formcilindro.
#include "app/Ucilindro.h"

namespace vorlan {

TFormcilindro::TFormcilindro(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar)
    : VentanaHerramienta(padre, nucleo, Modo::cilindro, std::move(reflejar)) {
  prepararventana(*this, "Formcilindro", "Cilindro", 300, 130, true);
}

}  // namespace vorlan
