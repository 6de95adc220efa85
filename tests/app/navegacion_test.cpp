// Zoom, pan and framing from the main window: the wheel, the menu "Ver" and its shortcuts,
// and the middle button.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "app/UQel.h"
#include "app/arranque.h"
#include "app/dialogosprueba.h"
#include "app/principal.h"

using namespace vorlan;

class PruebaNavegacion : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form1;
  prueba::DialogosPrueba dialogos;

  Escena& escena() { return form1->nucleo().escena; }
  Vista& vista() { return escena().vista; }
  QColor pixel(int x, int y) {
    const Color c = form1->Image1->lienzo().color(x, y);
    return QColor(c.r, c.g, c.b);
  }
  // "Linea" from (x1, y1, 0) to (x2, y2, 0); at the start view world (x, y) shows at
  // pixel (x + 150, y + 174).
  void linea(double x1, double y1, double x2, double y2) {
    const double v[] = {x1, y1, 0, x2, y2, 0};
    for (size_t i = 0; i < 6; ++i)
      form1->Edits[i]->setText(QString::number(v[i]).replace('.', escena().separador));
    QTest::mouseClick(form1->Botonlinea, Qt::LeftButton);
  }
  // Where vertex k of the model shows now.
  Pixel dondevertice(uint32_t k) {
    const ListaReales& pv = vista().puntosvista;
    return apantalla(vista(), pv[3 * k], pv[3 * k + 1]);
  }
  void rueda(QPoint p, int angulo) {
    QWheelEvent e(p, form1->Image1->mapToGlobal(p), {}, {0, angulo}, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(form1->Image1, &e);
  }
  // A key pressed wherever the focus is, as the user types it.
  void atajo(Qt::Key tecla) {
    QTest::keyClick(QApplication::focusWidget(), tecla, Qt::ControlModifier);
  }

 private slots:
  void init() {
    form1 = prueba::arrancar(dialogos);
    form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1.get()));
  }
  void cleanup() { form1.reset(); }

  // A notch zooms by 1.25 about the cursor: the vertex under it keeps its pixel while the
  // others move away from it; the notch back undoes it. A touchpad's small steps add up.
  void rueda() {
    linea(50.5, -73.5, 0, 0);  // the first end in the middle of pixel (200, 100)
    const QPoint cursor(200, 100);
    rueda(cursor, 120);
    QCOMPARE(vista().escala, 1.25);
    QCOMPARE(dondevertice(0), (Pixel{200, 100}));
    QCOMPARE(pixel(200, 100), QColor(Qt::black));
    QCOMPARE(dondevertice(1), (Pixel{137, 192}));  // (150, 174) pushed 1.25 times as far
    rueda(cursor, -120);
    QCOMPARE(vista().escala, 1.0);
    QCOMPARE(dondevertice(0), (Pixel{200, 100}));
    // The translation comes back but for the rounding of a float.
    QVERIFY(std::abs(vista().centrox) < 1e-5f && std::abs(vista().centroy) < 1e-5f);
    rueda(cursor, 60);
    QCOMPARE(vista().escala, 1.0);
    rueda(cursor, 60);
    QCOMPARE(vista().escala, 1.25);
    QCOMPARE(dondevertice(0), (Pixel{200, 100}));
  }

  // The shortcuts work with the focus in a text box, as it is at start-up.
  void atajos() {
    linea(-40, -40, 60, 20);
    form1->Edits[0]->setFocus();
    atajo(Qt::Key_Plus);
    QCOMPARE(vista().escala, 1.25);
    QCOMPARE(dondevertice(1), (Pixel{225, 199}));  // about the middle of the view
    atajo(Qt::Key_Minus);
    atajo(Qt::Key_Minus);
    QCOMPARE(vista().escala, 0.8);
    atajo(Qt::Key_E);
    // The box (−40, −40)-(60, 20) is centred and its width, 100, fills 90 % of the 300
    // pixels of the view's smaller side.
    QCOMPARE(vista().pivote, (Punto3{10, -10, 0}));
    QCOMPARE(vista().escala, 2.7);
    QCOMPARE(dondevertice(0), (Pixel{15, 93}));
    QCOMPARE(dondevertice(1), (Pixel{285, 255}));
    QCOMPARE(form1->Image1->lienzo().tamano(), (Tamano{300, 349}));
    atajo(Qt::Key_0);
    QCOMPARE(vista().escala, 1.0);
    QCOMPARE(vista().pivote, (Punto3{}));
    QCOMPARE(vista().matrizvista.m[14], 300.0f);
    QCOMPARE(dondevertice(0), (Pixel{110, 134}));
  }

  void menuver() {
    const QStringList textos{"&Acercar", "A&lejar", "&Tamaño real", "&Encuadrar"};
    const QStringList atajos{"Ctrl++", "Ctrl+-", "Ctrl+0", "Ctrl+E"};
    QList<QAction*> acciones{form1->Acercar1, form1->Alejar1, form1->Tamanoreal1,
                             form1->Encuadrar1};
    for (qsizetype i = 0; i < acciones.size(); ++i) {
      QCOMPARE(acciones[i]->text(), textos[i]);
      QCOMPARE(acciones[i]->shortcut().toString(), atajos[i]);
    }
    auto* ver = form1->menuBar()->findChild<QMenu*>("Ver1");
    QVERIFY(ver);
    QCOMPARE(ver->actions(), acciones);
  }

  // "Encuadrar" on an empty model leaves the view as it is.
  void encuadrarvacio() {
    form1->Acercar1->trigger();
    form1->Encuadrar1->trigger();
    QCOMPARE(vista().escala, 1.25);
    QCOMPARE(vista().pivote, (Punto3{}));
  }

  // The middle button drags the picture in every mode: the polygon being outlined stays
  // open and the rotation modes do not turn.
  void arrastremedio_data() {
    QTest::addColumn<QString>("herramienta");
    QTest::newRow("extruir") << "TBextruir";
    QTest::newRow("rotar") << "TBrotarxy";
  }
  void arrastremedio() {
    QFETCH(QString, herramienta);
    linea(-40, -40, 60, 20);
    form1->Acercar1->trigger();
    form1->findChild<QToolButton*>(herramienta)->click();
    const Matriz antes = vista().matrizvista;
    for (QPoint p : {QPoint(100, 100), QPoint(140, 100)})
      QTest::mouseClick(form1->Image1, Qt::LeftButton, {}, p);
    const uint32_t clics = escena().raton.numclics;
    QTest::mousePress(form1->Image1, Qt::MiddleButton, {}, QPoint(120, 120));
    QTest::mouseMove(form1->Image1, QPoint(130, 125));
    QTest::mouseMove(form1->Image1, QPoint(150, 140));
    QTest::mouseRelease(form1->Image1, Qt::MiddleButton, {}, QPoint(150, 140));
    // 30 and 20 pixels at 1.25 pixels a unit.
    QCOMPARE(vista().centrox, 24.0f);
    QCOMPARE(vista().centroy, 16.0f);
    QCOMPARE(dondevertice(0), (Pixel{130, 144}));  // (100, 124) moved by (30, 20)
    QCOMPARE(pixel(130, 144), QColor(Qt::black));
    QCOMPARE(escena().raton.numclics, clics);
    for (int i = 0; i < 9; ++i) QCOMPARE(vista().matrizvista.m[size_t(i)], antes.m[size_t(i)]);
    // Moves after the release no longer pan.
    QTest::mouseMove(form1->Image1, QPoint(10, 10));
    QCOMPARE(vista().centrox, 24.0f);
  }
};

QTEST_MAIN(PruebaNavegacion)
#include "navegacion_test.moc"
