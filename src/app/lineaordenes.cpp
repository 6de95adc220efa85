// The window program's command line.
#include "app/lineaordenes.h"

namespace vorlan {

namespace {

// Sorts the argument list into one of four answers: usage, version, error or window. leerpedido
// looks for the informative options first, then collects file names and refuses the first unknown
// option. It keeps no state and prints nothing, so main can ask twice, before and after Qt removes
// its own options.
const char* const uso =
    "Uso: vorlan [ARCHIVO]\n"
    "     vorlan --help | --version\n"
    "\n"
    "Abre la ventana de Vorlan, el modelador de objetos poliédricos; con ARCHIVO, lo abre\n"
    "como lo abriría «Archivo › Abrir». La extensión del nombre (en mayúsculas o\n"
    "minúsculas) da el formato: .obj es texto OBJ; .stl, .ply, .off, .gltf, .glb, .3ds, .dae\n"
    "y .fbx se leen con assimp; cualquier otro nombre es el formato binario O3D.\n"
    "\n"
    "Opciones:\n"
    "  -h, --help     muestra esta ayuda y termina\n"
    "  --version      muestra la versión y termina\n"
    "  --             lo que sigue es el nombre de un archivo, aunque empiece por «-»\n"
    "\n"
    "También acepta las opciones de Qt, como -platform o -style.\n"
    "Códigos de salida: 0 al cerrar la ventana, 2 con argumentos incorrectos.\n";

}  // namespace

Pedido leerpedido(const QStringList& argumentos) {
  // For a.obj -- -b.obj the cut is at 1: opciones holds a.obj, and -b.obj is added below as a
  // file.
  const qsizetype fin = argumentos.indexOf("--");
  const QStringList opciones = fin < 0 ? argumentos : argumentos.mid(0, fin);
  if (opciones.contains("--help") || opciones.contains("-h")) return {Pedido::Que::ayuda, {}, uso};
  if (opciones.contains("--version"))
    return {Pedido::Que::version, {}, QString("vorlan %1\n").arg(VORLAN_VERSION)};
  QStringList archivos;
  for (const QString& a : opciones) {
    // A lone "-" counts as a file name.
    if (a.startsWith('-') && a != "-")
      return {Pedido::Que::error, {}, "opción desconocida: " + a + " (vorlan --help da el uso)"};
    archivos << a;
  }
  if (fin >= 0) archivos << argumentos.mid(fin + 1);
  if (archivos.size() > 1)
    return {Pedido::Que::error, {}, "sobra el argumento " + archivos[1] + ": se abre un archivo"};
  // With no file, value(0) gives an empty string, where archivos[0] would be out of range.
  return {Pedido::Que::ventana, archivos.value(0), {}};
}

}  // namespace vorlan
