// What the dispatcher paints: the scene onto any canvas, the re-projection, the main view,
// its blank picture and the section view.
#include "escena/pintura.h"

#include <algorithm>
#include <cmath>

#include "escena/nucleo.h"
#include "hidden/cubo.h"
#include "hidden/profundidad.h"
#include "section/corte.h"
#include "tools/plano.h"
#include "view/lineas.h"
#include "view/navegacion.h"

namespace vorlan {

namespace {

// The whole picture in the background's colour.
void pintarfondo(Lienzo& mapa, Color fondo, Tamano t) {
  mapa.modopluma(ModoPluma::copia);
  mapa.colorpluma(fondo);
  mapa.colorbrocha(fondo);
  mapa.rectangulo(0, 0, t.ancho, t.alto);
}

}  // namespace

void pintarescena(const Escena& escena, Lienzo& mapa, bool sombrear) {
  const Vista& v = escena.vista;
  pintarfondo(mapa, escena.colorfondo, {v.anchoimagen, v.altoimagen});
  mapa.colorpluma(negro);
  if (escena.pintor == Pintor::profundidad)
    dibujarporprofundidad(escena.cubo, escena.modelo, v, mapa, sombrear, escena.colorfondo,
                          escena.seleccion.caras);
  else
    dibujarcaras(escena.cubo, escena.arbol, escena.modelo, v, mapa, sombrear, escena.colorfondo,
                 escena.seleccion.caras);
  mapa.colorpluma(negro);
  dibujarlineas(escena.modelo, v, mapa, escena.seleccion.lineas);
}

void Nucleo::transformar() {
  transformarmodelo(escena.vista, escena.modelo);
  transformarcubo(escena.cubo, escena.vista);
  transformarmarca(escena.plano, escena.vista);
}

void Nucleo::dibujar2() {
  Imagenes& imagenes = ventana_.imagenes();
  Vista& v = escena.vista;
  const Tamano t = imagenes.tamanoimagen1();
  v.anchoimagen = t.ancho;
  v.altoimagen = t.alto;
  Lienzo& mapa = imagenes.mapa();
  mapa.redimensionar(t);
  if (escena.ligar) dibujarcorte();
  pintarescena(escena, mapa, escena.sombrear);
  imagenes.mostrarmapa();
  // The shown picture is new: the marker goes over it, and the old square went with the
  // old picture.
  dibujarmarca(escena.plano, imagenes.imagen1(), v);
  escena.raton.cuadroenimagen = false;
}

void Nucleo::pintarblanco() {
  Imagenes& imagenes = ventana_.imagenes();
  const Tamano t = imagenes.tamanoimagen1();
  Lienzo& mapa = imagenes.mapa();
  mapa.redimensionar(t);
  mapa.modopluma(ModoPluma::copia);
  mapa.colorpluma(negro);
  mapa.colorbrocha(escena.colorfondo);
  mapa.rectangulo(0, 0, t.ancho, t.alto);
  imagenes.mostrarmapa();
  escena.raton.cuadroenimagen = false;
}

void Nucleo::pintarprevia(const Modelo& modelo) {
  Imagenes& imagenes = ventana_.imagenes();
  const Tamano t = imagenes.tamanoimagen1();
  // The view the model will open under: the scene's zoom and translation, turned to the
  // start, framed as opening frames it.
  Vista v;
  v.escala = escena.vista.escala;
  v.centrox = escena.vista.centrox;
  v.centroy = escena.vista.centroy;
  v.distancia = escena.vista.distancia;
  std::optional<Caja> caja;
  for (uint32_t o = 0; o < modelo.puntos().cuenta(); o += 3) ensanchar(caja, modelo.punto(o));
  vistadeabrir(v, caja, t);
  v.anchoimagen = t.ancho;
  v.altoimagen = t.alto;
  transformarmodelo(v, modelo);
  Lienzo& mapa = imagenes.mapa();
  mapa.redimensionar(t);
  pintarfondo(mapa, escena.colorfondo, t);
  dibujarporprofundidad(CuboVistas{}, modelo, v, mapa, escena.sombrear, escena.colorfondo);
  imagenes.mostrarmapa();
  escena.raton.cuadroenimagen = false;
}

Tamano Nucleo::tamanopantalla() const {
  const Tamano t = tamanoimagen1();
  const double r = escena.razon;
  return {static_cast<int>(std::lround(t.ancho / r)), static_cast<int>(std::lround(t.alto / r))};
}

void Nucleo::fijarrazon(double razon) {
  if (!(razon > 0) || razon == escena.razon) return;
  Vista& v = escena.vista;
  v.escala = std::clamp(v.escala * razon / escena.razon, escalaminima, escalamaxima);
  escena.razon = razon;
  // A view not painted yet stays so.
  if (ventana_.imagenes().mapa().tamano() != Tamano{}) pintar({true, Principal::escena});
}

void Nucleo::dibujarcorte() {
  Imagenes& imagenes = ventana_.imagenes();
  vorlan::dibujarcorte(escena.corte, escena.modelo, escena.vista.puntosvista, escena.vista.escala,
                       imagenes.imagen2(), escena.colorfondo);
  imagenes.repintarimagen2();
}

}  // namespace vorlan
