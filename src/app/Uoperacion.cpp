// The window Formoperacion: the question cycle of its two picks and its accept.
#include "app/Uoperacion.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "escena/lector.h"

namespace vorlan {

namespace {

// Collects the face numbers of two solids and sends them as one order. pedido_ is the shared
// state: it is the index into this array and also tells which row the next pick fills. Picks and
// typing both end as text in the two rows, which BaceptarClick reads, so either way of answering
// takes the same path. mostrar has to set orden_ before an accept, as the order's name comes from
// there.
constexpr const char* preguntas[] = {"¿Primer sólido?", "¿Segundo sólido?"};

}  // namespace

TFormoperacion::TFormoperacion(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar,
                               Ejecutor ejecutar)
    : VentanaHerramienta(padre, nucleo, Modo::solidos, std::move(reflejar)),
      ejecutar_(std::move(ejecutar)) {
  prepararventana(*this, "Formoperacion", "Unir", 260, 110, true);
  Label1 = crearcontrol<QLabel>(this, "Label1", "Primer sólido (cara)", {8, 16});
  Label2 = crearcontrol<QLabel>(this, "Label2", "Segundo sólido (cara)", {8, 40});
  Textprimero = new QLineEdit(this);
  Textprimero->setObjectName("Textprimero");
  Textprimero->setGeometry(160, 16, 57, 17);
  Textsegundo = new QLineEdit(this);
  Textsegundo->setObjectName("Textsegundo");
  Textsegundo->setGeometry(160, 40, 57, 17);
  Labelpregunta = crearpregunta(this, preguntas[0], {8, 64});
  Baceptar = crearcontrol<QPushButton>(this, "Baceptar", "Aceptar", {120, 88});
  Bcancelar = crearcontrol<QPushButton>(this, "Bcancelar", "Cancelar", {184, 88});
  connect(Baceptar, &QPushButton::clicked, this, &TFormoperacion::BaceptarClick);
  connect(Bcancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormoperacion::mostrar(const char* nombre, const QString& titulo) {
  orden_ = nombre;
  setWindowTitle(titulo);
  show();
  raise();
}

// Each showing starts a new cycle: both rows are emptied and the first question is asked, whatever
// the last use left behind.
void TFormoperacion::FormShow() {
  VentanaHerramienta::FormShow();
  Textprimero->clear();
  Textsegundo->clear();
  preguntar(0);
}

void TFormoperacion::preguntar(int cual) {
  pedido_ = cual;
  Labelpregunta->setText(preguntas[cual]);
  // No layout manages the label, so it must be resized by hand or a longer question would be cut.
  Labelpregunta->adjustSize();
}

void TFormoperacion::ponercara(uint32_t numero) {
  (pedido_ == 0 ? Textprimero : Textsegundo)->setText(QString::number(numero));
  // 1 - pedido_ turns 0 into 1 and 1 into 0, so a third pick overwrites the first row.
  preguntar(1 - pedido_);
}

void TFormoperacion::BaceptarClick() {
  const std::array<std::string, 2> textos{Textprimero->text().toStdString(),
                                          Textsegundo->text().toStdString()};
  ejecutar_([&] {
    // The window closes only when the order was carried out; otherwise it stays open with its
    // texts.
    if (nucleo_.atender(ordenoperacion(orden_, textos)).hizo()) accept();
  });
}

}  // namespace vorlan
