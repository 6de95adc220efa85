// What a desktop program is expected to do: its keys, undo and redo from the menu and the
// keyboard, a title that names the file, no work lost on leaving, files from the command
// line and from a drop, the file type chosen and the name typed, the picture exported, and
// its guide.
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWindow>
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

  // Answers the next file dialog that shows with `accion`.
  void alabrirdialogo(std::function<void(QFileDialog*)> accion) {
    auto* espera = new QTimer(this);
    connect(espera, &QTimer::timeout, this, [espera, accion] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d || !d->isVisible()) continue;
        espera->stop();
        espera->deleteLater();
        accion(d);
        return;
      }
    });
    espera->start(10);
  }
  void teclearcara() {
    QTest::mouseClick(control("Botoncara"), Qt::LeftButton);
    for (const char* p : {"0,0,0", "10,0,0", "0,10,0", ""}) {
      control<QLineEdit>("Editcara")->setText(p);
      QTest::keyClick(control("Editcara"), Qt::Key_Return);
    }
  }
  void enfocar(const QString& nombre) {
    form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1.get()));
    control(nombre.toLatin1())->setFocus();
  }

 private slots:
  void init() {
    dialogos = {};
    form1 = prueba::arrancar(dialogos);
    QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
  }
  void cleanup() { form1.reset(); }

  // Each key reaches its command, also from the text box that has the focus.
  void teclas_data() {
    QTest::addColumn<QKeySequence>("tecla");
    QTest::addColumn<QString>("accion");
    QTest::newRow("Ctrl+N") << QKeySequence("Ctrl+N") << "Nuevo1";
    QTest::newRow("Ctrl+O") << QKeySequence("Ctrl+O") << "Abrir1";
    QTest::newRow("Ctrl+S") << QKeySequence("Ctrl+S") << "Guardar1";
    QTest::newRow("Ctrl+Shift+S") << QKeySequence("Ctrl+Shift+S") << "GuardarComo1";
    QTest::newRow("Ctrl+Q") << QKeySequence("Ctrl+Q") << "Salir1";
    QTest::newRow("F1") << QKeySequence("F1") << "Guia1";
    QTest::newRow("Ctrl+Z") << QKeySequence("Ctrl+Z") << "Deshacer1";
    QTest::newRow("Ctrl+Y") << QKeySequence("Ctrl+Y") << "Rehacer1";
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence("Ctrl+Shift+Z") << "Rehacer1";
  }
  void teclas() {
    QFETCH(QKeySequence, tecla);
    QFETCH(QString, accion);
    // Something to undo and something to redo.
    linea();
    linea();
    form1->Deshacer1->trigger();
    QSignalSpy disparos(control<QAction>(accion.toLatin1()), &QAction::triggered);
    enfocar("Edit3");
    QTest::keySequence(QApplication::focusWidget(), tecla);
    QCOMPARE(disparos.count(), 1);
  }

  // A box with typing of its own undoes and redoes that first; then the keys go to the model.
  void deshacerloescrito() {
    linea();
    enfocar("Edit1");
    QTest::keyClicks(QApplication::focusWidget(), "5");
    const struct {
      const char* tecla;
      const char* texto;
      uint32_t lineas;
    } pasos[] = {
        {"Ctrl+Z", "-40", 2}, {"Ctrl+Z", "-40", 0}, {"Ctrl+Y", "-405", 0}, {"Ctrl+Y", "-405", 2}};
    for (const auto& p : pasos) {
      QTest::keySequence(QApplication::focusWidget(), QKeySequence(p.tecla));
      QCOMPARE(control<QLineEdit>("Edit1")->text(), QString(p.texto));
      QCOMPARE(modelo().lineas().cuenta(), p.lineas);
    }
  }

  // The title names the model's file, marked while it has changes not saved.
  void titulo_data() {
    QTest::addColumn<QStringList>("pasos");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("nuevo") << QStringList() << "Sin título — Vorlan";
    QTest::newRow("cambiado") << QStringList{"cara"} << "Sin título* — Vorlan";
    QTest::newRow("abierto") << QStringList{"abrir"} << "casa.obj — Vorlan";
    QTest::newRow("abierto y cambiado") << QStringList{"abrir", "cara"} << "casa.obj* — Vorlan";
    QTest::newRow("guardado") << QStringList{"abrir", "cara", "guardar"} << "casa.obj — Vorlan";
    QTest::newRow("deshecho lo guardado")
        << QStringList{"abrir", "cara", "guardar", "deshacer"} << "casa.obj* — Vorlan";
    QTest::newRow("vuelta a lo guardado")
        << QStringList{"abrir", "cara", "guardar", "cara", "deshacer"} << "casa.obj — Vorlan";
    QTest::newRow("rehecho") << QStringList{"abrir", "cara",     "guardar",
                                            "cara",  "deshacer", "rehacer"}
                             << "casa.obj* — Vorlan";
    QTest::newRow("nuevo tras abrir")
        << QStringList{"abrir", "cara", "nuevo"} << "Sin título — Vorlan";
    QTest::newRow("guardado como") << QStringList{"cara", "guardarcomo"} << "otra.O3D — Vorlan";
  }
  void titulo() {
    QFETCH(QStringList, pasos);
    QFETCH(QString, titulo);
    const QString casa = escribir("casa.obj", "v 0 0 1\nv 9 0 1\nv 0 9 1\nf 1 2 3\n");
    dialogos.respuesta = carpeta.filePath("otra.O3D");
    for (const QString& paso : pasos) {
      if (paso == "abrir") form1->abrirarchivo(casa);
      if (paso == "cara") teclearcara();
      if (paso == "guardar") form1->Guardar1->trigger();
      if (paso == "guardarcomo") form1->GuardarComo1->trigger();
      if (paso == "deshacer") form1->Deshacer1->trigger();
      if (paso == "rehacer") form1->Rehacer1->trigger();
      if (paso == "nuevo") form1->Nuevo1->trigger();
    }
    QCOMPARE(form1->windowHandle()->title(), titulo);
    QCOMPARE(form1->isWindowModified(), titulo.contains('*'));
    QVERIFY(dialogos.mensajes.isEmpty());
  }

  // Enter in a field presses the button it is typed for.
  void intro_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("boton");
    for (const char* c : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"})
      QTest::newRow(c) << c << "Botonlinea";
    for (const char* c : {"Editvisx", "Editvisy", "Editvisz"})
      QTest::newRow(c) << c << "Botonvision";
  }
  void intro() {
    QFETCH(QString, campo);
    QFETCH(QString, boton);
    control<QLineEdit>("Editvisx")->setText("1");
    control<QLineEdit>("Editvisz")->setText("0");
    QSignalSpy pulsado(control<QPushButton>(boton.toLatin1()), &QPushButton::clicked);
    enfocar(campo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(pulsado.count(), 1);
    if (boton == "Botonlinea")
      QCOMPARE(modelo().lineas().cuenta(), 2u);
    else
      QCOMPARE(form1->nucleo().escena.vista.matrizvista.m[8], 1.0f);
  }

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

  // The real open dialog: a name typed without an extension opens as it stands, a binary
  // O3D file, and takes ".O3D" only when no file of that name is there.
  void nombresinextension_data() {
    QTest::addColumn<QStringList>("hay");
    QTest::addColumn<QString>("abre");
    QTest::newRow("solo sin extension") << QStringList{"pieza"} << "pieza";
    QTest::newRow("solo con extension") << QStringList{"pieza.O3D"} << "pieza.O3D";
    QTest::newRow("los dos") << QStringList{"pieza", "pieza.O3D"} << "pieza";
  }
  void nombresinextension() {
    QFETCH(QStringList, hay);
    QFETCH(QString, abre);
    for (const QString& nombre : hay) escribir(nombre, QByteArray(6, '\0'));
    DialogosQt reales(form1.get());
    form1->fijardialogos(reales);
    alabrirdialogo([&](QFileDialog* d) {
      d->setDirectory(carpeta.path());
      d->findChild<QLineEdit*>("fileNameEdit")->setText("pieza");
      QMetaObject::invokeMethod(d, "accept");
    });
    form1->Abrir1->trigger();
    form1->fijardialogos(dialogos);
    QCOMPARE(QString::fromStdString(form1->nucleo().escena.archivo), carpeta.filePath(abre));
    for (const QString& nombre : hay) QFile::remove(carpeta.filePath(nombre));
  }

  // "Ayuda › Guía de Vorlan": the guide the program comes with, in a window on the screen.
  void guia() {
    form1->Guia1->trigger();
    auto* ventana = form1->findChild<QWidget*>("FormAyuda");
    QVERIFY(ventana && ventana->isVisible());
    QCOMPARE(ventana->windowTitle(), QString("Ayuda de Vorlan"));
    QVERIFY(ventana->screen()->availableGeometry().contains(ventana->frameGeometry()));
    const QString texto = prueba::buscar<QTextBrowser>(ventana, "Textoayuda")->toPlainText();
    for (const char* tema :
         {"Líneas y caras", "Dibujar con el ratón", "Extruir", "Cilindros y conos", "Girar",
          "Cortar", "Archivos", "Guardar guion", "Recuperar el trabajo", "Teclas", "Ctrl+Z", "F1",
          "Seleccionar y editar", "Sólidos y medidas", "Cancelar"})
      QVERIFY2(texto.contains(QString::fromUtf8(tema)), tema);
    // Asked for again, the same window comes back.
    ventana->close();
    form1->Guia1->trigger();
    QCOMPARE(form1->findChildren<QWidget*>("FormAyuda").size(), 1);
    QVERIFY(ventana->isVisible());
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
