// The window Formplanocorte.
#include "app/Uplanocorte.h"

namespace vorlan {

TFormplanocorte::TFormplanocorte(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar)
    : VentanaHerramienta(padre, nucleo, Modo::planocorte, std::move(reflejar)) {
  prepararventana(*this, "Formplanocorte", "Establecer plano de corte", 425, 140, true);
}

}  // namespace vorlan
