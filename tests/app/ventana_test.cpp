// The main window: its controls, places, tab order, anchoring, tool bar, menus and commands.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "app/UQel.h"
#include "app/arranque.h"
#include "app/dialogosprueba.h"
#include "app/principal.h"
#include "qt/lienzoqimage.h"

using namespace vorlan;

class PruebaVentana : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form1;
  // Handed to each new form in init() and kept by the test object, so it still exists when
  // cleanup() destroys the form.
  prueba::DialogosPrueba dialogos;
  // A reference to the list inside dialogos, not a copy, so messages added during a test show up
  // here at once. Members are initialised in declaration order, so it has to stay below dialogos.
  QList<QPair<QString, QString>>& mensajes = dialogos.mensajes;

  // Looks a widget up by object name, in the main window unless another one is given. Pass the
  // dialog for anything inside it, because names repeat: Label1 and Label3 exist in the main
  // window and in the solid dialogs too.
  template <typename W = QWidget>
  W* control(const char* nombre, QObject* ventana = nullptr) {
    return prueba::buscar<W>(ventana ? ventana : form1.get(), nombre);
  }
  // Reads what the user sees, marker included. It needs a picture: until a command draws, the
  // canvas has no size, as estadoinicial() checks.
  QColor pixel(int x, int y) {
    const Color c = form1->Image1->lienzo().color(x, y);
    return QColor(c.r, c.g, c.b);
  }
  // The colour expected where nothing is drawn, taken from the form's palette so that the pixel
  // checks don't depend on a theme's exact grey.
  QColor fondo() { return form1->palette().color(QPalette::Button); }

 private slots:
  // The list is emptied before the start, so messages from the start-up itself would still be
  // counted. The wait matters because visibility, the native window and mouse events all depend on
  // the window being shown; if it fails, the test function is skipped.
  void init() {
    mensajes.clear();
    form1 = prueba::arrancar(dialogos);
    QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
  }
  // Destroying the form also deletes its child dialogs, including one that a failed check left
  // open.
  void cleanup() { form1.reset(); }

  // Each row gives a widget's place relative to its parent, its text and whether it shows. A size
  // of -1 × -1 marks a label whose position alone is fixed. The pictures sit one pixel inside
  // their bevels: Bevel1 starts at (8, 40) and is 329 wide, Image2 starts at (9, 41) and is 327
  // wide.
  void controles_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QRect>("sitio");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("visible");
    QTest::newRow("Image1") << "Image1" << QRect(345, 41, 300, 349) << "" << true;
    QTest::newRow("Image2") << "Image2" << QRect(9, 41, 327, 349) << "" << true;
    QTest::newRow("Bevel1") << "Bevel1" << QRect(8, 40, 329, 351) << "" << true;
    QTest::newRow("Bevel2") << "Bevel2" << QRect(344, 40, 302, 351) << "" << true;
    QTest::newRow("ToolBar1") << "ToolBar1" << QRect(0, 0, 654, 33) << "" << true;
    QTest::newRow("StatusBar1") << "StatusBar1" << QRect(0, 473, 654, 19) << "" << true;
    QTest::newRow("Edit1") << "Edit1" << QRect(246, 408, 41, 21) << "-40" << true;
    QTest::newRow("Edit6") << "Edit6" << QRect(486, 408, 41, 21) << "40" << true;
    QTest::newRow("Edit8") << "Edit8" << QRect(576, 437, 41, 21) << "40" << true;
    QTest::newRow("Edit9") << "Edit9" << QRect(376, 344, 41, 21) << "0" << false;
    QTest::newRow("Editvisz") << "Editvisz" << QRect(120, 430, 41, 17) << "1" << true;
    QTest::newRow("Editcara") << "Editcara" << QRect(302, 440, 233, 21) << "" << true;
    QTest::newRow("Botonlinea") << "Botonlinea" << QRect(182, 408, 57, 17) << "Linea" << true;
    QTest::newRow("Botoncara") << "Botoncara" << QRect(182, 440, 57, 17) << "Cara" << true;
    QTest::newRow("Botonvision") << "Botonvision" << QRect(40, 454, 89, 17) << "Vector de visión"
                                 << true;
    QTest::newRow("Botoncortar") << "Botoncortar" << QRect(120, 397, 43, 18) << "Cortar" << true;
    QTest::newRow("Botoncentro") << "Botoncentro" << QRect(312, 342, 41, 17) << "Centro" << false;
    QTest::newRow("ChBligar") << "ChBligar" << QRect(16, 394, 89, 17) << "Ligar al dibujo" << true;
    QTest::newRow("Label1") << "Label1" << QRect(246, 440, 49, 21) << "" << true;
    QTest::newRow("Label10") << "Label10" << QRect(552, 421, -1, -1) << "Altura de extrusión"
                             << true;
    QTest::newRow("Label3") << "Label3" << QRect(248, 394, -1, -1)
                            << "    X1            Y1           Z1            X2            Y2  "
                               "        Z2"
                            << true;
  }
  // Runs once per row, each time against a newly started window, so the texts compared are the
  // start-up ones.
  void controles() {
    QFETCH(QString, nombre);
    QFETCH(QRect, sitio);
    QFETCH(QString, texto);
    QFETCH(bool, visible);
    QWidget* w = control(nombre.toLatin1());
    // The rows with width -1 fall to the other branch, where the size is left out of the
    // comparison.
    if (sitio.width() > 0) {
      QCOMPARE(w->geometry(), sitio);
    } else {
      QCOMPARE(w->pos(), sitio.topLeft());
    }
    // isVisible() is true only when the parents are shown as well, so this relies on the wait in
    // init().
    QCOMPARE(w->isVisible(), visible);
    // Stays empty for a widget that is no label, line edit or button, which matches the empty text
    // in rows such as ToolBar1.
    QString actual;
    if (auto* l = qobject_cast<QLabel*>(w)) actual = l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) actual = e->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) actual = b->text();
    QCOMPARE(actual, texto);
  }

  void estadoinicial() {
    // Read from the native window, where Qt has already resolved any "[*]" modification mark; the
    // widget's own windowTitle() would still contain it.
    QCOMPARE(form1->windowHandle()->title(), QString("Sin título — Vorlan"));
    QCOMPARE(form1->pos(), QPoint(253, 108));
    QVERIFY(!control("Editcara")->isEnabled());
    QVERIFY(!control("Botoncentro")->isEnabled());
    QVERIFY(!control<QCheckBox>("ChBligar")->isChecked());
    // The canvas gets its size with the first drawing, so a default Tamano shows that no command
    // has drawn yet. barra() and lineaconerror() use the same test.
    QVERIFY2(form1->Image1->lienzo().tamano() == Tamano{}, "nothing is drawn at start-up");
    QCOMPARE(form1->nucleo().escena.modo, Modo::rotarlibre);
    QCOMPARE(form1->nucleo().escena.vista.matrizvista.m[0], 1.0f);
    QCOMPARE(form1->nucleo().escena.vista.matrizvista.m[14], 0.0f);
  }

  void tabulacion() {
    // Tab walks the controls that can take the focus as they stand, each field before its
    // button; the hidden ones, the disabled Editcara and the tool bar are passed over.
    const QStringList orden = {"Edit1",    "Edit2",    "Edit3",       "Edit4",
                               "Edit5",    "Edit6",    "Botonlinea",  "Botoncara",
                               "Edit8",    "ChBligar", "Botoncortar", "Editvisx",
                               "Editvisy", "Editvisz", "Botonvision", "Edit1"};
    form1->activateWindow();
    control("Edit1")->setFocus();
    QStringList recorrido{QApplication::focusWidget()->objectName()};
    // The list has 16 names, the first being the start, so Tab is pressed 15 times. Each press
    // goes to whatever holds the focus then, and the closing Edit1 proves that the order wraps
    // round.
    for (int i = 1; i < orden.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      recorrido << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(recorrido, orden);
  }

  // At start-up the focus is on the first stop of the tab order: typing goes into Edit1,
  // and Tab leads on to Edit2.
  void focoinicial() {
    form1->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so reading it
    // before this wait could dereference null.
    QVERIFY(QTest::qWaitForWindowActive(form1.get()));
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Edit1"));
    // The typed 5 must land behind the existing "-40", giving "-405". Had the field's text been
    // selected on focus, the result would be just "5".
    QTest::keyClicks(QApplication::focusWidget(), "5");
    QCOMPARE(control<QLineEdit>("Edit1")->text(), QString("-405"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Edit2"));
  }

  // A face closed with the empty line gives the focus back to "Cara", not to the next box
  // with its text selected.
  void focotrascara() {
    form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1.get()));
    QTest::mouseClick(control("Botoncara"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Editcara"));
    // Three corners and then the empty line that closes the face. The keys go to the focused
    // widget rather than to Editcara by name, so the focus has to stay in the field after each
    // corner for the next one to arrive.
    for (const char* p : {"0,0,0", "10,0,0", "0,10,0", ""}) {
      QTest::keyClicks(QApplication::focusWidget(), p);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(form1->nucleo().escena.modelo.numcaras(), 1u);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Botoncara"));
    // Edit8 is the stop after Botoncara in the tab order, hence the box that would be selected if
    // the focus simply moved on.
    QVERIFY(!control<QLineEdit>("Edit8")->hasSelectedText());
    // A push button acts on the release of Space; keyClick sends both press and release.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY2(form1->nucleo().escena.entrandocara, "Space on Cara starts the next face");
  }

  // Grows the window by 100 × 60 and compares with the places in controles_data(). Edit1 moves
  // down from 408 to 468, Image1 takes both amounts (300 × 349 becomes 400 × 409), Image2 grows in
  // height only, and the two bars grow in width only.
  void anclaje() {
    const QSize antes = form1->size();
    form1->resize(antes + QSize(100, 60));
    // The new layout may arrive only after events are processed, so the first comparison retries
    // until it holds. The ones after it then compare at once.
    QTRY_COMPARE(control("Edit1")->geometry(), QRect(246, 468, 41, 21));
    QCOMPARE(control("Image1")->geometry(), QRect(345, 41, 400, 409));
    QCOMPARE(control("Bevel2")->geometry(), QRect(344, 40, 402, 411));
    QCOMPARE(control("Image2")->geometry(), QRect(9, 41, 327, 409));
    QCOMPARE(control("Botonvision")->pos(), QPoint(40, 514));
    QCOMPARE(control("StatusBar1")->geometry(), QRect(0, 533, 754, 19));
    QCOMPARE(control("ToolBar1")->geometry(), QRect(0, 0, 754, 33));
  }

  // modo is the numeric value of the mode that the button selects. -1 marks a button that selects
  // none, whose row ends after the tool tip, tick and icon checks.
  void barra_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("pista");
    QTest::addColumn<bool>("marcable");
    QTest::addColumn<int>("modo");
    QTest::newRow("TBrotarxy") << "TBrotarxy"
                               << "Rotar libremente" << true << 0;
    QTest::newRow("TBrotarz") << "TBrotarz"
                              << "Rotación plana" << true << 1;
    QTest::newRow("TBdibujar") << "TBdibujar"
                               << "Dibujar línea" << true << 2;
    QTest::newRow("TBextruir") << "TBextruir"
                               << "Extruir" << true << 3;
    QTest::newRow("TBcopiar") << "TBcopiar"
                              << "Copiar imagen" << false << -1;
    QTest::newRow("TBsombra") << "TBsombra"
                              << "Sombrear" << true << -1;
    QTest::newRow("TBcilindro") << "TBcilindro"
                                << "Dibujar un cilindro" << false << -1;
    QTest::newRow("TBcono") << "TBcono"
                            << "Dibujar un cono" << false << -1;
  }
  void barra() {
    QFETCH(QString, nombre);
    QFETCH(QString, pista);
    QFETCH(bool, marcable);
    QFETCH(int, modo);
    auto* boton = control<QToolButton>(nombre.toLatin1());
    QCOMPARE(boton->toolTip(), pista);
    QCOMPARE(boton->isCheckable(), marcable);
    QVERIFY(!boton->icon().isNull());
    // Leaves before the click, so these rows neither copy, nor shade, nor open a dialog.
    if (modo < 0) return;
    QTest::mouseClick(boton, Qt::LeftButton);
    QCOMPARE(int(form1->nucleo().escena.modo), modo);
    QVERIFY(boton->isChecked());
    // Exactly one of the four grouped buttons is pressed.
    int pulsados = 0;
    // isChecked() adds 0 or 1. As the clicked button is already known to be pressed, a sum of 1
    // also proves that the other three were released.
    for (const char* n : {"TBrotarxy", "TBrotarz", "TBdibujar", "TBextruir"})
      pulsados += control<QToolButton>(n)->isChecked();
    QCOMPARE(pulsados, 1);
    QVERIFY2(form1->Image1->lienzo().tamano() == Tamano{}, "a tool button does not redraw");
  }

  // Flattens the menu bar into one list, with two spaces before an entry of a menu. A separator
  // has no text and so appears as the two spaces alone. The "&" marks are kept, so a changed
  // shortcut letter fails too. An entry's own submenu is not entered.
  void menus() {
    QStringList encontrados;
    for (QAction* a : form1->menuBar()->actions()) {
      encontrados << a->text();
      if (a->menu())
        for (QAction* b : a->menu()->actions()) encontrados << "  " + b->text();
    }
    QCOMPARE(encontrados, QStringList({"&Archivo",
                                       "  &Nuevo",
                                       "  &Abrir",
                                       "  Abrir &reciente",
                                       "  &Guardar",
                                       "  G&uardar como",
                                       "  Exportar imagen…",
                                       "  Guardar gu&ion…",
                                       "  &Salir",
                                       "&Edición",
                                       "  &Deshacer",
                                       "  &Rehacer",
                                       "  ",
                                       "  Seleccionar &todo",
                                       "  Seleccionar &nada",
                                       "  ",
                                       "  &Borrar",
                                       "  &Mover…",
                                       "  &Copiar…",
                                       "  R&otar…",
                                       "  Re&flejar…",
                                       "  &Escalar…",
                                       "  ",
                                       "  O&peraciones",
                                       "&Opciones",
                                       "  &Vistas",
                                       "  &Plano dibujo",
                                       "  Plano de &Corte",
                                       "&Ver",
                                       "  &Acercar",
                                       "  A&lejar",
                                       "  &Tamaño real",
                                       "  &Encuadrar",
                                       "Ay&uda",
                                       "  Guía de Vorlan",
                                       "A&cerca de"}));
  }

  // findChildren() returns the dialogs in the order of the form's child list, so the two arrays
  // must follow the order of creation. A new dialog needs its name and title at the same index in
  // both.
  void secundarias() {
    const char* nombres[] = {"Formvistas", "Formplano",    "Formplanocorte", "Formcilindro",
                             "Formcono",   "FormAcerca",   "Formmover",      "Formcopiar",
                             "Formrotar",  "Formreflejar", "Formescalar",    "Formoperacion"};
    const char* titulos[] = {"Vistas",   "Cambiar plano", "Establecer plano de corte",
                             "Cilindro", "Cono",          "Acerca de Vorlan",
                             "Mover",    "Copiar",        "Rotar",
                             "Reflejar", "Escalar",       "Unir"};
    QList<QDialog*> hijas = form1->findChildren<QDialog*>(Qt::FindDirectChildrenOnly);
    // Returns on a mismatch, which keeps the indexing below within the list.
    QCOMPARE(hijas.size(), qsizetype(std::size(nombres)));
    for (size_t i = 0; i < std::size(nombres); ++i) {
      QCOMPARE(hijas[i]->objectName(), QString(nombres[i]));
      QCOMPARE(hijas[i]->windowTitle(), QString(titulos[i]));
      QVERIFY(!hijas[i]->isVisible());
    }
    // The about box states the licence, wholly inside its window.
    auto* licencia = control<QLabel>("Label5", hijas[5]);
    QCOMPARE(licencia->text(), QString("Licencia GNU GPL versión 3 o posterior"));
    QVERIFY(hijas[5]->rect().contains(licencia->geometry()));
  }

  // Each tool dialog disables the tools while shown, also through the refreshes that
  // every mouse move over the main view makes, and gives them back however it closes.
  void dialogosdeherramienta_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("modo");
    // true goes through close(), as the window's close button does; false goes through reject(),
    // as Escape does. Both must restore the tools.
    QTest::addColumn<bool>("porcierre");
    QTest::newRow("plano") << "Formplano" << 4 << true;
    QTest::newRow("corte") << "Formplanocorte" << 5 << false;
    QTest::newRow("cilindro") << "Formcilindro" << 6 << true;
    QTest::newRow("cono") << "Formcono" << 7 << false;
    // The three editing dialogs share mode 10, so the mode alone doesn't tell which one is open.
    QTest::newRow("mover") << "Formmover" << 10 << true;
    QTest::newRow("rotar") << "Formrotar" << 10 << false;
    QTest::newRow("escalar") << "Formescalar" << 10 << true;
  }
  void dialogosdeherramienta() {
    QFETCH(QString, nombre);
    QFETCH(int, modo);
    QFETCH(bool, porcierre);
    // Selects a mode other than the initial rotarlibre. The last check can then tell that the
    // earlier mode was restored and not merely reset to its start value.
    control<QToolButton>("TBdibujar")->click();
    auto* dialogo = form1->findChild<QDialog*>(nombre);
    dialogo->show();
    // Captures by reference and reads the widgets on each call, so it can be asked again after the
    // pick. It is true only if all three are off, while the check after closing wants all three
    // on.
    auto apagados = [&] {
      return !form1->ToolBar1->isEnabled() && !control("Botonlinea")->isEnabled() &&
             !control("Botoncara")->isEnabled();
    };
    QVERIFY(apagados());
    QCOMPARE(int(form1->nucleo().escena.modo), modo);
    QTest::mouseMove(form1->Image1, QPoint(100, 100));
    QTest::mouseClick(form1->Image1, Qt::LeftButton, {}, QPoint(120, 100));
    QVERIFY2(apagados(), "a pick refreshes the window but keeps the tools off");
    if (porcierre)
      dialogo->close();
    else
      dialogo->reject();
    QVERIFY(form1->ToolBar1->isEnabled() && control("Botonlinea")->isEnabled() &&
            control("Botoncara")->isEnabled());
    QCOMPARE(form1->nucleo().escena.modo, Modo::dibujar);
  }

  // The cylinder and cone dialogs: their fields, the tick that hands the centre to the
  // main view, picks, refusals that keep the dialog open, and the accept that closes it.
  void dialogodesolido_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("modo");
    // The face count of the whole model after accepting, which equals the solid's own count
    // because the model starts empty.
    QTest::addColumn<int>("caras");
    QTest::newRow("cilindro") << "Formcilindro"
                              << "TBcilindro" << 6 << 16;
    QTest::newRow("cono") << "Formcono"
                          << "TBcono" << 7 << 15;
  }
  // Follows one dialog through a whole use, each stage building on the field contents left by the
  // one before: start state, pick, three refusals, acceptance, second opening. Moving a stage
  // changes the values that the next ones expect.
  void dialogodesolido() {
    QFETCH(QString, nombre);
    QFETCH(QString, boton);
    QFETCH(int, modo);
    QFETCH(int, caras);
    // Shading is switched on first so that the last pixel check finds a filled face, and drawing
    // mode is chosen so that its return can be checked.
    control<QToolButton>("TBsombra")->click();
    control<QToolButton>("TBdibujar")->click();
    control<QToolButton>(boton.toLatin1())->click();
    auto* dialogo = form1->findChild<QDialog*>(nombre);
    QVERIFY(dialogo->isVisible());
    QVERIFY(!dialogo->isModal());
    QVERIFY(dialogo->windowFlags().testFlags(Qt::Tool | Qt::WindowStaysOnTopHint));
    QCOMPARE(int(form1->nucleo().escena.modo), modo);
    auto campo = [&](const char* n) { return control<QLineEdit>(n, dialogo); };
    const QStringList etiquetas = {"Label1", "Centro de la base",
                                   "Label2", "Altura",
                                   "Label3", "Radio de la base",
                                   "Label4", "X",
                                   "Label5", "Y",
                                   "Label6", "Z"};
    // The list alternates object name and caption, so it is read in steps of two.
    for (qsizetype i = 0; i < etiquetas.size(); i += 2)
      QCOMPARE(control<QLabel>(etiquetas[i].toLatin1(), dialogo)->text(), etiquetas[i + 1]);
    auto* centro = control<QCheckBox>("ChBcentro", dialogo);
    auto* aceptar = control<QPushButton>("Botonaceptar", dialogo);
    QCOMPARE(centro->text(), QString("En la pantalla"));
    QCOMPARE(aceptar->text(), QString("Aceptar"));
    QCOMPARE(control<QPushButton>("Botoncancelar", dialogo)->text(), QString("Cancelar"));
    const char* centros[] = {"Textxorigen", "Textyorigen", "Textzorigen"};
    // Counts the enabled centre fields. The checks want 0 or 3, so the tick has to switch them
    // together.
    auto activos = [&] {
      int n = 0;
      for (const char* c : centros) n += campo(c)->isEnabled();
      return n;
    };

    // Ticked at start: the centre is picked, its fields are off.
    QVERIFY(centro->isChecked());
    QCOMPARE(activos(), 0);
    QVERIFY(campo("Textaltura")->isEnabled() && campo("Textradio")->isEnabled());
    QVERIFY(campo("Textaltura")->text().isEmpty() && campo("Textxorigen")->text().isEmpty());
    centro->click();
    QCOMPARE(activos(), 3);
    // A pick fills the centre even unticked: world (10, 20, 0) shows at (160, 194).
    QTest::mouseMove(form1->Image1, QPoint(160, 194));
    // The 300 × 349 view has its origin at pixel (150, 174) and shows one unit per pixel, with Y
    // growing downwards: 150 + 10 = 160 and 174 + 20 = 194.
    QTest::mouseClick(form1->Image1, Qt::LeftButton, {}, QPoint(160, 194));
    QCOMPARE(campo("Textxorigen")->text(), QString("10"));
    QCOMPARE(campo("Textyorigen")->text(), QString("20"));
    QCOMPARE(campo("Textzorigen")->text(), QString("0"));
    QVERIFY2(!form1->ToolBar1->isEnabled(), "the pick's refresh keeps the tools off");
    centro->click();
    QCOMPARE(activos(), 0);

    // Refused: the dialog stays, nothing is built.
    aceptar->click();
    // Compares the whole list, so exactly one message may have appeared so far. Each pair holds
    // the message text first and its title second.
    QCOMPARE(mensajes,
             (QList<QPair<QString, QString>>{{"Falta llenar algún campo", "Campos vacios"}}));
    // Fills the height correctly, so the next refusal can only come from the radius. The later
    // refusals look at the last message because the list keeps growing.
    campo("Textaltura")->setText("40");
    campo("Textradio")->setText("diez");
    aceptar->click();
    QCOMPARE(mensajes.last(),
             (QPair<QString, QString>{"'diez' is not a valid floating point value", "Vorlan"}));
    campo("Textradio")->setText("0");
    aceptar->click();
    QCOMPARE(mensajes.last(),
             (QPair<QString, QString>{"El radio no puede ser cero", "Radio inválido"}));
    // Checked after all three refusals: none of them may close the dialog, add a face or leave its
    // mode.
    QVERIFY(dialogo->isVisible());
    QCOMPARE(form1->nucleo().escena.modelo.numcaras(), 0u);
    QCOMPARE(int(form1->nucleo().escena.modo), modo);

    // Accepted: built, shown, and the dialog gives the tools and the mode back.
    campo("Textradio")->setText("10");
    aceptar->click();
    QVERIFY(!dialogo->isVisible());
    QCOMPARE(int(form1->nucleo().escena.modelo.numcaras()), caras);
    QVERIFY(form1->ToolBar1->isEnabled() && control("Botonlinea")->isEnabled());
    QCOMPARE(form1->nucleo().escena.modo, Modo::dibujar);
    // The pixel lies 3 right and 2 below the picked centre (160, 194), well inside the radius of
    // 10. Red above zero rules out a black outline, and green at zero tells the face from a grey
    // background.
    QVERIFY2(pixel(163, 196).red() > 0 && pixel(163, 196).green() == 0,
             "the solid is drawn, shaded, around its centre");

    // Shown again: the texts of its last use, the centre fields off while ticked.
    control<QToolButton>(boton.toLatin1())->click();
    // The dialog is hidden and shown again rather than built anew, so its fields keep their texts.
    QCOMPARE(campo("Textradio")->text(), QString("10"));
    QCOMPARE(campo("Textxorigen")->text(), QString("10"));
    QCOMPARE(activos(), 0);
    dialogo->reject();
  }

  void linea() {
    QTest::mouseClick(control("Botonlinea"), Qt::LeftButton);
    const Modelo& m = form1->nucleo().escena.modelo;
    // The start texts give a line from -40 to 40 on each axis. A second click below raises the
    // first count from 2 to 4 and leaves the second at 6, so repeated end points are not stored
    // again.
    QCOMPARE(m.lineas().cuenta(), 2u);
    QCOMPARE(m.puntos().cuenta(), 6u);
    // The view is not translated yet: (-40, -40) is pixel (110, 134) of a 300 × 349 view.
    QCOMPARE(pixel(110, 134), QColor(Qt::black));
    // Also on the diagonal: (-20, -20) is 150 - 20 = 130 and 174 - 20 = 154. The line's end (40,
    // 40) would be (190, 214).
    QCOMPARE(pixel(130, 154), QColor(Qt::black));
    QCOMPARE(pixel(190, 214), fondo());  // the end pixel is not painted
    QCOMPARE(pixel(5, 300), fondo());
    // The marker is drawn over the shown picture only: the X arrow runs from the origin
    // (150, 174) to (190, 174), the Y arrow down to (150, 214).
    const QColor azul(0, 0, 255);
    for (QPoint p : {QPoint(150, 174), QPoint(170, 174), QPoint(150, 200), QPoint(185, 179)}) {
      QCOMPARE(pixel(p.x(), p.y()), azul);
      QVERIFY(comoqimage(form1->imagenmapa()).pixelColor(p) != azul);
    }
    // The origin is the middle of the line, so the map image shows the line's black where the
    // shown picture has the marker's blue.
    QCOMPARE(comoqimage(form1->imagenmapa()).pixelColor(150, 174), QColor(Qt::black));
    QTest::mouseClick(control("Botonlinea"), Qt::LeftButton);
    QCOMPARE(m.lineas().cuenta(), 4u);
    QCOMPARE(m.puntos().cuenta(), 6u);
  }

  // One field that is no number must stop the command before it touches the model or the picture:
  // one message, no line, and a canvas still without size.
  void lineaconerror() {
    control<QLineEdit>("Edit3")->setText("cuarenta");
    QTest::mouseClick(control("Botonlinea"), Qt::LeftButton);
    QCOMPARE(mensajes.size(), 1);
    QCOMPARE(mensajes[0].first, QString("'cuarenta' is not a valid floating point value"));
    QCOMPARE(form1->nucleo().escena.modelo.lineas().cuenta(), 0u);
    QVERIFY(form1->Image1->lienzo().tamano() == Tamano{});
  }

  void nuevo() {
    QTest::mouseClick(control("Botonlinea"), Qt::LeftButton);
    form1->Nuevo1->trigger();
    QCOMPARE(form1->nucleo().escena.modelo.puntos().cuenta(), 0u);
    // The opposite corners of the 300 × 349 view are black, which shows that it was redrawn. The
    // next two pixels held the line's start and the marker's origin and must be background again.
    QCOMPARE(pixel(0, 0), QColor(Qt::black));
    QCOMPARE(pixel(299, 348), QColor(Qt::black));
    QCOMPARE(pixel(110, 134), fondo());
    QCOMPARE(pixel(150, 174), fondo());
  }

  void copiarimagen() {
    QTest::mouseClick(control("Botonlinea"), Qt::LeftButton);
    control<QToolButton>("TBcopiar")->click();
    const QImage copia = QApplication::clipboard()->image();
    QCOMPARE(copia.size(), QSize(300, 349));
    // QImage equality also compares the pixel format, and the clipboard may hand back a different
    // one, so both sides are converted first.
    QCOMPARE(copia.convertToFormat(QImage::Format_RGB32),
             comoqimage(form1->imagenmapa()).convertToFormat(QImage::Format_RGB32));
    // (170, 174) lies on the X arrow, which is blue in the shown picture.
    QCOMPARE(copia.pixelColor(170, 174), fondo());  // no marker in the copy
  }

  // The window is read after the command, so Salir1 must close the form without deleting it;
  // cleanup() does that.
  void salir() {
    form1->Salir1->trigger();
    QVERIFY(!form1->isVisible());
  }
};

// Creates the QApplication and runs the private slots in order of declaration. The moc include
// after it is needed because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(PruebaVentana)
#include "ventana_test.moc"
