// The window Formplano.
#include "app/Uplano.h"

#include "app/herramienta.h"

namespace vorlan {

TFormplano::TFormplano(QWidget* padre) : QDialog(padre) {
  prepararventana(*this, "Formplano", "Cambiar plano", 425, 140, true);
}

}  // namespace vorlan
