// The STL reader on any bytes; what it reads, cut by the tree, must save as OBJ text that
// reads back as the same faces.
#include <cstddef>
#include <cstdint>
#include <string>

#include "abrir.h"
#include "comprobar.h"
#include "files/obj.h"
#include "files/stl.h"
#include "mismomodelo.h"

using namespace vorlan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  Modelo m;
  const ResultadoLectura r = stlamodelo({reinterpret_cast<const char*>(datos), largo}, m);
  if (r.estado != Lectura::bien) return 0;
  COMPROBAR(m.lineas().cuenta() == 0);
  const std::string texto = modeloaobj(m);
  fuzz::cortar(m);
  Modelo otro;
  const ResultadoLectura r2 = objamodelo(texto, otro);
  COMPROBAR(r2.estado == Lectura::bien && r2.descartadas == 0);
  COMPROBAR(fuzz::mismomodelo(otro, m, false));
  return 0;
}
