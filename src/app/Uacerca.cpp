// The about box: a picture, the program's name and version, an author, two lines on what it
// is and its licence.
#include "app/Uacerca.h"

#include <QLabel>

#include "app/herramienta.h"
#include "app/iconos.h"
#include "app/letra.h"

namespace vorlan {

namespace {

// Lays out a dialog by fixed pixel positions: the constructor prepares the window, then places a
// picture and five labels made by this helper, all children that the dialog deletes with itself.
QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto, int x, int y,
                 const QFont& letra, const QColor& color) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(nombre);
  l->setFont(letra);
  // This is a copy of the palette, so the colour takes effect only when it is set back.
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, color);
  l->setPalette(p);
  l->move(x, y);
  // Measured after the font is set, since the size depends on it.
  l->adjustSize();
  return l;
}

}  // namespace

TFormAcerca::TFormAcerca(QWidget* padre) : QDialog(padre) {
  prepararventana(*this, "FormAcerca", "Acerca de Vorlan", 324, 156, false);
  move(311, 262);
  auto* imagen = new QLabel(this);
  imagen->setObjectName("Image1");
  // Covers x 8 to 104 and y 8 to 112, clear of the labels from x 120 and the licence line at y
  // 128.
  imagen->setGeometry(8, 8, 97, 105);
  imagen->setPixmap(dibujoacerca(97, 105));
  QFont titulo("Book Antiqua");
  titulo.setPixelSize(15);
  titulo.setBold(true);
  const QFont texto = letraventanas(15);
  etiqueta(this, "Label1", "Vorlan Ver. 1.1", 144, 8, titulo, QColor(0, 128, 128));
  etiqueta(this, "Label2", "Equipo de Vorlan", 120, 48, texto, Qt::black);
  etiqueta(this, "Label3", "Software libre", 144, 72, texto, Qt::blue);
  etiqueta(this, "Label4", "Modelador 3D", 144, 88, texto, Qt::blue);
  etiqueta(this, "Label5", "Licencia GNU GPL versión 3 o posterior", 8, 128, texto, Qt::black);
}

}  // namespace vorlan
