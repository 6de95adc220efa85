// The mouse on the main view: rotation, line drawing, polygon outlining, snapping to
// vertices and picking points for the tool dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/modelo.h"
#include "model/punto3.h"
#include "tools/modo.h"
#include "tools/plano.h"
#include "view/lienzo.h"
#include "view/vista.h"

namespace vorlan {

enum class Boton { izquierdo, derecho, medio };

struct EstadoRaton {
  bool botonpulsado = false;       // set by a press in modes 0 to 2, cleared by every release
  int ultimox = 0, ultimoy = 0;    // last move; in a line drag, the rubber line's end
  int pulsadox = 0, pulsadoy = 0;  // the press that started the line
  bool inicioenganchado = false;   // the line being drawn starts at a vertex
  uint32_t verticeinicio = 0;      // that vertex's offset in puntos
  Punto3 puntoinicio{};            // its world coordinates, copied at the press
  bool elasticoenimagen = false;   // this drag's rubber line is on the shown picture

  // Vertex offsets under the cursor, in puntos order. They stay valid while the model
  // only grows; whatever empties it calls olvidarvertices.
  std::vector<uint32_t> candidatos;
  bool enganchado = false;  // candidatos is not empty

  // The marking square of the first candidate is on the shown picture, at `cuadro`, and
  // the next vertex search draws it again to remove it. Whoever replaces the picture
  // (every scene drawing, New) clears it, since the square went with the old picture.
  bool cuadroenimagen = false;
  std::array<Pixel, 2> cuadro{};  // the rectangle's two corners as drawn

  // The extrude tool's pending polygon. It survives tool changes, New and Open, and its
  // points are its own: no other tool writes them.
  uint32_t numclics = 0;             // 0 when no polygon is pending
  int primerx = 0, primery = 0;      // pixel of its first click
  int anteriorx = 0, anteriory = 0;  // pixel of its latest click, where the next edge starts
  std::vector<Punto3> poligono;      // the world point of each click, in click order
};

// New and Open: the vertices the candidates named are gone, and so is the picture the
// square was drawn on; a line being drawn no longer starts at a vertex.
void olvidarvertices(EstadoRaton& estado);

// What the mouse shows outside the main view.
class EntornoRaton {
 public:
  virtual ~EntornoRaton() = default;
  // Panel 0 of the status bar.
  virtual void textoestado(std::string_view texto) = 0;
};

// Everything one mouse event works on, gathered by the caller for the event.
struct ContextoRaton {
  Modelo& modelo;
  Vista& vista;
  const PlanoDibujo& plano;
  EstadoRaton& estado;
  Modo modo;
  Lienzo& imagen1;  // the picture the main view shows, for the mouse feedback
  Tamano tamano1;   // the main view's size
  EntornoRaton& entorno;
  char separador;    // the system's decimal separator
  double razon = 1;  // the picture's pixels to a screen pixel: the snapping window is the screen's
};

// A step of a rotation drag: the cursor moved by (dx, dy) to (x, y), counted from the
// middle of the main view.
struct PasoGiro {
  int dx = 0, dy = 0, x = 0, y = 0;
};
// A line drawn with the mouse, its stroke shown on the picture: its two world points.
struct LineaTrazada {
  Punto3 inicio, fin;
};
// A polygon closed in the extrude tool: its points on the drawing plane, in click order.
// They stay the tool's, and the polygon pending, until poligonoterminado.
struct PoligonoCerrado {
  std::span<const Punto3> puntos;
};
// A point picked for the dialog of a pick mode, or for the measure.
struct PuntoElegido {
  Modo modo;
  Punto3 punto;
};
// A click (the two corners alike) or a drag of the selecting tool and of the solids' picks,
// from the press to the release.
struct Recuadro {
  Pixel desde, hasta;
};
// What a mouse event made: nothing yet, or one of these for the scene to act on.
using Gesto =
    std::variant<std::monostate, PasoGiro, LineaTrazada, PoligonoCerrado, PuntoElegido, Recuadro>;

// The three events of the main view; (x, y) is the pixel inside it. A line, polygon
// point or pick that needs the drawing plane's point under the cursor is not made while
// the plane is seen edge-on. The mouse draws its feedback (rubber line, strokes, the
// polygon's edges, the snapping square) on the shown picture; what it makes it hands back.
void Image1MouseDown(const ContextoRaton& ctx, Boton boton, int x, int y);
Gesto Image1MouseMove(const ContextoRaton& ctx, int x, int y);
Gesto Image1MouseUp(const ContextoRaton& ctx, Boton boton, int x, int y);

// The closed polygon was taken: the next click starts another.
void poligonoterminado(EstadoRaton& estado);

// A rotation drag's step applied to the view matrix in a rotation mode, 0.01 radian a
// pixel. Free rotation turns about the view's x axis by the vertical move, then its y axis
// by the horizontal one; plane rotation turns about its z axis only, each angle's sign
// flipped on one half of the view so that the picture follows the cursor round the middle.
void pasogiro(Matriz& matriz, Modo modo, int dx, int dy, int x, int y);

// Refreshes candidatos and enganchado for the cursor at (x, y): every vertex whose view
// position lies strictly within 5 screen pixels each way. Moves the marking square to the first
// candidate and shows its world coordinates in the status bar.
void buscarvertice(const ContextoRaton& ctx, int x, int y);

}  // namespace vorlan
