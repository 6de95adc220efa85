// The scene's background, faces and lines.
#include "escena/pintura.h"

#include "hidden/cubo.h"

namespace vorlan {

void pintarescena(const Escena& escena, Lienzo& mapa, bool sombrear) {
  const Vista& v = escena.vista;
  mapa.modopluma(ModoPluma::copia);
  mapa.colorpluma(escena.colorfondo);
  mapa.colorbrocha(escena.colorfondo);
  mapa.rectangulo(0, 0, v.anchoimagen, v.altoimagen);
  mapa.colorpluma(negro);
  dibujarcaras(escena.cubo, escena.arbol, escena.modelo, v, mapa, sombrear, escena.colorfondo);

  mapa.colorpluma(negro);
  const ListaIndices& lineas = escena.modelo.lineas();
  const ListaReales& pv = v.puntosvista;
  for (uint32_t i = 0; i + 1 < lineas.cuenta(); i += 2) {
    const uint32_t a = lineas[i], b = lineas[i + 1];
    if (a + 2 >= pv.cuenta() || b + 2 >= pv.cuenta()) continue;  // not re-projected yet
    const PuntoImagen linea[] = {enimagen(v, pv[a], pv[a + 1]), enimagen(v, pv[b], pv[b + 1])};
    mapa.polilineaexacta(linea);
  }
}

}  // namespace vorlan
