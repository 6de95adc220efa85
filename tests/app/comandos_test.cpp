// Commands driven through the main window: face entry, the views dialog, files, the mouse.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/UQel.h"
#include "app/Uvistas.h"
#include "app/arranque.h"
#include "app/dialogosprueba.h"
#include "app/principal.h"
#include "files/filtros.h"
#include "qt/lienzoqimage.h"

using namespace vorlan;

class PruebaComandos : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form1;
  prueba::DialogosPrueba dialogos;
  QList<QPair<QString, QString>>& mensajes = dialogos.mensajes;
  std::optional<QString>& respuesta = dialogos.respuesta;
  QStringList& filtros = dialogos.filtros;

  template <typename W = QWidget>
  W* control(const char* nombre) {
    return prueba::buscar<W>(form1.get(), nombre);
  }
  Escena& escena() { return form1->nucleo().escena; }
  QColor pixel(int x, int y) {
    const Color c = form1->Image1->lienzo().color(x, y);
    return QColor(c.r, c.g, c.b);
  }

  void teclear(const QString& linea) {
    auto* e = control<QLineEdit>("Editcara");
    e->setText(linea);
    QTest::keyClick(e, Qt::Key_Return);
  }
  // A cube of side 80 around the origin, its faces typed with outward normals.
  void teclearcubo() {
    const char* caras[][4] = {
        {"-40,-40,-40", "-40,40,-40", "40,40,-40", "40,-40,-40"},  // z = -40, facing -z
        {"-40,-40,40", "40,-40,40", "40,40,40", "-40,40,40"},
        {"-40,-40,-40", "40,-40,-40", "40,-40,40", "-40,-40,40"},
        {"-40,40,-40", "-40,40,40", "40,40,40", "40,40,-40"},
        {"-40,-40,-40", "-40,-40,40", "-40,40,40", "-40,40,-40"},
        {"40,-40,-40", "40,40,-40", "40,40,40", "40,-40,40"}};
    for (auto& cara : caras) {
      QTest::mouseClick(control("Botoncara"), Qt::LeftButton);
      for (const char* p : cara) teclear(p);
      teclear("");
    }
  }
  // Clicks a button of a modal dialog once it is up.
  void alabrir(QDialog* dialogo, std::function<void()> accion) {
    QTimer::singleShot(0, dialogo, [dialogo, accion] {
      QTRY_VERIFY(dialogo->isVisible());
      accion();
    });
  }

 private slots:
  void init() {
    mensajes.clear();
    filtros.clear();
    form1 = prueba::arrancar(dialogos);
    QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
  }
  void cleanup() { form1.reset(); }

  void entradadecara() {
    QTest::mouseClick(control("Botoncara"), Qt::LeftButton);
    QVERIFY(!control("Botoncara")->isEnabled());
    QVERIFY(control("Editcara")->isEnabled());
    QVERIFY(control("Editcara")->hasFocus());
    QCOMPARE(control<QLabel>("Label1")->text(), QString("Punto    ="));
    QCOMPARE(control<QLabel>("Label2")->text(), QString("1"));
    teclear("10,20,30");
    QCOMPARE(control<QLabel>("Label2")->text(), QString("2"));
    QCOMPARE(control<QLineEdit>("Editcara")->text(), QString());
    teclear(",,,");
    QCOMPARE(mensajes,
             (QList<QPair<QString, QString>>{{"El punto no es válido", "Punto inválido"}}));
    QCOMPARE(control<QLabel>("Label2")->text(), QString("3"));
    teclear("30,20,30");
    teclear("10,60,30");
    teclear("");
    QCOMPARE(escena().modelo.numcaras(), 1u);
    QVERIFY(escena().arbol.raiz() != nullptr);
    QVERIFY(control("Botoncara")->isEnabled());
    QVERIFY(!control("Editcara")->isEnabled());
    QCOMPARE(control<QLabel>("Label1")->text(), QString());
    QCOMPARE(control<QLabel>("Label2")->text(), QString());
  }

  void caranovalida() {
    QTest::mouseClick(control("Botoncara"), Qt::LeftButton);
    teclear("0,0,0");
    teclear("5,5,5");
    teclear("");
    QCOMPARE(mensajes, (QList<QPair<QString, QString>>{
                           {"La cara necesita tres puntos no alineados", "Cara inválida"}}));
    QCOMPARE(escena().modelo.numcaras(), 0u);
    QVERIFY(control("Botoncara")->isEnabled());
    // An empty line right after "Cara" just ends face entry.
    mensajes.clear();
    QTest::mouseClick(control("Botoncara"), Qt::LeftButton);
    teclear("");
    QVERIFY(mensajes.isEmpty());
    QVERIFY(control("Botoncara")->isEnabled());
  }

  void cubosombreado() {
    teclearcubo();
    QCOMPARE(escena().modelo.numcaras(), 6u);
    // Seen head on, the face at z = -40 fills the centre in full red; unshaded, the
    // background with the outline in black.
    auto* sombra = control<QToolButton>("TBsombra");
    sombra->click();
    QCOMPARE(pixel(150, 174 - 20), QColor(255, 0, 0));
    QCOMPARE(pixel(150 + 60, 174), form1->palette().color(QPalette::Button));
    sombra->click();
    QCOMPARE(pixel(150 + 20, 174 - 20), form1->palette().color(QPalette::Button));
    QCOMPARE(pixel(110 + 10, 134), QColor(Qt::black));
  }

  void vistas() {
    teclearcubo();
    auto* dialogo = form1->Formvistas;
    QCOMPARE(dialogo->windowTitle(), QString("Vistas"));
    // Ticked, then cancelled: the cube stays off and the box unticked.
    alabrir(dialogo, [dialogo] {
      dialogo->CheckBoxvistas->setChecked(true);
      dialogo->Botoncancelar->click();
    });
    form1->Vistas1->trigger();
    QVERIFY(!escena().cubo.mostrarcubo);
    QVERIFY(!dialogo->CheckBoxvistas->isChecked());
    // Ticked and accepted: the cube is built and drawn.
    alabrir(dialogo, [dialogo] {
      dialogo->CheckBoxvistas->setChecked(true);
      dialogo->Botonaceptar->click();
    });
    form1->Vistas1->trigger();
    QVERIFY(escena().cubo.mostrarcubo);
    QVERIFY(!escena().cubo.cubovistas[1].visibles.empty());
    // A new face switches it off, and unticks the box.
    QTest::mouseClick(control("Botoncara"), Qt::LeftButton);
    for (const char* p : {"100,0,0", "110,0,0", "100,10,0"}) teclear(p);
    teclear("");
    QVERIFY(!escena().cubo.mostrarcubo);
    QVERIFY(!dialogo->CheckBoxvistas->isChecked());
  }

  void guardaryabrir() {
    QTemporaryDir carpeta;
    teclearcubo();
    control<QLineEdit>("Edit1")->setText("0.1");
    QTest::mouseClick(control("Botonlinea"), Qt::LeftButton);
    const QString o3d = carpeta.filePath("cubo.O3D");
    respuesta = o3d;
    form1->Guardar1->trigger();
    QCOMPARE(filtros, QStringList{filtroguardar});
    QVERIFY(filtros[0].startsWith("Objetos 3D(*.O3D)|*.O3D|Objetos 3D de java(*.obj)|*.OBJ|"));
    QVERIFY(!escena().sinnombre);
    QCOMPARE(QString::fromStdString(escena().archivo), o3d);
    // "Guardar" with a name does not ask again; "Guardar como" always does.
    form1->Guardar1->trigger();
    QCOMPARE(filtros.size(), 1);
    respuesta = carpeta.filePath("cubo.obj");
    form1->GuardarComo1->trigger();
    QCOMPARE(filtros.size(), 2);

    form1->Nuevo1->trigger();
    QCOMPARE(escena().modelo.puntos().cuenta(), 0u);
    respuesta = o3d;
    form1->Abrir1->trigger();
    QCOMPARE(filtros.last(), QString(filtroabrir));
    QVERIFY(filtros.last().startsWith("Todos los modelos ("));
    QCOMPARE(escena().modelo.numcaras(), 6u);
    QCOMPARE(escena().modelo.lineas().cuenta(), 2u);
    // The binary format shows the model's extent in X1 … Z2.
    QCOMPARE(control<QLineEdit>("Edit1")->text(), QString("-40"));
    QCOMPARE(control<QLineEdit>("Edit6")->text(), QString("40"));
    QCOMPARE(escena().vista.matrizvista.m[14], 300.0f);

    // The OBJ file opens too, without the lines.
    respuesta = carpeta.filePath("cubo.obj");
    form1->Abrir1->trigger();
    QCOMPARE(escena().modelo.numcaras(), 6u);
    QCOMPARE(escena().modelo.lineas().cuenta(), 0u);
    QVERIFY(mensajes.isEmpty());
  }

  // Whatever the format, X1 … Z2 show the extent of the model opened; a file without
  // points leaves them as they were.
  void extensionalabrir_data() {
    QTest::addColumn<QString>("archivo");
    for (const char* nombre : {"tri.O3D", "tri.obj", "tri.stl", "tri.ply"})
      QTest::newRow(nombre) << nombre;
  }
  void extensionalabrir() {
    QFETCH(QString, archivo);
    QTemporaryDir carpeta;
    QTest::mouseClick(control("Botoncara"), Qt::LeftButton);
    for (const char* p : {"-1,0,0", "10,0,0", "0,20,5", ""}) teclear(p);
    respuesta = carpeta.filePath(archivo);
    form1->GuardarComo1->trigger();
    form1->Nuevo1->trigger();
    for (QLineEdit* e : form1->Edits) e->setText("7");
    form1->Abrir1->trigger();
    QCOMPARE(escena().modelo.numcaras(), 1u);
    auto caja = [&] {
      QStringList textos;
      for (QLineEdit* e : form1->Edits) textos << e->text();
      return textos;
    };
    const QStringList extension{"-1", "0", "0", "10", "20", "5"};
    QCOMPARE(caja(), extension);
    respuesta = carpeta.filePath("vacio.O3D");
    form1->Nuevo1->trigger();
    form1->GuardarComo1->trigger();
    form1->Abrir1->trigger();
    QCOMPARE(caja(), extension);
    QVERIFY(mensajes.isEmpty());
  }

  // A script runs the very commands of the window: the same input saves the same file.
  void guionigualquelaventana() {
    const QStringList caras = {
        "-30,-20,-15 -30,20,-15 30,20,-15 30,-20,-15", "-30,-20,15 30,-20,15 30,20,15 -30,20,15",
        "-30,-20,-15 30,-20,-15 30,-20,15 -30,-20,15", "-30,20,-15 -30,20,15 30,20,15 30,20,-15",
        "-30,-20,-15 -30,-20,15 -30,20,15 -30,20,-15", "30,-20,-15 30,20,-15 30,20,15 30,-20,15"};
    const QStringList linea = {"-60", "0", "0", "60", "0", "0"};
    QTemporaryDir carpeta;
    QFile guion(carpeta.filePath("caja.guion"));
    QVERIFY(guion.open(QIODevice::WriteOnly));
    for (const QString& c : caras) guion.write(("cara " + c + "\n").toUtf8());
    guion.write(
        ("linea " + linea.mid(0, 3).join(',') + " " + linea.mid(3).join(',') + "\n").toUtf8());
    guion.close();

    for (const QString& c : caras) {
      QTest::mouseClick(control("Botoncara"), Qt::LeftButton);
      for (const QString& p : c.split(' ')) teclear(p);
      teclear("");
    }
    for (int i = 0; i < 6; ++i)
      control<QLineEdit>(("Edit" + std::to_string(i + 1)).c_str())->setText(linea[i]);
    QTest::mouseClick(control("Botonlinea"), Qt::LeftButton);
    respuesta = carpeta.filePath("ventana.obj");
    form1->GuardarComo1->trigger();

    QProcess cli;
    cli.start(VORLAN_CLI, {"guion", guion.fileName(), "--guardar", carpeta.filePath("guion.obj")});
    QVERIFY(cli.waitForFinished());
    QCOMPARE(cli.exitCode(), 0);
    QFile a(carpeta.filePath("ventana.obj")), b(carpeta.filePath("guion.obj"));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray texto = a.readAll();
    QVERIFY(texto.count("\nf ") == 6 && texto.startsWith("v "));
    QCOMPARE(texto, b.readAll());
  }

  void fallosdearchivo() {
    QTemporaryDir carpeta;
    teclearcubo();
    // A folder cannot be written as a file: the message, and the model keeps no name.
    QVERIFY(QDir(carpeta.path()).mkdir("carpeta.O3D"));
    respuesta = carpeta.filePath("carpeta.O3D");
    form1->Guardar1->trigger();
    QCOMPARE(
        mensajes,
        (QList<QPair<QString, QString>>{{"No se puede guardar el archivo", "Error en archivo"}}));
    QVERIFY(escena().sinnombre);
    // A file that cannot be read leaves the model and the picture as they were.
    mensajes.clear();
    QFile malo(carpeta.filePath("malo.O3D"));
    QVERIFY(malo.open(QIODevice::WriteOnly));
    malo.write("\x24\x00", 2);
    malo.close();
    const QImage antes = comoqimage(form1->Image1->lienzo()).copy();
    respuesta = malo.fileName();
    form1->Abrir1->trigger();
    QCOMPARE(
        mensajes,
        (QList<QPair<QString, QString>>{{"No se puede abrir el archivo", "Error en archivo"}}));
    QCOMPARE(escena().modelo.numcaras(), 6u);
    QVERIFY(escena().sinnombre);
    QCOMPARE(comoqimage(form1->Image1->lienzo()), antes);
    // Cancelling a dialog changes nothing.
    mensajes.clear();
    respuesta.reset();
    form1->Abrir1->trigger();
    form1->GuardarComo1->trigger();
    QVERIFY(mensajes.isEmpty());
    QCOMPARE(escena().modelo.numcaras(), 6u);
  }

  // A reader that crashed on a file took the window and its unsaved model down with it.
  void unlectorqueseestrellanocierralaventana() {
    QTemporaryDir carpeta;
    QTest::mouseClick(control("Botonlinea"), Qt::LeftButton);
    const QImage antes = comoqimage(form1->Image1->lienzo()).copy();
    QFile choque(carpeta.filePath("choque.dae"));
    QVERIFY(choque.open(QIODevice::WriteOnly));
    choque.write("estrellarse");
    choque.close();
    qputenv("VORLAN_IMPORTADOR", VORLAN_IMPORTADOR_MALO);
    respuesta = choque.fileName();
    dialogos.preguntas.clear();
    dialogos.contestacion = Respuesta::no;  // the unsaved line is not saved first
    form1->Abrir1->trigger();
    qunsetenv("VORLAN_IMPORTADOR");
    QCOMPARE(dialogos.preguntas.size(), 1);
    QCOMPARE(
        mensajes,
        (QList<QPair<QString, QString>>{
            {"No se puede abrir el archivo\nel lector de COLLADA falló", "Error en archivo"}}));
    QCOMPARE(escena().modelo.lineas().cuenta(), 2u);
    QVERIFY(escena().modificado);
    QCOMPARE(comoqimage(form1->Image1->lienzo()), antes);
    QVERIFY(form1->isVisible());
  }

  void arrastrargira() {
    QTest::mouseClick(control("Botonlinea"), Qt::LeftButton);
    QWidget* imagen = control("Image1");
    QTest::mouseMove(imagen, {100, 100});
    QTest::mousePress(imagen, Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(imagen, {120, 100});
    QTest::mouseRelease(imagen, Qt::LeftButton, {}, {120, 100});
    // 20 pixels to the right turn the view about its y axis by -0.2 radian.
    QCOMPARE(escena().vista.matrizvista.m[0], float(std::cos(-0.2)));
    QCOMPARE(escena().vista.matrizvista.m[14], 300.0f);
  }

  // Clicks outline a polygon on the drawing plane; the closing click extrudes it by the
  // height of "Altura de extrusión", or says why not.
  void extruir() {
    control<QToolButton>("TBextruir")->click();
    QWidget* imagen = control("Image1");
    auto clics = [&](std::initializer_list<QPoint> puntos, QPoint cierre) {
      for (QPoint p : puntos) QTest::mouseClick(imagen, Qt::LeftButton, {}, p);
      QTest::mouseClick(imagen, Qt::RightButton, {}, cierre);
    };
    control<QLineEdit>("Edit8")->setText("cuarenta");
    clics({{150, 174}, {180, 174}}, {150, 204});
    QCOMPARE(mensajes.last().first, QString("'cuarenta' is not a valid floating point value"));
    QCOMPARE(escena().raton.numclics, 3u);  // the polygon is still pending
    control<QLineEdit>("Edit8")->setText("40");
    QTest::mouseClick(imagen, Qt::RightButton, {}, {140, 190});
    QCOMPARE(escena().modelo.numcaras(), 2u + 4);
    QCOMPARE(escena().raton.numclics, 0u);
    // Three points on a line: refused, and the outline goes with the repaint.
    mensajes.clear();
    clics({{200, 100}, {220, 100}}, {240, 100});
    QCOMPARE(mensajes,
             (QList<QPair<QString, QString>>{
                 {"No se puede extruir: altura nula o polígono sin área", "Extrusión inválida"}}));
    QCOMPARE(escena().modelo.numcaras(), 6u);
    QCOMPARE(pixel(210, 100), form1->palette().color(QPalette::Button));
  }

  void dibujarlinea() {
    QTest::mouseClick(control("Botonlinea"), Qt::LeftButton);
    control<QToolButton>("TBdibujar")->click();
    QWidget* imagen = control("Image1");
    // From 1 pixel off the vertex (-40, -40, 40), shown at (110, 134), to empty space.
    QTest::mouseMove(imagen, {111, 135});
    QCOMPARE(control<QLabel>("Panel0")->text(), QString("-40.0000    -40.0000    40.0000"));
    QTest::mousePress(imagen, Qt::LeftButton, {}, {111, 135});
    QTest::mouseMove(imagen, {200, 100});
    QTest::mouseRelease(imagen, Qt::LeftButton, {}, {200, 100});
    const Modelo& m = escena().modelo;
    QCOMPARE(m.lineas().cuenta(), 4u);
    QCOMPARE(m.lineas()[2], 0u);
    QCOMPARE(m.punto(m.lineas()[3]), (Punto3{50, -74, 0}));
    // And back onto the vertex (40, 40, 40) at (190, 214): the line ends there.
    QTest::mouseMove(imagen, {20, 20});
    QTest::mousePress(imagen, Qt::LeftButton, {}, {20, 20});
    QTest::mouseMove(imagen, {188, 212});
    QTest::mouseRelease(imagen, Qt::LeftButton, {}, {188, 212});
    QCOMPARE(m.lineas()[5], 3u);
  }
};

QTEST_MAIN(PruebaComandos)
#include "comandos_test.moc"
