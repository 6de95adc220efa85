// What every window test starts with: the main window as the program makes it, and its
// controls found by object name.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "app/UQel.h"
#include "app/principal.h"

namespace vorlan::prueba {

// The main window and its secondary windows as start-up makes them, its message boxes and
// file dialogs answered by `dialogos`, shown.
inline std::unique_ptr<TForm1> arrancar(Dialogos& dialogos) {
  std::unique_ptr<TForm1> form1 = iniciarventanas();
  form1->fijardialogos(dialogos);
  form1->show();
  return form1;
}

// The control named `nombre` inside `dentro`; the test stops when there is none.
template <typename W = QWidget>
W* buscar(QObject* dentro, const QString& nombre) {
  W* w = dentro->findChild<W*>(nombre);
  if (!w) qFatal("no control %s", qPrintable(nombre));
  return w;
}

}  // namespace vorlan::prueba
