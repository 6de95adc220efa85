// What the program keeps from one run to the next, each in its own settings folder: the
// recent files, the file dialogs' folder, where the windows were; and where the tool
// dialogs open, beside the main window and clear of its view.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/UQel.h"
#include "app/ajustes.h"
#include "app/arranque.h"
#include "app/dialogosprueba.h"
#include "app/recientes.h"

using namespace vorlan;

class PruebaRecuerdos : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form1;
  prueba::DialogosPrueba dialogos;
  QTemporaryDir carpeta;

  // The window closed and the program started again, with what the last run left.
  void otravez() {
    form1.reset();
    form1 = prueba::arrancar(dialogos, true);
    QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
  }
  QString modelo(const QString& nombre) {
    QFile f(carpeta.filePath(nombre));
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(nombre));
    f.write("v 0 0 0\nv 10 0 0\nv 0 10 0\nf 1 2 3\n");
    return f.fileName();
  }
  // The entries of "Abrir reciente", as they read.
  QStringList entradas() {
    QStringList textos;
    for (QAction* a : form1->Abrirreciente1->actions()) textos << a->text();
    return textos;
  }
  QString entrada(int numero, const QString& nombre) {
    return QString("&%1 %2").arg(numero).arg(carpeta.filePath(nombre));
  }
  QRect sobrevista() { return {form1->Image1->mapToGlobal(QPoint(0, 0)), form1->Image1->size()}; }

 private slots:
  void init() {
    dialogos = {};
    form1 = prueba::arrancar(dialogos);
    QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
  }
  void cleanup() { form1.reset(); }

  void recientesentredosarranques() {
    QVERIFY(!form1->Abrirreciente1->isEnabled());
    form1->abrirarchivo(modelo("a.obj"));
    form1->abrirarchivo(modelo("b.obj"));
    dialogos.respuesta = carpeta.filePath("c.O3D");
    form1->GuardarComo1->trigger();
    form1->abrirarchivo(carpeta.filePath("a.obj"));
    form1->abrirarchivo(carpeta.filePath("no-existe.obj"));
    const QStringList esperadas{entrada(1, "a.obj"), entrada(2, "c.O3D"), entrada(3, "b.obj")};
    QCOMPARE(entradas(), esperadas);
    // Written as it changed: the next run finds it, however this one ends.
    otravez();
    QVERIFY(form1->Abrirreciente1->isEnabled());
    QCOMPARE(entradas(), esperadas);
    form1->Abrirreciente1->actions()[2]->trigger();
    QTRY_COMPARE(QString::fromStdString(form1->nucleo().escena.archivo), carpeta.filePath("b.obj"));
    QCOMPARE(entradas()[0], entrada(1, "b.obj"));
  }

  // The last eight, newest first.
  void ochorecientes() {
    for (int i = 0; i < 10; ++i) form1->abrirarchivo(modelo(QString("m%1.obj").arg(i)));
    const QStringList lista = entradas();
    QCOMPARE(lista.size(), 8);
    QCOMPARE(lista.first(), entrada(1, "m9.obj"));
    QCOMPARE(lista.last(), entrada(8, "m2.obj"));
  }

  // A file gone since: chosen, it leaves the list with a message and the model stays.
  void recientequefalta() {
    form1->abrirarchivo(modelo("queda.obj"));
    form1->abrirarchivo(modelo("va.obj"));
    QFile::remove(carpeta.filePath("va.obj"));
    form1->abrirarchivo(carpeta.filePath("queda.obj"));
    form1->Abrirreciente1->actions()[1]->trigger();
    QTRY_COMPARE(dialogos.mensajes.size(), 1);
    QCOMPARE(dialogos.mensajes[0],
             (QPair<QString, QString>("El archivo «" + carpeta.filePath("va.obj") +
                                          "» ya no existe y se quita de la lista",
                                      "Abrir reciente")));
    QCOMPARE(entradas(), QStringList{entrada(1, "queda.obj")});
    QCOMPARE(QString::fromStdString(form1->nucleo().escena.archivo), carpeta.filePath("queda.obj"));
  }

  // Every file dialog starts where the last file was chosen, also in the next run.
  void carpetadelosdialogos() {
    DialogosQt reales(form1.get());
    form1->fijardialogos(reales);
    QString vista;
    auto responder = [&](std::function<void(QFileDialog*)> accion) {
      QTimer::singleShot(0, this, [accion] {
        QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
        accion(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
      });
    };
    modelo("uno.obj");
    responder([&](QFileDialog* d) {
      d->setDirectory(carpeta.path());
      d->findChild<QLineEdit*>("fileNameEdit")->setText("uno.obj");
      QMetaObject::invokeMethod(d, "accept");
    });
    form1->Abrir1->trigger();
    QCOMPARE(QString::fromStdString(form1->nucleo().escena.archivo), carpeta.filePath("uno.obj"));
    otravez();
    DialogosQt otros(form1.get());
    form1->fijardialogos(otros);
    responder([&](QFileDialog* d) {
      vista = d->directory().absolutePath();
      d->reject();
    });
    form1->Exportarimagen1->trigger();
    QCOMPARE(vista, carpeta.path());
    form1->fijardialogos(dialogos);
  }

  // The window opens where it was left, at the size it was left; the geometry is written
  // once it stops changing, before any exit.
  void geometria() {
    const QRect antes(QPoint(300, 200), QSize(700, 600));
    form1->move(antes.topLeft());
    form1->resize(antes.size());
    auto guardada = [] {
      QWidget otra;
      otra.restoreGeometry(geometriaguardada("Form1"));
      return otra.geometry();
    };
    QTRY_COMPARE(guardada(), form1->geometry());
    otravez();
    QCOMPARE(form1->frameGeometry().topLeft(), antes.topLeft());
    QCOMPARE(form1->size(), antes.size());
  }

  // The tool dialogs open on the screen beside the main window, never over its view, and
  // afterwards where the user left them, in this run and the next.
  void dialogosjunto_data() { prueba::filasdedialogos(); }
  void dialogosjunto() {
    QFETCH(QString, dialogo);
    QFETCH(QString, accion);
    auto abrir = [&] {
      prueba::buscar<QAction>(form1.get(), accion)->trigger();
      auto* d = prueba::buscar<QDialog>(form1.get(), dialogo);
      if (!QTest::qWaitForWindowExposed(d)) qFatal("%s not shown", qPrintable(dialogo));
      return d;
    };
    QDialog* d = abrir();
    const QRect marco = d->frameGeometry();
    QVERIFY2(!marco.intersects(sobrevista()), "clear of the main view");
    QVERIFY2(!marco.intersects(form1->frameGeometry()), "beside the main window, with room");
    QVERIFY(form1->screen()->availableGeometry().contains(marco));
    const QPoint dejado(60, 700);
    d->move(dejado);
    d->close();
    d = abrir();
    QCOMPARE(d->frameGeometry().topLeft(), dejado);
    d->close();
    otravez();
    QCOMPARE(abrir()->frameGeometry().topLeft(), dejado);
  }
};

QTEST_MAIN(PruebaRecuerdos)
#include "recuerdos_test.moc"
