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

// The top left corner of a frame of size `tamano` beside the frame `principal`: to its
// right, its left, below or above it, else in a corner of `disponible`; the first of these
// that lies in `disponible` clear of `evitar`, or else the one that covers least of it.
QPoint juntoa(QRect principal, QSize tamano, QRect disponible, QRect evitar);

// The frame a window has around it, or, before it is first shown, what it will likely have.
QMargins marcode(const QWidget& ventana);

// Before a tool dialog is first shown in a run: where the user last left it, while that is
// on a screen, else beside the main window `principal` and clear of its view `vista`.
// From then on it opens where it was moved to.
void colocarjunto(QWidget& dialogo, const QWidget& principal, const QWidget& vista);

}  // namespace vorlan
