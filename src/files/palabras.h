// Numbers and lines of the text formats (their words: model/caracteres.h), read as every text
// reader reads them.
#pragma once

#include <string_view>

#include "model/caracteres.h"

namespace vorlan {

// from_chars takes no '+' sign: the word without one that stands before an unsigned number.
std::string_view sinmas(std::string_view t);

// A whole word as a finite float; a '+' may stand before it. A number too small for a float
// reads as zero, one too large is refused, as the text boxes do.
bool leerreal(std::string_view t, float& v);

// The next physical line of `texto`, which loses it, without its LF or CR LF.
std::string_view cortarlinea(std::string_view& texto);

}  // namespace vorlan
