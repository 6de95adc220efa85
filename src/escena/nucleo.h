// The main window's records and the one dispatcher of their commands, without any window
// system.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "escena/apertura.h"
#include "escena/comandos.h"
#include "escena/desenlace.h"
#include "escena/escena.h"
#include "escena/historial.h"
#include "escena/registro.h"
#include "escena/ventana.h"
#include "files/resultado.h"
#include "tools/raton.h"

namespace vorlan {

class Diario;

// Every action of the user is an order of the command table, and every order goes through
// `despachar`: it opens the undo step, runs the command, records it and repaints once. The
// window only turns its texts, clicks and drags into orders and shows their outcomes; the
// parts that ask (a file name, whether to save) and the interactive tools (face entry, the
// mouse) live here too and end in an order.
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

  // The main view's size now, and the window's pictures.
  Tamano tamanoimagen1() const { return ventana_.imagenes().tamanoimagen1(); }
  // The main view's size in screen pixels, which the commands count.
  Tamano tamanopantalla() const;
  Imagenes& imagenes() { return ventana_.imagenes(); }

  // --- The dispatcher (despacho.cpp)
  // Checks the values against the command's parameters, opens one undo step when it
  // touches the model (undo and redo excepted), runs it, records it when it did its work,
  // and does what the pictures need: at once, or at the end of the batch under way.
  Desenlace despachar(const Orden& orden);
  // despachar, then the outcome shown by the window: a message box for a refusal or a
  // warning, the standard error display for an error.
  Desenlace atender(const Orden& orden);
  // A value read from the window's texts: its order dispatched, or its refusal shown.
  Desenlace atender(const Resultado<Orden>& leido);
  // The outcome of a step that is no command (a typed face point) shown as atender shows.
  void mostrar(const Desenlace& desenlace);

  // While a batch lives, commands re-project only when one needs it and the main view is
  // painted once, by terminar: scripts and journals replay in time that grows with their
  // length. Batches may nest; the outermost one paints.
  class Lote {
   public:
    explicit Lote(Nucleo& nucleo) : nucleo_(nucleo) { ++nucleo_.lotes_; }
    ~Lote() { --nucleo_.lotes_; }
    Lote(const Lote&) = delete;
    Lote& operator=(const Lote&) = delete;
    // What the commands left for the pictures, done now (by the outermost batch only).
    void terminar();

   private:
    Nucleo& nucleo_;
  };

  // What ran since the last New or Open, as a script; and the journal it is also written
  // to, kept by the window (none: nothing is journaled).
  const Registro& registro() const { return registro_; }
  void fijardiario(Diario* diario) { diario_ = diario; }

  // --- Painting, for the dispatcher (pintura.cpp)
  // Re-projects the model (and everything drawn with it) into view space.
  void transformar();
  // Paints the scene into mapa, shows it in the main view and draws the marker over it.
  void dibujar2();
  // The section by the cutting plane into Image2, repainted at once. It does not
  // re-project: the view's points are as the last transformar left them.
  void dibujarcorte();
  // The main view blank: the background inside a one-pixel black outline, no marker.
  void pintarblanco();
  // A model being opened, shown by depth in the main view as it will open (turned to the
  // start, framed if need be) while the scene keeps its own model and view.
  void pintarprevia(const Modelo& modelo);
  // The main view painted again from the scene, over whatever was shown instead.
  void repintar();
  // The window's pictures now take `razon` device pixels to a screen pixel: the scale
  // follows, so that the model shows at the size it showed, and a painted view is painted
  // again at its new size.
  void fijarrazon(double razon);

  // The status bar's word on the selection (seleccionar.h's textoseleccion), worked out
  // again only after a command that may have changed it.
  const std::string& textoseleccion();

  // --- Undo and redo (comandos_historia.cpp)
  bool hayquedeshacer() const;
  bool hayquerehacer() const;
  // The model store, the tree and the view cube's state back to before the last change
  // (made again, for rehacer); the view stays. False when there was nothing to do.
  bool deshacer();
  bool rehacer();
  // The model was saved as it is now: undo and redo back to here leave it unmodified.
  void marcarguardado();

  // --- Files, with what they ask first (comandos_archivos.cpp)
  // "Nuevo", after offering to save unsaved changes.
  void NuevoClick();
  // "Abrir": after offering to save unsaved changes, asks for a name, then opens it.
  void Abrir1Click();
  // What "Abrir" asks first: to save unsaved changes, then the name; nothing when the user
  // gave up on either. The window opens the file itself, on a thread of its own.
  std::optional<std::string> elegirabrir();
  // "Guardar" (como false: asks for a name only while the model has none) and "Guardar
  // como" (como true). A name typed without an extension takes that of the file type
  // chosen in the dialog. True when the model was saved.
  bool Guardar1Click(bool como);
  // "Exportar imagen…": the main view's picture as a PNG, SVG or PDF file by the name's
  // extension (or the file type chosen), or its visible edges alone, written as a save is.
  void ExportarimagenClick();
  // "Guardar guion…": asks for a name, then writes the session's record there.
  void Guardarguion1Click();
  // Before the model goes (New, Open, leaving): with unsaved changes, asks whether to
  // save them. True when the model may go: the changes were saved or given up.
  bool soltarcambios();
  // An open whose reading and tree were done apart (the window's, on a thread of its own),
  // for the order `abrir` of that file to take instead of reading it again.
  void prepararapertura(std::string nombre, Apertura&& abierta);
  // The open prepared for this file, handed over once; nothing when there is none.
  std::optional<Apertura> tomarpreparada(const std::string& nombre);

  // --- Face entry (comandos_caras.cpp)
  // "Cara": starts typing a face under the start orientation, which shows when it closes.
  void BotoncaraClick();
  // Enter in Editcara with its text: one more point (a message when it is no point), or,
  // with an empty text, the face closed and dispatched.
  void EditcaraEnter(const std::string& texto);

  // --- The mouse on the main view, (x, y) being the pixel inside it (comandos_raton.cpp)
  // A tool button of the grouped four, as the order `modo`.
  void elegirmodo(Modo modo);
  void Image1MouseDown(Boton boton, int x, int y);
  // A rotation drag's step goes out as `girar`.
  void Image1MouseMove(int x, int y);
  // A line drawn goes out as `linea`, a polygon closed as `extruir` with the height the
  // window read (its conversion error shown instead, the polygon staying open), a click of
  // the selecting tool as `elegir` and a drag as `recuadro` (with Shift, `mas`), a second
  // point of "Medir" as `medir`, a pick to the dialog of the pick mode.
  void Image1MouseUp(Boton boton, int x, int y, const Resultado<float>& altura, bool mas = false);

  // --- Tool dialogs (comandos_raton.cpp)
  // FormShow of a tool dialog: the tool bar, "Linea" and "Cara" are disabled and the main
  // view picks points for it in `modo`.
  void mostrardialogo(DialogoHerramienta& dialogo, Modo modo);
  // FormClose of a tool dialog, whatever closed it: the controls come back and so does
  // the mode it found.
  void cerrardialogo(const DialogoHerramienta& dialogo);
  // The texts that a pick writes into a dialog's x, y and z fields.
  std::array<std::string, 3> textospunto(Punto3 p) const;

  // --- The steps that keep the records consistent (consistencia.cpp), for the commands.
  // Faces just made (in this order) go into the tree; the view cube, which no longer
  // shows the model, goes off.
  Pintura carasagregadas(std::span<const uint32_t> caras);
  // A model read whole, with its tree already built over it, replaces the model: the
  // view's lists, the cube, the vertices under the cursor go with the old one; the cube
  // is built anew and the view turned back to its start (and the model framed when it
  // would show as a dot or not wholly at the current zoom).
  Pintura modeloreemplazado(Modelo&& modelo, Arbol&& arbol, const ResultadoLectura& lectura);
  // New: everything derived from the model goes with it.
  Pintura escenavaciada();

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
  // Runs the command with its undo step and what it needs.
  Desenlace ejecutar(const Orden& orden);
  // Records what ran (or the lines its outcome gives instead), and starts the records again
  // after New, Open and saves that keep the whole model.
  void grabar(const Orden& orden, const std::vector<std::string>& registro);
  // The lines a record starts with: the file opened, then the state that later commands
  // build on (the drawing plane, the tool).
  std::vector<std::string> cabeza(const std::optional<std::string>& abierto) const;
  // The pictures as the commands left them: re-projection, main view, marker, section.
  void pintar(const Pintura& pintura);
  void proyectar();
  // After an undo or a redo.
  void rehecho();
  // The selecting tool's click or drag, or the solids' pick, as its order.
  void recuadro(const Recuadro& r, bool mas);
  ContextoRaton contextoraton();
  // Empties the model and every record that refers into it.
  void soltarmodelo(Modelo&& nuevo, Arbol&& arbol);
  // EntornoRaton
  void textoestado(std::string_view texto) override;

  Ventana& ventana_;
  Historial historial_;
  int pasos_ = 0;           // commands under way that may change the model
  int lotes_ = 0;           // batches under way
  Pintura pendiente_;       // what a batch left for the pictures
  bool proyectado_ = true;  // the view's lists show the scene as it is
  Registro registro_;
  Diario* diario_ = nullptr;
  std::optional<std::pair<std::string, Apertura>> preparada_;
  std::optional<std::string> textoseleccion_;  // nothing until asked for since a change
};

}  // namespace vorlan
