// The controls of the point dialogs, and their handlers handing over to the scene.
#include "app/ventanapuntos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vorlan {

namespace {

// Builds a point dialog from its DisenoPuntos and passes what the user does on to others. Picks
// and check box clicks go to ciclo_, which answers through the CamposPuntos overrides: they enable
// rows, write texts and show the next question. Aceptar gathers the texts of the boxes and gives
// them to the derived dialog's aceptar, run through ejecutar_. The rows are fixed arrays of three,
// of which only the first numfilas_ have controls.
QString qtexto(std::string_view s) {
  // The length is passed because a string_view need not end in a null character.
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

}  // namespace

// ciclo_ receives this window before any control exists; the overrides it calls have boxes to work
// on only after crearcontroles.
VentanaPuntos::VentanaPuntos(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar,
                             Ejecutor ejecutar, const DisenoPuntos& diseno)
    : VentanaHerramienta(padre, nucleo, diseno.modo, std::move(reflejar)),
      ejecutar_(std::move(ejecutar)),
      numfilas_(diseno.numfilas),
      ciclo_(*this, diseno.preguntas, diseno.numfilas) {
  prepararventana(*this, diseno.nombre, diseno.titulo, 425, 140, true);
  crearcontroles(diseno);
  // Rows that cannot be picked have no check box. fila is captured by value, since the loop
  // variable is gone when a click comes.
  for (int fila = 0; fila < numfilas_; ++fila)
    if (casillas[fila])
      connect(casillas[fila], &QCheckBox::clicked, this,
              [this, fila] { ciclo_.ChBpantClick(fila); });
  connect(Baceptar, &QPushButton::clicked, this, &VentanaPuntos::BaceptarClick);
  connect(Bcancelar, &QPushButton::clicked, this, &VentanaPuntos::BcancelarClick);
}

void VentanaPuntos::crearcontroles(const DisenoPuntos& d) {
  Label4 = crearcontrol<QLabel>(this, "Label4", "X", {168, 0});
  Label5 = crearcontrol<QLabel>(this, "Label5", "Y", {232, 0});
  Label6 = crearcontrol<QLabel>(this, "Label6", "Z", {296, 0});
  QLabel** titulos[] = {&Label1, &Label2, &Label3};
  const char* nombres[3][3] = {{"Textxorigen", "Textyorigen", "Textzorigen"},
                               {"Textxejex", "Textyejex", "Textzejex"},
                               {"Textxejey", "Textyejey", "Textzejey"}};
  const char* nombrescasillas[3] = {"ChBpantor", "ChBpantx", "ChBpanty"};
  const char* nombrestitulos[3] = {"Label1", "Label2", "Label3"};
  for (int fila = 0; fila < d.numfilas; ++fila) {
    *titulos[fila] =
        crearcontrol<QLabel>(this, nombrestitulos[fila], d.filas[fila], d.sitiosfilas[fila]);
    // Rows are 24 pixels apart: 16, 40 and 64.
    const int y = 16 + 24 * fila;
    for (int columna = 0; columna < 3; ++columna) {
      auto* e = new QLineEdit(this);
      e->setObjectName(nombres[fila][columna]);
      e->setGeometry(144 + 64 * columna, y, 57, 17);
      campos[fila][columna] = e;
    }
    // The row's entry in casillas stays null, which enpantalla reads as not picked.
    if (!d.pantalla[fila]) continue;
    auto* c = new QCheckBox("En la pantalla", this);
    c->setObjectName(nombrescasillas[fila]);
    c->setGeometry(336, y, 89, 17);
    c->setChecked(true);
    casillas[fila] = c;
  }
  for (size_t i = 0; i < d.numeros.size(); ++i) {
    // Numbers go on from the last row of points: after two rows the first stands at 16 + 24 * 2 =
    // 64.
    const int y = 16 + 24 * (d.numfilas + int(i));
    crearcontrol<QLabel>(this, "", d.numeros[i].titulo, {8, y});
    auto* e = new QLineEdit(d.numeros[i].texto, this);
    e->setObjectName(d.numeros[i].nombre);
    e->setGeometry(144, y, 57, 17);
    numeros.push_back(e);
  }
  Labelpregunta = crearpregunta(this, d.preguntainicial, {144, 90});
  if (d.nota) Label7 = crearcontrol<QLabel>(this, "Label7", d.nota, {304, 112});
  Baceptar = crearcontrol<QPushButton>(this, "Baceptar", "Aceptar", {152, 120});
  Baceptar->resize(49, 17);
  Bcancelar = crearcontrol<QPushButton>(this, "Bcancelar", "Cancelar", {216, 120});
  Bcancelar->resize(49, 17);
}

void VentanaPuntos::ponerpunto(Punto3 p) {
  ciclo_.ponerpunto(p, nucleo_.escena.separador);
}

void VentanaPuntos::FormShow() {
  VentanaHerramienta::FormShow();
  ciclo_.FormShow();
}

// The reverse of FormShow: the cycle ends before the base window closes.
void VentanaPuntos::FormClose() {
  ciclo_.FormClose();
  VentanaHerramienta::FormClose();
}

void VentanaPuntos::BaceptarClick() {
  // aceptar finds texts by position: with two rows and one number there are seven, and the number
  // is at index 6.
  std::vector<std::string> textos;
  for (int fila = 0; fila < numfilas_; ++fila)
    for (QLineEdit* e : campos[fila]) textos.push_back(e->text().toStdString());
  for (QLineEdit* e : numeros) textos.push_back(e->text().toStdString());
  // The lambda refers to the local textos, so ejecutar_ has to run it before returning. When
  // aceptar gives false the dialog stays open.
  ejecutar_([&] {
    if (aceptar(textos)) accept();
  });
}

void VentanaPuntos::BcancelarClick() {
  reject();
}

bool VentanaPuntos::enpantalla(int fila) const {
  return casillas[fila] && casillas[fila]->isChecked();
}

void VentanaPuntos::escribir(int fila, Punto3 p) {
  escribirfila(fila, nucleo_.textospunto(p));
}

// fila must be below numfilas_: the boxes of later rows are null.
void VentanaPuntos::habilitarfila(int fila, bool habilitada) {
  for (QLineEdit* e : campos[fila]) e->setEnabled(habilitada);
}

void VentanaPuntos::escribirfila(int fila, const std::array<std::string, 3>& textos) {
  for (int columna = 0; columna < 3; ++columna)
    campos[fila][columna]->setText(qtexto(textos[columna]));
}

void VentanaPuntos::mostrarpregunta(std::string_view texto) {
  Labelpregunta->setText(qtexto(texto));
  // A label outside a layout keeps its old size, which could cut off a longer question.
  Labelpregunta->adjustSize();
}

}  // namespace vorlan
