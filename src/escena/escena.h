// Every record of the main window, as plain data.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "escena/seleccion.h"
#include "hidden/arbol.h"
#include "hidden/cubo.h"
#include "model/modelo.h"
#include "model/punto3.h"
#include "section/corte.h"
#include "tools/modo.h"
#include "tools/plano.h"
#include "tools/raton.h"
#include "view/lienzo.h"
#include "view/vista.h"

namespace vorlan {

// The controls that the tool dialogs disable while they are shown. Each showing and
// closing writes them, so the state a window shows follows whoever wrote last.
struct Controles {
  bool barra = true;  // the tool bar
  bool linea = true;  // "Linea"
  bool cara = true;   // "Cara"
};

// A tool dialog's own record: the mode it found when it was shown, given back on closing.
struct DialogoHerramienta {
  Modo modoanterior = Modo::rotarlibre;
};

// Which painter draws the faces: the tree's, or the depth buffer's for a model that has no
// tree (one too complex for it, or opened without it).
enum class Pintor : uint8_t { arbol, profundidad };

struct Escena {
  Modelo modelo;
  Vista vista;
  Arbol arbol;                    // BSP tree of the faces
  Pintor pintor = Pintor::arbol;  // by depth, faces added go into no tree
  CuboVistas cubo;                // the view cube and the model's bounding box
  PlanoDibujo plano;              // the drawing plane
  // The three points the drawing plane was last set by, which a script starting from this
  // scene sets it by again; nothing while it is the start plane.
  std::optional<std::array<Punto3, 3>> puntosplano;
  EstadoRaton raton;                // mouse, snapping and the pending polygon
  std::string archivo;              // full path of the current model file
  bool sinnombre = true;            // the next Save asks for a name
  uint32_t descartadas = 0;         // faces the last file opened left out
  bool modificado = false;          // changed since it was last saved, opened or made new
  Modo modo = Modo::rotarlibre;     // tool mode of the main view
  Controles controles;              // enabled state of the tool bar, "Linea" and "Cara"
  bool entrandocara = false;        // a face is being typed ("Cara" pressed, not yet closed)
  int numpunto = 0;                 // the number shown beside "Punto    =" while typing
  std::vector<Punto3> puntoscara;   // the points of the face being typed
  bool sombrear = false;            // "Sombrear" is down
  Seleccion seleccion;              // what the edits act on, drawn highlighted
  std::optional<Punto3> medida;     // the first point picked by "Medir", while a second is due
  Color colorfondo{240, 240, 240};  // the system's button-face colour
  char separador = '.';             // the system's decimal separator
  // The pictures' pixels to a screen pixel. The pictures are painted in the device's
  // pixels, the view's scale counts them; the commands' pixels are the screen's, so that a
  // script draws the same on any screen.
  double razon = 1;

  // The section view.
  PlanoCorte corte;    // the cutting plane, in view coordinates
  bool ligar = false;  // "Ligar al dibujo" is ticked: every repaint cuts first
};

}  // namespace vorlan
