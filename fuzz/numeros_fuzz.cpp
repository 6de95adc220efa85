// A text box's text on any bytes (the first picks the decimal separator): a number read is
// finite, and the text the program shows for it reads back as the same number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "comprobar.h"
#include "model/numeros.h"

using namespace vorlan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  if (largo == 0) return 0;
  const char separador = datos[0] == ',' ? ',' : '.';
  const std::string_view texto(reinterpret_cast<const char*>(datos) + 1, largo - 1);
  float valor = 0;
  try {
    valor = textoareal(texto, separador);
  } catch (const ErrorConversion&) {
    return 0;
  }
  COMPROBAR(std::isfinite(valor));
  COMPROBAR(textoareal(realatexto(valor, separador), separador) == valor);
  return 0;
}
