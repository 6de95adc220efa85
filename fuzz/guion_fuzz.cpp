// A modelling script of any text: read, run on a fresh scene (without the commands that
// touch files), the model stays consistent, and undoing every change empties it again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "comprobar.h"
#include "escena/guion.h"
#include "escena/ventanasinpantalla.h"

using namespace vorlan;

namespace {

// Every offset a line or a face names is a point of the store.
bool coherente(const Modelo& m) {
  const uint32_t puntos = m.puntos().cuenta();
  for (uint32_t i = 0; i < m.lineas().cuenta(); ++i)
    if (m.lineas()[i] % 3 != 0 || m.lineas()[i] >= puntos) return false;
  for (uint32_t c = 0; c < m.caras().cuenta(); c += 2 + uint32_t(m.cara(c).vertices.size()))
    for (uint32_t o : m.cara(c).vertices)
      if (o % 3 != 0 || o >= puntos) return false;
  return m.numcaras() <= m.totalcaras() && m.normales().cuenta() == 3 * m.totalcaras();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  auto leido = leerguion({reinterpret_cast<const char*>(datos), largo});
  if (std::holds_alternative<FalloGuion>(leido)) return 0;
  std::vector<Orden>& ordenes = std::get<std::vector<Orden>>(leido);
  for (const Orden& o : ordenes) COMPROBAR(!o.nombre.empty() && o.linea > 0);
  std::erase_if(ordenes,
                [](const Orden& o) { return o.nombre == "abrir" || o.nombre == "guardar"; });
  VentanaSinPantalla ventana({64, 48});
  Nucleo nucleo(ventana);
  ejecutarguion(nucleo, ventana.grabados, ordenes);
  const Modelo& m = nucleo.escena.modelo;
  COMPROBAR(coherente(m));
  // New clears the history: only a script without it undoes back to an empty model.
  if (std::none_of(ordenes.begin(), ordenes.end(),
                   [](const Orden& o) { return o.nombre == "nuevo"; })) {
    while (nucleo.hayquedeshacer()) nucleo.Deshacer1Click();
    COMPROBAR(m.puntos().cuenta() == 0 && m.totalcaras() == 0 && m.lineas().cuenta() == 0);
    COMPROBAR(nucleo.escena.arbol.raiz() == nullptr);
    while (nucleo.hayquerehacer()) nucleo.Rehacer1Click();
    COMPROBAR(coherente(m));
  }
  return 0;
}
