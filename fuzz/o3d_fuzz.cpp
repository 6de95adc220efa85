// The O3D reader on any bytes; what it reads, cut by the tree and saved, must read back as
// the same model and save to the same bytes, and as OBJ it must keep its faces.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "abrir.h"
#include "comprobar.h"
#include "files/o3d.h"
#include "files/obj.h"
#include "mismomodelo.h"

using namespace vorlan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  Modelo m;
  const ResultadoLectura r = o3damodelo({reinterpret_cast<const char*>(datos), largo}, m);
  if (r.estado != Lectura::bien) return 0;
  // Whatever the format could hold, it holds again: saving only drops points.
  const auto guardado = modeloao3d(m);
  COMPROBAR(guardado);
  fuzz::cortar(m);
  COMPROBAR(modeloao3d(m) == guardado);  // the pieces' points are not saved
  Modelo otro;
  const ResultadoLectura r2 = o3damodelo(*guardado, otro);
  COMPROBAR(r2.estado == Lectura::bien);
  COMPROBAR(r2.descartadas == 0);
  COMPROBAR(fuzz::mismomodelo(otro, m));
  fuzz::cortar(otro);
  COMPROBAR(modeloao3d(otro) == guardado);
  Modelo texto;
  const ResultadoLectura r3 = objamodelo(modeloaobj(m), texto);
  COMPROBAR(r3.estado == Lectura::bien && r3.descartadas == 0);
  COMPROBAR(fuzz::mismomodelo(texto, m, false));
  return 0;
}
