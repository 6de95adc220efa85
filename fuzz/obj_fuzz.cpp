// The OBJ reader on any text; what it reads, cut by the tree and saved, must read back as
// the same model and save to the same text, and as O3D, when it fits, keep its faces.
#include <cstddef>
#include <cstdint>
#include <string>

#include "abrir.h"
#include "comprobar.h"
#include "files/o3d.h"
#include "files/obj.h"
#include "mismomodelo.h"

using namespace vorlan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  Modelo m;
  const ResultadoLectura r = objamodelo({reinterpret_cast<const char*>(datos), largo}, m);
  if (r.estado != Lectura::bien) return 0;
  const std::string guardado = modeloaobj(m);
  fuzz::cortar(m);
  COMPROBAR(modeloaobj(m) == guardado);  // the pieces' points are not saved
  Modelo otro;
  const ResultadoLectura r2 = objamodelo(guardado, otro);
  COMPROBAR(r2.estado == Lectura::bien);
  COMPROBAR(r2.descartadas == 0);
  COMPROBAR(fuzz::mismomodelo(otro, m));
  fuzz::cortar(otro);
  COMPROBAR(modeloaobj(otro) == guardado);
  if (const auto binario = modeloao3d(m)) {
    Modelo o3d;
    const ResultadoLectura r3 = o3damodelo(*binario, o3d);
    COMPROBAR(r3.estado == Lectura::bien && r3.descartadas == 0);
    COMPROBAR(fuzz::mismomodelo(o3d, m));
  }
  return 0;
}
