// A journal of any text replayed as a window replays it after a crash: as far as it goes,
// without harm, and what it recorded on the way replays in turn to the very same model.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "comprobar.h"
#include "escena/guion.h"
#include "escena/ventanasinpantalla.h"
#include "model/caracteres.h"

using namespace vorlan;

namespace {

// The lines of the text but those naming a file, which would read or write the
// machine's files.
std::string sinarchivos(std::string_view texto) {
  std::string quedan;
  while (!texto.empty()) {
    const size_t fin = std::min(texto.find('\n'), texto.size());
    const std::string_view linea = texto.substr(0, fin);
    texto.remove_prefix(std::min(fin + 1, texto.size()));
    std::string_view resto = linea;
    const Comando* c = buscarcomando(palabra(resto));
    const bool archivo =
        c && std::any_of(c->parametros.begin(), c->parametros.end(),
                         [](const Parametro& p) { return p.tipo == Tipo::archivo; });
    if (!archivo) quedan.append(linea).push_back('\n');
  }
  return quedan;
}

template <typename T>
bool iguales(const Lista<T>& a, const Lista<T>& b) {
  return a.cuenta() == b.cuenta() && std::equal(a.datos(), a.datos() + a.cuenta(), b.datos());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const std::string diario = sinarchivos({reinterpret_cast<const char*>(datos), largo});
  VentanaSinPantalla ventana({64, 48});
  Nucleo nucleo(ventana);
  repetir(nucleo, diario);
  // Every command recorded did its work, and does it again the same way.
  VentanaSinPantalla otra({64, 48});
  Nucleo repetido(otra);
  COMPROBAR(!repetir(repetido, nucleo.registro().texto()));
  const Modelo &a = nucleo.escena.modelo, &b = repetido.escena.modelo;
  COMPROBAR(iguales(a.puntos(), b.puntos()) && iguales(a.lineas(), b.lineas()));
  COMPROBAR(iguales(a.caras(), b.caras()) && iguales(a.normales(), b.normales()));
  COMPROBAR(a.indicecaras() == b.indicecaras());
  return 0;
}
