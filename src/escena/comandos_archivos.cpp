// New, Open, Save and the picture export: the commands, and what the window asks first.
#include <new>
#include <optional>
#include <string_view>

#include "escena/ejecuciones.h"
#include "escena/exportar.h"
#include "escena/nucleo.h"
#include "files/archivo.h"
#include "files/disco.h"
#include "files/filtros.h"
#include "model/numeros.h"

namespace vorlan {

namespace {

// Why a file cannot replace the model; nothing when it can.
std::optional<std::string_view> rechazo(Lectura estado) {
  switch (estado) {
    case Lectura::bien:
      return std::nullopt;
    case Lectura::demasiadogrande:
      return "El archivo es demasiado grande";
    case Lectura::noabre:
    case Lectura::malformado:
      break;
  }
  return "No se puede abrir el archivo";
}

constexpr std::string_view complejo = "El modelo es demasiado complejo para abrirlo";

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

// The file is read into a store of its own and its tree built there, against a budget of
// face records: the user's model is replaced only by a file that was read whole and whose
// tree could be built. Running out of memory on the way refuses the file too.
Desenlace ejecutarabrir(Nucleo& n, const Argumentos& a) {
  const std::string& nombre = a.texto(0);
  Modelo leido;
  Arbol arbol;
  ResultadoLectura r;
  std::optional<std::string_view> motivo;
  try {
    r = leerarchivo(nombre, leido);
    motivo = rechazo(r.estado);
    const std::vector<uint32_t> caras = leido.indicecaras();
    if (!motivo && !rehacerarbol(arbol, leido, caras, n.presupuestoabrir)) motivo = complejo;
  } catch (const std::bad_alloc&) {
    motivo = complejo;
  }
  if (motivo) return Desenlace::rechazado(*motivo, "Error en archivo");
  Escena& e = n.escena;
  e.archivo = nombre;
  e.descartadas = r.descartadas;
  Desenlace d = Desenlace::hecho(n.modeloreemplazado(std::move(leido), std::move(arbol), r));
  if (r.descartadas > 0) d.estado = "caras descartadas " + std::to_string(r.descartadas);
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
  if (!soltarcambios()) return;
  const auto elegido = ventana_.dialogos().pedirarchivo(false, filtroabrir);
  if (elegido) atender(orden("abrir", {elegido->nombre}));
}

void Nucleo::Abrirdesdefuera(const std::string& nombre) {
  if (soltarcambios()) atender(orden("abrir", {nombre}));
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
