// New, Open and Save.
#include "escena/nucleo.h"
#include "files/archivo.h"
#include "files/filtros.h"
#include "model/numeros.h"

namespace vorlan {

void Nucleo::NuevoClick() {
  escenavaciada();
}

void Nucleo::Abrir1Click() {
  const std::optional<std::string> nombre = ventana_.dialogos().pedirarchivo(false, filtroabrir);
  if (nombre) AbrirArchivo(*nombre);
}

void Nucleo::Guardar1Click(bool como) {
  std::optional<std::string> nombre = escena.archivo;
  if (como || escena.sinnombre) nombre = ventana_.dialogos().pedirarchivo(true, filtroguardar);
  if (nombre) GuardarArchivo(*nombre);
}

bool Nucleo::AbrirArchivo(const std::string& nombre) {
  // The file is read into a store of its own and its tree built there: the user's model
  // is replaced only by a file that was read whole.
  Modelo leido;
  const ResultadoLectura r = leerarchivo(nombre, leido);
  if (r.estado != Lectura::bien) {
    ventana_.dialogos().mensaje(r.estado == Lectura::demasiadogrande
                                    ? "El archivo es demasiado grande"
                                    : "No se puede abrir el archivo",
                                "Error en archivo");
    return false;
  }
  Arbol arbol;
  const std::vector<uint32_t> caras = leido.indicecaras();
  rehacerarbol(arbol, leido, caras);
  escena.archivo = nombre;
  modeloreemplazado(std::move(leido), std::move(arbol), r);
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
  switch (guardararchivo(nombre, escena.modelo)) {
    case Escritura::demasiadogrande:
      d.mensaje("El modelo es demasiado grande para el formato O3D", "Error en archivo");
      return false;
    case Escritura::nopuede:
      d.mensaje("No se puede guardar el archivo", "Error en archivo");
      return false;
    case Escritura::bien:
      break;
  }
  escena.archivo = nombre;
  escena.sinnombre = false;
  // The save went well, but it did not keep everything: say so, once.
  if (escena.modelo.lineas().cuenta() > 0 && !guardalineas(nombre))
    d.aviso(formatode(nombre) == "obj" ? "El formato OBJ no guarda las líneas del modelo"
                                       : "Las líneas del modelo no se guardan en este formato",
            "Guardar");
  return true;
}

}  // namespace vorlan
