// The view cube: six faces around the model, each with a flat view of the model on it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "hidden/arbol.h"
#include "hidden/sombreado.h"
#include "model/caja.h"
#include "model/lista.h"
#include "model/modelo.h"
#include "model/punto3.h"
#include "view/lienzo.h"
#include "view/matriz.h"
#include "view/vista.h"

namespace vorlan {

struct CaraCubo {
  std::array<int, 3> direccion{};  // axis unit vector from the cube face into the cube
  std::vector<uint32_t> visibles;  // faces facing this cube face, back to front from it
  ListaReales proyeccion;          // every point of puntos flattened onto this face
  ListaReales proyeccionvista;     // proyeccion in view space
  std::array<Punto3, 4> esquinas{};
  std::array<Punto3, 4> esquinasvista{};

  // Empties both point lists (back to one chunk) and visibles.
  void reiniciar();
};

struct CuboVistas {
  CuboVistas();

  // [0] y = high, [1] z = high, [2] x = low, [3] z = low, [4] x = high, [5] y = low.
  std::array<CaraCubo, 6> cubovistas;
  Punto3 cajamin, cajamax;  // the model's bounding box; zeros until first measured
  bool mostrarcubo = false;
};

// Sets the direction from a code: 0 (0, 0, −1), 1 (1, 0, 0), 2 (0, 0, 1), 3 (−1, 0, 0),
// 4 (0, −1, 0), 5 (0, 1, 0).
void iniciarcaracubo(CaraCubo& cara, int codigo);
// What New and Open do to the cube: the six faces emptied.
void reiniciarcubo(CuboVistas& cubo);
// The bounding box of the model's points; nothing for a model without points.
std::optional<Caja> cajade(const Modelo& modelo);
// cajade into cajamin and cajamax; a model without points leaves them as they were.
void calcularcaja(CuboVistas& cubo, const Modelo& modelo);
// cajamin and cajamax from a box measured elsewhere (by a file reader).
void fijarcaja(CuboVistas& cubo, const Caja& caja);
// Sizes the cube on the bounding box, flattens the points onto its faces, sets their
// corners and orders the tree's faces for each of them.
void construircubo(CuboVistas& cubo, const Modelo& modelo, const Arbol& arbol);
// Fills the cube face's visibles from the tree below `nodo` (which may be null).
void ordenarcaras(CaraCubo& cara, const Modelo& modelo, const NodoArbol* nodo);
// The same from a whole tree laid out flat, walked on every core.
void ordenarcaras(CaraCubo& cara, const Modelo& modelo, const PlanoArbol& plano);
// The cube's points and corners into view space; nothing while the cube is hidden.
void transformarcubo(CuboVistas& cubo, const Vista& vista);

// One cube face's view of the model as painting it takes it: its visible faces in the
// background colour with black outlines.
void anotarcaracubo(Fotograma& f, const CaraCubo& cara, Color fondo);
// One cube face's view of the model: its visible faces in the background colour with
// black outlines.
void dibujarcaracubo(const CaraCubo& cara, const Modelo& modelo, const Vista& vista, Lienzo& mapa,
                     Color fondo);
// One face's polygon from the cube face's projected points, with the current colours.
void dibujarproyeccion(const CaraCubo& cara, const Modelo& modelo, const Vista& vista, Lienzo& mapa,
                       uint32_t numcara);
// The cube faces by number in the order in which they are drawn around the model: the three
// that meet at the farthest of the cube's corners, then the model, then the other three.
struct OrdenCubo {
  std::array<size_t, 3> antes, despues;
};
OrdenCubo ordencubo(const CuboVistas& cubo);
// The faces of the scene: nothing without faces of the user's; with the cube shown, the
// three cube faces behind the model, the model, then the other three; else the model. The
// faces of the user's `elegidas` (sorted) are outlined in colorresalte, and the canvas's
// pen is black.
void dibujarcaras(const CuboVistas& cubo, const Arbol& arbol, const Modelo& modelo,
                  const Vista& vista, Lienzo& mapa, bool sombrear, Color fondo,
                  std::span<const uint32_t> elegidas = {});

}  // namespace vorlan
