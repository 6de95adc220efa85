// The drawing-plane and cutting-plane dialogs in the main window, and the section view.
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "app/UQel.h"
#include "app/Uplano.h"
#include "app/Uplanocorte.h"
#include "app/arranque.h"
#include "app/dialogosprueba.h"
#include "app/principal.h"
#include "escena/dialogopuntos.h"
#include "qt/lienzoqimage.h"

using namespace vorlan;

// Drives the main window with simulated mouse and keyboard input to check its two three-point
// dialogs, Formplano and Formplanocorte, and the section drawn in Image2. A fresh window is
// started before each test row and destroyed after it, so no scene state passes from one row to
// the next. The data-driven slots run the same checks on both dialogs, which are handled alike as
// VentanaPuntos. Results are read back from the scene, from the dialogs' edit boxes, from the
// recorded messages and from pixels of the two pictures.
class PruebaPlanos : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form1;
  prueba::DialogosPrueba dialogos;
  // A reference into dialogos, not a copy, so it has to be declared after it; clearing it empties
  // the list kept there.
  QList<QPair<QString, QString>>& mensajes = dialogos.mensajes;

  template <typename W = QWidget>
  W* control(QWidget* dentro, const QString& nombre) {
    return prueba::buscar<W>(dentro, nombre);
  }
  VentanaPuntos* dialogo(const QString& nombre) {
    return control<VentanaPuntos>(form1.get(), nombre);
  }
  Escena& escena() { return form1->nucleo().escena; }
  // Reads the picture's own canvas rather than the screen, so x and y are drawing coordinates and
  // nothing lying over the window matters.
  QColor pixel(Imagen* imagen, int x, int y) {
    const Color c = imagen->lienzo().color(x, y);
    return QColor(c.r, c.g, c.b);
  }
  // Flattens the boxes row by row: 0 to 2 are x, y and z of the first point, 3 to 5 of the second,
  // 6 to 8 of the third.
  QStringList textos(VentanaPuntos* d) {
    QStringList r;
    for (auto& fila : d->campos)
      for (QLineEdit* e : fila) r << e->text();
    return r;
  }
  // The inverse of textos: t needs nine entries, and t[5], for example, goes to campos[1][2], the
  // z of the second point.
  void escribir(VentanaPuntos* d, const QStringList& t) {
    for (int i = 0; i < 9; ++i) d->campos[i / 3][i % 3]->setText(t[i]);
  }
  // The three boxes cleared with the mouse, so that every point is typed.
  void atecleado(VentanaPuntos* d) {
    // A click toggles, so this clears the boxes only while all three are ticked, as they are
    // before the first showing.
    for (QCheckBox* c : d->casillas) QTest::mouseClick(c, Qt::LeftButton);
  }
  void pick(QPoint p) {
    QTest::mouseMove(form1->Image1, p);
    QTest::mouseClick(form1->Image1, Qt::LeftButton, {}, p);
  }
  // Return is what submits the line; an empty one, sent after a face's corners, ends the face.
  void teclear(const QString& linea) {
    auto* e = control<QLineEdit>(form1.get(), "Editcara");
    e->setText(linea);
    QTest::keyClick(e, Qt::Key_Return);
  }
  // A cube of side 20 around the origin, seen head on with the view translated to 300.
  void cuboenvista() {
    // The corners of each face run so that the product of its first two edges points out of the
    // cube: for the first face, (0,20,0) × (20,0,0) = (0,0,-400), towards -z.
    const char* caras[][4] = {{"-10,-10,-10", "-10,10,-10", "10,10,-10", "10,-10,-10"},
                              {"-10,-10,10", "10,-10,10", "10,10,10", "-10,10,10"},
                              {"-10,-10,-10", "10,-10,-10", "10,-10,10", "-10,-10,10"},
                              {"-10,10,-10", "-10,10,10", "10,10,10", "10,10,-10"},
                              {"-10,-10,-10", "-10,-10,10", "-10,10,10", "-10,10,-10"},
                              {"10,-10,-10", "10,10,-10", "10,10,10", "10,-10,10"}};
    for (auto& cara : caras) {
      QTest::mouseClick(control(form1.get(), "Botoncara"), Qt::LeftButton);
      for (const char* p : cara) teclear(p);
      teclear("");
    }
    QTest::mouseClick(control(form1.get(), "Botonvision"), Qt::LeftButton);
  }

 private slots:
  void init() {
    // Cleared before the start, so that a message raised while starting stays in the list and
    // upsets the tests that compare it.
    mensajes.clear();
    form1 = prueba::arrancar(dialogos);
    QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
  }
  // The window goes while dialogos, which it was started with, still exists. Left to the
  // destructor, members die in reverse order and dialogos would go first.
  void cleanup() { form1.reset(); }

  void controles_data() {
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QRect>("sitio");  // only the position when the size is -1 × -1
    QTest::addColumn<QString>("texto");
    const QRect edit(0, 0, 57, 17), casilla(0, 0, 89, 17), boton(0, 0, 49, 17), libre(0, 0, -1, -1);
    // Keeps the size of r and moves its corner: en(edit, 144, 16) is 57 × 17 at (144, 16), and
    // en(libre, 168, 0) keeps the -1 × -1 that asks for a position check only.
    auto en = [](QRect r, int x, int y) { return QRect(QPoint(x, y), r.size()); };
    // These rows hold for both dialogs; the dialog's name in front keeps the row tags distinct.
    // The labels whose wording differs follow the loop.
    for (const char* d : {"Formplano", "Formplanocorte"}) {
      const QString p = QString(d) + " ";
      QTest::newRow(qPrintable(p + "Label4")) << d << "Label4" << en(libre, 168, 0) << "X";
      QTest::newRow(qPrintable(p + "Label5")) << d << "Label5" << en(libre, 232, 0) << "Y";
      QTest::newRow(qPrintable(p + "Label6")) << d << "Label6" << en(libre, 296, 0) << "Z";
      QTest::newRow(qPrintable(p + "Textxorigen")) << d << "Textxorigen" << en(edit, 144, 16) << "";
      QTest::newRow(qPrintable(p + "Textyorigen")) << d << "Textyorigen" << en(edit, 208, 16) << "";
      QTest::newRow(qPrintable(p + "Textzorigen")) << d << "Textzorigen" << en(edit, 272, 16) << "";
      QTest::newRow(qPrintable(p + "Textxejex")) << d << "Textxejex" << en(edit, 144, 40) << "";
      QTest::newRow(qPrintable(p + "Textyejex")) << d << "Textyejex" << en(edit, 208, 40) << "";
      QTest::newRow(qPrintable(p + "Textzejex")) << d << "Textzejex" << en(edit, 272, 40) << "";
      QTest::newRow(qPrintable(p + "Textxejey")) << d << "Textxejey" << en(edit, 144, 64) << "";
      QTest::newRow(qPrintable(p + "Textyejey")) << d << "Textyejey" << en(edit, 208, 64) << "";
      QTest::newRow(qPrintable(p + "Textzejey")) << d << "Textzejey" << en(edit, 272, 64) << "";
      QTest::newRow(qPrintable(p + "ChBpantor"))
          << d << "ChBpantor" << en(casilla, 336, 16) << "En la pantalla";
      QTest::newRow(qPrintable(p + "ChBpantx"))
          << d << "ChBpantx" << en(casilla, 336, 40) << "En la pantalla";
      QTest::newRow(qPrintable(p + "ChBpanty"))
          << d << "ChBpanty" << en(casilla, 336, 64) << "En la pantalla";
      QTest::newRow(qPrintable(p + "Label7"))
          << d << "Label7" << en(libre, 304, 112) << "Plano inicial: plano X-Y";
      QTest::newRow(qPrintable(p + "Baceptar"))
          << d << "Baceptar" << en(boton, 152, 120) << "Aceptar";
      QTest::newRow(qPrintable(p + "Bcancelar"))
          << d << "Bcancelar" << en(boton, 216, 120) << "Cancelar";
    }
    QTest::newRow("Formplano Label1") << "Formplano"
                                      << "Label1" << en(libre, 72, 16) << "Punto origen";
    QTest::newRow("Formplano Label2")
        << "Formplano"
        << "Label2" << en(libre, 8, 40) << "Dirección positiva del eje X";
    QTest::newRow("Formplano Label3")
        << "Formplano"
        << "Label3" << en(libre, 8, 64) << "Dirección positiva del eje Y";
    QTest::newRow("Formplano Labelpregunta")
        << "Formplano"
        << "Labelpregunta" << en(libre, 144, 90) << "¿Punto origen?";
    QTest::newRow("Formplanocorte Label1") << "Formplanocorte"
                                           << "Label1" << en(libre, 96, 16) << "Punto 1";
    QTest::newRow("Formplanocorte Label2") << "Formplanocorte"
                                           << "Label2" << en(libre, 96, 40) << "Punto 2";
    QTest::newRow("Formplanocorte Label3") << "Formplanocorte"
                                           << "Label3" << en(libre, 96, 64) << "Punto 3";
    QTest::newRow("Formplanocorte Labelpregunta")
        << "Formplanocorte"
        << "Labelpregunta" << en(libre, 144, 90) << "¿Punto 1?";
  }
  void controles() {
    QFETCH(QString, dialogo);
    QFETCH(QString, nombre);
    QFETCH(QRect, sitio);
    QFETCH(QString, texto);
    // The this-> is needed because QFETCH has declared a local string dialogo that hides the
    // method.
    QWidget* w = control(this->dialogo(dialogo), nombre);
    if (sitio.width() > 0) {
      QCOMPARE(w->geometry(), sitio);
    } else {
      QCOMPARE(w->pos(), sitio.topLeft());
      // right() is x + width - 1, so Label7 at 304 may be up to 121 wide: 304 + 121 - 1 = 424.
      QVERIFY2(w->geometry().right() < 425, "the text fits the window");
    }
    QString actual;
    // The casts exclude one another, since a label, an edit box and a button are unrelated
    // classes; check boxes and push buttons both take the last one.
    if (auto* l = qobject_cast<QLabel*>(w)) actual = l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) actual = e->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) actual = b->text();
    QCOMPARE(actual, texto);
    // Before the first showing every box is ticked and every edit box enabled.
    if (auto* c = qobject_cast<QCheckBox*>(w)) QVERIFY(c->isChecked());
    QVERIFY(w->isEnabled());
  }

  void ventanas() {
    for (const char* nombre : {"Formplano", "Formplanocorte"}) {
      VentanaPuntos* d = dialogo(nombre);
      QCOMPARE(d->size(), QSize(425, 140));
      QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);
      // Window types share bits, so the whole type is compared under the mask: a bare & with
      // Qt::Tool would be non-zero for Qt::Dialog too.
      QCOMPARE((d->windowFlags() & Qt::WindowType_Mask), Qt::Tool);
      // The face named is the one drawn with: it is installed, not stood in for.
      QCOMPARE(QFontInfo(d->font()).family(), QString("Liberation Sans"));
      QCOMPARE(d->font().pixelSize(), 11);
      QCOMPARE(d->Labelpregunta->palette().color(QPalette::Window), QColor(0, 255, 255));
      // Without this flag the label would not paint the palette colour checked above.
      QVERIFY(d->Labelpregunta->autoFillBackground());
    }
    QCOMPARE(form1->Formplano->windowTitle(), QString("Cambiar plano"));
    QCOMPARE(form1->Formplanocorte->windowTitle(), QString("Establecer plano de corte"));
  }

  // Shown: the tools off, the pick mode, the rows to pick disabled and the first asked;
  // picks fill the rows in turn; closed: everything back and the cycle starts again.
  void ciclo_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("modo");
    QTest::addColumn<QStringList>("preguntas");
    QTest::addColumn<QString>("zpick");  // the pick's z: world for one, view for the other
    auto lista = [](const Preguntas& p) {
      QStringList r;
      // A string_view need not end in a null character, so its length is passed along.
      for (std::string_view t : p) r << QString::fromUtf8(t.data(), qsizetype(t.size()));
      return r;
    };
    QTest::newRow("plano") << "Formplano" << 4 << lista(preguntasplano) << "0";
    QTest::newRow("corte") << "Formplanocorte" << 5 << lista(preguntascorte) << "300";
  }
  void ciclo() {
    QFETCH(QString, nombre);
    QFETCH(int, modo);
    QFETCH(QStringList, preguntas);
    QFETCH(QString, zpick);
    // This translates the view, which is why the row for the cutting plane expects 300 as the
    // picked z and the one for the drawing plane still 0.
    QTest::mouseClick(control(form1.get(), "Botonvision"), Qt::LeftButton);
    VentanaPuntos* d = dialogo(nombre);
    d->show();
    QCOMPARE(int(escena().modo), modo);
    QVERIFY(!form1->ToolBar1->isEnabled() && !form1->Botonlinea->isEnabled());
    for (auto& fila : d->campos)
      for (QLineEdit* e : fila) QVERIFY(!e->isEnabled());
    QCOMPARE(d->Labelpregunta->text(), preguntas[0]);
    // (160, 194) of the 300 × 349 main view is 10, 20 from its centre.
    pick({160, 194});
    QCOMPARE(textos(d).mid(0, 3), (QStringList{"10", "20", zpick}));
    QCOMPARE(d->Labelpregunta->text(), preguntas[1]);
    // From the same centre, (150, 174), these two give (-10, -10) and (0, 0).
    pick({140, 164});
    pick({150, 174});
    QCOMPARE(textos(d).mid(3), (QStringList{"-10", "-10", zpick, "0", "0", zpick}));
    // With every box still ticked the cycle wraps: after the third row the first is asked again.
    QCOMPARE(d->Labelpregunta->text(), preguntas[0]);
    QVERIFY2(!form1->ToolBar1->isEnabled(), "the picks keep the tools off");
    // Clearing the asked box enables its row and asks for the next.
    QTest::mouseClick(d->casillas[0], Qt::LeftButton);
    QVERIFY(d->campos[0][1]->isEnabled());
    QCOMPARE(d->Labelpregunta->text(), preguntas[1]);
    QCOMPARE(d->puntopedido(), 1);
    d->close();
    QCOMPARE(escena().modo, Modo::rotarlibre);
    QVERIFY(form1->ToolBar1->isEnabled() && form1->Botonlinea->isEnabled() &&
            form1->Botoncara->isEnabled());
    QCOMPARE(d->puntopedido(), 0);
    QCOMPARE(textos(d)[0], QString("10"));  // the texts stay for the next showing
    d->show();
    // Box 0 is still cleared, so showing skips its row and asks for 1, not for the 0 that closing
    // left.
    QCOMPARE(d->puntopedido(), 1);
    QVERIFY(d->campos[0][0]->isEnabled());
    d->reject();
  }

  void aceptarplano() {
    VentanaPuntos* d = form1->Formplano;
    QTest::mouseClick(control(form1.get(), "Botonlinea"), Qt::LeftButton);  // a first repaint
    d->show();
    atecleado(d);
    QCOMPARE(d->Labelpregunta->text(), QString());
    QCOMPARE(d->puntopedido(), CicloPuntos::ninguno);
    // The edges from the first point are (10,0,0) and (0,10,0), whose product is (0,0,100): the
    // unit normal is (0,0,1), and its product with (0,0,10) gives the constant 10.
    escribir(d, {"0", "0", "10", "10", "0", "10", "0", "10", "10"});
    QTest::mouseClick(d->Baceptar, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QVERIFY(mensajes.isEmpty());
    QCOMPARE(escena().plano.normalplano, (Punto3{0, 0, 1}));
    QCOMPARE(escena().plano.constanteplano, 10.0f);
    QCOMPARE(escena().modo, Modo::rotarlibre);
    // The new marker is drawn over the picture: its X arrow along +X from the origin,
    // which the untranslated view shows at (150, 174).
    QCOMPARE(pixel(form1->Image1, 170, 174), QColor(0, 0, 255));
    // On the Y arrow, 16 pixels below the origin: +Y runs down the picture.
    QCOMPARE(pixel(form1->Image1, 150, 190), QColor(0, 0, 255));
    // Shown again with no box ticked: no question, and picks fill nothing.
    d->show();
    QCOMPARE(d->puntopedido(), CicloPuntos::ninguno);
    // Had this pick been taken, the first box would read 50, that is 200 - 150.
    pick({200, 200});
    QCOMPARE(textos(d)[0], QString("0"));
    d->reject();
  }

  void cancelar() {
    // The casts give the braced list a single element type, which the loop needs.
    for (VentanaPuntos* d : {static_cast<VentanaPuntos*>(form1->Formplano),
                             static_cast<VentanaPuntos*>(form1->Formplanocorte)}) {
      d->show();
      atecleado(d);
      // These points do define a plane: the edges (3,3,4) and (7,7,8) have the product (-4,4,0).
      // Accepting them would therefore change the scene, so the start-up values found below show
      // that cancelling applied nothing.
      const QStringList t{"1", "2", "3", "4", "5", "7", "8", "9", "11"};
      escribir(d, t);
      QTest::mouseClick(d->Bcancelar, Qt::LeftButton);
      QVERIFY(!d->isVisible());
      QCOMPARE(textos(d), t);
    }
    QCOMPARE(escena().plano.normalplano, (Punto3{0, 0, -1}));
    QCOMPARE(escena().corte.normalcorte, (Punto3{0, 0, 1}));
    QCOMPARE(escena().corte.puntocorte, (Punto3{0, 0, 300}));
    QCOMPARE(escena().modo, Modo::rotarlibre);
    QVERIFY(form1->ToolBar1->isEnabled());
  }

  // A refused accept shows why and leaves the dialog open in its mode.
  void rechazos_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("titulo");
    for (const char* d : {"Formplano", "Formplanocorte"}) {
      QTest::addRow("%s vacio", d) << d << QStringList{"0", "0", "0", "1", "", "0", "0", "1", "0"}
                                   << "Falta llenar algún campo"
                                   << "Campos vacios";
      // The edges (1,1,1) and (2,2,2) are parallel, so their product is zero and there is no
      // normal.
      QTest::addRow("%s alineados", d)
          << d << QStringList{"0", "0", "0", "1", "1", "1", "2", "2", "2"}
          << "Los tres puntos no definen un plano"
          << "Plano inválido";
      QTest::addRow("%s letra", d) << d << QStringList{"0", "0", "0", "1", "0", "0", "0", "1", "z"}
                                   << "'z' is not a valid floating point value"
                                   << "Vorlan";
    }
  }
  void rechazos() {
    QFETCH(QString, nombre);
    QFETCH(QStringList, textos);
    QFETCH(QString, mensaje);
    QFETCH(QString, titulo);
    VentanaPuntos* d = dialogo(nombre);
    d->show();
    atecleado(d);
    escribir(d, textos);
    // Read after showing, so this is the dialog's pick mode and not the mode from before it
    // opened.
    const Modo modo = escena().modo;
    QTest::mouseClick(d->Baceptar, Qt::LeftButton);
    // The whole list is compared, so a second message would fail as well as a wrong one.
    QCOMPARE(mensajes, (QList<QPair<QString, QString>>{{mensaje, titulo}}));
    QVERIFY(d->isVisible());
    QCOMPARE(escena().modo, modo);
    QVERIFY(!form1->ToolBar1->isEnabled());
    // Both planes are checked whichever dialog refused, so neither may touch the other's.
    QCOMPARE(escena().plano.normalplano, (Punto3{0, 0, -1}));
    QCOMPARE(escena().corte.normalcorte, (Punto3{0, 0, 1}));
    d->reject();
  }

  void cortarligar() {
    cuboenvista();
    Imagen* imagen2 = form1->Image2;
    const QColor lima(0, 255, 0);
    // Accepting the start-up plane again draws the square of the cube's four sides
    // around the centre (163, 174) of Image2.
    VentanaPuntos* d = form1->Formplanocorte;
    d->show();
    atecleado(d);
    // The plane z = 300 in view coordinates passes through the centre of the translated cube. It
    // meets the four sides 10 away from that centre, so the square spans 153 to 173 across and 164
    // to 184 down.
    escribir(d, {"0", "0", "300", "10", "0", "300", "0", "10", "300"});
    QTest::mouseClick(d->Baceptar, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QCOMPARE(imagen2->lienzo().tamano(), (Tamano{327, 349}));
    for (QPoint p : {QPoint(153, 174), QPoint(173, 170), QPoint(160, 164), QPoint(160, 184)})
      QCOMPARE(pixel(imagen2, p.x(), p.y()), lima);
    // The middle keeps the background colour: the section is an outline, not a filled shape.
    QCOMPARE(pixel(imagen2, 163, 174), form1->palette().color(QPalette::Button));

    // Turning the view without "Ligar al dibujo" leaves the section; "Cortar" redraws it.
    auto girar = [&](int dx) {
      QTest::mouseMove(form1->Image1, {150, 174});
      QTest::mousePress(form1->Image1, Qt::LeftButton, {}, {150, 174});
      QTest::mouseMove(form1->Image1, {150 + dx, 174});
      QTest::mouseRelease(form1->Image1, Qt::LeftButton, {}, {150 + dx, 174});
    };
    girar(50);  // half a radian about the view's y axis
    QCOMPARE(pixel(imagen2, 153, 174), lima);
    QTest::mouseClick(control(form1.get(), "Botoncortar"), Qt::LeftButton);
    // At half a radian the cut reaches 10 / cos 0.5 ≈ 11.4 from the centre, so its left side moves
    // from 153 to about 151.6 and leaves the tested pixel.
    QVERIFY2(pixel(imagen2, 153, 174) != lima, "the turned cube's cut is wider");
    // Ticked, every repaint of the main view cuts anew, as "Cortar" would.
    auto imagen = [&] { return comoqimage(imagen2->lienzo()).copy(); };
    const QImage antes = imagen();
    QTest::mouseClick(form1->ChBligar, Qt::LeftButton);
    QVERIFY(escena().ligar);
    QCOMPARE(imagen(), antes);  // ticking alone draws nothing
    girar(30);
    const QImage ligada = imagen();
    QVERIFY(ligada != antes);
    QTest::mouseClick(control(form1.get(), "Botoncortar"), Qt::LeftButton);
    // An unchanged picture shows that the linked repaint had already cut for the final position of
    // the drag.
    QCOMPARE(imagen(), ligada);
    // Cleared, the last section stays.
    QTest::mouseClick(form1->ChBligar, Qt::LeftButton);
    girar(30);
    QCOMPARE(imagen(), ligada);
  }
};

// Creates the QApplication that the widgets need, then runs the private slots as tests.
QTEST_MAIN(PruebaPlanos)
#include "planos_test.moc"
