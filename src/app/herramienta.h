// What the secondary windows share: a small window that belongs to the main window.
#pragma once

#include <QDialog>
#include <QString>

namespace vorlan {

// Caption, client size and kind of a secondary window. Tool windows stay on top of the
// main window and are shown modeless; the others are shown modally.
void prepararventana(QDialog& ventana, const QString& nombre, const QString& titulo, int ancho,
                     int alto, bool herramienta);

}  // namespace vorlan
