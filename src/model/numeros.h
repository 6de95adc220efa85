// Text to number and number to text, as the text boxes of the windows read and show them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vorlan {

// The error a text box raises when its text is not a number.
class ErrorConversion : public std::runtime_error {
 public:
  explicit ErrorConversion(std::string_view texto);
};

// Reads a whole text as a decimal number with `separador` as the decimal separator:
// optional blanks, sign, digits with an optional fraction, an optional exponent. A text
// that is empty, holds anything else, spells "nan" or "inf", or lies beyond the range of
// a 32-bit float raises ErrorConversion.
float textoareal(std::string_view texto, char separador);

// For a decimal number ("-", digits, ".", exponent with "e" or "E") that std::from_chars
// found beyond the range of a double: true when it is too large, false when too small.
bool demasiadogrande(std::string_view numero);

// The general form with up to 15 significant digits of a float widened to double: a
// stored 0.1 shows as 0.100000001490116, 40 as 40, 1e-6 as 1E-6.
std::string realatexto(float valor, char separador);

}  // namespace vorlan
