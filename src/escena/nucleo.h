// The commands of the main window on its records, without any window system.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "escena/apertura.h"
#include "escena/escena.h"
#include "escena/historial.h"
#include "escena/ventana.h"
#include "files/resultado.h"
#include "model/numeros.h"
#include "tools/raton.h"
#include "tools/solido.h"

namespace vorlan {

// The window gathers the inputs of a command (texts, pixel positions), calls it and
// shows what it drew. Errors of conversion are thrown as ErrorConversion for the window's
// standard error display; every other refusal is a message box through the window.
class Nucleo : private EntornoRaton {
 public:
  explicit Nucleo(Ventana& ventana);

  Escena escena;
  // The face records (pieces included) that the tree of a file being opened may take; a
  // model whose tree would take more opens without it, drawn by depth.
  uint32_t presupuestoabrir = maximoregistrosabrir;
  // A file of more faces than this opens without a tree, drawn by depth (vorlan-cli's
  // pictures of large models).
  uint32_t maximocarasarbol = UINT32_MAX;

  // The main view's size now.
  Tamano tamanoimagen1() const { return ventana_.imagenes().tamanoimagen1(); }

  // --- View (comandos_vista.cpp)
  // Re-projects the model (and everything drawn with it) into view space.
  void transformar() override;
  // Paints the scene into mapa, shows it in the main view and draws the marker over it.
  void dibujar2() override;
  // "Vector de visión": the texts of Vx, Vy, Vz.
  void BotonvisionClick(const std::array<std::string, 3>& textos);
  // "Centro" (hidden and disabled in the window): the texts of Edit8, Edit9, Edit10.
  void BotoncentroClick(const std::array<std::string, 3>& textos);
  // "Sombrear" pressed or released.
  void TBsombraClick(bool pulsado);
  // "Aceptar" of the views dialog with the state of "Mostrar cubo de vistas".
  void VistasAceptar(bool mostrar);

  // --- Zoom, pan and framing of the main view (comandos_navegacion.cpp). Each re-projects
  // and repaints as a rotation step does.
  // The wheel over the main view at pixel (x, y): `muescas` notches, positive away from
  // the user, zoom in by 1.25 each, what the pixel under the cursor shows staying there.
  // Nothing when the scale would leave its bounds.
  void Image1MouseWheel(int muescas, int x, int y);
  // A drag that moves the picture by (dx, dy) pixels.
  void desplazar(int dx, int dy);
  // "Acercar" and "Alejar": one step of 1.25 about the middle of the main view.
  void Acercar1Click();
  void Alejar1Click();
  // "Tamaño real": one pixel a view unit, the pivot at the origin, the start translation.
  void Tamanoreal1Click();
  // "Encuadrar": the model's bounding box centred and spanning 90 % of the main view's
  // smaller side under the current rotation, which from then on turns the model about the
  // box's centre. Nothing for a model without points.
  void Encuadrar1Click();
  // The scale set directly, about the middle of the main view; false, with nothing
  // changed, outside [escalaminima, escalamaxima].
  bool fijarescala(double escala);

  // --- Lines and faces (comandos_caras.cpp)
  // "Linea": the six texts x1, y1, z1, x2, y2, z2.
  void BotonlineaClick(const std::array<std::string, 6>& textos);
  // "Cara": starts typing a face.
  void BotoncaraClick();
  // Enter in Editcara with its text: one more point, or, with an empty text, the face
  // closed.
  void EditcaraEnter(const std::string& texto);

  // --- Undo and redo (comandos_historia.cpp)
  // "Deshacer": the model store, the tree, the view cube's state and the picture go back
  // to what they were before the last change; the view stays.
  void Deshacer1Click();
  // "Rehacer": the last change undone, made again exactly.
  void Rehacer1Click();
  bool hayquedeshacer() const;
  bool hayquerehacer() const;

  // --- Files (comandos_archivos.cpp)
  // "Nuevo", after offering to save unsaved changes.
  void NuevoClick();
  // "Abrir": after offering to save unsaved changes, asks for a name, then opens it.
  void Abrir1Click();
  // A file given from outside the dialog (a drop on the window) opened as "Abrir" opens
  // it, after offering to save unsaved changes.
  void Abrirdesdefuera(const std::string& nombre);
  // "Guardar" (como false: asks for a name only while the model has none) and "Guardar
  // como" (como true). A name typed without an extension takes that of the file type
  // chosen in the dialog. True when the model was saved.
  bool Guardar1Click(bool como);
  // "Exportar imagen…": the main view's picture as a PNG file, written as a save is.
  void ExportarimagenClick();
  // Before the model goes (New, Open, leaving): with unsaved changes, asks whether to
  // save them. True when the model may go: the changes were saved or given up.
  bool soltarcambios();
  // Opening once the name is known: the file replaces the model, or a message says why
  // not and nothing changes. True when opened.
  bool AbrirArchivo(const std::string& nombre);
  // The end of an open whose reading and tree were done apart (by abrirmodelo, or by an
  // AperturaEnFondo): the file replaces the model, or a message says why not and nothing
  // changes. True when opened.
  bool tomarapertura(const std::string& nombre, Apertura&& abierta);
  // Saving once the name is known: the model is written, or a message says why not and
  // nothing changes. True when written.
  bool GuardarArchivo(const std::string& nombre);

  // --- Mouse on the main view, (x, y) being the pixel inside it (comandos_raton.cpp)
  // A tool button of the grouped four: only the mode changes, nothing is redrawn.
  void elegirmodo(Modo modo);
  void Image1MouseDown(Boton boton, int x, int y);
  void Image1MouseMove(int x, int y);
  void Image1MouseUp(Boton boton, int x, int y);

  // --- Tool dialogs (comandos_raton.cpp)
  // FormShow of a tool dialog: the tool bar, "Linea" and "Cara" are disabled and the main
  // view picks points for it in `modo`.
  void mostrardialogo(DialogoHerramienta& dialogo, Modo modo);
  // FormClose of a tool dialog, whatever closed it: the controls come back and so does
  // the mode it found.
  void cerrardialogo(const DialogoHerramienta& dialogo);

  // --- Drawing and cutting planes (comandos_planos.cpp)
  // "Aceptar" of the drawing-plane dialog with its nine texts, x, y, z of the origin, of
  // the point on the X direction and of the point on the Y direction: the new plane, its
  // marker drawn over the shown picture. False, after a message and with nothing changed,
  // when a text is empty or the points span no plane: the dialog then stays open.
  bool PlanoAceptar(const std::array<std::string, 9>& textos);
  // "Aceptar" of the cutting-plane dialog with the view coordinates of its three points,
  // as PlanoAceptar: the new cutting plane, and the section by it drawn.
  bool CorteAceptar(const std::array<std::string, 9>& textos);
  // "Cortar".
  void BotoncortarClick();
  // "Ligar al dibujo" ticked or cleared: from the next repaint on, each repaint cuts
  // first. Nothing is drawn now.
  void ChBligarClick(bool marcado);
  // The section by the cutting plane into Image2, repainted at once. It does not
  // re-project: the view's points are as the last transformar left them.
  void dibujarcorte();

  // --- Solids (comandos_solidos.cpp)
  // A polygon closed in the extrude tool, or given by a script, extruded by `altura` along
  // the drawing plane's normal. Refused (a height of 0, a polygon without area, a point
  // out of range), it adds nothing and is abandoned: the scene is repainted without its
  // outline and a message says why.
  void extruirpoligono(std::span<const Punto3> puntos, float altura);
  // "Aceptar" of the cylinder and cone dialogs with the texts of Textxorigen, Textyorigen,
  // Textzorigen, Textradio and Textaltura, in this order: the solid is built on the
  // drawing plane's axes and shown. True when the dialog closes; false after a message
  // (an empty field, a radius of 0, for the cylinder a height of 0), nothing changed and
  // the dialog staying open. A text that is not a number raises ErrorConversion.
  bool CilindroAceptar(const std::array<std::string, 5>& textos);
  bool ConoAceptar(const std::array<std::string, 5>& textos);
  // The texts that a pick writes into a dialog's x, y and z fields.
  std::array<std::string, 3> textospunto(Punto3 p) const;

  // --- The steps that keep the records consistent (consistencia.cpp)
  // Faces just made (in this order) go into the tree; the view cube, which no longer
  // shows the model, goes off; the scene is re-projected and repainted.
  void carasagregadas(std::span<const uint32_t> caras);
  // A model read whole, with its tree already built over it, replaces the model: the
  // view's lists, the cube, the vertices under the cursor go with the old one; the cube
  // is built anew, the view turned back to its start (and the model framed when it would
  // show as a dot or not wholly at the current zoom) and the scene repainted.
  void modeloreemplazado(Modelo&& modelo, Arbol&& arbol, const ResultadoLectura& lectura);
  // New: everything derived from the model goes with it, and the main view is blank.
  void escenavaciada();

 private:
  // Marks a command that may change the model. Leaving the outermost one, what changed in
  // the store becomes one step of the history, the redo list is cleared and the model
  // counts as modified.
  class PasoHistoria {
   public:
    explicit PasoHistoria(Nucleo& nucleo);
    ~PasoHistoria();
    PasoHistoria(const PasoHistoria&) = delete;
    PasoHistoria& operator=(const PasoHistoria&) = delete;

   private:
    struct Antes {
      Modelo::Marca modelo;
      Arbol::Marca arbol;
      bool cubo = false;
    };
    Nucleo& nucleo_;
    bool exterior_;
    Antes antes_;
  };
  // After an undo or a redo.
  void rehecho();
  ContextoRaton contextoraton();
  void cerrarcara();
  // traslacion, transformar, dibujar2: what every change of the view ends with.
  void redibujarvista();
  // The three points of a three-point dialog's texts, all converted before any use; a
  // message and nothing when a text is empty.
  std::optional<std::array<Punto3, 3>> trespuntos(const std::array<std::string, 9>& textos);
  struct DatosSolido {
    Punto3 centro;
    float radio = 0, altura = 0;
  };
  // The five texts of a solid's dialog, checked and converted; nothing after a message.
  std::optional<DatosSolido> leersolido(const std::array<std::string, 5>& textos);
  // The solid's faces as faces of the user's, and the scene brought up to date; or its
  // refusal shown (with this text and caption for a face without a normal) and false.
  bool agregarsolido(const Solido& solido, std::string_view texto, std::string_view titulo);
  // Empties the model and every record that refers into it.
  void soltarmodelo(Modelo&& nuevo, Arbol&& arbol);
  // EntornoRaton
  void ponerpunto(Modo modo, Punto3 p) override;
  void textoestado(std::string_view texto) override;
  std::string textoaltura() override;

  Ventana& ventana_;
  Historial historial_;
  int pasos_ = 0;  // commands under way that may change the model
};

}  // namespace vorlan
