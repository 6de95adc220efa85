// The window Formcilindro.
#include "app/Ucilindro.h"

#include "app/herramienta.h"

namespace vorlan {

TFormcilindro::TFormcilindro(QWidget* padre) : QDialog(padre) {
  prepararventana(*this, "Formcilindro", "Cilindro", 300, 130, true);
}

}  // namespace vorlan
