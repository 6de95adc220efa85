// Conversions between text and 32-bit floats for the text boxes.
#include "model/numeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "model/caracteres.h"

namespace vorlan {

// Text and floats are converted through a double in both directions, always with '.' inside and
// `separador` only at the edges. Reading first copies the text into a strict form, so
// std::from_chars meets nothing but checked grammar, and only its range failures need
// demasiadogrande to tell overflow from underflow. Writing prints once to learn the decimal
// exponent, then picks fixed or scientific form from it.
ErrorConversion::ErrorConversion(std::string_view texto)
    : std::runtime_error("'" + std::string(texto) + "' is not a valid floating point value") {}

// Adds the written exponent to the position of the first nonzero digit. For 0.001e400 that digit
// lies 3 places past the point, so 400 - 3 = 397 is positive and the number is too large.
bool demasiadogrande(std::string_view numero) {
  if (!numero.empty() && numero[0] == '-') numero.remove_prefix(1);
  const size_t e = std::min(numero.find_first_of("eE"), numero.size());
  const std::string_view mantisa = numero.substr(0, e);
  long exponente = 0;
  if (e + 1 < numero.size()) {
    std::string_view cifras = numero.substr(e + 1);
    const bool negativo = cifras[0] == '-';
    if (cifras[0] == '-' || cifras[0] == '+') cifras.remove_prefix(1);
    for (char c : cifras) exponente = std::min(exponente * 10 + (c - '0'), 1'000'000'000L);
    if (negativo) exponente = -exponente;
  }
  // The decimal exponent of the leading digit: 0 for 1.5, -1 for 0.15.
  const size_t punto = std::min(mantisa.find('.'), mantisa.size());
  const size_t primera = mantisa.find_first_of("123456789");
  if (primera == std::string_view::npos) return false;
  const long posicion = primera < punto ? long(punto - primera) - 1 : -long(primera - punto);
  return exponente + posicion > 0;
}

float textoareal(std::string_view texto, char separador) {
  size_t i = 0, fin = texto.size();
  while (i < fin && esblanco(texto[i])) ++i;
  while (fin > i && esblanco(texto[fin - 1])) --fin;
  // Rewrite into the form from_chars reads, checking the grammar on the way.
  std::string limpio;
  // A leading plus is dropped because from_chars does not accept one; after the exponent letter it
  // does, so that sign is kept.
  if (i < fin && (texto[i] == '+' || texto[i] == '-')) {
    if (texto[i] == '-') limpio += '-';
    ++i;
  }
  size_t digitos = 0;
  while (i < fin && esdigito(texto[i])) limpio += texto[i++], ++digitos;
  if (i < fin && texto[i] == separador) {
    limpio += '.';
    ++i;
    while (i < fin && esdigito(texto[i])) limpio += texto[i++], ++digitos;
  }
  // Digits on both sides of the separator count together: "5." and ".5" pass, a lone separator
  // fails.
  if (digitos == 0) throw ErrorConversion(texto);
  if (i < fin && (texto[i] == 'e' || texto[i] == 'E')) {
    limpio += 'e';
    ++i;
    if (i < fin && (texto[i] == '+' || texto[i] == '-')) limpio += texto[i++];
    size_t exponente = 0;
    while (i < fin && esdigito(texto[i])) limpio += texto[i++], ++exponente;
    if (exponente == 0) throw ErrorConversion(texto);
  }
  // Anything left over fails here, such as "1 2", or "1.5" when `separador` is a comma.
  if (i != fin) throw ErrorConversion(texto);
  double valor = 0;
  const auto r = std::from_chars(limpio.data(), limpio.data() + limpio.size(), valor);
  if (r.ec == std::errc::result_out_of_range) {
    // Too small reads as zero; too large is beyond any float. The exponent's sign after
    // the mantissa is brought to d.ddd form tells which.
    if (demasiadogrande(limpio)) throw ErrorConversion(texto);
    valor = 0;
  } else if (r.ec != std::errc() || r.ptr != limpio.data() + limpio.size()) {
    throw ErrorConversion(texto);
  }
  const float redondeado = static_cast<float>(valor);
  // A value like 1e39 fits a double but turns infinite as a float.
  if (!std::isfinite(redondeado)) throw ErrorConversion(texto);
  return redondeado;
}

std::string realatexto(float valor, char separador) {
  const double v = valor;
  // Negative zero also compares equal, so it shows without a sign.
  if (v == 0) return "0";
  // 15 significant digits in scientific form tell the decimal exponent after rounding.
  char buf[64];
  (void)std::snprintf(buf, sizeof buf, "%.14e", v);  // 64 bytes hold it
  const std::string_view cientifico(buf);
  const size_t e = cientifico.find('e');
  const int exponente = std::atoi(buf + e + 1);
  std::string mantisa(cientifico.substr(0, e));
  auto recortar = [](std::string& s) {
    // Without a point the final zeros are part of the integer: 100000000000000 must not shrink to
    // 1.
    if (s.find('.') == std::string::npos) return;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  };
  std::string salida;
  // Exponent 14 still fits 15 integer digits. In fixed form 40 has exponent 1, gets 13 decimals
  // and is trimmed back to "40".
  if (exponente < -5 || exponente >= 15) {
    recortar(mantisa);
    salida = mantisa + "E" + std::to_string(exponente);
  } else {
    (void)std::snprintf(buf, sizeof buf, "%.*f", std::max(0, 14 - exponente), v);
    salida = buf;
    recortar(salida);
  }
  // Swapped last, since recortar looks for '.'.
  for (char& c : salida)
    if (c == '.') c = separador;
  return salida;
}

}  // namespace vorlan
