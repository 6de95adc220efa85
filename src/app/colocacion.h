// Where the windows open: wholly on the screen, and the tool dialogs beside the main window.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vorlan {

// A window whose frame's top left corner is at `ventana`'s and whose inside is
// `ventana`'s size, its frame `marco` thick: moved, and made smaller down to `minimo`
// where it must, so that the whole frame lies in `disponible`. The same form comes back.
QRect dentrode(QRect ventana, QMargins marco, QRect disponible, QSize minimo);

// The main window as a dialog that opens beside it sees it: its frame, its view, to be left
// clear, and the part of it that is missed least where the dialog has to cover some.
struct Vecina {
  QRect marco, vista, cubrible;
};

// The top left corner of a frame of size `tamano` beside the main window: to its right, its
// left, below or above it, where it has room in `disponible`; else the place in the area
// that covers least of the view, and then least of the window but its coverable part.
QPoint juntoa(const Vecina& principal, QSize tamano, QRect disponible);

// The frame a window has around it, or, before it is first shown, what it will likely have.
QMargins marcode(const QWidget& ventana);

// Before a tool dialog is first shown in a run: where the user last left it, while that is
// on a screen, else beside the main window `principal`, clear of its view `vista` and
// covering, if anything, `cubrible`. From then on it opens where it was moved to.
void colocarjunto(QWidget& dialogo, const QWidget& principal, const QWidget& vista,
                  const QWidget& cubrible);

}  // namespace vorlan
