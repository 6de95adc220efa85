// The solid operations in the window: straight on the two solids selected, or through their
// dialog with both solids picked on the main view; and the "Medir" tool's readout.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/UQel.h"
#include "app/Uoperacion.h"
#include "app/arranque.h"
#include "app/dialogosprueba.h"
#include "escena/guion.h"
#include "tools/medidas.h"

using namespace vorlan;

class PruebaOperaciones : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form1;
  prueba::DialogosPrueba dialogos;

  template <typename W = QWidget>
  W* control(QObject* dentro, const char* nombre) {
    return prueba::buscar<W>(dentro, nombre);
  }
  Escena& escena() { return form1->nucleo().escena; }
  void orden(const char* linea) {
    QVERIFY(form1->nucleo().atender(*std::get<std::optional<Orden>>(leerlinea(linea))).hizo());
  }
  Medidas medidas() { return medidasde(escena().modelo, escena().modelo.carasvivas()); }
  QString ultima() {
    return QString::fromStdString(form1->nucleo().registro().lineas().back());
  }

 private slots:
  // A box of 40 (faces 1 to 6) and a cylinder standing through it (faces 7 on), under the
  // start view: the point (x, y, 0) shows at pixel (150 + x, 174 + y), the box's corner
  // at (0, 0, 0) at (150, 174) and the cylinder's axis at (170, 194).
  void init() {
    dialogos = {};
    form1 = prueba::arrancar(dialogos);
    QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
    orden("extruir 40 0,0,0 40,0,0 40,40,0 0,40,0");
    orden("cilindro 20,20,10 10 60");
    QCOMPARE(medidas().solidos, 2u);
  }
  void cleanup() { form1.reset(); }

  void conlaseleccion() {
    orden("seleccionar todo");
    form1->Unir1->trigger();
    QVERIFY(!form1->Formoperacion->isVisible());
    QCOMPARE(ultima(), QString("unir 1 7"));
    QCOMPARE(medidas().solidos, 1u);
    QVERIFY(control<QLabel>(form1.get(), "Panel1")->text().contains("Volumen"));
    form1->Deshacer1->trigger();
    QCOMPARE(medidas().solidos, 2u);
  }

  void conpicks() {
    form1->Restar1->trigger();
    auto* d = form1->Formoperacion;
    QVERIFY(d->isVisible());
    QCOMPARE(d->windowTitle(), QString("Restar"));
    QCOMPARE(int(escena().modo), int(Modo::solidos));
    QCOMPARE(d->Labelpregunta->text(), QString("¿Primer sólido?"));
    QTest::mouseClick(form1->Image1, Qt::LeftButton, {}, {155, 179});
    const int primero = d->Textprimero->text().toInt();
    QVERIFY(primero >= 1 && primero <= 6);
    QCOMPARE(d->Labelpregunta->text(), QString("¿Segundo sólido?"));
    QTest::mouseClick(form1->Image1, Qt::LeftButton, {}, {170, 194});
    QVERIFY(d->Textsegundo->text().toInt() >= 7);
    QCOMPARE(d->Labelpregunta->text(), QString("¿Primer sólido?"));
    d->Baceptar->click();
    QVERIFY(!d->isVisible());
    QCOMPARE(int(escena().modo), int(Modo::rotarlibre));
    QVERIFY(ultima().startsWith(QString("restar %1 ").arg(primero)));
    QCOMPARE(medidas().solidos, 1u);
  }

  // A refusal keeps the dialog open with what was typed.
  void rechazos() {
    form1->Intersecar1->trigger();
    auto* d = form1->Formoperacion;
    d->Textprimero->setText("1");
    d->Baceptar->click();
    QCOMPARE(dialogos.mensajes.last(),
             (QPair<QString, QString>{"Falta llenar algún campo", "Campos vacios"}));
    d->Textsegundo->setText("2");
    d->Baceptar->click();
    QCOMPARE(dialogos.mensajes.last(),
             (QPair<QString, QString>{"Las dos caras son del mismo sólido", "Operación inválida"}));
    QVERIFY(d->isVisible());
    QCOMPARE(medidas().solidos, 2u);
    d->Bcancelar->click();
    QCOMPARE(int(escena().modo), int(Modo::rotarlibre));
  }

  // Two points picked, snapped to corners: their distance in the status bar.
  void medir() {
    control<QToolButton>(form1.get(), "TBmedir")->click();
    QCOMPARE(int(escena().modo), int(Modo::medir));
    QTest::mouseMove(form1->Image1, {151, 175});
    QTest::mouseClick(form1->Image1, Qt::LeftButton, {}, {151, 175});  // (0, 0, 0)
    QTest::mouseMove(form1->Image1, {189, 213});
    QTest::mouseClick(form1->Image1, Qt::LeftButton, {}, {189, 213});  // (40, 40, 0)
    QCOMPARE(control<QLabel>(form1.get(), "Panel0")->text(),
             QString("Distancia 56.5685    X 40.0000    Y 40.0000    Z 0.0000"));
  }
};

QTEST_MAIN(PruebaOperaciones)
#include "operaciones_test.moc"
