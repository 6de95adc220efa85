// vorlan's command line: its usage and version, without a display too, the arguments it
// refuses, and the file it opens.
#include <QProcess>
#include <QTest>

#include "app/lineaordenes.h"

using namespace vorlan;

class PruebaOrdenes : public QObject {
  Q_OBJECT

 private slots:
  // The program run with these arguments: its exit code and what it prints.
  void programa_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("salida");
    QTest::addColumn<QString>("errores");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Uso: vorlan [ARCHIVO]"
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "Opciones:"
                        << "";
    QTest::newRow("--help tras un archivo") << QStringList{"casa.obj", "--help"} << 0 << "--version"
                                            << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "vorlan " VORLAN_VERSION "\n"
                               << "";
    QTest::newRow("opcion desconocida")
        << QStringList{"--ayuda"} << 2 << ""
        << "vorlan: opción desconocida: --ayuda (vorlan --help da el uso)\n";
    QTest::newRow("opcion corta desconocida") << QStringList{"-x", "casa.obj"} << 2 << ""
                                              << "opción desconocida: -x";
    QTest::newRow("dos archivos") << QStringList{"a.obj", "b.obj"} << 2 << ""
                                  << "sobra el argumento b.obj";
  }
  void programa() {
    QFETCH(QStringList, argumentos);
    QFETCH(int, codigo);
    QFETCH(QString, salida);
    QFETCH(QString, errores);
    QProcess vorlan;
    // The usage and the version need no display; the refusals come once Qt has started.
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    if (codigo == 0) {
      entorno.remove("QT_QPA_PLATFORM");
      entorno.remove("DISPLAY");
      entorno.remove("WAYLAND_DISPLAY");
    }
    vorlan.setProcessEnvironment(entorno);
    vorlan.start(VORLAN, argumentos);
    QVERIFY(vorlan.waitForFinished());
    QCOMPARE(vorlan.exitStatus(), QProcess::NormalExit);
    QCOMPARE(vorlan.exitCode(), codigo);
    const QString fuera = QString::fromUtf8(vorlan.readAllStandardOutput());
    const QString mal = QString::fromUtf8(vorlan.readAllStandardError());
    QVERIFY2(fuera.contains(salida), qPrintable(fuera));
    if (errores.isEmpty())
      QVERIFY2(mal.isEmpty(), qPrintable(mal));
    else
      QVERIFY2(mal.contains(errores), qPrintable(mal));
  }

  // The file to open, after "--" even when it looks like an option.
  void archivo_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("archivo");
    QTest::newRow("ninguno") << QStringList() << "";
    QTest::newRow("uno") << QStringList{"casa.obj"} << "casa.obj";
    QTest::newRow("tras --") << QStringList{"--", "-raro.obj"} << "-raro.obj";
    QTest::newRow("antes de --") << QStringList{"casa.obj", "--"} << "casa.obj";
    QTest::newRow("--help tras --") << QStringList{"--", "--help"} << "--help";
  }
  void archivo() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, archivo);
    const Pedido p = leerpedido(argumentos);
    QCOMPARE(int(p.que), int(Pedido::Que::ventana));
    QCOMPARE(p.archivo, archivo);
  }
};

QTEST_MAIN(PruebaOrdenes)
#include "ordenes_test.moc"
