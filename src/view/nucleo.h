// The main window's state and the commands on it, without any window system.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hidden/arbol.h"
#include "hidden/cubo.h"
#include "model/modelo.h"
#include "tools/plano.h"
#include "tools/raton.h"
#include "view/lienzo.h"
#include "view/ventana.h"
#include "view/vista.h"

namespace vorlan {

// Every record of the main window, as plain data.
struct Escena {
  Modelo modelo;
  Vista vista;
  Arbol arbol;                      // BSP tree of the faces
  CuboVistas cubo;                  // the view cube and the model's bounding box
  PlanoDibujo plano;                // the drawing plane
  EstadoRaton raton;                // mouse, snapping and the pending polygon
  std::string archivo;              // full path of the current model file
  bool sinnombre = true;            // the next Save asks for a name
  uint8_t modo = 0;                 // tool mode of the main view, 0 to 7
  bool entrandocara = false;        // a face is being typed ("Cara" pressed, not yet closed)
  int numpunto = 0;                 // the number shown beside "Punto    =" while typing
  std::vector<Punto3> puntoscara;   // the points of the face being typed
  bool sombrear = false;            // "Sombrear" is down
  Color colorfondo{240, 240, 240};  // the system's button-face colour
  char separador = '.';             // the system's decimal separator
};

// The commands of the main window. The window gathers their inputs (texts, pixel
// positions), calls them and shows what they drew; errors of conversion are thrown
// as ErrorConversion for the window's standard error display.
class Nucleo : private EntornoRaton {
 public:
  explicit Nucleo(Ventana& ventana);

  Escena escena;

  // Re-projects the model (and everything drawn with it) into view space.
  void transformar() override;
  // Paints the scene into mapa, shows it in the main view and draws the marker over it.
  void dibujar2() override;

  // "Linea": the six texts x1, y1, z1, x2, y2, z2.
  void BotonlineaClick(const std::array<std::string, 6>& textos);
  // "Nuevo".
  void NuevoClick();
  // "Vector de visión": the texts of Vx, Vy, Vz.
  void BotonvisionClick(const std::array<std::string, 3>& textos);
  // "Centro" (hidden and disabled in the window): the texts of Edit8, Edit9, Edit10.
  void BotoncentroClick(const std::array<std::string, 3>& textos);

  // "Cara": starts typing a face.
  void BotoncaraClick();
  // Enter in Editcara with its text: one more point, or, with an empty text, the face
  // closed.
  void EditcaraEnter(const std::string& texto);

  // "Aceptar" of the views dialog with the state of "Mostrar cubo de vistas".
  void VistasAceptar(bool mostrar);

  // "Abrir" once the name is known: the file replaces the model, or a message says why
  // not and nothing changes. True when opened.
  bool AbrirArchivo(const std::string& nombre);
  // "Guardar" and "Guardar como" once the name is known: the model is written, or a
  // message says why not and nothing changes. True when written.
  bool GuardarArchivo(const std::string& nombre);

  // The mouse on the main view, (x, y) being the pixel inside it.
  void Image1MouseDown(Boton boton, int x, int y);
  void Image1MouseMove(int x, int y);
  void Image1MouseUp(Boton boton, int x, int y);

 private:
  ContextoRaton contextoraton();
  void cerrarcara();
  // The view cube goes off whenever faces are added: it no longer shows the model.
  void apagarcubo() { escena.cubo.mostrarcubo = false; }
  // EntornoRaton
  void ponerpunto(uint8_t modo, Punto3 p) override;
  void textoestado(std::string_view texto) override;
  std::string textoaltura() override;

  Ventana& ventana_;
};

}  // namespace vorlan
