// New, Open, Save and the picture export: the commands, and what the window asks first.
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "escena/apertura.h"
#include "escena/ejecuciones.h"
#include "escena/exportar.h"
#include "escena/nucleo.h"
#include "files/archivo.h"
#include "files/assimp.h"
#include "files/disco.h"
#include "files/filtros.h"
#include "model/numeros.h"

namespace vorlan {

namespace {

// The model's extent as X1 … Z2 show it.
std::array<std::string, 6> textoscaja(const CuboVistas& cubo, char separador) {
  const Punto3 a = cubo.cajamin, b = cubo.cajamax;
  std::array<std::string, 6> textos;
  const float valores[] = {a.x, a.y, a.z, b.x, b.y, b.z};
  for (size_t i = 0; i < 6; ++i) textos[i] = realatexto(valores[i], separador);
  return textos;
}

// The name a save dialog gave, with the extension of the file type chosen when none was
// typed.
std::optional<std::string> nombreguardar(Dialogos& dialogos, std::string_view filtro) {
  const std::optional<ArchivoElegido> elegido = dialogos.pedirarchivo(true, filtro);
  if (!elegido) return std::nullopt;
  return conextension(elegido->nombre, filtro, elegido->filtro);
}

}  // namespace

Desenlace ejecutarnuevo(Nucleo& n, const Argumentos&) {
  return Desenlace::hecho(n.escenavaciada());
}

// The file is read into a store of its own and its tree built there (or taken as the window
// prepared it on a thread of its own): the user's model is replaced only by a file that was
// read whole. A model whose tree would pass the budget opens without one, drawn by depth.
Desenlace ejecutarabrir(Nucleo& n, const Argumentos& a) {
  const std::string& nombre = a.texto(0);
  std::optional<Apertura> abierta = n.tomarpreparada(nombre);
  if (!abierta) abierta = abrirmodelo(nombre, n.presupuestoabrir, n.maximocarasarbol);
  if (abierta->motivo) return Desenlace::rechazado(*abierta->motivo, "Error en archivo");
  Escena& e = n.escena;
  const ResultadoLectura r = abierta->lectura;
  e.archivo = nombre;
  e.descartadas = r.descartadas;
  e.pintor = abierta->sinarbol ? Pintor::profundidad : Pintor::arbol;
  Desenlace d = Desenlace::hecho(
      n.modeloreemplazado(std::move(abierta->modelo), std::move(abierta->arbol), r));
  if (r.descartadas > 0) d.estado = "caras descartadas " + std::to_string(r.descartadas);
  if (abierta->excedido) d.estado = std::string(vistaporprofundidad);
  // Every format shows the model's extent; a file without points shows the box as it was.
  d.caja = textoscaja(e.cubo, e.separador);
  return d;
}

// Lack of memory for the file's bytes is a failed save: the model stays as it is.
Desenlace ejecutarguardar(Nucleo& n, const Argumentos& a) {
  const std::string& nombre = a.texto(0);
  Escena& e = n.escena;
  Escritura escrito = Escritura::nopuede;
  try {
    escrito = guardararchivo(nombre, e.modelo);
  } catch (const std::bad_alloc&) {
  }
  switch (escrito) {
    case Escritura::demasiadogrande:
      return Desenlace::rechazado("El modelo es demasiado grande para el formato O3D",
                                  "Error en archivo");
    case Escritura::nopuede:
      return Desenlace::rechazado("No se puede guardar el archivo", "Error en archivo");
    case Escritura::sincaras:
      return Desenlace::rechazado("El modelo no tiene caras que guardar en este formato",
                                  "Error en archivo");
    case Escritura::bien:
      break;
  }
  e.archivo = nombre;
  e.sinnombre = false;
  n.marcarguardado();
  // The save went well, but it did not keep everything: say so, once.
  if (e.modelo.numlineas() > 0 && !guardalineas(nombre))
    return Desenlace::aviso(formatode(nombre) == "obj"
                                ? "El formato OBJ no guarda las líneas del modelo"
                                : "Las líneas del modelo no se guardan en este formato",
                            "Guardar");
  return Desenlace::hecho();
}

namespace {

// The main view's picture in the format of the name's extension, written as a save is.
Desenlace exportar(Nucleo& n, const std::string& nombre, bool visibles) {
  const std::string bytes = imagendevista(n.escena, n.imagenes(), pedidode(nombre, visibles));
  if (!escribirimagen(nombre, bytes))
    return Desenlace::rechazado("No se puede guardar el archivo", "Error en archivo");
  return Desenlace::hecho();
}

}  // namespace

Desenlace ejecutarexportar(Nucleo& n, const Argumentos& a) {
  return exportar(n, a.texto(0), false);
}

Desenlace ejecutarexportararistas(Nucleo& n, const Argumentos& a) {
  return exportar(n, a.texto(0), true);
}

Desenlace ejecutarguardarguion(Nucleo& n, const Argumentos& a) {
  if (!escribirseguro(a.texto(0), n.registro().texto()))
    return Desenlace::rechazado("No se puede guardar el archivo", "Error en archivo");
  return Desenlace::hecho();
}

Desenlace ejecutarcopiarimagen(Nucleo& n, const Argumentos&) {
  n.imagenes().copiarmapa();
  return Desenlace::hecho();
}

void Nucleo::prepararapertura(std::string nombre, Apertura&& abierta) {
  preparada_.emplace(std::move(nombre), std::move(abierta));
}

std::optional<Apertura> Nucleo::tomarpreparada(const std::string& nombre) {
  if (!preparada_ || preparada_->first != nombre) return std::nullopt;
  Apertura a = std::move(preparada_->second);
  preparada_.reset();
  return a;
}

bool Nucleo::soltarcambios() {
  if (!escena.modificado) return true;
  switch (ventana_.dialogos().pregunta("¿Guardar los cambios del modelo?", "Vorlan")) {
    case Respuesta::si:
      return Guardar1Click(false);
    case Respuesta::no:
      return true;
    case Respuesta::cancelar:
      break;
  }
  return false;
}

void Nucleo::NuevoClick() {
  if (soltarcambios()) atender(orden("nuevo"));
}

void Nucleo::Abrir1Click() {
  if (const std::optional<std::string> nombre = elegirabrir()) atender(orden("abrir", {*nombre}));
}

std::optional<std::string> Nucleo::elegirabrir() {
  if (!soltarcambios()) return std::nullopt;
  const auto elegido = ventana_.dialogos().pedirarchivo(false, filtroabrir);
  if (!elegido) return std::nullopt;
  return elegido->nombre;
}

bool Nucleo::Guardar1Click(bool como) {
  std::optional<std::string> nombre = escena.archivo;
  if (como || escena.sinnombre) nombre = nombreguardar(ventana_.dialogos(), filtroguardar);
  return nombre && atender(orden("guardar", {*nombre})).hizo();
}

// The file type chosen gives the format of a name typed without an extension; its last
// type, the visible edges alone.
void Nucleo::ExportarimagenClick() {
  const std::optional<ArchivoElegido> elegido =
      ventana_.dialogos().pedirsalida(filtroimagen, "Exportar imagen");
  if (!elegido) return;
  const std::string nombre = conextension(elegido->nombre, filtroimagen, elegido->filtro);
  atender(orden(elegido->filtro == entradavisibles ? "exportar-aristas" : "exportar", {nombre}));
}

void Nucleo::Guardarguion1Click() {
  if (const std::optional<std::string> nombre = nombreguardar(ventana_.dialogos(), filtroguion))
    atender(orden("guardar-guion", {*nombre}));
}

}  // namespace vorlan
