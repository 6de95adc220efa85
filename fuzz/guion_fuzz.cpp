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

// Commands that name a file would read or write the machine's files.
bool tocaarchivo(const LineaGuion& l) {
  const auto& p = l.orden.comando->parametros;
  return std::any_of(p.begin(), p.end(),
                     [](const Parametro& q) { return q.tipo == Tipo::archivo; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  auto leido = leerguion({reinterpret_cast<const char*>(datos), largo});
  if (std::holds_alternative<FalloGuion>(leido)) return 0;
  std::vector<LineaGuion>& ordenes = std::get<std::vector<LineaGuion>>(leido);
  for (const LineaGuion& l : ordenes) COMPROBAR(l.orden.comando && l.linea > 0);
  std::erase_if(ordenes, tocaarchivo);
  VentanaSinPantalla ventana({64, 48});
  Nucleo nucleo(ventana);
  ejecutarguion(nucleo, ordenes);
  const Modelo& m = nucleo.escena.modelo;
  COMPROBAR(coherente(m));
  // New clears the history: only a script without it undoes back to an empty model.
  if (std::none_of(ordenes.begin(), ordenes.end(),
                   [](const LineaGuion& l) { return l.orden.comando->nombre == "nuevo"; })) {
    while (nucleo.hayquedeshacer()) nucleo.despachar(orden("deshacer"));
    COMPROBAR(m.puntos().cuenta() == 0 && m.totalcaras() == 0 && m.lineas().cuenta() == 0);
    COMPROBAR(nucleo.escena.arbol.raiz() == nullptr);
    while (nucleo.hayquerehacer()) nucleo.despachar(orden("rehacer"));
    COMPROBAR(coherente(m));
  }
  return 0;
}
