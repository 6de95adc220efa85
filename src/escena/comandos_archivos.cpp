// New, Open and Save.
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "escena/nucleo.h"
#include "files/archivo.h"
#include "files/assimp.h"
#include "files/disco.h"
#include "files/filtros.h"
#include "model/numeros.h"

namespace vorlan {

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
  if (soltarcambios()) escenavaciada();
}

void Nucleo::Abrir1Click() {
  if (!soltarcambios()) return;
  const auto elegido = ventana_.dialogos().pedirarchivo(false, filtroabrir);
  if (elegido) AbrirArchivo(elegido->nombre);
}

void Nucleo::Abrirdesdefuera(const std::string& nombre) {
  if (soltarcambios()) AbrirArchivo(nombre);
}

namespace {

// The name a save dialog gave, with the extension of the file type chosen when none was
// typed.
std::optional<std::string> nombreguardar(Dialogos& dialogos, std::string_view filtro) {
  const std::optional<ArchivoElegido> elegido = dialogos.pedirarchivo(true, filtro);
  if (!elegido) return std::nullopt;
  return conextension(elegido->nombre, filtro, elegido->filtro);
}

}  // namespace

bool Nucleo::Guardar1Click(bool como) {
  std::optional<std::string> nombre = escena.archivo;
  if (como || escena.sinnombre) nombre = nombreguardar(ventana_.dialogos(), filtroguardar);
  return nombre && GuardarArchivo(*nombre);
}

void Nucleo::ExportarimagenClick() {
  const std::optional<std::string> nombre = nombreguardar(ventana_.dialogos(), filtroimagen);
  if (!nombre) return;
  if (!escribirseguro(*nombre, ventana_.imagenes().pngmapa()))
    ventana_.dialogos().mensaje("No se puede guardar el archivo", "Error en archivo");
}

namespace {

// Why a file cannot replace the model; nothing when it can. A reader that failed in its
// child process is told on a second line.
std::optional<std::string> rechazo(Lectura estado, std::string_view formato) {
  const std::string abrir = "No se puede abrir el archivo";
  switch (estado) {
    case Lectura::bien:
      return std::nullopt;
    case Lectura::demasiadogrande:
      return "El archivo es demasiado grande";
    case Lectura::fuera:
      return "El archivo hace referencia a otro fuera de su carpeta";
    case Lectura::fallolector:
      return abrir + "\nel lector de " + std::string(nombreformato(formato)) + " falló";
    case Lectura::sinmemoria:
      return abrir + "\nel archivo necesita más memoria de la permitida";
    case Lectura::sintiempo:
      return abrir + "\nel lector tardó demasiado";
    case Lectura::noabre:
    case Lectura::malformado:
      break;
  }
  return abrir;
}

constexpr std::string_view complejo = "El modelo es demasiado complejo para abrirlo";

}  // namespace

bool Nucleo::AbrirArchivo(const std::string& nombre) {
  // The file is read into a store of its own and its tree built there, against a budget
  // of face records: the user's model is replaced only by a file that was read whole
  // and whose tree could be built. Running out of memory on the way refuses the file too.
  Modelo leido;
  Arbol arbol;
  ResultadoLectura r;
  std::optional<std::string> motivo;
  try {
    r = leerarchivo(nombre, leido);
    motivo = rechazo(r.estado, formatode(nombre));
    const std::vector<uint32_t> caras = leido.indicecaras();
    if (!motivo && !rehacerarbol(arbol, leido, caras, presupuestoabrir)) motivo = complejo;
  } catch (const std::bad_alloc&) {
    motivo = complejo;
  }
  if (motivo) {
    ventana_.dialogos().mensaje(*motivo, "Error en archivo");
    return false;
  }
  escena.archivo = nombre;
  escena.descartadas = r.descartadas;
  modeloreemplazado(std::move(leido), std::move(arbol), r);
  if (r.descartadas > 0) ventana_.textoestado("caras descartadas " + std::to_string(r.descartadas));
  // Only the binary format shows the model's extent; a file without points shows the
  // box as it was.
  if (formatode(nombre) == "o3d") {
    const Punto3 a = escena.cubo.cajamin, b = escena.cubo.cajamax;
    std::array<std::string, 6> textos;
    const float valores[] = {a.x, a.y, a.z, b.x, b.y, b.z};
    for (size_t i = 0; i < 6; ++i) textos[i] = realatexto(valores[i], escena.separador);
    ventana_.mostrarcaja(textos);
  }
  return true;
}

bool Nucleo::GuardarArchivo(const std::string& nombre) {
  Dialogos& d = ventana_.dialogos();
  // Lack of memory for the file's bytes is a failed save: the model stays as it is.
  Escritura e = Escritura::nopuede;
  try {
    e = guardararchivo(nombre, escena.modelo);
  } catch (const std::bad_alloc&) {
  }
  switch (e) {
    case Escritura::demasiadogrande:
      d.mensaje("El modelo es demasiado grande para el formato O3D", "Error en archivo");
      return false;
    case Escritura::nopuede:
      d.mensaje("No se puede guardar el archivo", "Error en archivo");
      return false;
    case Escritura::sincaras:
      d.mensaje("El modelo no tiene caras que guardar en este formato", "Error en archivo");
      return false;
    case Escritura::bien:
      break;
  }
  escena.archivo = nombre;
  escena.sinnombre = false;
  escena.modificado = false;
  // The save went well, but it did not keep everything: say so, once.
  if (escena.modelo.lineas().cuenta() > 0 && !guardalineas(nombre))
    d.aviso(formatode(nombre) == "obj" ? "El formato OBJ no guarda las líneas del modelo"
                                       : "Las líneas del modelo no se guardan en este formato",
            "Guardar");
  return true;
}

}  // namespace vorlan
