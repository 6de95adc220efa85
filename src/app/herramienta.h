// What the secondary windows share: a small window that belongs to the main window, and
// the tool dialogs that pick points on the main view while they are shown.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPoint>
#include <QString>
#include <functional>

#include "escena/nucleo.h"

namespace vorlan {

// Runs a command as the main window runs its own: an error that escapes goes to the
// standard error display, and the window's controls are refreshed afterwards.
using Ejecutor = std::function<void(const std::function<void()>&)>;

// Caption, client size and kind of a secondary window. Tool windows stay on top of the
// main window and are shown modeless; the others are shown modally.
void prepararventana(QDialog& ventana, const QString& nombre, const QString& titulo, int ancho,
                     int alto, bool herramienta);

// A control of a secondary window: its object name, text and place, sized to its text.
template <typename W>
W* crearcontrol(QWidget* padre, const char* nombre, const QString& texto, QPoint sitio) {
  auto* w = new W(texto, padre);
  w->setObjectName(nombre);
  w->move(sitio);
  w->adjustSize();
  return w;
}

// The label Labelpregunta of the dialogs that pick on the main view: the next pick's
// question, on aquamarine.
QLabel* crearpregunta(QWidget* padre, const QString& texto, QPoint sitio);

// A tool dialog: while it is shown the main window's tool bar, "Linea" and "Cara" are
// disabled and the main view picks points for it in its mode; closed by any means, it
// gives them back with the mode it found. `reflejar` brings the main window's controls
// in line with the scene.
class VentanaHerramienta : public QDialog {
  Q_OBJECT
 public:
  VentanaHerramienta(QWidget* padre, Nucleo& nucleo, Modo modo, std::function<void()> reflejar);

  // The main window's view it picks on, and the part of the main window it may cover: the
  // dialog first opens beside the main window, clear of the view, and then where the user
  // leaves it, also in later runs.
  void dejarver(const QWidget* vista, const QWidget* cubrible) {
    vista_ = vista;
    cubrible_ = cubrible;
  }

 protected:
  void showEvent(QShowEvent* e) override;
  // FormShow: each time the dialog is shown.
  virtual void FormShow();
  // FormClose: after Aceptar, Cancelar or the close box alike.
  virtual void FormClose();

  Nucleo& nucleo_;
  std::function<void()> reflejar_;

 private:
  Modo modo_;
  DialogoHerramienta estado_;
  const QWidget *vista_ = nullptr, *cubrible_ = nullptr;
};

}  // namespace vorlan
