// The main window Form1 (class TForm1): its controls, menus, tool bar and command handlers.
#pragma once

#include <QMainWindow>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/dialogosqt.h"
#include "app/imagen.h"
#include "escena/apertura.h"
#include "escena/diario.h"
#include "escena/nucleo.h"
#include "qt/lienzoqimage.h"
#include "qt/pdf.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolBar;

namespace vorlan {

class DialogoEdicion;
class TFormoperacion;
class MenuRecientes;
class TFormAcerca;
class TFormAyuda;
class TFormcilindro;
class TFormcono;
class TFormplano;
class TFormplanocorte;
class TFormvistas;

class TForm1 : public QMainWindow, private Ventana, private Imagenes {
  Q_OBJECT
 public:
  TForm1();
  ~TForm1() override;

  // Start-up: the secondary windows, made after the main window and in this order.
  void crearsecundarias();

  Nucleo& nucleo() { return nucleo_; }
  // The off-screen picture, as the last repaint (or New) left it.
  const Raster& imagenmapa() const { return mapa_; }
  // Message boxes and file dialogs go to `dialogos` from now on (tests answer them).
  void fijardialogos(Dialogos& dialogos) { dialogos_ = &dialogos; }

  // Runs a command: an error that escapes it goes to the standard error display and the
  // program goes on; lack of memory closes the window. The main view is then refreshed.
  void ejecutar(const std::function<void()>& comando);
  // An order read from the window's texts, or its refusal, as ejecutar runs a command.
  void despachar(const Resultado<Orden>& leido);

  // `vorlan FILE`, a drop or a recent file: opened as "Abrir" opens it, after offering to
  // save unsaved changes.
  void abrirarchivo(const QString& nombre);
  // Opens the file as the order `abrir`, read and its tree built on a thread of its own: at
  // once when that is quick, else with a progress bar and "Cancelar" (or Esc) in the status
  // bar, the model read shown by depth meanwhile and the rest of the window held. Cancelling
  // leaves the model as it was (abrirenfondo.cpp).
  void abrirenfondo(const std::string& nombre);
  bool abriendo() const { return apertura_ != nullptr; }
  void cancelarapertura();
  // An open that ends within this time ends as a plain command would, with no progress
  // shown (150 ms unless set).
  void fijarpronto(std::chrono::milliseconds pronto) { pronto_ = pronto; }
  // Start-up: this window's journal, in `carpeta`, and the work of windows that ended
  // without saving offered back.
  void iniciardiario(const std::filesystem::path& carpeta);

 protected:
  // The pictures follow the screen's pixel ratio when the window moves to another screen.
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // The close box and "Salir": unsaved changes are offered to be saved first.
  void closeEvent(QCloseEvent* e) override;
  // A model file dropped on the window opens as "Abrir" would open it.
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  // The menus' keys that a text box would take for itself (menus.cpp).
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // Ventana
  Imagenes& imagenes() override { return *this; }
  Dialogos& dialogos() override { return *dialogos_; }
  void textoestado(std::string_view texto) override;
  void mostrarcaja(const std::array<std::string, 6>& textos) override;
  void ponerpunto(Modo modo, Punto3 p) override;
  void ponercara(uint32_t numero) override;
  // Imagenes
  Tamano tamanoimagen1() const override;
  Lienzo& mapa() override { return mapa_; }
  std::string pngmapa() override { return pngde(mapa_); }
  void copiarmapa() override;
  std::string pdf(Tamano t, const Pincel& pintar) override { return pdfde(t, pintar); }
  void mostrarmapa() override;
  Lienzo& imagen1() override;
  Lienzo& imagen2() override;
  void repintarimagen2() override;

  void crearcontroles(QWidget* area);
  void crearbarra(QWidget* area);
  // An item of "Operaciones": the order `nombre` on the two solids selected, or its dialog.
  void operacion(QAction* accion, const char* nombre, const QString& titulo);
  // The menus with their keys (menus.cpp).
  void crearmenus();
  // The menu "Ver": zoom and framing, each with its shortcut.
  void crearmenuver();
  // "Ayuda › Guía de Vorlan": the help window, made the first time it is asked for.
  void mostrarayuda();
  void ordentabulacion();
  void conectar();
  // The main view's mouse events go to the core as pixel positions.
  void conectarraton();

  // Handlers of the controls.
  void BotonlineaClick();
  void Salir1Click();
  void BotoncaraClick();
  // Enter in Editcara: the text is taken and the box emptied.
  void EditcaraKeyPress();
  // Enabled states and texts that follow the core's state.
  void reflejar();

  // The window on the desktop (ventanaescritorio.cpp).
  // Where the window opens: where it was left, else at its designed place, either kept
  // inside the screen's available area.
  void colocarprimera();
  // The title with the model's file name and its unsaved changes, and a file opened or
  // saved under a new name among the recent ones.
  void reflejarescritorio();
  // The core told the pixel ratio of the main view's screen.
  void ajustarrazon();

  // The middle button's drag: where the cursor was at the last step.
  std::optional<QPoint> arrastre_;
  // Eighths of a degree the wheel turned that do not yet make a whole notch.
  int rueda_ = 0;
  // The file the model was last seen to be named after, for the recent files.
  std::optional<std::string> nombrado_;
  // Writes the window's geometry once it has stopped moving and changing size.
  QTimer* guardageometria_ = nullptr;
  bool mostrada_ = false;  // shown once already

  DialogosQt dialogosqt_{this};
  Dialogos* dialogos_ = &dialogosqt_;
  Nucleo nucleo_;
  Raster mapa_;
  std::unique_ptr<Diario> diario_;  // none: the window keeps no journal
  // The open under way, its file, and the timer that follows it.
  std::unique_ptr<AperturaEnFondo> apertura_;
  std::string abriendo_;
  QTimer* sondeo_ = nullptr;
  std::chrono::milliseconds pronto_{150};
  std::vector<QWidget*> retenidos_;  // what the open disabled, to enable again
  void seguirapertura();
  void terminarapertura();
  // The window back as it was before the open, which is dropped.
  void soltarventana();
  void crearprogreso();

 public:
  // Controls, by their names in the window's layout.
  QToolBar* ToolBar1 = nullptr;
  QAction *TBrotarxy = nullptr, *TBrotarz = nullptr, *TBdibujar = nullptr, *TBextruir = nullptr,
          *TBseleccionar = nullptr, *TBmedir = nullptr, *TBcopiar = nullptr, *TBsombra = nullptr,
          *TBcilindro = nullptr, *TBcono = nullptr;
  // The tool bar's grouped tools, in the order of the modes `modo N` numbers.
  std::array<QAction*, 6> herramientas() const {
    return {TBrotarxy, TBrotarz, TBdibujar, TBextruir, TBseleccionar, TBmedir};
  }
  QActionGroup* grupoherramientas = nullptr;
  QFrame *Bevel1 = nullptr, *Bevel2 = nullptr;
  Imagen *Image1 = nullptr, *Image2 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
         *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
         *Label9 = nullptr, *Label10 = nullptr;
  std::array<QLineEdit*, 6> Edits{};  // Edit1 … Edit6
  QLineEdit *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Editcara = nullptr,
            *Editvisx = nullptr, *Editvisy = nullptr, *Editvisz = nullptr;
  QPushButton *Botoncentro = nullptr, *Botoncortar = nullptr, *Botonlinea = nullptr,
              *Botoncara = nullptr, *Botonvision = nullptr;
  QCheckBox* ChBligar = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QProgressBar* Progreso = nullptr;         // while a model opens
  QPushButton* Cancelarapertura = nullptr;  // "Cancelar", beside it
  std::array<QLabel*, 2> paneles{};
  QAction *Nuevo1 = nullptr, *Abrir1 = nullptr, *Guardar1 = nullptr, *GuardarComo1 = nullptr,
          *Exportarimagen1 = nullptr, *Guardarguion1 = nullptr, *Salir1 = nullptr,
          *Deshacer1 = nullptr, *Rehacer1 = nullptr, *Vistas1 = nullptr, *Planodibujo1 = nullptr,
          *PlanodeCorte1 = nullptr, *Guia1 = nullptr, *acerca1 = nullptr;
  MenuRecientes* Abrirreciente1 = nullptr;
  QAction *Seleccionartodo1 = nullptr, *Seleccionarnada1 = nullptr, *Borrar1 = nullptr,
          *Mover1 = nullptr, *Copiar1 = nullptr, *Rotar1 = nullptr, *Reflejar1 = nullptr,
          *Escalar1 = nullptr, *Unir1 = nullptr, *Restar1 = nullptr, *Intersecar1 = nullptr;
  QMenu* Operaciones1 = nullptr;
  QAction *Acercar1 = nullptr, *Alejar1 = nullptr, *Tamanoreal1 = nullptr, *Encuadrar1 = nullptr;

  TFormvistas* Formvistas = nullptr;
  TFormplano* Formplano = nullptr;
  TFormplanocorte* Formplanocorte = nullptr;
  TFormcilindro* Formcilindro = nullptr;
  TFormcono* Formcono = nullptr;
  TFormAcerca* FormAcerca = nullptr;
  DialogoEdicion *Formmover = nullptr, *Formcopiar = nullptr, *Formrotar = nullptr,
                 *Formreflejar = nullptr, *Formescalar = nullptr;
  TFormoperacion* Formoperacion = nullptr;
  TFormAyuda* FormAyuda = nullptr;  // none until first asked for

 private:
  // The client area below the menu bar, as the window was designed, and the least of it
  // that a first start on a small screen shrinks it to: every control in sight, both
  // views 120 pixels high.
  static constexpr QSize areadiseno{654, 492}, areaminima{654, 263};
  // Where each control was placed in the window's design, for anchoring on resize.
  enum class Ancla { abajo, crece, crecealto, arriba, pie };
  struct Sitio {
    QWidget* control;
    QRect diseno;
    Ancla ancla;
  };
  void colocar(QWidget* control, QRect diseno, Ancla ancla = Ancla::abajo);
  std::vector<Sitio> sitios_;
};

}  // namespace vorlan
