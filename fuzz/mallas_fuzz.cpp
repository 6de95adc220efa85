// The message of meshes as a broken or hostile reading child could send it: read as any
// file, what it gives is a sound model that the tree cuts and that OBJ text keeps whole.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "abrir.h"
#include "comprobar.h"
#include "files/mallas.h"
#include "files/obj.h"
#include "mismomodelo.h"

using namespace vorlan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  Modelo m;
  const ResultadoLectura r = mallasamodelo({reinterpret_cast<const char*>(datos), largo}, m);
  if (r.estado != Lectura::bien) {
    COMPROBAR(!r.caja);
    return 0;
  }
  std::optional<Caja> caja;
  for (uint32_t o = 0; o < m.puntos().cuenta(); o += 3) {
    const Punto3 p = m.punto(o);
    COMPROBAR(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    ensanchar(caja, p);
  }
  COMPROBAR(caja == r.caja);
  for (uint32_t cara : m.indicecaras()) {
    for (uint32_t o : m.cara(cara).vertices) COMPROBAR(o % 3 == 0 && o < m.puntos().cuenta());
    const Punto3 n = m.normalde(cara);
    COMPROBAR(std::fabs(double{n.x} * n.x + double{n.y} * n.y + double{n.z} * n.z - 1) < 1e-5);
  }
  // Every face kept is one that a file keeps: written as OBJ, it reads back whole.
  Modelo texto;
  const ResultadoLectura t = objamodelo(modeloaobj(m), texto);
  COMPROBAR(t.estado == Lectura::bien && t.descartadas == 0);
  COMPROBAR(fuzz::mismomodelo(texto, m, false));
  fuzz::cortar(m);
  return 0;
}
