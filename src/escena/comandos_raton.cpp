// The mouse on the main view, and the tool dialogs that take its picks: what they make
// goes out as orders.
#include <cmath>
#include <cstdlib>

#include "escena/nucleo.h"
#include "escena/seleccionar.h"

namespace vorlan {

namespace {

// A rotation step in the picture's pixels as the screen's, which `girar` counts: each end
// is rounded to its screen pixel, so that the steps of a drag add up to its whole length
// and it turns as far a screen pixel at any pixel ratio; the end is counted from the
// middle of the screen's view, as at a ratio of 1.
PasoGiro enpantalla(const PasoGiro& p, double razon, Tamano t, Tamano pantalla) {
  if (razon == 1) return p;
  auto pixel = [razon](double x) { return static_cast<int>(std::lround(x / razon)); };
  const int x = pixel(p.x + t.ancho / 2), y = pixel(p.y + t.alto / 2);
  const int x0 = pixel(p.x - p.dx + t.ancho / 2), y0 = pixel(p.y - p.dy + t.alto / 2);
  return {x - x0, y - y0, x - pantalla.ancho / 2, y - pantalla.alto / 2};
}

}  // namespace

ContextoRaton Nucleo::contextoraton() {
  Imagenes& imagenes = ventana_.imagenes();
  return {escena.modelo,
          escena.vista,
          escena.plano,
          escena.raton,
          escena.modo,
          imagenes.imagen1(),
          imagenes.tamanoimagen1(),
          *this,
          escena.separador,
          escena.razon};
}

void Nucleo::textoestado(std::string_view texto) {
  ventana_.textoestado(texto);
}

void Nucleo::elegirmodo(Modo modo) {
  if (const std::optional<int> n = numeroherramienta(modo)) atender(orden("modo", {*n}));
}

void Nucleo::Image1MouseDown(Boton boton, int x, int y) {
  vorlan::Image1MouseDown(contextoraton(), boton, x, y);
}

void Nucleo::Image1MouseMove(int x, int y) {
  const Gesto g = vorlan::Image1MouseMove(contextoraton(), x, y);
  if (const auto* g1 = std::get_if<PasoGiro>(&g)) {
    const PasoGiro p = enpantalla(*g1, escena.razon, tamanoimagen1(), tamanopantalla());
    atender(orden("girar", {p.dx, p.dy, p.x, p.y}));
  }
}

void Nucleo::Image1MouseUp(Boton boton, int x, int y, const Resultado<float>& altura, bool mas) {
  const Gesto g = vorlan::Image1MouseUp(contextoraton(), boton, x, y);
  if (const auto* l = std::get_if<LineaTrazada>(&g)) {
    // The drawn line's commit copies the view's translation in, as a rotation step does.
    traslacion(escena.vista);
    Orden o = orden("linea", {l->inicio, l->fin});
    o.trazada = true;
    atender(o);
  } else if (const auto* p = std::get_if<PoligonoCerrado>(&g)) {
    // A height that is no number keeps the polygon, its closing point included.
    if (const auto* d = std::get_if<Desenlace>(&altura)) return mostrar(*d);
    std::vector<Punto3> puntos(p->puntos.begin(), p->puntos.end());
    poligonoterminado(escena.raton);
    atender(orden("extruir", {std::get<float>(altura), std::move(puntos)}));
  } else if (const auto* r = std::get_if<Recuadro>(&g)) {
    recuadro(*r, mas);
  } else if (const auto* e = std::get_if<PuntoElegido>(&g)) {
    if (e->modo != Modo::medir) return ventana_.ponerpunto(e->modo, e->punto);
    if (!escena.medida) {
      escena.medida = e->punto;
      return;
    }
    atender(orden("medir", {*std::exchange(escena.medida, std::nullopt), e->punto}));
  }
}

// A press and release a pixel or two apart are a click.
void Nucleo::recuadro(const Recuadro& r, bool mas) {
  const bool clic = std::abs(r.hasta.x - r.desde.x) <= 2 && std::abs(r.hasta.y - r.desde.y) <= 2;
  if (escena.modo == Modo::solidos) {
    if (const std::optional<uint32_t> n = numerodecaraenpixel(escena, r.hasta.x, r.hasta.y);
        clic && n)
      ventana_.ponercara(*n);
    return;
  }
  Argumentos a{r.hasta.x, r.hasta.y};
  if (!clic) a = {r.desde.x, r.desde.y, r.hasta.x, r.hasta.y};
  if (mas) a.agregar(std::string("mas"));
  atender(orden(clic ? "elegir" : "recuadro", std::move(a)));
}

void Nucleo::mostrardialogo(DialogoHerramienta& dialogo, Modo modo) {
  escena.controles = {false, false, false};
  dialogo.modoanterior = escena.modo;
  escena.modo = modo;
}

void Nucleo::cerrardialogo(const DialogoHerramienta& dialogo) {
  escena.controles = {true, true, true};
  escena.modo = dialogo.modoanterior;
}

}  // namespace vorlan
