// A large model opened in the window: the window answers meanwhile, shows the progress and
// the model read, and "Cancelar" or Esc stop the open with the model as it was.
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <fstream>
#include <numbers>

#include "app/UQel.h"
#include "app/arranque.h"
#include "app/dialogosprueba.h"
#include "escena/guion.h"

using namespace vorlan;

class PruebaApertura : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form1;
  prueba::DialogosPrueba dialogos;
  QTemporaryDir carpeta;
  QString grande;

  const Escena& escena() { return form1->nucleo().escena; }
  // Pixels of the main view's picture as last shown.
  std::vector<Color> pixeles() {
    std::vector<Color> r;
    const Raster& m = form1->imagenmapa();
    for (int y = 0; y < m.tamano().alto; ++y)
      for (int x = 0; x < m.tamano().ancho; ++x) r.push_back(m.color(x, y));
    return r;
  }
  // Opened as a drop or a recent file opens it, the model holding one face.
  void empezar() {
    form1->abrirarchivo(grande);
    QVERIFY(form1->abriendo());
  }

 private slots:
  // A torus of 300,000 triangles, whose tree takes a while.
  void initTestCase() {
    grande = carpeta.filePath("toro.obj");
    std::ofstream f(grande.toStdString());
    const int filas = 300, columnas = 500;
    for (int i = 0; i < filas; ++i)
      for (int j = 0; j < columnas; ++j) {
        const double a = 2 * std::numbers::pi * i / filas, b = 2 * std::numbers::pi * j / columnas;
        const double r = 100 + 35 * std::cos(b);
        f << "v " << r * std::cos(a) << ' ' << 35 * std::sin(b) << ' ' << r * std::sin(a) << '\n';
      }
    auto v = [&](int i, int j) { return (i % filas) * columnas + j % columnas + 1; };
    for (int i = 0; i < filas; ++i)
      for (int j = 0; j < columnas; ++j)
        f << "f " << v(i, j) << ' ' << v(i + 1, j + 1) << ' ' << v(i + 1, j) << "\nf " << v(i, j)
          << ' ' << v(i, j + 1) << ' ' << v(i + 1, j + 1) << '\n';
  }
  void init() {
    dialogos = {};
    form1 = prueba::arrancar(dialogos);
    form1->fijarpronto(std::chrono::milliseconds(0));  // every open goes on in the background
    QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
    QVERIFY(form1->nucleo()
                .atender(*std::get<std::optional<Orden>>(leerlinea("cara 0,0,0 9,0,0 0,9,0")))
                .hizo());
    form1->nucleo().escena.modificado = false;  // nothing to ask about before opening
  }
  void cleanup() { form1.reset(); }

  void seabreenfondo() {
    empezar();
    QVERIFY(form1->Progreso->isVisible());
    QVERIFY(form1->Cancelarapertura->isVisible());
    QVERIFY(!form1->Image1->isEnabled());
    QVERIFY(!form1->menuBar()->isEnabled());
    QVERIFY(form1->findChild<QLabel*>("Panel0")->text().startsWith("Abriendo "));
    QCOMPARE(escena().modelo.numcaras(), 1u);  // the model stays until the open is done
    QTRY_VERIFY_WITH_TIMEOUT(!form1->abriendo(), 60000);
    QCOMPARE(escena().modelo.numcaras(), 300'000u);
    QVERIFY(!form1->Progreso->isVisible());
    QVERIFY(form1->Image1->isEnabled());
    QCOMPARE(QString::fromStdString(form1->nucleo().registro().lineas().front()),
             "abrir " + grande);
    QVERIFY(dialogos.mensajes.isEmpty());
  }

  // The model read shows by depth before its tree is done; "Cancelar" then takes it away.
  void cancelar() {
    const std::vector<Color> antes = pixeles();
    empezar();
    QTRY_VERIFY_WITH_TIMEOUT(!form1->abriendo() || pixeles() != antes, 60000);
    if (!form1->abriendo()) QSKIP("the tree was done before the open could be cancelled");
    form1->Cancelarapertura->click();
    QVERIFY(!form1->abriendo());
    QCOMPARE(escena().modelo.numcaras(), 1u);
    QCOMPARE(pixeles(), antes);
    QVERIFY(form1->Image1->isEnabled());
    QVERIFY(!form1->Progreso->isVisible());
    QVERIFY(form1->nucleo().registro().lineas().back().starts_with("cara "));
  }

  // A file refused in the background gives its message once the open ends.
  void unrechazoenfondo() {
    form1->abrirarchivo(carpeta.filePath("no-existe.obj"));
    QTRY_VERIFY(!form1->abriendo());
    QCOMPARE(
        dialogos.mensajes,
        (QList<QPair<QString, QString>>{{"No se puede abrir el archivo", "Error en archivo"}}));
    QCOMPARE(escena().modelo.numcaras(), 1u);
    QVERIFY(form1->Image1->isEnabled());
  }

  void escapeparalaapertura() {
    empezar();
    QTest::keyClick(form1.get(), Qt::Key_Escape);
    QVERIFY(!form1->abriendo());
    QCOMPARE(escena().modelo.numcaras(), 1u);
    QVERIFY(escena().archivo.empty());
  }
};

QTEST_MAIN(PruebaApertura)
#include "apertura_test.moc"
