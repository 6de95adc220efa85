// Re-projection, scene drawing and the commands of the main window's own controls.
#include "view/nucleo.h"

#include <cmath>

#include "files/archivo.h"
#include "hidden/entradacara.h"
#include "model/numeros.h"
#include "view/ejes.h"

namespace vorlan {

Nucleo::Nucleo(Ventana& ventana) : ventana_(ventana) {
  identidad(escena.vista.matrizvista);
}

void Nucleo::transformar() {
  transformarmodelo(escena.vista, escena.modelo);
  transformarcubo(escena.cubo, escena.vista.matrizvista);
  transformarmarca(escena.plano, escena.vista.matrizvista);
}

void Nucleo::dibujar2() {
  Imagenes& imagenes = ventana_.imagenes();
  Vista& v = escena.vista;
  const Tamano t = imagenes.tamanoimagen1();
  v.anchoimagen = t.ancho;
  v.altoimagen = t.alto;
  Lienzo& mapa = imagenes.mapa();
  mapa.redimensionar(t);
  // With "Ligar al dibujo" ticked, the section view is recomputed here, before the scene,
  // once the section view exists.

  mapa.modopluma(ModoPluma::copia);
  mapa.colorpluma(escena.colorfondo);
  mapa.colorbrocha(escena.colorfondo);
  mapa.rectangulo(0, 0, t.ancho, t.alto);
  mapa.colorpluma(negro);
  dibujarcaras(escena.cubo, escena.arbol, escena.modelo, v, mapa, escena.sombrear,
               escena.colorfondo);

  mapa.colorpluma(negro);
  const Modelo& m = escena.modelo;
  const ListaIndices& lineas = m.lineas();
  const ListaReales& pv = v.puntosvista;
  for (uint32_t i = 0; i + 1 < lineas.cuenta(); i += 2) {
    const uint32_t a = lineas[i], b = lineas[i + 1];
    if (a + 2 >= pv.cuenta() || b + 2 >= pv.cuenta()) continue;  // not re-projected yet
    mapa.moverA(apantalla(pv[a], t.ancho), apantalla(pv[a + 1], t.alto));
    mapa.lineaA(apantalla(pv[b], t.ancho), apantalla(pv[b + 1], t.alto));
  }
  imagenes.mostrarmapa();
  // The shown picture is new: the marker goes over it, and the old square went with the
  // old picture.
  dibujarmarca(escena.plano, imagenes.imagen1(), t.ancho, t.alto);
  escena.raton.cuadroenimagen = false;
}

void Nucleo::BotonlineaClick(const std::array<std::string, 6>& textos) {
  std::array<float, 6> c;
  for (size_t i = 0; i < 6; ++i) c[i] = textoareal(textos[i], escena.separador);
  escena.modelo.agregarlinea(c[0], c[1], c[2], c[3], c[4], c[5]);
  transformar();
  dibujar2();
}

void Nucleo::NuevoClick() {
  escena.modelo.vaciar();
  escena.vista.puntosvista.reiniciar();
  escena.vista.normalesvista.reiniciar();
  reiniciarcubo(escena.cubo);
  escena.sinnombre = true;
  borrararbol(escena.arbol);
  olvidarvertices(escena.raton);
  apagarcubo();

  Imagenes& imagenes = ventana_.imagenes();
  const Tamano t = imagenes.tamanoimagen1();
  Lienzo& mapa = imagenes.mapa();
  mapa.redimensionar(t);
  mapa.modopluma(ModoPluma::copia);
  mapa.colorpluma(negro);
  mapa.colorbrocha(escena.colorfondo);
  mapa.rectangulo(0, 0, t.ancho, t.alto);
  imagenes.mostrarmapa();
}

void Nucleo::BotonvisionClick(const std::array<std::string, 3>& textos) {
  for (const std::string& t : textos)
    if (t.empty()) return ventana_.mensaje("Falta llenar algún campo", "Campos vacios");
  // All three are converted before anything is stored, so a bad text leaves the view
  // as it was.
  const float x = textoareal(textos[0], escena.separador);
  const float y = textoareal(textos[1], escena.separador);
  const float z = textoareal(textos[2], escena.separador);
  const float largo = static_cast<float>(std::sqrt(double{x} * x + double{y} * y + double{z} * z));
  if (!(largo > 0) || !std::isfinite(largo))
    return ventana_.mensaje("El vector de visión no puede ser nulo", "Vector inválido");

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

}  // namespace vorlan

namespace vorlan {

void Nucleo::BotoncaraClick() {
  escena.numpunto = 1;
  escena.entrandocara = true;
  escena.puntoscara.clear();
  // The face is typed in world coordinates under the start orientation; it shows when
  // the face is closed.
  identidad(escena.vista.matrizvista);
}

void Nucleo::EditcaraEnter(const std::string& texto) {
  if (texto.empty()) return cerrarcara();
  ++escena.numpunto;
  const std::optional<Punto3> p = leerpuntocara(texto);
  if (!p) return ventana_.mensaje("El punto no es válido", "Punto inválido");
  escena.puntoscara.push_back(*p);
}

void Nucleo::cerrarcara() {
  escena.entrandocara = false;
  Modelo& m = escena.modelo;
  // An empty line right after "Cara" just ends face entry.
  if (escena.puntoscara.empty()) return;
  if (!normaldecara(escena.puntoscara).util) {
    escena.puntoscara.clear();
    return ventana_.mensaje("La cara necesita tres puntos no alineados", "Cara inválida");
  }
  const uint32_t cara = m.agregarcara(escena.puntoscara, false);
  insertarcaras(escena.arbol, m, {&cara, 1});
  apagarcubo();
  transformar();
  dibujar2();
}

void Nucleo::VistasAceptar(bool mostrar) {
  escena.cubo.mostrarcubo = mostrar;
  calcularcaja(escena.cubo, escena.modelo);
  construircubo(escena.cubo, escena.modelo, escena.arbol);
  transformar();
  dibujar2();
}

bool Nucleo::AbrirArchivo(const std::string& nombre) {
  // The file is read into a store of its own: the user's model is replaced only by a
  // file that was read whole.
  Modelo leido;
  const ResultadoLectura r = leerarchivo(nombre, leido);
  if (r.estado != Lectura::bien) {
    ventana_.mensaje("No se puede abrir el archivo", "Error en archivo");
    return false;
  }
  Escena& e = escena;
  e.modelo = std::move(leido);
  e.vista.puntosvista.reiniciar();
  e.vista.normalesvista.reiniciar();
  reiniciarcubo(e.cubo);
  olvidarvertices(e.raton);
  e.archivo = nombre;
  e.sinnombre = false;
  if (r.caja) {
    e.cubo.cajamin = r.caja->minimo;
    e.cubo.cajamax = r.caja->maximo;
  }
  // Only the binary format shows the model's extent; a file without points shows the
  // box as it was.
  if (!esobj(nombre)) ventana_.mostrarcaja(e.cubo.cajamin, e.cubo.cajamax);
  const std::vector<uint32_t> caras = e.modelo.indicecaras();
  rehacerarbol(e.arbol, e.modelo, caras);
  construircubo(e.cubo, e.modelo, e.arbol);
  identidad(e.vista.matrizvista);
  traslacion(e.vista);
  transformar();
  dibujar2();
  return true;
}

bool Nucleo::GuardarArchivo(const std::string& nombre) {
  switch (guardararchivo(nombre, escena.modelo)) {
    case Escritura::demasiadogrande:
      ventana_.mensaje("El modelo es demasiado grande para el formato O3D", "Error en archivo");
      return false;
    case Escritura::nopuede:
      ventana_.mensaje("No se puede guardar el archivo", "Error en archivo");
      return false;
    case Escritura::bien:
      break;
  }
  escena.archivo = nombre;
  escena.sinnombre = false;
  return true;
}

ContextoRaton Nucleo::contextoraton() {
  return {escena.modelo, escena.vista,        escena.plano, escena.raton,
          escena.modo,   ventana_.imagenes(), *this,        escena.separador};
}

void Nucleo::Image1MouseDown(Boton boton, int x, int y) {
  vorlan::Image1MouseDown(contextoraton(), boton, x, y);
}

void Nucleo::Image1MouseMove(int x, int y) {
  vorlan::Image1MouseMove(contextoraton(), x, y);
}

void Nucleo::Image1MouseUp(Boton boton, int x, int y) {
  vorlan::Image1MouseUp(contextoraton(), boton, x, y);
}

void Nucleo::ponerpunto(uint8_t modo, Punto3 p) {
  ventana_.ponerpunto(modo, p);
}
void Nucleo::textoestado(std::string_view texto) {
  ventana_.textoestado(texto);
}
std::string Nucleo::textoaltura() {
  return ventana_.textoaltura();
}

}  // namespace vorlan
