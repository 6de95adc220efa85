// Fixed-form coordinates for the status bar.
#include "tools/lectura.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace vorlan {

namespace {

constexpr int decimales = 4;
constexpr int cifras = 6;

// The decimal exponent of the value once rounded to `cifras` significant digits, and
// those digits (without sign or point).
struct Cientifica {
  // Read after rounding, so a carry counts: 999999.7 becomes 1.00000e+06 and gives 6, not 5.
  int exponente;
  std::string digitos;
};

Cientifica cientifica(double v) {
  std::array<char, 32> b;
  const auto r = std::to_chars(b.data(), b.data() + b.size(), std::abs(v),
                               std::chars_format::scientific, cifras - 1);
  const std::string_view s(b.data(), r.ptr);
  const size_t e = s.find('e');
  int exponente = 0;
  const std::string_view ex = s.substr(e + 1);
  // from_chars rejects a leading plus, which to_chars writes in "e+02"; a minus it reads itself.
  std::from_chars(ex.data() + (ex[0] == '+' ? 1 : 0), ex.data() + ex.size(), exponente);
  std::string digitos;
  for (char c : s.substr(0, e))
    if (c != '.') digitos += c;
  return {exponente, digitos};
}

}  // namespace

std::string textocoordenada(double v, char separador) {
  std::array<char, 64> b;
  // Infinities and NaN have no exponent for cientifica to find, so they leave here as plain text.
  if (!std::isfinite(v)) {
    const auto r = std::to_chars(b.data(), b.data() + b.size(), v);
    return std::string(b.data(), r.ptr);
  }
  const Cientifica c = cientifica(v);
  // Decimals that still carry significant digits: 123.456789 has exponent 2, so min(4, 5 − 2) = 3;
  // 1234567 has exponent 6 and gives −1.
  const int precision = std::min(decimales, cifras - 1 - c.exponente);
  std::string texto;
  if (precision >= 0) {
    const auto r =
        std::to_chars(b.data(), b.data() + b.size(), v, std::chars_format::fixed, precision);
    texto.assign(b.data(), r.ptr);
    // With precision 0 to_chars writes no point, so it is added before the padding zeros.
    if (precision == 0) texto += '.';
    texto.append(size_t(decimales - precision), '0');
  } else {
    // The rounded digits are padded up to the units: "123457" and one zero make 1234570.
    texto = (v < 0 ? "-" : "") + c.digitos + std::string(size_t(-precision), '0') + "." +
            std::string(decimales, '0');
  }
  // Tested on the finished text, since −0.00001 only becomes "-0.0000" by rounding.
  if (texto[0] == '-' && texto.find_first_of("123456789") == std::string::npos) texto.erase(0, 1);
  std::replace(texto.begin(), texto.end(), '.', separador);
  return texto;
}

std::string textocoordenadas(Punto3 p, char separador) {
  return textocoordenada(p.x, separador) + "    " + textocoordenada(p.y, separador) + "    " +
         textocoordenada(p.z, separador);
}

}  // namespace vorlan
