// What a desktop program is expected to do: undo and redo from the menu and the keyboard,
// no work lost on leaving, files from the command line and from a drop, the chosen file
// type, and the picture exported.
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "app/UQel.h"
#include "app/arranque.h"
#include "app/dialogosprueba.h"
#include "app/principal.h"

using namespace vorlan;

class PruebaEscritorio : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form1;
  prueba::DialogosPrueba dialogos;
  QTemporaryDir carpeta;

  template <typename W = QWidget>
  W* control(const char* nombre) {
    return prueba::buscar<W>(form1.get(), nombre);
  }
  const Modelo& modelo() { return form1->nucleo().escena.modelo; }
  void linea() { QTest::mouseClick(control("Botonlinea"), Qt::LeftButton); }
  // A face typed point by point into "Cara", closed by an empty line.
  void cara(std::initializer_list<const char*> puntos) {
    QTest::mouseClick(control("Botoncara"), Qt::LeftButton);
    for (const char* p : puntos) {
      control<QLineEdit>("Editcara")->setText(p);
      QTest::keyClick(control("Editcara"), Qt::Key_Return);
    }
    QTest::keyClick(control("Editcara"), Qt::Key_Return);
  }
  // `accion` answered through the real file dialog, which `mirar` sees first: the file type
  // `tipo` and the bare name `nombre` in the test's folder.
  void conelegido(QAction* accion, int tipo, const QString& nombre,
                  const std::function<void(QFileDialog&)>& mirar = {}) {
    DialogosQt reales(form1.get());
    form1->fijardialogos(reales);
    QTimer espera;
    connect(&espera, &QTimer::timeout, this, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d || !d->isVisible()) continue;
        espera.stop();
        if (mirar) mirar(*d);
        d->setDirectory(carpeta.path());
        d->selectNameFilter(d->nameFilters()[tipo]);
        d->findChild<QLineEdit*>("fileNameEdit")->setText(nombre);
        QMetaObject::invokeMethod(d, "accept");
      }
    });
    espera.start(10);
    accion->trigger();
    form1->fijardialogos(dialogos);
  }
  QString escribir(const QString& nombre, const QByteArray& contenido) {
    QFile f(carpeta.filePath(nombre));
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(nombre));
    f.write(contenido);
    return f.fileName();
  }

 private slots:
  void init() {
    dialogos = {};
    form1 = prueba::arrancar(dialogos);
    QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
  }
  void cleanup() { form1.reset(); }

  void deshaceryrehacer() {
    QVERIFY(!form1->Deshacer1->isEnabled() && !form1->Rehacer1->isEnabled());
    linea();
    control<QLineEdit>("Edit1")->setText("0");
    linea();
    QVERIFY(form1->Deshacer1->isEnabled() && !form1->Rehacer1->isEnabled());
    QTest::keyClick(form1.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(modelo().lineas().cuenta(), 2u);
    QVERIFY(form1->Rehacer1->isEnabled());
    QTest::keyClick(form1.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(modelo().lineas().cuenta(), 0u);
    QVERIFY(!form1->Deshacer1->isEnabled());
    QTest::keyClick(form1.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(modelo().lineas().cuenta(), 2u);
    QTest::keyClick(form1.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(modelo().lineas().cuenta(), 4u);
    QVERIFY(!form1->Rehacer1->isEnabled());
  }

  void cerrarconcambios_data() {
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<QString>("guardaren");
    QTest::addColumn<bool>("cierra");
    QTest::newRow("cancelar") << int(Respuesta::cancelar) << QString() << false;
    QTest::newRow("si, y el guardado falla") << int(Respuesta::si) << "no/hay/tal.O3D" << false;
    QTest::newRow("si") << int(Respuesta::si) << "guardado.O3D" << true;
    QTest::newRow("no") << int(Respuesta::no) << QString() << true;
  }
  void cerrarconcambios() {
    QFETCH(int, respuesta);
    QFETCH(QString, guardaren);
    QFETCH(bool, cierra);
    QFile::remove(carpeta.filePath("guardado.O3D"));
    dialogos.contestacion = Respuesta(respuesta);
    if (!guardaren.isEmpty()) dialogos.respuesta = carpeta.filePath(guardaren);
    linea();
    form1->Salir1->trigger();
    QCOMPARE(dialogos.preguntas,
             (QList<QPair<QString, QString>>{{"¿Guardar los cambios del modelo?", "Vorlan"}}));
    QCOMPARE(form1->isVisible(), !cierra);
    QCOMPARE(QFile::exists(carpeta.filePath("guardado.O3D")), guardaren == "guardado.O3D");
    // The close box asks the same; without changes nothing is asked.
    if (!cierra) {
      form1->close();
      QCOMPARE(dialogos.preguntas.size(), 2);
    }
    dialogos.contestacion = Respuesta::no;
    form1->Nuevo1->trigger();
    dialogos.preguntas.clear();
    dialogos.contestacion = Respuesta::cancelar;
    form1->show();
    form1->close();
    QVERIFY(dialogos.preguntas.isEmpty());
    QVERIFY(!form1->isVisible());
  }

  void abrirdesdefueraysoltando() {
    const QString obj = escribir("tri.obj", "v 0 0 0\nv 10 0 0\nv 0 10 0\nf 1 2 3\n");
    form1->abrirarchivo(obj);
    QCOMPARE(modelo().numcaras(), 1u);
    QCOMPARE(QString::fromStdString(form1->nucleo().escena.archivo), obj);
    // A refusal shows the usual message, and the model stays.
    form1->abrirarchivo(carpeta.filePath("no-existe.O3D"));
    QCOMPARE(
        dialogos.mensajes,
        (QList<QPair<QString, QString>>{{"No se puede abrir el archivo", "Error en archivo"}}));
    QCOMPARE(modelo().numcaras(), 1u);

    const QString o3d = escribir("vacio.O3D", QByteArray(6, '\0'));
    QMimeData datos;
    datos.setUrls({QUrl::fromLocalFile(o3d)});
    QDragEnterEvent entra(QPoint(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, {});
    QApplication::sendEvent(form1.get(), &entra);
    QVERIFY(entra.isAccepted());
    QDropEvent suelta(QPointF(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, {});
    QApplication::sendEvent(form1.get(), &suelta);
    QCOMPARE(modelo().numcaras(), 0u);
    QCOMPARE(QString::fromStdString(form1->nucleo().escena.archivo), o3d);
    // Two files, or none that is local, are not taken.
    QMimeData otros;
    otros.setUrls({QUrl::fromLocalFile(o3d), QUrl::fromLocalFile(obj)});
    QDragEnterEvent dos(QPoint(10, 10), Qt::CopyAction, &otros, Qt::LeftButton, {});
    QApplication::sendEvent(form1.get(), &dos);
    QVERIFY(!dos.isAccepted());
  }

  // The real save dialog: picking "Objetos 3D de java(*.obj)" and typing a bare name saves
  // OBJ text under that name with ".obj".
  void tipodearchivoelegido() {
    // A face, not a line: OBJ keeps it, so no warning box waits for an answer.
    cara({"0,0,0", "10,0,0", "0,10,0"});
    conelegido(form1->GuardarComo1, 1, "modelo");
    QVERIFY(QFile::exists(carpeta.filePath("modelo.obj")));
    QCOMPARE(QString::fromStdString(form1->nucleo().escena.archivo),
             carpeta.filePath("modelo.obj"));
  }

  void exportarimagen() {
    linea();
    dialogos.respuesta = carpeta.filePath("vista");
    form1->Exportarimagen1->trigger();
    QCOMPARE(dialogos.filtros,
             QStringList{"Imagen PNG (*.png)|*.png|Imagen SVG (*.svg)|*.svg|Documento PDF "
                         "(*.pdf)|*.pdf|SVG, solo aristas visibles (*.svg)|*.svg"});
    const QImage imagen(carpeta.filePath("vista.png"));
    QCOMPARE(imagen.size(), QSize(300, 349));
    QCOMPARE(imagen.convertToFormat(QImage::Format_RGB32),
             comoqimage(form1->imagenmapa()).convertToFormat(QImage::Format_RGB32));
    dialogos.respuesta = carpeta.filePath("no/hay/tal.png");
    form1->Exportarimagen1->trigger();
    QCOMPARE(
        dialogos.mensajes,
        (QList<QPair<QString, QString>>{{"No se puede guardar el archivo", "Error en archivo"}}));
  }

  // The real dialog, under its own caption: a bare name with the PDF type, and with the
  // visible edges, which are lines without fills. The face turns towards the viewer.
  void exportarimagenenpdfysoloaristas() {
    cara({"0,0,0", "0,100,0", "100,0,0"});
    for (const auto& [tipo, nombre] : {std::pair{2, QString("vista")}, {3, QString("aristas")}})
      conelegido(form1->Exportarimagen1, tipo, nombre, [](QFileDialog& d) {
        QCOMPARE(d.windowTitle(), QString("Exportar imagen"));
        QCOMPARE(d.nameFilters().size(), 4);
      });
    QFile pdf(carpeta.filePath("vista.pdf")), svg(carpeta.filePath("aristas.svg"));
    QVERIFY(pdf.open(QIODevice::ReadOnly) && svg.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF"));
    const QByteArray aristas = svg.readAll();
    QVERIFY(aristas.contains("<polyline"));
    QVERIFY(!aristas.contains("fill=\"#"));
  }
};

QTEST_MAIN(PruebaEscritorio)
#include "escritorio_test.moc"
