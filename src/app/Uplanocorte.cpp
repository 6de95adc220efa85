// The window Formplanocorte.
#include "app/Uplanocorte.h"

#include "app/herramienta.h"

namespace vorlan {

TFormplanocorte::TFormplanocorte(QWidget* padre) : QDialog(padre) {
  prepararventana(*this, "Formplanocorte", "Establecer plano de corte", 425, 140, true);
}

}  // namespace vorlan
