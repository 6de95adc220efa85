// Set-up common to the secondary windows.
#include "app/herramienta.h"

namespace vorlan {

void prepararventana(QDialog& ventana, const QString& nombre, const QString& titulo, int ancho,
                     int alto, bool herramienta) {
  ventana.setObjectName(nombre);
  ventana.setWindowTitle(titulo);
  ventana.setFixedSize(ancho, alto);
  if (herramienta) ventana.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
  QFont letra("MS Sans Serif");
  letra.setPixelSize(11);
  ventana.setFont(letra);
}

}  // namespace vorlan
