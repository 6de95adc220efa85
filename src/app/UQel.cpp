// The main window: controls at their places, menus, tool bar, and the handlers that
// gather texts and mouse positions for the core and show what it drew.
#include "app/UQel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <limits>
#include <new>
#include <optional>
#include <utility>

#include "app/Uacerca.h"
#include "app/Ucilindro.h"
#include "app/Ucono.h"
#include "app/Uoperacion.h"
#include "app/Uplano.h"
#include "app/Uplanocorte.h"
#include "app/Uvistas.h"
#include "app/ajustes.h"
#include "app/dialogosedicion.h"
#include "app/iconos.h"
#include "app/letra.h"
#include "escena/lector.h"
#include "escena/recuperacion.h"
#include "escena/seleccionar.h"
#include "qt/lienzoqimage.h"

namespace vorlan {

namespace {

// A readout the first panel of the status bar holds whole.
constexpr const char* lecturamasancha = "-123.4570    -123.4570    -123.4570";

// The length goes along explicitly because a string_view need not end in a zero byte; the bytes
// are read as UTF-8.
QString qtexto(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The parent given here owns the widget and deletes it with itself, which is why the window keeps
// plain pointers and frees none of its controls.
template <typename W>
W* crear(QWidget* padre, const char* nombre) {
  auto* w = new W(padre);
  w->setObjectName(nombre);
  return w;
}

// A label, text box or button with its name and first text.
template <typename W>
W* crear(QWidget* padre, const char* nombre, const QString& texto) {
  W* w = crear<W>(padre, nombre);
  w->setText(texto);
  return w;
}

}  // namespace

// The core receives the window before a single control exists, so its constructor cannot draw or
// show anything through it. The order of the body matters too: the controls and menus must be
// there before conectar and conectarraton wire them, and reflejar needs both to write the core's
// state into them.
TForm1::TForm1() : nucleo_(*this) {
  setObjectName("Form1");
  setWindowTitle("Vorlan");
  setFont(letraventanas());
  auto* area = new QWidget(this);
  area->setObjectName("areacliente");
  setCentralWidget(area);
  crearbarra(area);
  crearcontroles(area);
  crearmenus();
  // findChildren sees only the boxes that exist at this moment, so this has to follow
  // crearcontroles; a box made later gets no filter from here.
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(this);
  ordentabulacion();
  conectar();
  conectarraton();
  // Each channel of a QColor lies in 0 to 255, so narrowing it to uint8_t loses nothing.
  nucleo_.escena.colorfondo = [c = palette().color(QPalette::Button)] {
    return Color{uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())};
  }();
  nucleo_.escena.separador = QLocale::system().decimalPoint().at(0).toLatin1();
  // toLatin1 gives 0 for a separator outside Latin-1, such as the Arabic decimal sign U+066B; the
  // point then stands in, so that the separator is never a zero character.
  if (nucleo_.escena.separador == 0) nucleo_.escena.separador = '.';
  setAcceptDrops(true);
  // A single shot that resizeEvent starts again at every step: dragging the border saves the
  // geometry once, half a second after the last change, and not at each pixel. resizeEvent uses
  // the timer without testing it, so it must exist before the window is given its size.
  guardageometria_ = new QTimer(this);
  guardageometria_->setSingleShot(true);
  guardageometria_->setInterval(500);
  connect(guardageometria_, &QTimer::timeout, this,
          [this] { guardargeometria(objectName(), saveGeometry()); });
  reflejar();
  colocarprimera();
  nucleo_.fijarrazon(Image1->razon());
  // The first stop of the tab order, so that typing goes into the line's first box.
  Edits[0]->setFocus();
}

TForm1::~TForm1() = default;

// Every tool dialog gets the same two callbacks. With `reflejo` it brings the main window's
// controls up to date, and with `ejecutor` it runs its commands through ejecutar, so that an
// exception from a dialog ends in the same handlers as one from a menu. Both capture the window,
// so the dialogs must not outlive it.
void TForm1::crearsecundarias() {
  Formvistas = new TFormvistas(this, nucleo_);
  auto reflejo = [this] { reflejar(); };
  auto ejecutor = [this](const std::function<void()>& comando) { ejecutar(comando); };
  Formplano = new TFormplano(this, nucleo_, reflejo, ejecutor);
  Formplanocorte = new TFormplanocorte(this, nucleo_, reflejo, ejecutor);
  Formcilindro = new TFormcilindro(this, nucleo_, reflejo, ejecutor);
  Formcono = new TFormcono(this, nucleo_, reflejo, ejecutor);
  for (VentanaHerramienta* d : std::initializer_list<VentanaHerramienta*>{Formplano, Formplanocorte,
                                                                          Formcilindro, Formcono})
    d->dejarver(Image1, Image2);
  FormAcerca = new TFormAcerca(this);
  // The dialogs of the edits, after the first six.
  Formmover = crearmover(this, nucleo_, reflejo, ejecutor);
  Formcopiar = crearcopiar(this, nucleo_, reflejo, ejecutor);
  Formrotar = crearrotar(this, nucleo_, reflejo, ejecutor);
  Formreflejar = crearreflejar(this, nucleo_, reflejo, ejecutor);
  Formescalar = crearescalar(this, nucleo_, reflejo, ejecutor);
  Formoperacion = new TFormoperacion(this, nucleo_, reflejo, ejecutor);
  Formoperacion->dejarver(Image1, Image2);
}

// Besides placing the control, this keeps its design rectangle, from which resizeEvent works out
// every later position. The rectangle is never updated, so rounding or repeated resizing cannot
// make a control drift. A child of the area placed without this method would stay put when the
// window grows.
void TForm1::colocar(QWidget* control, QRect rect, Ancla ancla) {
  control->setGeometry(rect);
  sitios_.push_back({control, rect, ancla});
}

void TForm1::crearbarra(QWidget* area) {
  ToolBar1 = crear<QToolBar>(area, "ToolBar1");
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setMovable(false);
  colocar(ToolBar1, {0, 0, 654, 33}, Ancla::arriba);
  // An exclusive group lets one action at most be checked, so pressing a tool releases the one
  // before it.
  grupoherramientas = new QActionGroup(this);
  grupoherramientas->setExclusive(true);
  // The action member is taken by reference, because the call itself fills it in. A `marcable`
  // action stays pressed after a click, as the tools and the shading do; the others only fire.
  auto accion = [&](QAction*& a, const char* nombre, int icono, const QString& pista,
                    bool marcable) {
    a = ToolBar1->addAction(vorlan::icono(icono), pista);
    a->setObjectName(nombre);
    a->setToolTip(pista);
    a->setCheckable(marcable);
    // The bar makes a button of its own for each action, and it exists only once addAction has
    // run. It takes the action's name, so that either can be found by it.
    ToolBar1->widgetForAction(a)->setObjectName(nombre);
    ToolBar1->widgetForAction(a)->setFixedHeight(23);
  };
  accion(TBrotarxy, "TBrotarxy", 0, "Rotar libremente", true);
  accion(TBrotarz, "TBrotarz", 1, "Rotación plana", true);
  accion(TBdibujar, "TBdibujar", 2, "Dibujar línea", true);
  accion(TBextruir, "TBextruir", 4, "Extruir", true);
  accion(TBseleccionar, "TBseleccionar", 8, "Seleccionar", true);
  accion(TBmedir, "TBmedir", 9, "Medir", true);
  for (QAction* a : herramientas()) grupoherramientas->addAction(a);
  TBrotarxy->setChecked(true);
  ToolBar1->addSeparator();
  accion(TBcopiar, "TBcopiar", 3, "Copiar imagen", false);
  ToolBar1->addSeparator();
  accion(TBsombra, "TBsombra", 5, "Sombrear", true);
  ToolBar1->addSeparator();
  ToolBar1->addSeparator();
  accion(TBcilindro, "TBcilindro", 6, "Dibujar un cilindro", false);
  accion(TBcono, "TBcono", 7, "Dibujar un cono", false);
}

// Positions are those of the design, an area 654 pixels wide that ends at 492, the foot of the
// status bar (473 + 19). Each picture lies one pixel inside its frame: Image1 at (345, 41) with
// 300 × 349 in a frame at (344, 40) with 302 × 351. The frames are made first because later
// siblings are stacked on top; the other way round they would cover the pictures.
void TForm1::crearcontroles(QWidget* area) {
  auto marco = [&](const char* nombre, QRect r, Ancla a) {
    auto* f = crear<QFrame>(area, nombre);
    f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    colocar(f, r, a);
    return f;
  };
  Bevel1 = marco("Bevel1", {8, 40, 329, 351}, Ancla::crecealto);
  Image2 = crear<Imagen>(area, "Image2");
  colocar(Image2, {9, 41, 327, 349}, Ancla::crecealto);
  Bevel2 = marco("Bevel2", {344, 40, 302, 351}, Ancla::crece);
  Image1 = crear<Imagen>(area, "Image1");
  colocar(Image1, {345, 41, 300, 349}, Ancla::crece);

  // Without a size the control takes the one its text needs, so the text must be set before the
  // call. A negative width replaces the height as well. The anchor is left to the default of
  // colocar.
  auto fijar = [&](QWidget* w, int x, int y, int ancho = -1, int alto = -1) {
    if (ancho < 0) {
      w->adjustSize();
      ancho = w->width();
      alto = w->height();
    }
    colocar(w, {x, y, ancho, alto});
  };
  Label4 = crear<QLabel>(area, "Label4", "X");
  Label5 = crear<QLabel>(area, "Label5", "Y");
  Label6 = crear<QLabel>(area, "Label6", "Z");
  fijar(Label4, 360, 321);
  fijar(Label5, 360, 350);
  fijar(Label6, 361, 368);
  Edit9 = crear<QLineEdit>(area, "Edit9", "0");
  Edit10 = crear<QLineEdit>(area, "Edit10", "0");
  fijar(Edit9, 376, 344, 41, 21);
  fijar(Edit10, 376, 368, 41, 21);
  Botoncentro = crear<QPushButton>(area, "Botoncentro", "Centro");
  fijar(Botoncentro, 312, 342, 41, 17);
  for (QWidget* w :
       std::initializer_list<QWidget*>{Label4, Label5, Label6, Edit9, Edit10, Botoncentro})
    w->hide();
  Botoncentro->setEnabled(false);

  ChBligar = crear<QCheckBox>(area, "ChBligar");
  ChBligar->setText("Ligar al dibujo");
  fijar(ChBligar, 16, 394, 89, 17);
  Botoncortar = crear<QPushButton>(area, "Botoncortar", "Cortar");
  fijar(Botoncortar, 120, 397, 43, 18);
  Label3 = crear<QLabel>(
      area, "Label3", "    X1            Y1           Z1            X2            Y2          Z2");
  fijar(Label3, 248, 394);
  const char* nombres[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
  const char* textos[] = {"-40", "-40", "40", "40", "40", "40"};
  // The boxes run x1, y1, z1, x2, y2, z2, the order of the headings in Label3, and BotonlineaClick
  // and mostrarcaja rely on it. They start 48 pixels apart, so the last is at 246 + 48 × 5 = 486,
  // with 7 pixels between neighbours.
  for (int i = 0; i < 6; ++i) {
    Edits[i] = crear<QLineEdit>(area, nombres[i], textos[i]);
    fijar(Edits[i], 246 + 48 * i, 408, 41, 21);
  }
  Botonlinea = crear<QPushButton>(area, "Botonlinea", "Linea");
  fijar(Botonlinea, 182, 408, 57, 17);
  Label7 = crear<QLabel>(area, "Label7", "Vx");
  Label8 = crear<QLabel>(area, "Label8", "Vy");
  Label9 = crear<QLabel>(area, "Label9", "Vz");
  fijar(Label7, 24, 416);
  fijar(Label8, 80, 416);
  fijar(Label9, 136, 416);
  Label10 = crear<QLabel>(area, "Label10", "Altura de extrusión");
  fijar(Label10, 552, 421);
  Editvisx = crear<QLineEdit>(area, "Editvisx", "0");
  Editvisy = crear<QLineEdit>(area, "Editvisy", "0");
  Editvisz = crear<QLineEdit>(area, "Editvisz", "1");
  fijar(Editvisx, 8, 430, 41, 17);
  fijar(Editvisy, 64, 430, 41, 17);
  fijar(Editvisz, 120, 430, 41, 17);
  Edit8 = crear<QLineEdit>(area, "Edit8", "40");
  fijar(Edit8, 576, 437, 41, 21);
  Botoncara = crear<QPushButton>(area, "Botoncara", "Cara");
  fijar(Botoncara, 182, 440, 57, 17);
  Label1 = crear<QLabel>(area, "Label1", "");
  fijar(Label1, 246, 440, 49, 21);
  Label2 = crear<QLabel>(area, "Label2", "");
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  fijar(Label2, 278, 440, 8, 21);
  Editcara = crear<QLineEdit>(area, "Editcara", "");
  // A QLineEdit holds 32767 characters unless told otherwise and cuts off the rest.
  Editcara->setMaxLength(std::numeric_limits<int>::max());
  // Open only while a face is being typed in; reflejar switches it with `entrandocara`.
  Editcara->setEnabled(false);
  fijar(Editcara, 302, 440, 233, 21);
  Botonvision = crear<QPushButton>(area, "Botonvision", "Vector de visión");
  fijar(Botonvision, 40, 454, 89, 17);

  StatusBar1 = crear<QStatusBar>(area, "StatusBar1");
  colocar(StatusBar1, {0, 473, 654, 19}, Ancla::pie);
  // The second panel takes the rest: the selection's counts and measures are long.
  for (int i = 0; i < 2; ++i) {
    paneles[i] = crear<QLabel>(StatusBar1, i == 0 ? "Panel0" : "Panel1");
    paneles[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The index doubles as the stretch factor: 0 gives the first panel none of the spare width, 1
    // gives it all to the second.
    StatusBar1->addWidget(paneles[i], i);
  }
  // 170 pixels, or as wide as three coordinates such as -123.4570 need in the window's face.
  paneles[0]->setText(lecturamasancha);
  // sizeHint measures the text the label holds now, so the sample has to be set before this line
  // and cleared after it.
  paneles[0]->setFixedWidth(std::max(170, paneles[0]->sizeHint().width()));
  paneles[0]->clear();
  paneles[1]->setMinimumWidth(50);
  crearprogreso();
}

// As the controls stand, each field before its button: the line, the face and the
// extrusion height, then the section's controls and the view vector under the section view.
void TForm1::ordentabulacion() {
  QWidget* orden[] = {Edits[0],  Edits[1],    Edits[2], Edits[3], Edits[4],    Edits[5], Botonlinea,
                      Botoncara, Editcara,    Edit8,    ChBligar, Botoncortar, Editvisx, Editvisy,
                      Editvisz,  Botonvision, Edit9,    Edit10,   Botoncentro, ToolBar1};
  // setTabOrder links just one pair, placing the second right after the first, so the chain is
  // built from front to back: 20 controls take 19 calls.
  for (size_t i = 0; i + 1 < std::size(orden); ++i) setTabOrder(orden[i], orden[i + 1]);
}

// There are three kinds of connection. `al` runs a handler inside ejecutar, `mandar` sends an
// order fixed in advance through despachar, and a plain connect serves what needs the signal's
// argument, builds its order from texts at the moment of the click, or only shows a dialog.
// Whatever changes the scene has to pass through ejecutar, or its exceptions would escape into
// Qt's event loop and the controls would not follow the new state.
void TForm1::conectar() {
  // The connected lambda takes no arguments, so the checked flag that clicked and triggered carry
  // is dropped.
  auto al = [this](auto* emisor, auto senal, auto manejador) {
    connect(emisor, senal, this, [this, manejador] { ejecutar(manejador); });
  };
  // The order is copied into the lambda, because the one passed in is a temporary that is gone
  // when the call returns.
  auto mandar = [this](auto* emisor, auto senal, const Orden& o) {
    connect(emisor, senal, this, [this, o] { despachar(o); });
  };
  al(Botonlinea, &QPushButton::clicked, [this] { BotonlineaClick(); });
  // Enter in a field presses the button it is typed for.
  for (QLineEdit* e : Edits) connect(e, &QLineEdit::returnPressed, Botonlinea, &QPushButton::click);
  for (QLineEdit* e : {Editvisx, Editvisy, Editvisz})
    connect(e, &QLineEdit::returnPressed, Botonvision, &QPushButton::click);
  mandar(TBcopiar, &QAction::triggered, orden("copiar-imagen"));
  al(Salir1, &QAction::triggered, [this] { Salir1Click(); });
  al(Botoncara, &QPushButton::clicked, [this] { BotoncaraClick(); });
  al(Editcara, &QLineEdit::returnPressed, [this] { EditcaraKeyPress(); });
  al(Nuevo1, &QAction::triggered, [this] { nucleo_.NuevoClick(); });
  al(Abrir1, &QAction::triggered, [this] {
    if (const std::optional<std::string> nombre = nucleo_.elegirabrir()) abrirenfondo(*nombre);
  });
  al(Guardar1, &QAction::triggered, [this] { nucleo_.Guardar1Click(false); });
  al(GuardarComo1, &QAction::triggered, [this] { nucleo_.Guardar1Click(true); });
  al(Exportarimagen1, &QAction::triggered, [this] { nucleo_.ExportarimagenClick(); });
  al(Guardarguion1, &QAction::triggered, [this] { nucleo_.Guardarguion1Click(); });
  mandar(Deshacer1, &QAction::triggered, orden("deshacer"));
  mandar(Rehacer1, &QAction::triggered, orden("rehacer"));

  // The signal is triggered and not toggled: reflejar presses the button of the current mode with
  // setChecked, which emits toggled but not triggered, and so does not send the mode back to the
  // core.
  auto herramienta = [this](QAction* a, Modo modo) {
    connect(a, &QAction::triggered, this,
            [this, modo] { ejecutar([&] { nucleo_.elegirmodo(modo); }); });
  };
  // The two lists are paired by position, and reflejar indexes the actions with numeroherramienta
  // as well. A tool added to one must be added at the same place in the other.
  for (size_t i = 0; i < herramientas().size(); ++i)
    herramienta(herramientas()[i], vorlan::herramientas[i]);
  mandar(Seleccionartodo1, &QAction::triggered,
         orden("seleccionar", {std::string("todo"), std::vector<uint32_t>{}}));
  mandar(Seleccionarnada1, &QAction::triggered,
         orden("seleccionar", {std::string("nada"), std::vector<uint32_t>{}}));
  mandar(Borrar1, &QAction::triggered, orden("borrar"));
  // Esc stops an open under way, else it selects nothing.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, [this] {
    if (abriendo())
      cancelarapertura();
    else
      despachar(orden("seleccionar", {std::string("nada"), std::vector<uint32_t>{}}));
  });
  // show leaves the main window usable, which these dialogs need: a point picked in the picture
  // reaches the open one through ponerpunto.
  connect(Mover1, &QAction::triggered, this, [this] { Formmover->show(); });
  connect(Copiar1, &QAction::triggered, this, [this] { Formcopiar->show(); });
  connect(Rotar1, &QAction::triggered, this, [this] { Formrotar->show(); });
  connect(Reflejar1, &QAction::triggered, this, [this] { Formreflejar->show(); });
  connect(Escalar1, &QAction::triggered, this, [this] { Formescalar->show(); });
  operacion(Unir1, "unir", "Unir");
  operacion(Restar1, "restar", "Restar");
  operacion(Intersecar1, "intersecar", "Intersecar");
  // The flag is the button's state after the click, so the order sets the shading to a value and
  // does not just flip it.
  connect(TBsombra, &QAction::triggered, this,
          [this](bool pulsado) { despachar(orden("sombrear", {pulsado})); });
  connect(Botonvision, &QPushButton::clicked, this, [this] {
    despachar(ordenvector({Editvisx->text().toStdString(), Editvisy->text().toStdString(),
                           Editvisz->text().toStdString()},
                          nucleo_.escena.separador));
  });
  connect(Botoncentro, &QPushButton::clicked, this, [this] {
    despachar(ordencentro(
        {Edit8->text().toStdString(), Edit9->text().toStdString(), Edit10->text().toStdString()},
        nucleo_.escena.separador));
  });
  // exec returns only when the dialog closes, so the reflejar at the end of ejecutar waits until
  // then.
  connect(Vistas1, &QAction::triggered, this, [this] { ejecutar([&] { Formvistas->exec(); }); });
  connect(acerca1, &QAction::triggered, this, [this] { FormAcerca->exec(); });
  connect(Planodibujo1, &QAction::triggered, this, [this] { Formplano->show(); });
  connect(PlanodeCorte1, &QAction::triggered, this, [this] { Formplanocorte->show(); });
  connect(TBcilindro, &QAction::triggered, this, [this] { Formcilindro->show(); });
  connect(TBcono, &QAction::triggered, this, [this] { Formcono->show(); });

  // The section view.
  mandar(Botoncortar, &QPushButton::clicked, orden("cortar"));
  // toggled fires on every change of the box, also one made by code, unlike the clicked of the
  // buttons.
  connect(ChBligar, &QCheckBox::toggled, this,
          [this](bool marcado) { despachar(orden("ligar", {marcado})); });
}

void TForm1::conectarraton() {
  // A button without a counterpart in the core, the middle one included, gives nothing, and the
  // handlers below then leave the tools alone.
  auto boton = [](Qt::MouseButton b) -> std::optional<Boton> {
    switch (b) {
      case Qt::LeftButton:
        return Boton::izquierdo;
      case Qt::RightButton:
        return Boton::derecho;
      default:
        return std::nullopt;
    }
  };
  // The middle button pans the view in every mode, by screen pixels; the others go to the
  // mode's tool, in the picture's pixels.
  Image1->alpulsar = [this, boton](Qt::MouseButton b, QPoint p) {
    // `arrastre_` has a value only while the middle button is down, and holds the screen position
    // up to which the view has been panned.
    if (b == Qt::MiddleButton) arrastre_ = Image1->pantallaen(p);
    if (auto cual = boton(b)) ejecutar([&] { nucleo_.Image1MouseDown(*cual, p.x(), p.y()); });
  };
  Image1->almover = [this](QPoint p) {
    ejecutar([&] {
      const QPoint enpantalla = Image1->pantallaen(p);
      if (arrastre_ && enpantalla != *arrastre_) {
        // exchange stores the new position and returns the old one, so each order carries only the
        // step since the last: a drag from (10, 10) over (13, 12) to (14, 12) sends (3, 2) and
        // then (1, 0). A move that leaves the screen pixel unchanged sends nothing.
        const QPoint paso = enpantalla - *std::exchange(arrastre_, enpantalla);
        // Straight to the core, since this already runs inside ejecutar; despachar would nest a
        // second one and refresh the controls twice.
        nucleo_.atender(orden("desplazar", {paso.x(), paso.y()}));
      }
      // The tools still see every move, so that a drag after the pan starts where it is.
      nucleo_.Image1MouseMove(p.x(), p.y());
    });
  };
  Image1->alsoltar = [this, boton](Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers teclas) {
    if (b == Qt::MiddleButton) arrastre_.reset();
    const bool mas = teclas & Qt::ShiftModifier;
    if (auto cual = boton(b))
      ejecutar([&] {
        // The extrusion height is read at the moment of release, so what counts is the text the
        // box holds then, not at the press.
        nucleo_.Image1MouseUp(*cual, p.x(), p.y(),
                              leerreal(Edit8->text().toStdString(), nucleo_.escena.separador), mas);
      });
  };
  // The screen pixel under the cursor goes out counted from the middle of the view.
  Image1->alrodar = [this](int angulo, QPoint p) {
    // Qt gives wheel angles in eighths of a degree, and a usual notch is 15 degrees.
    constexpr int muesca = 120;
    rueda_ += angulo;
    // Fine wheels and touchpads send less than a notch at a time, so the remainder is kept for the
    // next event: three turns of 50 give 0, 0 and 1 notches and leave 30. The division truncates
    // towards zero, so turning back works alike: -150 is -1 notch with -30 left.
    const int muescas = rueda_ / muesca;
    rueda_ -= muescas * muesca;
    const QPoint desdemedio =
        Image1->pantallaen(p) - QPoint(Image1->width() / 2, Image1->height() / 2);
    if (muescas != 0) despachar(orden("rueda", {muescas, desdemedio.x(), desdemedio.y()}));
  };
}

// Takes an order or the failure to read one; both go on to atender, so callers need not check the
// texts they gathered.
void TForm1::despachar(const Resultado<Orden>& leido) {
  ejecutar([&] { nucleo_.atender(leido); });
}

// The one gate between Qt's signals and the core. reflejar runs after a failure too, since a
// command may have changed part of the state before it threw. The exception does not reach the
// caller, so one that needs a result must start from the value that means failure, as abrirarchivo
// and closeEvent do with false. bad_alloc has to be caught first, because it is a std::exception
// as well.
void TForm1::ejecutar(const std::function<void()>& comando) {
  try {
    comando();
  } catch (const std::bad_alloc&) {
    // The model cannot grow any more: end the program in an orderly way.
    close();
    QApplication::quit();
  } catch (const std::exception& e) {
    dialogos_->error(e.what());
  }
  reflejar();
}

// Copies the core's state into the controls, in that direction only. It keeps no record of what
// changed and sets everything anew, so calling it once too often does no harm; BotoncaraClick
// relies on that.
void TForm1::reflejar() {
  const Escena& e = nucleo_.escena;
  Deshacer1->setEnabled(nucleo_.hayquedeshacer());
  Rehacer1->setEnabled(nucleo_.hayquerehacer());
  ToolBar1->setEnabled(e.controles.barra);
  // The pressed tool follows the mode, which a replayed journal may have set; while a tool
  // dialog picks, the mode it will give back stays pressed.
  if (const std::optional<int> n = numeroherramienta(e.modo))
    herramientas()[size_t(*n)]->setChecked(true);
  paneles[1]->setText(qtexto(nucleo_.textoseleccion()));
  Botonlinea->setEnabled(e.controles.linea);
  Botoncara->setEnabled(e.controles.cara);
  // A face closed hands the focus back to "Cara", before the box it leaves is disabled and
  // the focus would move on to the next box in the tab order.
  if (!e.entrandocara && Editcara->hasFocus() && Botoncara->isEnabled()) Botoncara->setFocus();
  Editcara->setEnabled(e.entrandocara);
  Label1->setText(e.entrandocara ? "Punto    =" : "");
  Label2->setText(e.entrandocara ? QString::number(e.numpunto) : "");
  // The test lets reflejar run before crearsecundarias has made the dialog.
  if (Formvistas) Formvistas->reflejar();
  reflejarescritorio();
  Image1->update();
}

void TForm1::BotoncaraClick() {
  nucleo_.BotoncaraClick();
  // This cannot wait for the call at the end of ejecutar: the box is enabled only here, and a
  // disabled widget does not take the focus.
  reflejar();
  Editcara->setFocus();
}

void TForm1::EditcaraKeyPress() {
  const std::string texto = Editcara->text().toStdString();
  // Emptied before the core sees the text, so that the box is ready for the next point even if the
  // command throws.
  Editcara->clear();
  nucleo_.EditcaraEnter(texto);
}

void TForm1::BotonlineaClick() {
  std::array<std::string, 6> textos;
  for (size_t i = 0; i < 6; ++i) textos[i] = Edits[i]->text().toStdString();
  nucleo_.atender(ordenlinea(textos, nucleo_.escena.separador));
}

void TForm1::copiarmapa() {
  // A copy: the clipboard keeps the picture after mapa is painted again.
  QApplication::clipboard()->setImage(comoqimage(mapa_).copy());
}

void TForm1::Salir1Click() {
  // Goes through closeEvent like any other way of closing, so the window may stay open.
  close();
}

void TForm1::abrirarchivo(const QString& nombre) {
  // Stays false when soltarcambios throws, because ejecutar swallows the exception; the file is
  // then not opened and the present model is kept.
  bool puede = false;
  ejecutar([&] { puede = nucleo_.soltarcambios(); });
  if (puede) abrirenfondo(nombre.toStdString());
}

void TForm1::iniciardiario(const std::filesystem::path& carpeta) {
  // The window owns the journal and the core gets a bare pointer, so the journal must live as long
  // as the core may write to it. It is in place before the recovery of earlier work runs.
  diario_ = Diario::crear(carpeta);
  nucleo_.fijardiario(diario_.get());
  ejecutar([&] { recuperartrabajo(nucleo_, *dialogos_, carpeta); });
}

// A clean exit leaves no journal behind.
void TForm1::closeEvent(QCloseEvent* e) {
  cancelarapertura();
  bool cierra = false;
  // An exception here leaves `cierra` false and the window open. Only past the refusal below is
  // the journal deleted, so a window that stays open keeps the record of its work. An open under
  // way has been cancelled by then in either case.
  ejecutar([&] { cierra = nucleo_.soltarcambios(); });
  if (!cierra) return e->ignore();
  if (diario_) diario_->borrar();
  // A save still waiting on the timer might never come once the window is closed, so the geometry
  // is written now.
  guardageometria_->stop();
  guardargeometria(objectName(), saveGeometry());
  e->accept();
}

namespace {

// The one local file a drag carries, if it carries one.
std::optional<QString> archivoarrastrado(const QMimeData* datos) {
  if (!datos->hasUrls() || datos->urls().size() != 1) return std::nullopt;
  const QUrl url = datos->urls().first();
  // isLocalFile looks only at the address's scheme, so a folder passes as well.
  if (!url.isLocalFile()) return std::nullopt;
  return url.toLocalFile();
}

}  // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* e) {
  // A drag not accepted here gets no dropEvent, and the cursor shows that it cannot be dropped.
  if (archivoarrastrado(e->mimeData())) e->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* e) {
  const std::optional<QString> nombre = archivoarrastrado(e->mimeData());
  if (!nombre) return;
  e->acceptProposedAction();
  abrirarchivo(*nombre);
}

void TForm1::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  guardageometria_->start();
  const QSize area = centralWidget()->size();
  // Differences from the design size, negative when the window is smaller. With an area 100 wider
  // and 50 higher, Image1 grows from 300 × 349 to 400 × 399, Image2 only in height to 399, and the
  // status bar moves from 473 to 523 and widens from 654 to 754.
  const int dx = area.width() - areadiseno.width(), dy = area.height() - areadiseno.height();
  for (const Sitio& s : sitios_) {
    QRect r = s.diseno;
    switch (s.ancla) {
      case Ancla::abajo:
        r.translate(0, dy);
        break;
      case Ancla::crece:
        r.setSize(r.size() + QSize(dx, dy));
        break;
      case Ancla::crecealto:
        r.setHeight(r.height() + dy);
        break;
      case Ancla::arriba:
        r.setWidth(r.width() + dx);
        break;
      case Ancla::pie:
        r.translate(0, dy);
        r.setWidth(r.width() + dx);
        break;
    }
    s.control->setGeometry(r);
  }
}

void TForm1::textoestado(std::string_view texto) {
  paneles[0]->setText(qtexto(texto));
}

void TForm1::mostrarcaja(const std::array<std::string, 6>& textos) {
  for (size_t i = 0; i < 6; ++i) Edits[i]->setText(qtexto(textos[i]));
}

// Hands a point picked in the picture to the dialog that the mode belongs to; in the other modes
// it is dropped.
void TForm1::ponerpunto(Modo modo, Punto3 p) {
  switch (modo) {
    case Modo::planodibujo:
      return Formplano->ponerpunto(p);
    case Modo::planocorte:
      return Formplanocorte->ponerpunto(p);
    case Modo::cilindro:
      return Formcilindro->ponerpunto(p);
    case Modo::cono:
      return Formcono->ponerpunto(p);
    case Modo::edicion:
      // The edit dialogs share one mode, so the visible one gets the point. If several are open
      // the order of this list decides: with Formmover and Formrotar both showing, Formmover takes
      // it.
      for (DialogoEdicion* d : {Formmover, Formcopiar, Formrotar, Formreflejar, Formescalar})
        if (d->isVisible()) return d->ponerpunto(p);
      return;
    default:
      return;
  }
}

// The solids' operation takes it once its dialog is there.
void TForm1::ponercara(uint32_t numero) {
  // While the dialog is hidden the number is dropped.
  if (Formoperacion->isVisible()) Formoperacion->ponercara(numero);
}

// With faces of exactly two solids selected the operation takes them at once; else its
// dialog asks for them.
void TForm1::operacion(QAction* accion, const char* nombre, const QString& titulo) {
  // `nombre` is captured as a bare pointer, so it must outlive the connection, as the literals
  // passed by conectar do; `titulo` is copied. The selection is examined at each click, not when
  // connecting.
  connect(accion, &QAction::triggered, this, [this, nombre, titulo] {
    if (const std::optional<std::array<uint32_t, 2>> dos = dossolidoselegidos(nucleo_.escena))
      despachar(orden(nombre, {int((*dos)[0]), int((*dos)[1])}));
    else
      Formoperacion->mostrar(nombre, titulo);
  });
}

Tamano TForm1::tamanoimagen1() const {
  return Image1->tamanopixeles();
}

void TForm1::mostrarmapa() {
  // The control paints once the command is over, so the marker drawn over the picture
  // next shows in the same frame and never flickers during a drag.
  Image1->lienzo().asignar(mapa_);
  Image1->update();
}

Lienzo& TForm1::imagen1() {
  return Image1->lienzo();
}

Lienzo& TForm1::imagen2() {
  // The canvas is fitted to the control before every drawing, so a resized window gets a section
  // of the right size.
  Image2->lienzo().redimensionar(Image2->tamanopixeles());
  return Image2->lienzo();
}

void TForm1::repintarimagen2() {
  // repaint paints before it returns, whereas the update used for Image1 waits for the event loop.
  Image2->repaint();
}

}  // namespace vorlan
