// Measuring a scene for the command line.
#include "escena/informe.h"

#include "files/archivo.h"

namespace vorlan {

// The values follow the order of Informe's fields, which they fill by position; the count of
// puntos() is divided by three, so 12 gives 4 points.
Informe informe(const Escena& e) {
  const MedidasArbol medidas = medirarbol(e.arbol);
  return {formatode(e.archivo),
          e.modelo.puntos().cuenta() / 3,
          e.modelo.numlineas(),
          e.modelo.numcaras(),
          e.modelo.totalcaras(),
          medidas.nodos,
          medidas.profundidad,
          e.cubo.cajamin,
          e.cubo.cajamax,
          medidasde(e.modelo, e.modelo.carasvivas())};
}

}  // namespace vorlan
