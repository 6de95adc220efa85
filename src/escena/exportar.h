// Pictures of the scene as files: PNG, SVG and PDF, whole or their visible lines only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "escena/escena.h"
#include "escena/imagenes.h"

namespace vorlan {

enum class FormatoImagen { png, svg, pdf };

// The picture format that a name's extension gives, in any letter case: .png, .svg, .pdf;
// nothing for any other name.
std::optional<FormatoImagen> formatoimagen(std::string_view nombre);

struct PedidoImagen {
  FormatoImagen formato = FormatoImagen::png;
  // SVG and PDF: only what the hidden-line picture shows of the outlines and lines, as
  // lines without fills.
  bool visibles = false;
};

// What a picture's name asks for: its format by the extension, PNG for any other name.
PedidoImagen pedidode(std::string_view nombre, bool visibles);

// A vector picture `t` in size painted by `pintar`, as SVG or as the platform's PDF: whole,
// or its visible lines. Nothing when the platform writes no PDF.
std::string documentovectorial(const PedidoImagen& pedido, Tamano t, const Pincel& pintar,
                               Imagenes& plataforma);

// The main view's picture: the PNG of mapa as it is shown, or the scene painted again as
// the view stands now, as a vector picture (hidden-line for its visible lines).
std::string imagendevista(const Escena& escena, Imagenes& imagenes, const PedidoImagen& pedido);

// The picture's bytes written as a model is saved, through a new file renamed over the
// old; false when there are none or they could not be written.
bool escribirimagen(const std::string& nombre, std::string_view bytes);

}  // namespace vorlan
