// The window Formcono.
#include "app/Ucono.h"

#include "app/herramienta.h"

namespace vorlan {

TFormcono::TFormcono(QWidget* padre) : QDialog(padre) {
  prepararventana(*this, "Formcono", "Cono", 300, 130, true);
}

}  // namespace vorlan
