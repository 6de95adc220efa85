// What `vorlan` is asked on its command line: a file to open, its usage, or its version.
#pragma once

#include <QString>
#include <QStringList>

namespace vorlan {

struct Pedido {
  enum class Que { ventana, ayuda, version, error };
  Que que = Que::ventana;
  QString archivo;  // ventana: the file to open at start, or none
  QString texto;    // ayuda and version: what to print; error: why the arguments are refused
};

// The arguments after the program's name, once Qt has taken its own. "--help" and
// "--version" win wherever they stand; any other option, or a second file, is an error.
// After "--" every argument is a file.
Pedido leerpedido(const QStringList& argumentos);

}  // namespace vorlan
