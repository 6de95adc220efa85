// Start-up of the windows.
#include "app/principal.h"

#include <QApplication>
#include <QFont>

#include "app/UQel.h"

namespace vorlan {

std::unique_ptr<TForm1> iniciarventanas() {
  QApplication::setApplicationName("Vorlan");
  // The windows were laid out for these faces; where they are missing, take the closest
  // in width so that every caption fits its place.
  QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Arial", "Liberation Sans",
                                               "Nimbus Sans", "Helvetica"});
  QFont::insertSubstitutions("Book Antiqua", {"Palatino Linotype", "Palatino", "P052",
                                              "URW Palladio L", "TeX Gyre Pagella"});
  auto form1 = std::make_unique<TForm1>();
  form1->crearsecundarias();
  return form1;
}

}  // namespace vorlan
