// The tool bar's 16 × 16 icons, numbered as in ImageList1, drawn by the program itself.
#pragma once

#include <QPixmap>

namespace vorlan {

// 0 free rotation, 1 plane rotation, 2 draw line, 3 copy image, 4 extrude, 5 shading,
// 6 cylinder, 7 cone, 8 select, 9 measure.
QPixmap icono(int numero);

// The about box's picture: a shaded cube.
QPixmap dibujoacerca(int ancho, int alto);

}  // namespace vorlan
