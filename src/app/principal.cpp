// Start-up of the windows.
#include "app/principal.h"

#include <QApplication>
#include <QFont>

#include "app/UQel.h"
#include "app/letra.h"

namespace vorlan {

std::unique_ptr<TForm1> iniciarventanas() {
  QApplication::setApplicationName("Vorlan");
  traducirqt();
  // The about box's title face; where it is missing, take the closest in width.
  QFont::insertSubstitutions("Book Antiqua", {"Palatino Linotype", "Palatino", "P052",
                                              "URW Palladio L", "TeX Gyre Pagella"});
  auto form1 = std::make_unique<TForm1>();
  form1->crearsecundarias();
  return form1;
}

}  // namespace vorlan
