// Dispatch of the main view's mouse events on the tool mode, and the tools behind it.
#include "tools/raton.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "tools/lectura.h"
#include "view/matriz.h"

namespace vorlan {

namespace {

// Half the marking square's side, and of the snapping window.
constexpr double ventana = 5;

// Drag distance to angle: 0.01 radian per pixel.
float angulo(int pixeles) {
  return static_cast<float>(pixeles * 0.01);
}

void linea(Lienzo& imagen, Pixel desde, Pixel hasta) {
  imagen.moverA(desde.x, desde.y);
  imagen.lineaA(hasta.x, hasta.y);
}

Pixel pixelvertice(const Vista& vista, uint32_t offset) {
  return pixelvertice(vista, vista.puntosvista[offset], vista.puntosvista[offset + 1]);
}

std::optional<Punto3> puntomundo(const ContextoRaton& ctx, int x, int y) {
  return puntoenplano(ctx.vista, ctx.plano, ctx.tamano1, x, y);
}

// The step from the last move to (x, y), the end counted from the middle of the view.
PasoGiro paso(const ContextoRaton& ctx, int x, int y) {
  const EstadoRaton& e = ctx.estado;
  return {x - e.ultimox, y - e.ultimoy, x - ctx.tamano1.ancho / 2, y - ctx.tamano1.alto / 2};
}

Pixel pixelinicio(const ContextoRaton& ctx) {
  const EstadoRaton& e = ctx.estado;
  return e.inicioenganchado ? pixelvertice(ctx.vista, e.verticeinicio)
                            : Pixel{e.pulsadox, e.pulsadoy};
}

// The line's end under the cursor: the first candidate's pixel while snapped.
Pixel pixelfinal(const ContextoRaton& ctx, int x, int y) {
  const EstadoRaton& e = ctx.estado;
  return e.enganchado ? pixelvertice(ctx.vista, e.candidatos[0]) : Pixel{x, y};
}

void iniciolinea(const ContextoRaton& ctx, int x, int y) {
  EstadoRaton& e = ctx.estado;
  e.inicioenganchado = e.enganchado;
  if (e.enganchado) {
    e.verticeinicio = e.candidatos[0];
    e.puntoinicio = ctx.modelo.punto(e.verticeinicio);
  }
  e.pulsadox = x;
  e.pulsadoy = y;
  e.botonpulsado = true;
  e.elasticoenimagen = false;
}

// Not-xor drawing inverts the pixels, so drawing the last rubber line again restores them.
void pasoelastico(const ContextoRaton& ctx, int x, int y) {
  EstadoRaton& e = ctx.estado;
  Lienzo& imagen = ctx.imagen1;
  imagen.modopluma(ModoPluma::notxor);
  const Pixel inicio = pixelinicio(ctx);
  if (e.elasticoenimagen) linea(imagen, inicio, {e.ultimox, e.ultimoy});
  const Pixel fin = pixelfinal(ctx, x, y);
  linea(imagen, inicio, fin);
  e.ultimox = fin.x;
  e.ultimoy = fin.y;
  e.elasticoenimagen = true;
}

// The line shows as drawn until the next scene drawing.
Gesto finlinea(const ContextoRaton& ctx, int x, int y) {
  const EstadoRaton& e = ctx.estado;
  const std::optional<Punto3> inicio =
      e.inicioenganchado ? e.puntoinicio : puntomundo(ctx, e.pulsadox, e.pulsadoy);
  const std::optional<Punto3> fin =
      e.enganchado ? ctx.modelo.punto(e.candidatos[0]) : puntomundo(ctx, x, y);
  if (!inicio || !fin) return {};
  Lienzo& imagen = ctx.imagen1;
  imagen.modopluma(ModoPluma::copia);
  linea(imagen, pixelinicio(ctx), pixelfinal(ctx, x, y));
  return LineaTrazada{*inicio, *fin};
}

void puntopoligono(const ContextoRaton& ctx, int x, int y) {
  EstadoRaton& e = ctx.estado;
  const std::optional<Punto3> p = puntomundo(ctx, x, y);
  if (!p) return;
  if (e.numclics == 0) {
    e.primerx = x;
    e.primery = y;
    e.poligono.clear();
  }
  e.poligono.push_back(*p);
  ++e.numclics;
  if (e.numclics > 1) {
    Lienzo& imagen = ctx.imagen1;
    imagen.modopluma(ModoPluma::copia);
    linea(imagen, {e.anteriorx, e.anteriory}, {x, y});
  }
  e.anteriorx = x;
  e.anteriory = y;
}

// The closing click is the polygon's last point. The polygon stays pending until the
// scene takes it, so that a height it cannot read lets the next close try again.
Gesto cerrarpoligono(const ContextoRaton& ctx, int x, int y) {
  EstadoRaton& e = ctx.estado;
  if (e.numclics < 2) return {};
  const std::optional<Punto3> p = puntomundo(ctx, x, y);
  if (!p) return {};
  e.poligono.push_back(*p);
  ++e.numclics;
  Lienzo& imagen = ctx.imagen1;
  imagen.modopluma(ModoPluma::copia);
  linea(imagen, {e.anteriorx, e.anteriory}, {x, y});
  imagen.lineaA(e.primerx, e.primery);
  return PoligonoCerrado{e.poligono};
}

// The rectangle from the press to (x, y), drawn inverted so that drawing it again removes it.
void rectanguloinvertido(Lienzo& imagen, Pixel a, Pixel b) {
  imagen.modopluma(ModoPluma::notxor);
  imagen.moverA(a.x, a.y);
  for (const Pixel p : {Pixel{b.x, a.y}, b, Pixel{a.x, b.y}, a}) imagen.lineaA(p.x, p.y);
}

void iniciorecuadro(const ContextoRaton& ctx, int x, int y) {
  EstadoRaton& e = ctx.estado;
  e.pulsadox = x;
  e.pulsadoy = y;
  e.botonpulsado = true;
  e.elasticoenimagen = false;
}

// While the button is held the rectangle follows the cursor.
void pasorecuadro(const ContextoRaton& ctx, int x, int y) {
  EstadoRaton& e = ctx.estado;
  const Pixel desde{e.pulsadox, e.pulsadoy};
  if (e.elasticoenimagen) rectanguloinvertido(ctx.imagen1, desde, {e.ultimox, e.ultimoy});
  rectanguloinvertido(ctx.imagen1, desde, {x, y});
  e.elasticoenimagen = true;
}

Gesto finrecuadro(const ContextoRaton& ctx, int x, int y) {
  EstadoRaton& e = ctx.estado;
  const Pixel desde{e.pulsadox, e.pulsadoy};
  if (e.elasticoenimagen) rectanguloinvertido(ctx.imagen1, desde, {e.ultimox, e.ultimoy});
  e.elasticoenimagen = false;
  return Recuadro{desde, {x, y}};
}

// World coordinates for the dialogs of modes 4, 6, 7 and 10 and for the measure; view
// coordinates for mode 5.
Gesto elegirpunto(const ContextoRaton& ctx, int x, int y) {
  const EstadoRaton& e = ctx.estado;
  const bool envista = ctx.modo == Modo::planocorte;
  std::optional<Punto3> p;
  if (e.enganchado) {
    const uint32_t c = e.candidatos[0];
    const ListaReales& pv = ctx.vista.puntosvista;
    p = envista ? Punto3{pv[c], pv[c + 1], pv[c + 2]} : ctx.modelo.punto(c);
  } else {
    p = envista ? puntovistaenplano(ctx.vista, ctx.plano, ctx.tamano1, x, y)
                : puntomundo(ctx, x, y);
  }
  if (!p) return {};
  return PuntoElegido{ctx.modo, *p};
}

}  // namespace

void olvidarvertices(EstadoRaton& estado) {
  estado.candidatos.clear();
  estado.enganchado = false;
  estado.cuadroenimagen = false;
  estado.inicioenganchado = false;
}

void buscarvertice(const ContextoRaton& ctx, int x, int y) {
  EstadoRaton& e = ctx.estado;
  const Vista& v = ctx.vista;
  Lienzo& imagen = ctx.imagen1;
  // Black pen and white brush in xor: the outline leaves the picture as it is and the
  // inside is inverted, so drawing the square twice restores it.
  imagen.colorpluma(negro);
  imagen.modopluma(ModoPluma::xor_);
  imagen.colorbrocha(blanco);
  if (e.cuadroenimagen) {
    imagen.rectangulo(e.cuadro[0].x, e.cuadro[0].y, e.cuadro[1].x, e.cuadro[1].y);
    e.cuadroenimagen = false;
  }

  e.candidatos.clear();
  e.enganchado = false;
  // Only vertices the model still holds are offered, whatever puntosvista has kept.
  const uint32_t n = std::min(v.puntosvista.cuenta(), ctx.modelo.puntos().cuenta());
  const float* pv = v.puntosvista.datos();
  // The window of 5 screen pixels in view coordinates: the mapping is undone on the
  // bounds once instead of being applied to every vertex.
  const int ancho = v.anchoimagen, alto = v.altoimagen;
  const double lado = ventana * ctx.razon;
  const double x0 = devista(x - lado, ancho, v.escala), x1 = devista(x + lado, ancho, v.escala);
  const double y0 = devista(y - lado, alto, v.escala), y1 = devista(y + lado, alto, v.escala);
  for (uint32_t i = 0; i + 2 < n; i += 3) {
    const double vx = pv[i], vy = pv[i + 1];
    // One branch, rarely taken: a short-circuit test mispredicts on every other vertex.
    if ((x0 < vx) & (vx < x1) & (y0 < vy) & (vy < y1)) e.candidatos.push_back(i);
  }
  if (e.candidatos.empty()) return;
  e.enganchado = true;

  const uint32_t c = e.candidatos[0];
  const double sx = enpixeles(pv[c], ancho, v.escala), sy = enpixeles(pv[c + 1], alto, v.escala);
  e.cuadro = {Pixel{int(std::trunc(sx - lado)), int(std::trunc(sy - lado))},
              Pixel{int(std::trunc(sx + lado)), int(std::trunc(sy + lado))}};
  imagen.rectangulo(e.cuadro[0].x, e.cuadro[0].y, e.cuadro[1].x, e.cuadro[1].y);
  e.cuadroenimagen = true;
  ctx.entorno.textoestado(textocoordenadas(ctx.modelo.punto(c), ctx.separador));
}

void Image1MouseDown(const ContextoRaton& ctx, Boton, int x, int y) {
  switch (ctx.modo) {
    case Modo::rotarlibre:
    case Modo::rotarplana:
      ctx.estado.botonpulsado = true;
      break;
    case Modo::dibujar:
      iniciolinea(ctx, x, y);
      break;
    case Modo::extruir:
      ctx.estado.botonpulsado = false;
      break;
    case Modo::seleccionar:
    case Modo::solidos:
      iniciorecuadro(ctx, x, y);
      break;
    case Modo::planodibujo:
    case Modo::planocorte:
    case Modo::cilindro:
    case Modo::cono:
    case Modo::medir:
    case Modo::edicion:
      break;
  }
}

Gesto Image1MouseMove(const ContextoRaton& ctx, int x, int y) {
  EstadoRaton& e = ctx.estado;
  Gesto gesto;
  switch (ctx.modo) {
    case Modo::rotarlibre:
    case Modo::rotarplana:
      if (e.botonpulsado) gesto = paso(ctx, x, y);
      break;
    case Modo::dibujar:
      buscarvertice(ctx, x, y);
      if (e.botonpulsado) {
        pasoelastico(ctx, x, y);  // records the rubber line's end instead of (x, y)
        return gesto;
      }
      break;
    case Modo::extruir:
      break;
    case Modo::seleccionar:
      if (e.botonpulsado) pasorecuadro(ctx, x, y);
      break;
    case Modo::solidos:
      break;
    case Modo::planodibujo:
    case Modo::planocorte:
    case Modo::cilindro:
    case Modo::cono:
    case Modo::medir:
    case Modo::edicion:
      buscarvertice(ctx, x, y);
      break;
  }
  e.ultimox = x;
  e.ultimoy = y;
  return gesto;
}

Gesto Image1MouseUp(const ContextoRaton& ctx, Boton boton, int x, int y) {
  ctx.estado.botonpulsado = false;
  switch (ctx.modo) {
    case Modo::rotarlibre:
    case Modo::rotarplana:
      break;
    case Modo::dibujar:
      return finlinea(ctx, x, y);
    case Modo::extruir:
      if (boton != Boton::izquierdo) return cerrarpoligono(ctx, x, y);
      puntopoligono(ctx, x, y);
      break;
    case Modo::seleccionar:
    case Modo::solidos:
      return finrecuadro(ctx, x, y);
    case Modo::planodibujo:
    case Modo::planocorte:
    case Modo::cilindro:
    case Modo::cono:
    case Modo::medir:
    case Modo::edicion:
      return elegirpunto(ctx, x, y);
  }
  return {};
}

void poligonoterminado(EstadoRaton& estado) {
  estado.numclics = 0;
}

void pasogiro(Matriz& matriz, Modo modo, int dx, int dy, int x, int y) {
  if (modo == Modo::rotarlibre) {
    const float ax = angulo(dy), ay = angulo(-dx);
    if (ax != 0) rotarx(matriz, ax);
    if (ay != 0) rotary(matriz, ay);
    return;
  }
  float a1 = angulo(dy), a2 = angulo(-dx);
  if (x < 0) a1 = -a1;
  if (y < 0) a2 = -a2;
  if (a2 != 0) rotarz(matriz, a2);
  if (a1 != 0) rotarz(matriz, a1);
}

}  // namespace vorlan
