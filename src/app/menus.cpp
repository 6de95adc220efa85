// The main window's menus and their keys, which reach it from its text boxes too.
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

#include "app/UQel.h"
#include "app/Uayuda.h"
#include "app/recientes.h"

namespace vorlan {

// Fills the menu bar and settles who gets a key that both a menu and a text box want. crearmenus
// makes the items and stores them in members; crearmenuver, called midway, adds the zoom items and
// wires them to scene commands. eventFilter reads the shortcuts from those same members, so the
// menus must be built before it meets a ShortcutOverride event. The help window is made when first
// asked for.
void TForm1::crearmenus() {
  auto item = [&](QMenu* menu, QAction*& a, const char* nombre, const QString& texto,
                  const QKeySequence& atajo = {}) {
    a = menu->addAction(texto);
    a->setObjectName(nombre);
    a->setShortcut(atajo);
  };
  QMenu* archivo = menuBar()->addMenu("&Archivo");
  archivo->setObjectName("Archivo1");
  item(archivo, Nuevo1, "Nuevo1", "&Nuevo", Qt::CTRL | Qt::Key_N);
  item(archivo, Abrir1, "Abrir1", "&Abrir", Qt::CTRL | Qt::Key_O);
  // The dialogs come through a function, so dialogos_ is read when a message is due and not while
  // the menus are being built.
  Abrirreciente1 = new MenuRecientes(
      "Abrir &reciente", archivo, [this](const QString& nombre) { abrirarchivo(nombre); },
      [this]() -> Dialogos& { return *dialogos_; });
  Abrirreciente1->setObjectName("Abrirreciente1");
  archivo->addMenu(Abrirreciente1);
  item(archivo, Guardar1, "Guardar1", "&Guardar", Qt::CTRL | Qt::Key_S);
  item(archivo, GuardarComo1, "GuardarComo1", "G&uardar como", Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  item(archivo, Exportarimagen1, "Exportarimagen1", "Exportar imagen…");
  item(archivo, Guardarguion1, "Guardarguion1", "Guardar gu&ion…");
  item(archivo, Salir1, "Salir1", "&Salir", Qt::CTRL | Qt::Key_Q);
  QMenu* edicion = menuBar()->addMenu("&Edición");
  edicion->setObjectName("Edicion1");
  item(edicion, Deshacer1, "Deshacer1", "&Deshacer", Qt::CTRL | Qt::Key_Z);
  item(edicion, Rehacer1, "Rehacer1", "&Rehacer");
  // setShortcuts replaces the empty shortcut that item gave. eventFilter searches the whole list,
  // so both keys are covered there.
  Rehacer1->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  edicion->addSeparator();
  // A text box with the focus keeps Ctrl+A and Supr for its own text.
  item(edicion, Seleccionartodo1, "Seleccionartodo1", "Seleccionar &todo", QKeySequence::SelectAll);
  item(edicion, Seleccionarnada1, "Seleccionarnada1", "Seleccionar &nada");
  edicion->addSeparator();
  item(edicion, Borrar1, "Borrar1", "&Borrar", QKeySequence::Delete);
  item(edicion, Mover1, "Mover1", "&Mover…");
  item(edicion, Copiar1, "Copiar1", "&Copiar…");
  item(edicion, Rotar1, "Rotar1", "R&otar…");
  item(edicion, Reflejar1, "Reflejar1", "Re&flejar…");
  item(edicion, Escalar1, "Escalar1", "&Escalar…");
  edicion->addSeparator();
  Operaciones1 = edicion->addMenu("O&peraciones");
  Operaciones1->setObjectName("Operaciones1");
  item(Operaciones1, Unir1, "Unir1", "&Unir");
  item(Operaciones1, Restar1, "Restar1", "&Restar");
  item(Operaciones1, Intersecar1, "Intersecar1", "&Intersecar");
  QMenu* opciones = menuBar()->addMenu("&Opciones");
  opciones->setObjectName("Opciones1");
  item(opciones, Vistas1, "Vistas1", "&Vistas");
  item(opciones, Planodibujo1, "Planodibujo1", "&Plano dibujo");
  item(opciones, PlanodeCorte1, "PlanodeCorte1", "Plano de &Corte");
  // The bar shows its menus in the order they are added: this call puts Ver between Opciones and
  // Ayuda.
  crearmenuver();
  QMenu* ayuda = menuBar()->addMenu("Ay&uda");
  ayuda->setObjectName("Ayuda1");
  item(ayuda, Guia1, "Guia1", "Guía de Vorlan", Qt::Key_F1);
  connect(Guia1, &QAction::triggered, this, &TForm1::mostrarayuda);
  acerca1 = menuBar()->addAction("A&cerca de");
  acerca1->setObjectName("acerca1");
}

void TForm1::crearmenuver() {
  QMenu* ver = menuBar()->addMenu("&Ver");
  ver->setObjectName("Ver1");
  auto item = [&](QAction*& a, const char* nombre, const QString& texto, const QKeySequence& atajo,
                  const char* mandato) {
    a = ver->addAction(texto);
    a->setObjectName(nombre);
    a->setShortcut(atajo);
    // mandato is held as a bare pointer until the item is used, so callers must pass a string that
    // lives as long, such as the literals below.
    connect(a, &QAction::triggered, this, [this, mandato] { despachar(orden(mandato)); });
  };
  item(Acercar1, "Acercar1", "&Acercar", Qt::CTRL | Qt::Key_Plus, "acercar");
  item(Alejar1, "Alejar1", "A&lejar", Qt::CTRL | Qt::Key_Minus, "alejar");
  item(Tamanoreal1, "Tamanoreal1", "&Tamaño real", Qt::CTRL | Qt::Key_0, "tamano-real");
  item(Encuadrar1, "Encuadrar1", "&Encuadrar", Qt::CTRL | Qt::Key_E, "encuadrar");
}

void TForm1::mostrarayuda() {
  // The window is kept and shown again on later calls. show alone could leave one already open
  // behind the others, hence raise and activateWindow.
  if (!FormAyuda) FormAyuda = new TFormAyuda(this);
  FormAyuda->show();
  FormAyuda->raise();
  FormAyuda->activateWindow();
}

// A text box would take some of the menus' keys for itself (Ctrl+E moves to the end of
// the line, Ctrl+Z undoes its typing): the zoom keys always go on to the menu, the undo
// keys once the box has nothing of its own to undo or redo.
bool TForm1::eventFilter(QObject* objeto, QEvent* evento) {
  // Qt sends ShortcutOverride to the focused widget before it tries the shortcuts, and a widget
  // that accepts it gets the key as ordinary typing. Returning true ends the event here, before
  // the box can accept it.
  if (evento->type() == QEvent::ShortcutOverride) {
    const QKeySequence tecla(static_cast<QKeyEvent*>(evento)->keyCombination());
    // Null when the object is not a line edit; suya is then false.
    const auto* caja = qobject_cast<QLineEdit*>(objeto);
    auto es = [&](const QAction* a) { return a->shortcuts().contains(tecla); };
    // Ctrl+Z in a box with typing to undo makes suya true, and the box receives the event. With
    // nothing to undo it is false, and the key is left to Deshacer1.
    const bool suya = caja && ((es(Deshacer1) && caja->isUndoAvailable()) ||
                               (es(Rehacer1) && caja->isRedoAvailable()));
    // Left unaccepted, the key goes on to the shortcut.
    for (const QAction* a : {Acercar1, Alejar1, Tamanoreal1, Encuadrar1, Deshacer1, Rehacer1})
      if (es(a) && !suya) return true;
  }
  return QMainWindow::eventFilter(objeto, evento);
}

}  // namespace vorlan
