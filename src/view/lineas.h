// Drawing the model's lines over its faces, the selected ones thicker.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/modelo.h"
#include "view/lienzo.h"
#include "view/vista.h"

namespace vorlan {

// The model's lines there are between the pixels of their ends' view points, into
// `segmentos`, which keeps its storage; a line with an end not re-projected yet is left out.
// The cores share the work.
void segmentosdelineas(const Vista& v, const Modelo& modelo, std::vector<Segmento>& segmentos);

// The lines there are, with the canvas's pen, each from its first end to its second at the
// main view's mapping; then those of `elegidas` (sorted) again, three pixels wide, in
// colorresalte. Lines made since the last re-projection are left out.
void dibujarlineas(const Modelo& modelo, const Vista& vista, Lienzo& mapa,
                   std::span<const uint32_t> elegidas = {});

}  // namespace vorlan
