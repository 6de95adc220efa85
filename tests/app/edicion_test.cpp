// Editing in the window: the selecting tool's clicks and drags, Supr and Esc, the status
// bar's word on the selection (its counts and what its faces measure), and the edit dialogs'
// fields and picks.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/UQel.h"
#include "app/arranque.h"
#include "app/dialogosedicion.h"
#include "app/dialogosprueba.h"
#include "escena/guion.h"

using namespace vorlan;

class PruebaEdicion : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form1;
  prueba::DialogosPrueba dialogos;

  template <typename W = QWidget>
  W* control(QObject* dentro, const char* nombre) {
    return prueba::buscar<W>(dentro, nombre);
  }
  Escena& escena() { return form1->nucleo().escena; }
  QString panel() { return control<QLabel>(form1.get(), "Panel1")->text(); }
  void orden(const char* linea) {
    QVERIFY(form1->nucleo().atender(*std::get<std::optional<Orden>>(leerlinea(linea))).hizo());
  }

 private slots:
  // Two squares side by side, seen from the front under the start view: the first shows
  // around pixel (140, 174), the second around (200, 174); and a line far below them.
  void init() {
    dialogos = {};
    form1 = prueba::arrancar(dialogos);
    QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
    orden("cara -30,-20,0 -30,20,0 10,20,0 10,-20,0");
    orden("cara 30,-20,0 30,20,0 70,20,0 70,-20,0");
    orden("linea -60,100,0 60,100,0");
    control<QToolButton>(form1.get(), "TBseleccionar")->click();
    form1->Image1->setFocus();
  }
  void cleanup() { form1.reset(); }

  void clicsyarrastres() {
    QWidget* imagen = form1->Image1;
    QCOMPARE(int(escena().modo), int(Modo::seleccionar));
    QCOMPARE(control<QToolButton>(form1.get(), "TBseleccionar")->toolTip(), QString("Seleccionar"));
    QCOMPARE(panel(), QString());
    QTest::mouseClick(imagen, Qt::LeftButton, {}, {140, 174});
    QCOMPARE(panel(),
             QString("1 caras, 0 líneas    Área 1600.0000    Abierto: 4 aristas sin pareja"));
    QTest::mouseClick(imagen, Qt::LeftButton, Qt::ShiftModifier, {200, 174});
    QTest::mouseClick(imagen, Qt::LeftButton, Qt::ShiftModifier, {150, 276});  // the line
    QCOMPARE(panel(),
             QString("2 caras, 1 líneas    Área 3200.0000    Abierto: 8 aristas sin pareja"));
    QTest::mouseClick(imagen, Qt::LeftButton, Qt::ShiftModifier, {140, 174});
    QCOMPARE(panel(),
             QString("1 caras, 1 líneas    Área 1600.0000    Abierto: 4 aristas sin pareja"));
    QTest::keyClick(form1.get(), Qt::Key_Escape);
    QCOMPARE(panel(), QString());
    // A drag around the first square alone.
    QTest::mousePress(imagen, Qt::LeftButton, {}, {110, 150});
    QTest::mouseMove(imagen, {170, 180});
    QTest::mouseMove(imagen, {185, 200});
    QTest::mouseRelease(imagen, Qt::LeftButton, {}, {185, 200});
    QCOMPARE(panel(),
             QString("1 caras, 0 líneas    Área 1600.0000    Abierto: 4 aristas sin pareja"));
    // The session keeps the picks as the selections they made.
    const auto& lineas = form1->nucleo().registro().lineas();
    QCOMPARE(QString::fromStdString(lineas.end()[-2]), QString("seleccionar caras 1"));
  }

  void suprborraloseleccionado() {
    QTest::mouseClick(form1->Image1, Qt::LeftButton, {}, {200, 174});
    QTest::keyClick(form1.get(), Qt::Key_Delete);
    QCOMPARE(escena().modelo.numcaras(), 1u);
    QCOMPARE(panel(), QString());
    // In a text box, Supr is the box's own.
    auto* x1 = control<QLineEdit>(form1.get(), "Edit1");
    x1->setFocus();
    x1->setCursorPosition(0);
    QTest::keyClick(x1, Qt::Key_Delete);
    QCOMPARE(x1->text(), QString("40"));
    QCOMPARE(escena().modelo.numcaras(), 1u);
    form1->Deshacer1->trigger();
    QCOMPARE(escena().modelo.numcaras(), 2u);
  }

  // Nothing selected: the message, and nothing else.
  void sinnadaseleccionado() {
    form1->Borrar1->trigger();
    QCOMPARE(dialogos.mensajes,
             (QList<QPair<QString, QString>>{{"No hay nada seleccionado", "Edición"}}));
  }

  // "Mover" with both points picked on the main view, the second snapped to a corner.
  void moverconpicks() {
    QTest::mouseClick(form1->Image1, Qt::LeftButton, {}, {140, 174});
    form1->Mover1->trigger();
    auto* d = form1->Formmover;
    QVERIFY(d->isVisible());
    QCOMPARE(int(escena().modo), int(Modo::edicion));
    QVERIFY2(!control<QLineEdit>(d, "Textxorigen")->isEnabled(), "ticked rows are picked");
    QTest::mouseMove(form1->Image1, {150, 174});
    QTest::mouseClick(form1->Image1, Qt::LeftButton, {}, {150, 174});  // (0, 0, 0)
    QTest::mouseMove(form1->Image1, {180, 155});
    QTest::mouseClick(form1->Image1, Qt::LeftButton, {}, {181, 155});  // snaps to (30, -20, 0)
    QCOMPARE(control<QLineEdit>(d, "Textxejex")->text(), QString("30"));
    QCOMPARE(control<QLineEdit>(d, "Textyejex")->text(), QString("-20"));
    control<QPushButton>(d, "Baceptar")->click();
    QVERIFY(!d->isVisible());
    QCOMPARE(int(escena().modo), int(Modo::seleccionar));
    QCOMPARE(QString::fromStdString(form1->nucleo().registro().lineas().back()),
             QString("mover 30,-20,0"));
  }

  // Typed fields: the axis along the drawing plane's normal unless typed otherwise, the
  // angle, the factor; and their refusals keep the dialog open.
  void camposdelosdialogos() {
    orden("seleccionar todo");
    auto* rotar = form1->Formrotar;
    form1->Rotar1->trigger();
    QCOMPARE(control<QLineEdit>(rotar, "Textzejex")->text(), QString("-1"));
    control<QCheckBox>(rotar, "ChBpantor")->click();
    for (const char* n : {"Textxorigen", "Textyorigen", "Textzorigen"})
      control<QLineEdit>(rotar, n)->setText("0");
    control<QLineEdit>(rotar, "Textangulo")->setText("");
    control<QPushButton>(rotar, "Baceptar")->click();
    QCOMPARE(dialogos.mensajes.last().first, QString("Falta llenar algún campo"));
    QVERIFY(rotar->isVisible());
    control<QLineEdit>(rotar, "Textangulo")->setText("-90");
    control<QPushButton>(rotar, "Baceptar")->click();
    QVERIFY(!rotar->isVisible());
    QCOMPARE(QString::fromStdString(form1->nucleo().registro().lineas().back()),
             QString("rotar 0,0,0 0,0,-1 -90"));

    auto* escalar = form1->Formescalar;
    form1->Escalar1->trigger();
    control<QCheckBox>(escalar, "ChBpantor")->click();
    for (const char* n : {"Textxorigen", "Textyorigen", "Textzorigen"})
      control<QLineEdit>(escalar, n)->setText("1");
    control<QLineEdit>(escalar, "Textfactor")->setText("0");
    control<QPushButton>(escalar, "Baceptar")->click();
    QCOMPARE(dialogos.mensajes.last(),
             (QPair<QString, QString>{"El factor no puede ser cero", "Factor inválido"}));
    QVERIFY(escalar->isVisible());
    control<QPushButton>(escalar, "Bcancelar")->click();

    // "Reflejar" offers the drawing plane: its origin and a unit along each of its axes
    // (the start plane's normal is −z, so its X axis runs along −x).
    auto* reflejar = form1->Formreflejar;
    form1->Reflejar1->trigger();
    QCOMPARE(control<QLineEdit>(reflejar, "Textxejex")->text(), QString("-1"));
    QCOMPARE(control<QLineEdit>(reflejar, "Textyejey")->text(), QString("1"));
    control<QPushButton>(reflejar, "Baceptar")->click();
    QVERIFY(!reflejar->isVisible());
    QCOMPARE(QString::fromStdString(form1->nucleo().registro().lineas().back()).left(9),
             QString("reflejar "));
  }
};

QTEST_MAIN(PruebaEdicion)
#include "edicion_test.moc"
