// The cylinder and cone dialogs' fields at their places, and their handlers.
#include "app/dialogosolido.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "escena/lector.h"

namespace vorlan {

namespace {

// Collects a base centre, a height and a radius, and sends them as the order named by mandato_, so
// one class serves several solids. ChBcentro decides who fills the centre: ticked, its three
// fields are closed to typing and ponerpunto supplies them; unticked, the user types there.
// BotonaceptarClick reads the same fields in both cases. Each control is made by crear as a child
// of the dialog, which deletes it.
template <typename W>
W* crear(QWidget* padre, const char* nombre, const QString& texto, QRect sitio) {
  auto* w = new W(padre);
  w->setObjectName(nombre);
  w->setText(texto);
  w->setGeometry(sitio);
  return w;
}

QString qtexto(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

DialogoSolido::DialogoSolido(QWidget* padre, Nucleo& nucleo, Modo modo, const QString& nombre,
                             const QString& titulo, std::function<void()> reflejar,
                             Ejecutor ejecutar, std::string_view mandato)
    : VentanaHerramienta(padre, nucleo, modo, std::move(reflejar)),
      ejecutar_(std::move(ejecutar)),
      mandato_(mandato) {
  prepararventana(*this, nombre, titulo, 400, 118, true);
  crearcontroles();
  // Connected after crearcontroles has ticked the box, so that first tick is not heard here and
  // the fields are still enabled; showEvent makes up for it.
  connect(ChBcentro, &QCheckBox::toggled, this, [this](bool marcado) { activarcentro(!marcado); });
  connect(Botonaceptar, &QPushButton::clicked, this, &DialogoSolido::BotonaceptarClick);
  connect(Botoncancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Created in the order that Tab walks them.
void DialogoSolido::crearcontroles() {
  Label1 = crear<QLabel>(this, "Label1", "Centro de la base", {8, 6, 150, 14});
  Label4 = crear<QLabel>(this, "Label4", "X", {50, 24, 12, 14});
  Label5 = crear<QLabel>(this, "Label5", "Y", {146, 24, 12, 14});
  Label6 = crear<QLabel>(this, "Label6", "Z", {242, 24, 12, 14});
  Textxorigen = crear<QLineEdit>(this, "Textxorigen", "", {8, 40, 90, 21});
  Textyorigen = crear<QLineEdit>(this, "Textyorigen", "", {104, 40, 90, 21});
  Textzorigen = crear<QLineEdit>(this, "Textzorigen", "", {200, 40, 90, 21});
  ChBcentro = crear<QCheckBox>(this, "ChBcentro", "En la pantalla", {300, 42, 97, 17});
  ChBcentro->setChecked(true);
  Label2 = crear<QLabel>(this, "Label2", "Altura", {8, 70, 90, 14});
  Textaltura = crear<QLineEdit>(this, "Textaltura", "", {8, 86, 90, 21});
  Label3 = crear<QLabel>(this, "Label3", "Radio de la base", {104, 70, 90, 14});
  Textradio = crear<QLineEdit>(this, "Textradio", "", {104, 86, 90, 21});
  Botonaceptar = crear<QPushButton>(this, "Botonaceptar", "Aceptar", {226, 85, 80, 23});
  Botonaceptar->setDefault(true);
  Botoncancelar = crear<QPushButton>(this, "Botoncancelar", "Cancelar", {312, 85, 80, 23});
}

void DialogoSolido::showEvent(QShowEvent* e) {
  VentanaHerramienta::showEvent(e);
  // Brings the centre fields in line with the tick, which the constructor alone does not do.
  // Spontaneous events, such as a restore after minimising, change nothing and are passed over.
  if (!e->spontaneous() && ChBcentro->isChecked()) activarcentro(false);
}

void DialogoSolido::activarcentro(bool activo) {
  // Disabling stops only the user: setText still works, so ponerpunto can fill the fields while
  // they are closed.
  for (QLineEdit* t : {Textxorigen, Textyorigen, Textzorigen}) t->setEnabled(activo);
}

void DialogoSolido::ponerpunto(Punto3 p) {
  const std::array<std::string, 3> t = nucleo_.textospunto(p);
  // Same order as the X, Y and Z texts in t, since the loop pairs them by index.
  QLineEdit* campos[] = {Textxorigen, Textyorigen, Textzorigen};
  for (size_t i = 0; i < 3; ++i) {
    campos[i]->setText(qtexto(t[i]));
    campos[i]->setCursorPosition(0);  // a long number shows from its start
  }
}

void DialogoSolido::BotonaceptarClick() {
  // The radius goes before the height, the reverse of their places in the window. All five are
  // strings, so a swap would compile and build a solid with the two measures exchanged.
  const std::array<std::string, 5> textos{
      Textxorigen->text().toStdString(), Textyorigen->text().toStdString(),
      Textzorigen->text().toStdString(), Textradio->text().toStdString(),
      Textaltura->text().toStdString()};
  // Stays false if the order fails or ejecutar_ returns without finishing it, and the dialog then
  // stays open with its texts. accept runs after ejecutar_ has returned, not inside the order.
  bool cerrar = false;
  ejecutar_([&] {
    cerrar = nucleo_.atender(ordensolido(mandato_, textos, nucleo_.escena.separador)).hizo();
  });
  if (cerrar) accept();
}

}  // namespace vorlan
