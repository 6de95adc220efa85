// The extension of a file type chosen in a file dialog.
#include "files/filtros.h"

namespace vorlan {

std::string conextension(std::string nombre, std::string_view filtro, int entrada) {
  const size_t barra = nombre.rfind('/');
  const std::string_view ultimo =
      std::string_view(nombre).substr(barra == std::string::npos ? 0 : barra + 1);
  if (ultimo.empty() || ultimo.find('.') != std::string_view::npos) return nombre;
  // The entry's text is element 2 × entrada of the list; its pattern sits in brackets.
  for (int i = 0; i < 2 * entrada && !filtro.empty(); ++i)
    filtro.remove_prefix(std::min(filtro.find('|'), filtro.size() - 1) + 1);
  const std::string_view texto = filtro.substr(0, filtro.find('|'));
  const size_t desde = texto.find("(*."), hasta = texto.find_first_of(" )", desde + 3);
  if (desde == std::string_view::npos || hasta == std::string_view::npos) return nombre;
  return nombre.append(texto.substr(desde + 2, hasta - desde - 2));
}

}  // namespace vorlan
