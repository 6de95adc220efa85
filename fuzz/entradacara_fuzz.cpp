// A typed face point on any line: finite coordinates, and a line that is one whole number
// reads as the text boxes read it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "comprobar.h"
#include "hidden/entradacara.h"
#include "model/numeros.h"

using namespace vorlan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const std::string_view linea(reinterpret_cast<const char*>(datos), largo);
  const std::optional<Punto3> p = leerpuntocara(linea);
  if (p) COMPROBAR(std::isfinite(p->x) && std::isfinite(p->y) && std::isfinite(p->z));
  if (linea.find(',') != std::string_view::npos) return 0;
  float valor = 0;
  try {
    valor = textoareal(linea, '.');
  } catch (const ErrorConversion&) {
    return 0;
  }
  COMPROBAR(p && p->x == valor && p->y == 0 && p->z == 0);
  return 0;
}
