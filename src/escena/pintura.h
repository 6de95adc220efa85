// The main view's scene painted onto any canvas: what a repaint shows, and what pictures
// of it are made of.
#pragma once

#include "escena/escena.h"
#include "view/lienzo.h"

namespace vorlan {

// Background, faces back to front (with the view cube around them when it is shown) and
// the lines over them, at the view's scale and the size of its last repaint, shaded or as a
// hidden-line picture. Reads the view's lists as the last re-projection left them.
void pintarescena(const Escena& escena, Lienzo& mapa, bool sombrear);

}  // namespace vorlan
