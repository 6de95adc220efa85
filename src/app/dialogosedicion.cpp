// The edit dialogs' layouts, what they fill in when shown, and their readers.
#include "app/dialogosedicion.h"

#include "escena/editar.h"
#include "escena/lector.h"

namespace vorlan {

namespace {

// Builds the five edit dialogs from one class, with their differences held as data: a DisenoPuntos
// for rows, questions and extra fields, a Leer that turns the texts into an order, and for some a
// Preparar that fills rows from the scene. On showing, FormShow runs the Preparar; on accepting,
// aceptar passes the texts through the Leer and hands the result to nucleo_. A new edit therefore
// needs a layout and a reader, not a new class.
constexpr std::array<QPoint, 3> sitios{QPoint(8, 16), QPoint(8, 40), QPoint(8, 64)};

// The plane a mirror takes unless other points are given.
void planodedibujo(DialogoEdicion& d, const Escena& e) {
  // Read from the scene at each showing, so the mirror follows a drawing plane that has moved
  // since the last one.
  const std::array<Punto3, 3> p = trespuntosdelplano(e.plano);
  for (int fila = 0; fila < 3; ++fila) d.escribir(fila, p[size_t(fila)]);
}

// The axis along the drawing plane's normal, through the point that is picked.
void normaldelplano(DialogoEdicion& d, const Escena& e) {
  // Only row 1, the direction, is written; row 0 keeps what it has until the axis point is given.
  d.escribir(1, e.plano.normalplano);
}

// Leer is a plain function pointer and cannot carry the order's word, so each word has a small
// function of its own. Moving and copying read their texts alike and differ in that word alone.
Resultado<Orden> leermover(std::span<const std::string> t, char s) {
  return ordenvectorentre("mover", t, s);
}
Resultado<Orden> leercopiar(std::span<const std::string> t, char s) {
  return ordenvectorentre("copiar", t, s);
}
Resultado<Orden> leerreflejar(std::span<const std::string> t, char s) {
  return ordentrespuntos("reflejar", t, s);
}

// The vector typed as where it goes from and to, or both points picked (ticked boxes pick);
// it starts from the origin.
DialogoEdicion* vector(QWidget* padre, Nucleo& n, std::function<void()> r, Ejecutor e,
                       const char* nombre, const char* titulo, DialogoEdicion::Leer leer) {
  // Two rows are in use; the blank third label and question and the false third tick only fill up
  // the arrays of three.
  const DisenoPuntos d{nombre,
                       titulo,
                       Modo::edicion,
                       {"Desde", "Hasta", ""},
                       sitios,
                       "¿Punto de partida?",
                       {"¿Punto de partida?", "¿Punto de llegada?", ""},
                       2,
                       {true, true, false},
                       {},
                       nullptr};
  auto* dialogo = new DialogoEdicion(padre, n, std::move(r), std::move(e), d, leer);
  // Written once, when the dialog is made: these two dialogs have no Preparar, so FormShow here
  // does not put the origin back at later showings.
  dialogo->escribir(0, {});
  return dialogo;
}

}  // namespace

// leer is called without a check, so it must not be null; preparar may be.
DialogoEdicion::DialogoEdicion(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar,
                               Ejecutor ejecutar, const DisenoPuntos& diseno, Leer leer,
                               Preparar preparar)
    : VentanaPuntos(padre, nucleo, std::move(reflejar), std::move(ejecutar), diseno),
      leer_(leer),
      preparar_(preparar) {}

void DialogoEdicion::FormShow() {
  // Filled before the base class handles the showing, so that its handler already finds the
  // plane's values in the rows.
  if (preparar_) preparar_(*this, nucleo_.escena);
  VentanaPuntos::FormShow();
}

bool DialogoEdicion::aceptar(const std::vector<std::string>& textos) {
  // Texts that make no order still go to atender, as the failed Resultado. True is returned only
  // when the order was carried out.
  return nucleo_.atender(leer_(textos, nucleo_.escena.separador)).hizo();
}

DialogoEdicion* crearmover(QWidget* padre, Nucleo& n, std::function<void()> r, Ejecutor e) {
  return vector(padre, n, std::move(r), std::move(e), "Formmover", "Mover", leermover);
}

DialogoEdicion* crearcopiar(QWidget* padre, Nucleo& n, std::function<void()> r, Ejecutor e) {
  return vector(padre, n, std::move(r), std::move(e), "Formcopiar", "Copiar", leercopiar);
}

DialogoEdicion* crearrotar(QWidget* padre, Nucleo& n, std::function<void()> r, Ejecutor e) {
  // The direction has neither a question nor a tick, since normaldelplano writes it at each
  // showing; picking gives only the axis point. The angle starts at "90".
  const DisenoPuntos d{"Formrotar",
                       "Rotar",
                       Modo::edicion,
                       {"Punto del eje", "Dirección del eje", ""},
                       sitios,
                       "¿Punto del eje?",
                       {"¿Punto del eje?", "", ""},
                       2,
                       {true, false, false},
                       {{"Ángulo (grados)", "Textangulo", "90"}},
                       nullptr};
  return new DialogoEdicion(padre, n, std::move(r), std::move(e), d, ordenrotar, normaldelplano);
}

DialogoEdicion* crearreflejar(QWidget* padre, Nucleo& n, std::function<void()> r, Ejecutor e) {
  // All three rows can be picked, but planodedibujo fills them first, so accepting at once mirrors
  // in the drawing plane.
  const DisenoPuntos d{"Formreflejar",
                       "Reflejar",
                       Modo::edicion,
                       {"Punto 1", "Punto 2", "Punto 3"},
                       sitios,
                       "¿Punto 1?",
                       {"¿Punto 1?", "¿Punto 2?", "¿Punto 3?"},
                       3,
                       {true, true, true},
                       {},
                       nullptr};
  return new DialogoEdicion(padre, n, std::move(r), std::move(e), d, leerreflejar, planodedibujo);
}

DialogoEdicion* crearescalar(QWidget* padre, Nucleo& n, std::function<void()> r, Ejecutor e) {
  // One point and a factor that starts at "2". No Preparar is passed, so the centre has to be
  // picked or typed.
  const DisenoPuntos d{"Formescalar",
                       "Escalar",
                       Modo::edicion,
                       {"Centro", "", ""},
                       sitios,
                       "¿Centro?",
                       {"¿Centro?", "", ""},
                       1,
                       {true, false, false},
                       {{"Factor", "Textfactor", "2"}},
                       nullptr};
  return new DialogoEdicion(padre, n, std::move(r), std::move(e), d, ordenescalar);
}

}  // namespace vorlan
