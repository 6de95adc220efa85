// What every window test starts with: the main window as the program makes it, its
// settings apart from the user's, and its controls found by object name.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/UQel.h"
#include "app/principal.h"

namespace vorlan::prueba {

// The program's settings go to a folder of this test run, set before anything reads them:
// nothing is kept from one run to the next, and the user's own are never touched.
inline const bool ajustesaparte = [] {
  static QTemporaryDir carpeta;
  return qputenv("XDG_CONFIG_HOME", carpeta.path().toUtf8());
}();

// The main window and its secondary windows as start-up makes them, its message boxes and
// file dialogs answered by `dialogos`, shown. Each start is a first run unless `recordando`
// keeps what the windows before it left in the settings.
inline std::unique_ptr<TForm1> arrancar(Dialogos& dialogos, bool recordando = false) {
  if (!recordando) QSettings("vorlan", "vorlan").clear();
  std::unique_ptr<TForm1> form1 = iniciarventanas();
  form1->fijardialogos(dialogos);
  // Opens end before the test goes on, however loaded the machine; the open in the
  // background has tests of its own.
  form1->fijarpronto(std::chrono::minutes(1));
  form1->show();
  return form1;
}

// A row for each tool dialog that picks on the main view: its name ("dialogo") and the
// main window's action that shows it ("accion").
inline void filasdedialogos() {
  QTest::addColumn<QString>("dialogo");
  QTest::addColumn<QString>("accion");
  QTest::newRow("plano") << "Formplano"
                         << "Planodibujo1";
  QTest::newRow("corte") << "Formplanocorte"
                         << "PlanodeCorte1";
  QTest::newRow("cilindro") << "Formcilindro"
                            << "TBcilindro";
  QTest::newRow("cono") << "Formcono"
                        << "TBcono";
}

// The control named `nombre` inside `dentro`; the test stops when there is none.
template <typename W = QWidget>
W* buscar(QObject* dentro, const QString& nombre) {
  W* w = dentro->findChild<W*>(nombre);
  if (!w) qFatal("no control %s", qPrintable(nombre));
  return w;
}

}  // namespace vorlan::prueba
