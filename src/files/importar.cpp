// vorlan-importar: reads one file of another program with assimp, within the bounds it is
// given, and writes the meshes to its descriptor 3; the program runs it for every such file,
// so that a reader that crashes, loops or asks for all the memory takes only itself down.
#include <unistd.h>

#include <optional>

#include "files/disco.h"
#include "files/lectorassimp.h"
#include "files/peticion.h"

int main(int argc, char* argv[]) {
  const std::optional<vorlan::Peticion> p = vorlan::leerpeticion(argc, argv);
  if (!p) return 2;
  vorlan::limitarhijo(p->limites);
  const std::string mensaje = vorlan::leermallas(p->ruta, p->formato);
  // Nothing of the scene needs freeing on the way out.
  ::_exit(vorlan::escribirtodo(vorlan::descriptormallas, mensaje) ? 0 : 1);
}
