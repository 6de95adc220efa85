// Re-projection, scene drawing and the commands that set the view.
#include <cmath>

#include "escena/nucleo.h"
#include "hidden/cubo.h"
#include "hidden/profundidad.h"
#include "model/numeros.h"
#include "view/ejes.h"

namespace vorlan {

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

  mapa.modopluma(ModoPluma::copia);
  mapa.colorpluma(escena.colorfondo);
  mapa.colorbrocha(escena.colorfondo);
  mapa.rectangulo(0, 0, t.ancho, t.alto);
  mapa.colorpluma(negro);
  if (escena.pintor == Pintor::profundidad)
    dibujarporprofundidad(escena.cubo, escena.modelo, v, mapa, escena.sombrear, escena.colorfondo);
  else
    dibujarcaras(escena.cubo, escena.arbol, escena.modelo, v, mapa, escena.sombrear,
                 escena.colorfondo);

  mapa.colorpluma(negro);
  thread_local std::vector<Segmento> segmentos;  // keeps its storage from frame to frame
  segmentosdelineas(v, escena.modelo.lineas(), segmentos);
  mapa.lineas(segmentos);
  imagenes.mostrarmapa();
  // The shown picture is new: the marker goes over it, and the old square went with the
  // old picture.
  dibujarmarca(escena.plano, imagenes.imagen1(), v);
  escena.raton.cuadroenimagen = false;
}

void Nucleo::BotonvisionClick(const std::array<std::string, 3>& textos) {
  Dialogos& d = ventana_.dialogos();
  for (const std::string& t : textos)
    if (t.empty()) return d.mensaje("Falta llenar algún campo", "Campos vacios");
  // All three are converted before anything is stored, so a bad text leaves the view
  // as it was.
  const float x = textoareal(textos[0], escena.separador);
  const float y = textoareal(textos[1], escena.separador);
  const float z = textoareal(textos[2], escena.separador);
  const float largo = static_cast<float>(std::sqrt(double{x} * x + double{y} * y + double{z} * z));
  if (!(largo > 0) || !std::isfinite(largo))
    return d.mensaje("El vector de visión no puede ser nulo", "Vector inválido");

  const Triedro ejes =
      ejesdenormal({static_cast<float>(x / double{largo}), static_cast<float>(y / double{largo}),
                    static_cast<float>(z / double{largo})});
  // Rows 0, 1, 2 of the block are ejex, ejey and the vector. The y of row 0 is zero but
  // for rounding, and the view's rule forms it with the opposite sign.
  auto& m = escena.vista.matrizvista.m;
  m[0] = ejes.ejex.x, m[1] = -ejes.ejex.y, m[2] = ejes.ejex.z;
  m[4] = ejes.ejey.x, m[5] = ejes.ejey.y, m[6] = ejes.ejey.z;
  m[8] = ejes.normal.x, m[9] = ejes.normal.y, m[10] = ejes.normal.z;
  traslacion(escena.vista);
  transformar();
  dibujar2();
}

void Nucleo::BotoncentroClick(const std::array<std::string, 3>& textos) {
  const float x = textoareal(textos[0], escena.separador);
  const float y = textoareal(textos[1], escena.separador);
  const float z = textoareal(textos[2], escena.separador);
  escena.vista.centrox = x;
  escena.vista.centroy = y;
  escena.vista.distancia = z;
  traslacion(escena.vista);
  transformar();
  dibujar2();
}

void Nucleo::TBsombraClick(bool pulsado) {
  escena.sombrear = pulsado;
  dibujar2();
}

void Nucleo::VistasAceptar(bool mostrar) {
  escena.cubo.mostrarcubo = mostrar;
  calcularcaja(escena.cubo, escena.modelo);
  construircubo(escena.cubo, escena.modelo, escena.arbol);
  transformar();
  dibujar2();
}

}  // namespace vorlan
