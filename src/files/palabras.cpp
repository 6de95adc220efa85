// Numbers and lines of the text formats.
#include "files/palabras.h"

#include <charconv>
#include <cmath>

#include "model/caracteres.h"
#include "model/numeros.h"

namespace vorlan {

std::string_view sinmas(std::string_view t) {
  if (t.size() > 1 && t[0] == '+' && t[1] != '+' && t[1] != '-') t.remove_prefix(1);
  return t;
}

bool leerreal(std::string_view t, float& v) {
  t = sinmas(t);
  const char* fin = t.data() + t.size();
  const auto r = std::from_chars(t.data(), fin, v);
  if (r.ptr != fin || t.empty()) return false;
  if (r.ec == std::errc::result_out_of_range) {
    // Rare, so the text boxes' rule decides: too small reads as zero, too large is refused.
    try {
      v = textoareal(t, '.');
    } catch (const ErrorConversion&) {
      return false;
    }
    return true;
  }
  return r.ec == std::errc() && std::isfinite(v);
}

std::string_view cortarlinea(std::string_view& texto) {
  const size_t fin = texto.find('\n');
  std::string_view linea = texto.substr(0, fin);
  texto.remove_prefix(fin == std::string_view::npos ? texto.size() : fin + 1);
  if (linea.ends_with('\r')) linea.remove_suffix(1);
  return linea;
}

}  // namespace vorlan
