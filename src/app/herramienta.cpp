// Set-up common to the secondary windows, and the show and close of the tool dialogs.
#include "app/herramienta.h"

#include <QShowEvent>

#include "app/ajustes.h"
#include "app/colocacion.h"
#include "app/letra.h"

namespace vorlan {

void prepararventana(QDialog& ventana, const QString& nombre, const QString& titulo, int ancho,
                     int alto, bool herramienta) {
  ventana.setObjectName(nombre);
  ventana.setWindowTitle(titulo);
  ventana.setFixedSize(ancho, alto);
  if (herramienta) ventana.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
  ventana.setFont(letraventanas());
}

QLabel* crearpregunta(QWidget* padre, const QString& texto, QPoint sitio) {
  auto* pregunta = crearcontrol<QLabel>(padre, "Labelpregunta", texto, sitio);
  pregunta->setAutoFillBackground(true);
  QPalette aguamarina = pregunta->palette();
  aguamarina.setColor(QPalette::Window, QColor(0, 255, 255));
  pregunta->setPalette(aguamarina);
  return pregunta;
}

VentanaHerramienta::VentanaHerramienta(QWidget* padre, Nucleo& nucleo, Modo modo,
                                       std::function<void()> reflejar)
    : QDialog(padre), nucleo_(nucleo), reflejar_(std::move(reflejar)), modo_(modo) {
  // The close box rejects the dialog too, so every way of closing ends here.
  connect(this, &QDialog::finished, this, [this] { FormClose(); });
}

void VentanaHerramienta::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A window the system shows again (after the main window was minimised) was never closed.
  if (e->spontaneous()) return;
  // Before the system shows it, so that it never flashes over the view.
  if (vista_) colocarjunto(*this, *parentWidget(), *vista_, *cubrible_);
  FormShow();
}

void VentanaHerramienta::FormShow() {
  nucleo_.mostrardialogo(estado_, modo_);
  reflejar_();
}

void VentanaHerramienta::FormClose() {
  nucleo_.cerrardialogo(estado_);
  reflejar_();
  guardarsitio(objectName(), pos());
}

}  // namespace vorlan
