// The OBJ reader on any text; what it reads, cut by the tree and saved, must read back as
// the same model and save to the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "abrir.h"
#include "comprobar.h"
#include "files/obj.h"
#include "mismomodelo.h"

using namespace vorlan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  Modelo m;
  const ResultadoLectura r = objamodelo({reinterpret_cast<const char*>(datos), largo}, m);
  if (r.estado != Lectura::bien) return 0;
  fuzz::cortar(m);
  const std::string guardado = modeloaobj(m);
  Modelo otro;
  const ResultadoLectura r2 = objamodelo(guardado, otro);
  COMPROBAR(r2.estado == Lectura::bien);
  COMPROBAR(r2.descartadas == 0);
  COMPROBAR(fuzz::mismomodelo(otro, m));
  fuzz::cortar(otro);
  COMPROBAR(modeloaobj(otro) == guardado);
  return 0;
}
