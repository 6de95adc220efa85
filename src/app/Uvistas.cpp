// The views dialog: a modal tool window.
#include "app/Uvistas.h"

#include "app/herramienta.h"

namespace vorlan {

TFormvistas::TFormvistas(QWidget* padre) : QDialog(padre) {
  prepararventana(*this, "Formvistas", "Vistas", 185, 80, true);
}

}  // namespace vorlan
