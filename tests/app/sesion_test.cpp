// A session in the window: recorded as a script that vorlan-cli replays to the same file,
// and journaled, so that after the window is killed the next start gets the work back.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <csignal>

#include "app/UQel.h"
#include "app/arranque.h"
#include "app/dialogosprueba.h"
#include "escena/diario.h"

using namespace vorlan;

namespace {

// Plays one set sequence of user actions in a main window and checks that two other routes lead to
// the same O3D bytes: the recorded script replayed by vorlan-cli, and the journal recovered after
// the process is killed. The executable plays two parts: with VORLAN_SESION_MATADA set, main runs
// the session and dies, otherwise it runs the tests, one of which starts that child. A file that
// cannot be opened reads as empty, so the first test also checks the size of what it saved.
QByteArray leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a user does in one sitting: a typed line, extrusions before and after turning the
// view both ways, a line drawn with the mouse, a face, an undo and a redo.
void sesion(TForm1& form1) {
  auto control = [&](const char* nombre) { return prueba::buscar<QWidget>(&form1, nombre); };
  const char* linea[] = {"-40", "-40", "40", "40", "45.5", "40.25"};
  // Entry i goes to Edit(i + 1); the fractions make the recordings carry more than whole numbers.
  for (int i = 0; i < 6; ++i)
    prueba::buscar<QLineEdit>(&form1, ("Edit" + std::to_string(i + 1)).c_str())->setText(linea[i]);
  QTest::mouseClick(control("Botonlinea"), Qt::LeftButton);
  QWidget* imagen = control("Image1");
  auto arrastrar = [&](const char* herramienta, QPoint desde, QPoint hasta) {
    prueba::buscar<QToolButton>(&form1, herramienta)->click();
    QTest::mouseMove(imagen, desde);
    QTest::mousePress(imagen, Qt::LeftButton, {}, desde);
    // Multiplying before dividing keeps rounding from adding up, and step 4 lands exactly on
    // hasta: an offset of (37, -19) starts with (9, -5).
    for (int paso = 1; paso <= 4; ++paso)
      QTest::mouseMove(imagen, desde + (hasta - desde) * paso / 4);
    QTest::mouseRelease(imagen, Qt::LeftButton, {}, hasta);
  };
  // Left clicks give the points and the right click at cierre finishes. The tool is chosen each
  // time because a drag in between selects another.
  auto extruir = [&](std::initializer_list<QPoint> clics, QPoint cierre) {
    prueba::buscar<QToolButton>(&form1, "TBextruir")->click();
    for (QPoint p : clics) QTest::mouseClick(imagen, Qt::LeftButton, {}, p);
    QTest::mouseClick(imagen, Qt::RightButton, {}, cierre);
  };
  extruir({{150, 174}, {190, 170}}, {170, 215});
  arrastrar("TBrotarxy", {100, 100}, {137, 81});
  prueba::buscar<QLineEdit>(&form1, "Edit8")->setText("12.5");
  extruir({{60, 60}, {95, 63}, {99, 101}}, {58, 97});
  arrastrar("TBrotarz", {250, 60}, {200, 300});
  // The last tool chosen, which the recovery test expects to find checked.
  arrastrar("TBdibujar", {30, 40}, {260, 310});
  QTest::mouseClick(control("Botoncara"), Qt::LeftButton);
  for (const char* p : {"0,0,90", "30,0,90.5", "0,30,91.25", ""}) {
    auto* e = prueba::buscar<QLineEdit>(&form1, "Editcara");
    e->setText(p);
    QTest::keyClick(e, Qt::Key_Return);
  }
  // Two undos and one redo leave one step undone, so replaying must follow the undo history as
  // well as the drawing.
  form1.Deshacer1->trigger();
  form1.Deshacer1->trigger();
  form1.Rehacer1->trigger();
}

// Run as a child: the session with a journal in $VORLAN_DIARIOS, then killed as a crash
// kills it.
int sesionmatada(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  prueba::DialogosPrueba dialogos;
  auto form1 = prueba::arrancar(dialogos);
  // Started before the session, so that the journal covers all of it.
  form1->iniciardiario(qEnvironmentVariable("VORLAN_DIARIOS").toStdString());
  sesion(*form1);
  // SIGKILL cannot be caught: no destructor or exit handler runs, and the journal stays as last
  // written.
  std::raise(SIGKILL);
  return 0;
}

}  // namespace

class PruebaSesion : public QObject {
  Q_OBJECT

  prueba::DialogosPrueba dialogos;

  // The session's model as "Guardar como" writes it in O3D.
  QByteArray guardada(TForm1& form1, const QString& ruta) {
    // The path that the file dialog will answer with, so it must be set before the action is
    // triggered.
    dialogos.respuesta = ruta;
    form1.GuardarComo1->trigger();
    return leer(ruta);
  }

 private slots:
  void init() { dialogos = {}; }

  void elguionrepiteloshechos() {
    QTemporaryDir carpeta;
    auto form1 = prueba::arrancar(dialogos);
    sesion(*form1);
    // Saved before the script is written, so the check below that no save appears in it has one to
    // look for.
    const QByteArray ventana = guardada(*form1, carpeta.filePath("ventana.O3D"));
    QVERIFY(ventana.size() > 200);
    dialogos.respuesta = carpeta.filePath("sesion.guion");
    prueba::buscar<QAction>(form1.get(), "Guardarguion1")->trigger();
    QCOMPARE(dialogos.filtros.last(), QString("Guiones de Vorlan (*.guion)|*.guion"));
    const QByteArray guion = leer(carpeta.filePath("sesion.guion"));
    QVERIFY2(guion.contains("girar ") && guion.contains("extruir 12.5 ") &&
                 guion.contains("deshacer\nrehacer\n"),
             guion.constData());
    QVERIFY2(!guion.contains("guardar"), "saves are not written into it");

    QProcess cli;
    cli.start(VORLAN_CLI, {"guion", carpeta.filePath("sesion.guion"), "--guardar",
                           carpeta.filePath("guion.O3D")});
    QVERIFY(cli.waitForFinished());
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(leer(carpeta.filePath("guion.O3D")), ventana);
  }

  void trasmatarlaventanaseofreceeltrabajo() {
    QTemporaryDir diarios, carpeta;
    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // Makes main in the child take the sesionmatada branch instead of running these tests again.
    entorno.insert("VORLAN_SESION_MATADA", "1");
    entorno.insert("VORLAN_DIARIOS", diarios.path());
    hijo.setProcessEnvironment(entorno);
    hijo.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(hijo.waitForFinished(60000));
    // Tells death by the signal from a child that ended by itself.
    QCOMPARE(hijo.exitStatus(), QProcess::CrashExit);
    QCOMPARE(diariosabandonados(diarios.path().toStdString()).size(), 1u);

    // The same session in a window of this process gives the bytes to expect.
    auto igual = prueba::arrancar(dialogos);
    sesion(*igual);
    const QByteArray esperada = guardada(*igual, carpeta.filePath("esperada.O3D"));
    igual.reset();

    prueba::DialogosPrueba otros;
    otros.contestacion = Respuesta::si;
    auto form1 = prueba::arrancar(otros);
    // This call finds the abandoned journal, asks the question and, on the yes set above, replays
    // it.
    form1->iniciardiario(diarios.path().toStdString());
    QCOMPARE(otros.preguntas,
             (QList<QPair<QString, QString>>{
                 {"Vorlan se cerró sin guardar los cambios. ¿Recuperar el trabajo?", "Vorlan"}}));
    QVERIFY(otros.mensajes.isEmpty());
    QVERIFY(form1->nucleo().escena.modificado);
    QVERIFY2(form1->Deshacer1->isEnabled(), "the replayed commands can be undone");
    QVERIFY2(form1->TBdibujar->isChecked(), "the tool the session ended with");
    otros.respuesta = carpeta.filePath("recuperada.O3D");
    form1->GuardarComo1->trigger();
    QCOMPARE(leer(carpeta.filePath("recuperada.O3D")), esperada);
    // Checked while form1 is still open: the recovered journal must no longer count as abandoned.
    QVERIFY(diariosabandonados(diarios.path().toStdString()).empty());
  }
};

int main(int argc, char** argv) {
  // Decided before any QApplication exists, since a process may have only one and sesionmatada
  // creates its own.
  if (qEnvironmentVariableIsSet("VORLAN_SESION_MATADA")) return sesionmatada(argc, argv);
  QApplication aplicacion(argc, argv);
  PruebaSesion prueba;
  return QTest::qExec(&prueba, argc, argv);
}

#include "sesion_test.moc"
