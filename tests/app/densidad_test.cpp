// The window on a screen of 200 %, 1920 × 1080 pixels (960 × 540 of the screen's): it opens
// wholly on it, its views are painted at the device's pixels exactly as vorlan-cli paints
// them at twice the size and scale, the mouse picks, snaps and turns by screen pixels, and
// what it records does not depend on the ratio.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "app/UQel.h"
#include "app/arranque.h"
#include "app/colocacion.h"
#include "app/dialogosprueba.h"
#include "escena/guion.h"
#include "qt/lienzoqimage.h"

using namespace vorlan;

class PruebaDensidad : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form1;
  prueba::DialogosPrueba dialogos;
  QTemporaryDir carpeta;

  Escena& escena() { return form1->nucleo().escena; }
  void mandar(const char* linea) {
    form1->nucleo().atender(*std::get<std::optional<Orden>>(leerlinea(linea)));
  }
  // A screen pixel of the main view counted from its middle.
  QPoint enmedio(int x, int y) {
    return QPoint(form1->Image1->width() / 2 + x, form1->Image1->height() / 2 + y);
  }
  QString ultimalinea() {
    const QStringList lineas =
        QString::fromStdString(form1->nucleo().registro().texto()).split('\n', Qt::SkipEmptyParts);
    return lineas.isEmpty() ? QString() : lineas.last();
  }
  QRect englobal(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

 private slots:
  void init() {
    dialogos = {};
    form1 = prueba::arrancar(dialogos);
    QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
    QCOMPARE(form1->devicePixelRatioF(), 2.0);
  }
  void cleanup() { form1.reset(); }

  // The whole window, its lowest controls and status bar included, lies on the screen.
  void primerlugar() {
    const QRect pantalla = form1->screen()->availableGeometry();
    QCOMPARE(pantalla, QRect(0, 0, 960, 540));
    QVERIFY(pantalla.contains(form1->frameGeometry()));
    for (const char* nombre : {"Image1", "Image2", "Botonvision", "Edit8", "StatusBar1"})
      QVERIFY2(pantalla.contains(englobal(prueba::buscar<QWidget>(form1.get(), nombre))), nombre);
  }

  // Where a window goes: inside the area, smaller only where it must and never below its
  // least; a dialog beside the main window where there is room, else where it covers
  // least of the view.
  void colocacion_data() {
    QTest::addColumn<QRect>("ventana");
    QTest::addColumn<QRect>("disponible");
    QTest::addColumn<QRect>("esperada");
    QTest::newRow("cabe") << QRect(253, 108, 654, 513) << QRect(0, 0, 1920, 1040)
                          << QRect(253, 108, 654, 513);
    QTest::newRow("200 % en 1920 x 1080")
        << QRect(253, 108, 654, 513) << QRect(0, 0, 960, 540) << QRect(253, 1, 654, 513);
    QTest::newRow("150 % en 1366 x 768")
        << QRect(253, 108, 654, 513) << QRect(0, 0, 911, 512) << QRect(253, 0, 654, 486);
    QTest::newRow("segunda pantalla")
        << QRect(253, 108, 654, 513) << QRect(1920, 30, 800, 570) << QRect(1920, 61, 654, 513);
    QTest::newRow("mas pequena que lo menos")
        << QRect(253, 108, 654, 513) << QRect(0, 0, 600, 200) << QRect(0, 0, 654, 300);
  }
  void colocacion() {
    QFETCH(QRect, ventana);
    QFETCH(QRect, disponible);
    QFETCH(QRect, esperada);
    QCOMPARE(dentrode(ventana, QMargins(2, 24, 2, 2), disponible, QSize(654, 300)), esperada);
  }
  void junto_data() {
    QTest::addColumn<QRect>("principal");
    QTest::addColumn<QRect>("disponible");
    QTest::addColumn<QPoint>("esperado");
    const QRect pantalla(0, 0, 1920, 1080);
    QTest::newRow("a la derecha") << QRect(253, 108, 660, 540) << pantalla << QPoint(913, 108);
    QTest::newRow("a la izquierda") << QRect(1200, 100, 660, 540) << pantalla << QPoint(770, 100);
    QTest::newRow("debajo") << QRect(0, 100, 1900, 500) << pantalla << QPoint(0, 600);
    // Without room beside, over the section view rather than the menus or the tools.
    QTest::newRow("sobre la seccion")
        << QRect(253, 0, 660, 540) << QRect(0, 0, 960, 540) << QPoint(159, 60);
  }
  void junto() {
    QFETCH(QRect, principal);
    QFETCH(QRect, disponible);
    QFETCH(QPoint, esperado);
    // As the window lays them out: the section view on the left, the main view on the right.
    const QPoint esquina = principal.topLeft();
    const Vecina vecina{principal, QRect(esquina + QPoint(345, 60), QSize(300, 350)),
                        QRect(esquina + QPoint(9, 60), QSize(327, 350))};
    QCOMPARE(juntoa(vecina, QSize(430, 170), disponible), esperado);
  }

  // The tool dialogs open on the screen, off the main view, even with no room beside.
  void dialogosfueradelavista_data() { prueba::filasdedialogos(); }
  void dialogosfueradelavista() {
    QFETCH(QString, accion);
    QFETCH(QString, dialogo);
    prueba::buscar<QAction>(form1.get(), accion)->trigger();
    auto* d = prueba::buscar<QDialog>(form1.get(), dialogo);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QVERIFY(!d->frameGeometry().intersects(englobal(form1->Image1)));
    QVERIFY(form1->screen()->availableGeometry().contains(d->frameGeometry()));
    // Nor over the menus, the tool bar or the controls below the views.
    for (const char* nombre : {"ToolBar1", "ChBligar", "Botonvision"})
      QVERIFY2(
          !d->frameGeometry().intersects(englobal(prueba::buscar<QWidget>(form1.get(), nombre))),
          nombre);
    QVERIFY(!d->frameGeometry().intersects(englobal(form1->menuBar())));
  }

  // The main view's picture is vorlan-cli's at twice the size and twice the scale, pixel
  // for pixel, and so is the section view's.
  void imagen_data() {
    QTest::addColumn<QString>("vector");
    QTest::addColumn<QString>("escala");
    QTest::addColumn<QStringList>("opciones");
    QTest::newRow("de frente") << "0,0,1"
                               << "1" << QStringList();
    QTest::newRow("sombreada") << "1,-0.25,1"
                               << "1.75" << QStringList{"--sombrear"};
    QTest::newRow("con el cubo") << "-1,0.5,0.75"
                                 << "1.25" << QStringList{"--cubo"};
    QTest::newRow("lejos") << "0.2,1,0.3"
                           << "0.3" << QStringList{"--sombrear", "--cubo"};
  }
  void imagen() {
    QFETCH(QString, vector);
    QFETCH(QString, escala);
    QFETCH(QStringList, opciones);
    const QString casa = QFINDTESTDATA("../../ejemplos/casa.obj");
    // The window paints on the system's button face, vorlan-cli on its own light grey.
    escena().colorfondo = Color{240, 240, 240};
    mandar(("abrir " + casa).toUtf8());
    mandar(opciones.contains("--sombrear") ? "sombrear si" : "sombrear no");
    mandar(("vector " + vector).toUtf8());
    if (opciones.contains("--cubo")) mandar("cubo si");
    mandar(("escala " + escala).toUtf8());
    mandar("cortar");
    const Tamano t = form1->Image1->tamanopixeles();
    QCOMPARE(t.ancho, 2 * form1->Image1->width());
    QCOMPARE(t.alto, 2 * form1->Image1->height());
    const Tamano c = form1->Image2->tamanopixeles();
    const QString png = carpeta.filePath("vista.png"), corte = carpeta.filePath("corte.png");
    QProcess cli;
    cli.start(VORLAN_CLI, QStringList{"render", casa, png, "--vector", vector, "--tamano",
                                      QString("%1x%2").arg(t.ancho).arg(t.alto), "--escala",
                                      QString::number(2 * escala.toDouble()), "--corte", corte,
                                      "--tamano-corte", QString("%1x%2").arg(c.ancho).arg(c.alto)} +
                              opciones);
    QVERIFY(cli.waitForFinished());
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32),
             comoqimage(form1->imagenmapa()).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(QImage(corte).convertToFormat(QImage::Format_RGB32),
             comoqimage(form1->Image2->lienzo()).convertToFormat(QImage::Format_RGB32));
  }

  // The snapping window is 5 screen pixels each way, and a pick or a line's end off the
  // vertices is the point of the drawing plane under the screen pixel.
  void enganche_data() {
    QTest::addColumn<QPoint>("desde");  // screen pixels from vertex (-40, -40, 40)
    QTest::addColumn<bool>("engancha");
    QTest::newRow("encima") << QPoint(0, 0) << true;
    QTest::newRow("a 4") << QPoint(4, -4) << true;
    QTest::newRow("a 6") << QPoint(6, 0) << false;
    QTest::newRow("a 8 en y") << QPoint(0, 8) << false;
  }
  void enganche() {
    QFETCH(QPoint, desde);
    QFETCH(bool, engancha);
    QTest::mouseClick(form1->Botonlinea, Qt::LeftButton);
    form1->TBcilindro->trigger();
    const QPoint p = enmedio(-40, -40) + desde;
    QTest::mouseMove(form1->Image1, p);
    QCOMPARE(escena().raton.enganchado, engancha);
    QTest::mouseClick(form1->Image1, Qt::LeftButton, {}, p);
    auto* dialogo = prueba::buscar<QDialog>(form1.get(), "Formcilindro");
    auto* x = prueba::buscar<QLineEdit>(dialogo, "Textxorigen");
    auto* y = prueba::buscar<QLineEdit>(dialogo, "Textyorigen");
    // Off the vertex, the plane's point at the device pixel under the cursor, counted from
    // the picture's middle.
    const Tamano t = form1->Image1->tamanopixeles();
    const QPointF esperado =
        engancha ? QPointF(-40, -40)
                 : QPointF((2.0 * p.x() - t.ancho / 2) / 2, (2.0 * p.y() - t.alto / 2) / 2);
    QCOMPARE(QPointF(x->text().toDouble(), y->text().toDouble()), esperado);
  }

  // A drag turns as far a screen pixel as at 100 %, and the record counts screen pixels,
  // as do the wheel's and the middle button's.
  void gestos_data() {
    QTest::addColumn<QString>("gesto");
    QTest::addColumn<QPoint>("desde");
    QTest::addColumn<QPoint>("hasta");
    QTest::addColumn<QString>("registrado");
    QTest::newRow("rotar libre") << "TBrotarxy" << QPoint(-20, 10) << QPoint(10, -7)
                                 << "girar 10 -6 10 -7";
    QTest::newRow("rotar plano") << "TBrotarz" << QPoint(40, 30) << QPoint(25, 60)
                                 << "girar -5 10 25 60";
    QTest::newRow("rueda") << "rueda" << QPoint(50, -74) << QPoint(50, -74) << "rueda 1 50 -74";
    QTest::newRow("boton del medio")
        << "medio" << QPoint(0, 0) << QPoint(21, -13) << "desplazar 7 -4";
  }
  void gestos() {
    QFETCH(QString, gesto);
    QFETCH(QPoint, desde);
    QFETCH(QPoint, hasta);
    QFETCH(QString, registrado);
    QWidget* vista = form1->Image1;
    if (gesto == "rueda") {
      QWheelEvent e(enmedio(desde.x(), desde.y()), vista->mapToGlobal(enmedio(0, 0)), {}, {0, 120},
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(vista, &e);
      QCOMPARE(ultimalinea(), registrado);
      return;
    }
    const bool medio = gesto == "medio";
    if (!medio) prueba::buscar<QToolButton>(form1.get(), gesto)->click();
    const Qt::MouseButton boton = medio ? Qt::MiddleButton : Qt::LeftButton;
    Matriz esperada;
    identidad(esperada);
    const Modo modo = gesto == "TBrotarz" ? Modo::rotarplana : Modo::rotarlibre;
    QTest::mouseMove(vista, enmedio(desde.x(), desde.y()));
    QTest::mousePress(vista, boton, {}, enmedio(desde.x(), desde.y()));
    QPoint antes = desde;
    for (int paso = 1; paso <= 3; ++paso) {
      const QPoint p = desde + (hasta - desde) * paso / 3;
      QTest::mouseMove(vista, enmedio(p.x(), p.y()));
      const QPoint d = p - antes;
      if (!medio) pasogiro(esperada, modo, d.x(), d.y(), p.x(), p.y());
      antes = p;
    }
    QTest::mouseRelease(vista, boton, {}, enmedio(hasta.x(), hasta.y()));
    QCOMPARE(ultimalinea(), registrado);
    if (!medio)
      for (size_t i = 0; i < 12; ++i) QCOMPARE(escena().vista.matrizvista.m[i], esperada.m[i]);
  }
};

QTEST_MAIN(PruebaDensidad)
#include "densidad_test.moc"
