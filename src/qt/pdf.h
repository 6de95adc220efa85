// PDF documents of vector pictures, through Qt's PDF writer.
#pragma once

#include <string>

#include "escena/imagenes.h"

namespace vorlan {

// One page `t` pixels in size, a pixel a point, its content painted as vectors by
// `pintar`: the bytes of the PDF file, or nothing when it could not be made.
std::string pdfde(Tamano t, const Pincel& pintar);

}  // namespace vorlan
