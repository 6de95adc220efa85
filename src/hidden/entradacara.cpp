// The text of a typed face point, read field by field.
#include "hidden/entradacara.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "model/caracteres.h"
#include "model/numeros.h"

namespace vorlan {

namespace {

// The value of one field; nothing when it is beyond any float.
std::optional<float> leercampo(std::string_view campo) {
  size_t i = 0;
  while (i < campo.size() && esblanco(campo[i])) ++i;
  std::string_view resto = campo.substr(i);
  // from_chars takes a minus sign but not a plus.
  if (resto.size() > 1 && resto[0] == '+' && resto[1] != '-') resto.remove_prefix(1);
  const size_t signo = !resto.empty() && resto[0] == '-' ? 1 : 0;
  // Only digits or a point may start the number: "inf" and "nan" are not decimal numbers.
  if (resto.size() <= signo || !(esdigito(resto[signo]) || resto[signo] == '.')) return 0.0f;
  double valor = 0;
  const auto r =
      std::from_chars(resto.data(), resto.data() + resto.size(), valor, std::chars_format::general);
  if (r.ec == std::errc::invalid_argument) return 0.0f;
  if (r.ec == std::errc::result_out_of_range) {
    if (demasiadogrande(std::string_view(resto.data(), size_t(r.ptr - resto.data()))))
      return std::nullopt;
    valor = 0;
  }
  const float f = static_cast<float>(valor);
  if (std::isinf(f)) return std::nullopt;
  return f;
}

}  // namespace

std::optional<Punto3> leerpuntocara(std::string_view linea) {
  std::array<float, 3> c{};
  size_t campos = 0;
  while (!linea.empty()) {
    const size_t coma = std::min(linea.find(','), linea.size());
    const std::string_view campo = linea.substr(0, coma);
    linea.remove_prefix(std::min(coma + 1, linea.size()));
    if (campo.empty()) continue;
    if (campos < c.size()) {
      const std::optional<float> v = leercampo(campo);
      if (!v) return std::nullopt;
      c[campos] = *v;
    }
    ++campos;
  }
  if (campos == 0) return std::nullopt;
  return Punto3{c[0], c[1], c[2]};
}

}  // namespace vorlan
