// The views dialog: "Mostrar cubo de vistas", accepted or cancelled.
#include "app/Uvistas.h"

#include <QCheckBox>
#include <QPushButton>

#include "app/herramienta.h"
#include "escena/nucleo.h"

namespace vorlan {

// Lets the user choose whether the view cube is shown. Accepting sends the tick as a "cubo" order;
// any rejection runs reflejar, which sets the tick again from the scene's flag, so an abandoned
// change does not linger in the box.
TFormvistas::TFormvistas(QWidget* padre, Nucleo& nucleo) : QDialog(padre), nucleo_(nucleo) {
  prepararventana(*this, "Formvistas", "Vistas", 185, 73, true);
  // Modal even under a plain show(), so the other windows take no input meanwhile.
  setModal(true);
  CheckBoxvistas = new QCheckBox("Mostrar cubo de vistas", this);
  CheckBoxvistas->setObjectName("CheckBoxvistas");
  CheckBoxvistas->setGeometry(16, 12, 153, 17);
  Botonaceptar = new QPushButton("Aceptar", this);
  Botonaceptar->setObjectName("Botonaceptar");
  Botonaceptar->setGeometry(16, 42, 73, 21);
  Botonaceptar->setDefault(true);
  Botoncancelar = new QPushButton("Cancelar", this);
  Botoncancelar->setObjectName("Botoncancelar");
  Botoncancelar->setGeometry(96, 42, 73, 21);
  connect(Botonaceptar, &QPushButton::clicked, this, &TFormvistas::BotonaceptarClick);
  connect(Botoncancelar, &QPushButton::clicked, this, &TFormvistas::BotoncancelarClick);
  // Connected to the signal and not to the button, so that Escape and closing the window restore
  // the tick too.
  connect(this, &QDialog::rejected, this, &TFormvistas::reflejar);
}

void TFormvistas::reflejar() {
  CheckBoxvistas->setChecked(nucleo_.escena.cubo.mostrarcubo);
}

void TFormvistas::showEvent(QShowEvent* e) {
  nucleo_.escena.cubo.mostrarcubo = CheckBoxvistas->isChecked();
  QDialog::showEvent(e);
}

void TFormvistas::BotonaceptarClick() {
  nucleo_.atender(orden("cubo", {CheckBoxvistas->isChecked()}));
  accept();
}

void TFormvistas::BotoncancelarClick() {
  reject();
}

}  // namespace vorlan
