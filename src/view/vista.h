// The view: matrix, translation, scale and pivot, view-space copies of points and normals,
// and the mapping between view coordinates and pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "model/lista.h"
#include "model/modelo.h"
#include "view/lienzo.h"
#include "view/matriz.h"

namespace vorlan {

inline constexpr float distanciainicial = 300.0f;
// The scale stays within these bounds, so that neither way a pixel's arithmetic overflows.
inline constexpr double escalaminima = 1e-6, escalamaxima = 1e6;

struct Vista {
  Matriz matrizvista;  // zero until the window's creation applies identidad
  float centrox = 0, centroy = 0, distancia = distanciainicial;
  // A world point p lies at view R·(p − pivote) + translation; the main view shows a view
  // unit as `escala` pixels. The view turns about the pivot.
  double escala = 1;
  Punto3 pivote{};
  ListaReales puntosvista;                  // parallel to puntos
  ListaReales normalesvista;                // parallel to normales, turned but not shifted
  int32_t anchoimagen = 0, altoimagen = 0;  // main view size at the last repaint or pick
};

// m12, m13, m14 = centrox, centroy, distancia.
void traslacion(Vista& v);
// The view point of a world point: the full transform about the pivot.
Punto3 avista(const Vista& v, Punto3 p);
// Refills puntosvista and normalesvista from the model, reusing their storage.
void transformarmodelo(Vista& v, const Modelo& modelo);

// The mapping of a picture `tamano` wide (or high) that shows a view unit as `escala`
// pixels: view x (or y) v lies at v × escala + tamano div 2, unrounded.
double enpixeles(double v, int tamano, double escala);
// Its inverse: the view x (or y) at a pixel position, such as the corner of a pixel.
double devista(double pixel, int tamano, double escala);
// The pixel column (or row): trunc(v × escala + tamano div 2), saturated far outside any
// picture so that absurd coordinates cannot overflow an int.
int apantalla(float v, int tamano, double escala);
// The main view's pixel of a view point, at the view's scale and the size of its last
// repaint or pick.
Pixel apantalla(const Vista& v, float x, float y);
// The point of a picture `t` in size where a view point lies, unrounded but saturated as
// apantalla saturates it: the pixel that holds it is apantalla's.
PuntoImagen enimagen(float x, float y, Tamano t, double escala);
// The same in the main view.
PuntoImagen enimagen(const Vista& v, float x, float y);
// The main view's pixel of a vertex: its scaled view x and y truncated first, then moved
// by half the picture.
Pixel pixelvertice(const Vista& v, float x, float y);

}  // namespace vorlan
