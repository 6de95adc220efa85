// The view: matrix, translation, view-space copies of points and normals, pixel mapping.
#pragma once

#include <cstdint>

#include "model/lista.h"
#include "model/modelo.h"
#include "view/lienzo.h"
#include "view/matriz.h"

namespace vorlan {

struct Vista {
  Matriz matrizvista;  // zero until the window's creation applies identidad
  float centrox = 0, centroy = 0, distancia = 300.0f;
  ListaReales puntosvista;                  // parallel to puntos
  ListaReales normalesvista;                // parallel to normales, turned but not shifted
  int32_t anchoimagen = 0, altoimagen = 0;  // main view size at the last repaint or pick
};

// m12, m13, m14 = centrox, centroy, distancia.
void traslacion(Vista& v);
// Refills puntosvista and normalesvista from the model, reusing their storage.
void transformarmodelo(Vista& v, const Modelo& modelo);

// View x or y to a pixel column or row: trunc(v + tamano div 2), saturated far outside
// any picture so that absurd coordinates cannot overflow an int.
int apantalla(float v, int tamano);
inline Pixel apantalla(float x, float y, int ancho, int alto) {
  return {apantalla(x, ancho), apantalla(y, alto)};
}

}  // namespace vorlan
