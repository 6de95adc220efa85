// The main window on the desktop: where it opens, its title, the pixel ratio of its screen
// and the files it remembers.
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <optional>
#include <string>
#include <utility>

#include "app/UQel.h"
#include "app/ajustes.h"
#include "app/colocacion.h"
#include "app/recientes.h"

namespace vorlan {

namespace {

// The frame's top left corner and the inside's size, as dentrode takes them.
QRect sitioytamano(const QWidget& ventana) {
  return {ventana.frameGeometry().topLeft(), ventana.size()};
}

}  // namespace

void TForm1::colocarprimera() {
  const QByteArray guardada = geometriaguardada(objectName());
  if (!guardada.isEmpty() && restoreGeometry(guardada)) return;
  const int menu = menuBar()->sizeHint().height();
  const QRect r = dentrode(QRect(QPoint(253, 108), areadiseno + QSize(0, menu)), marcode(*this),
                           screen()->availableGeometry(), areaminima + QSize(0, menu));
  move(r.topLeft());
  resize(r.size());
}

void TForm1::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (e->spontaneous() || std::exchange(mostrada_, true)) return;
  ajustarrazon();
  // Once shown, the frame the system gave is known: the window is brought inside with it.
  QTimer::singleShot(0, this, [this] {
    const QRect ahora = sitioytamano(*this);
    const int menu = menuBar()->height();
    const QRect r =
        dentrode(ahora, marcode(*this), screen()->availableGeometry(), areaminima + QSize(0, menu));
    if (r == ahora) return;
    move(r.topLeft());
    resize(r.size());
  });
}

void TForm1::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  guardageometria_->start();
}

bool TForm1::event(QEvent* e) {
  if (e->type() == QEvent::ScreenChangeInternal) ajustarrazon();
  return QMainWindow::event(e);
}

void TForm1::ajustarrazon() {
  ejecutar([&] { nucleo_.fijarrazon(Image1->razon()); });
}

void TForm1::reflejarescritorio() {
  const Escena& e = nucleo_.escena;
  // "[*]" stands where Qt shows the mark of unsaved changes; one in the name is written twice.
  const QString nombre =
      e.sinnombre ? QString("Sin título") : QFileInfo(QString::fromStdString(e.archivo)).fileName();
  setWindowTitle(QString(nombre).replace("[*]", "[*][*]") + "[*] — Vorlan");
  setWindowModified(e.modificado);
  const std::optional<std::string> nombrado = e.sinnombre ? std::nullopt : std::optional(e.archivo);
  if (nombrado == nombrado_) return;
  nombrado_ = nombrado;
  if (!nombrado) return;
  agregarreciente(QString::fromStdString(*nombrado));
  Abrirreciente1->rehacer();
}

}  // namespace vorlan
